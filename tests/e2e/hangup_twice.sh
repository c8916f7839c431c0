# The hang-up of a closing terminal window comes twice, a fraction of a
# millisecond apart: one request.  A programming at an early, a middle and
# a late block writes every block and resets the radio, then the program
# leaves as with F10 and gives the terminal back.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug
source "$(dirname "${BASH_SOURCE[0]}")/hangup_lib.sh"

hangup_programming_cases two-hangups
echo "hangup_twice: ok"
