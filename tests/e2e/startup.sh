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

# The main screen: outline corner and header in the first rows.
e2e_screen | head -n 1 | grep -q '^╔' || e2e_fail "the outline's top-left corner is not at row 1, column 1"
[ "$(e2e_screen | wc -l)" -le 25 ] || e2e_fail "more than 25 rows"

e2e_keys F10
sleep 0.3
# Leaving may ask for confirmation; F10 confirms it.
if ! [ -s "$E2E_STATUS_FILE" ]; then e2e_keys F10; fi
status=$(e2e_wait_exit 10)
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"

e2e_wait_for 'e2e$'
cmp -s "$E2E_WORK/before.stty" "$E2E_WORK/after.stty" || e2e_fail "terminal modes differ after the program: $(cat "$E2E_WORK/before.stty") / $(cat "$E2E_WORK/after.stty")"
[ "$(e2e_pane '#{alternate_on}')" = 0 ] || e2e_fail "still on the alternate screen"
[ "$(e2e_pane '#{cursor_flag}')" = 1 ] || e2e_fail "the cursor is hidden after the program"
e2e_screen | grep -qF "MAIN MENU" && e2e_fail "the program's screen was left behind"
echo "startup: ok"
