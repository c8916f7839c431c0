# A terminal closed during a programming (the tmux session killed, its shell
# gone with it) at an early, a middle and a late block: the programming
# writes every block and resets the radio, then the program leaves.  With
# the radio's port gone too, the reset is still tried and standard error
# says the radio is partly written.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug
source "$(dirname "${BASH_SOURCE[0]}")/hangup_lib.sh"

hangup_programming_cases kill-session

hangup_programming_at 40 kill-session
pid=$(cat "$E2E_TMP/pid")
zpk_stop_radio
hangup_wait_gone "$pid" 60
grep -q "did not finish" "$W/err.txt" || { echo "FAIL: no line on standard error: $(cat "$W/err.txt")" >&2; exit 1; }
grep -q "partly written" "$W/err.txt" || { echo "FAIL: standard error: $(cat "$W/err.txt")" >&2; exit 1; }
echo "hangup_program: ok"
