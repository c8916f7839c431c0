# The program in a real terminal: title screen, main menu, leaving with F10,
# and the terminal given back as it was found.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415

e2e_start
zpk_start_to_title "$BUILD_DIR"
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

zpk_leave_main_menu
e2e_terminal_given_back
echo "startup: ok"
