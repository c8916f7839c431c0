# First run in a real terminal: without ZPK415.CFG the SETUP menu comes
# first; F3 opens the PC configuration, F8 saves it (223 bytes), and the next
# start goes straight to the title screen.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415

e2e_start
mkdir -p "$E2E_WORK/Archive Dir"
# No serial device is touched while the port changes.
e2e_run "ZPK415_COM1=/nonexistent/com1 ZPK415_COM2=/nonexistent/com2 '$BUILD_DIR/zpk415'"
e2e_wait_for "SETUP COMPUTER CONFIGURATION MENU"
e2e_keys F3
e2e_wait_for "CONFIGURE PATHS AND PORT"
e2e_wait_for "COM1"
e2e_type "$E2E_WORK/Archive Dir"
e2e_keys Enter
e2e_wait_for "Archive Dir"
# Enter moved to the RIB port; Up switches it to COM2.
e2e_keys Up
e2e_wait_for "COM2"
e2e_keys F8
e2e_wait_for "Saved"
[ "$(stat -c %s "$E2E_WORK/ZPK415.CFG" 2>/dev/null)" = 223 ] || e2e_fail "ZPK415.CFG is not 223 bytes"
e2e_keys F10
e2e_wait_for "SETUP COMPUTER CONFIGURATION MENU"
e2e_keys F10
e2e_wait_for "Press Any Key To Continue"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
zpk_leave_main_menu

# The saved record: the path as typed at offset 87, COM2 at 217, COM1 at 219.
path=$(dd if="$E2E_WORK/ZPK415.CFG" bs=1 skip=87 count=65 2>/dev/null | tr -d '\0' | sed 's/ *$//')
[ "$path" = "$E2E_WORK/Archive Dir" ] || e2e_fail "saved archive path is '$path'"
ports=$(od -An -tu2 -j217 -N4 "$E2E_WORK/ZPK415.CFG" | tr -s ' ')
[ "$ports" = " 2 1" ] || e2e_fail "saved ports are '$ports'"

# Second start: the configuration is there, so the title screen comes first.
e2e_run "ZPK415_COM1=/nonexistent/com1 ZPK415_COM2=/nonexistent/com2 '$BUILD_DIR/zpk415'"
e2e_wait_for_any "Press Any Key To Continue" "SETUP COMPUTER CONFIGURATION MENU"
e2e_screen | grep -qF "SETUP COMPUTER CONFIGURATION MENU" && e2e_fail "SETUP opened although ZPK415.CFG exists"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
e2e_keys F9 F3
e2e_wait_for "CONFIGURE PATHS AND PORT"
e2e_wait_for "COM2"
e2e_wait_for "Archive Dir"
e2e_keys F10
e2e_wait_for "SETUP COMPUTER CONFIGURATION MENU"
e2e_keys F10
e2e_wait_for "MAIN MENU"
zpk_leave_main_menu
echo "config_first_run: ok"
