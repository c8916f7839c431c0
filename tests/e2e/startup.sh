# The program in a real terminal: title screen, main menu, leaving with F10,
# and the terminal given back as it was found.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
BUILD_DIR="$(cd "${1:?usage: startup.sh BUILD_DIR}" && pwd)"
e2e_require_tmux
[ -x "$BUILD_DIR/zpk415" ] || e2e_fail "no program at $BUILD_DIR/zpk415"

e2e_start
e2e_run "stty -g > before.stty; '$BUILD_DIR/zpk415'; s=\$?; stty -g > after.stty; (exit \$s)"
# Without a ZPK415.CFG the SETUP menu opens first; F10 leaves it.
e2e_wait_for_any "Press Any Key To Continue" "SETUP COMPUTER CONFIGURATION MENU"
if e2e_screen | grep -qF "SETUP COMPUTER CONFIGURATION MENU"; then
  e2e_keys F10
fi
e2e_wait_for "Press Any Key To Continue"
e2e_wait_for "VERSION:  R01.00.01"
e2e_keys Enter
e2e_wait_for "MAIN MENU"

# The main screen in the terminal: outline corners, header, 25 rows of 80.
screen=$(e2e_screen)
top=$(head -n 1 <<<"$screen")
[ "${top:0:1}" = "╔" ] || e2e_fail "the outline's top-left corner is not at row 1, column 1"
[ "${top:79:1}" = "╗" ] || e2e_fail "the outline's top-right corner is not at row 1, column 80"
sed -n 2p <<<"$screen" | grep -qF "║HALVOREN CORVANE" || e2e_fail "no header on row 2"
[ "$(wc -l <<<"$screen")" -eq 25 ] || e2e_fail "the screen is not 25 rows"

e2e_keys F10
sleep 0.3
# Leaving may ask for confirmation; F10 confirms it.
if ! [ -s "$E2E_STATUS_FILE" ]; then e2e_keys F10; fi
status=$(e2e_wait_exit 10)
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"
e2e_terminal_given_back
echo "startup: ok"
