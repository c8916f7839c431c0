# A program waiting at a menu sleeps until a key comes: it does not wake to
# poll the keyboard (each wake is a voluntary context switch), and it still
# answers the next key and a request to end.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415

e2e_start
zpk_start_to_main_menu "$BUILD_DIR"
pid=$(e2e_program_pid)
[ -n "$pid" ] || e2e_fail "no program process"
switches() { sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "/proc/$pid/status"; }
sleep 0.5  # the screen drawn and sent
before=$(switches)
sleep 2
after=$(switches)
# Polling ten times a second would wake it some twenty times here.
[ $((after - before)) -le 2 ] || e2e_fail "woke $((after - before)) times in 2 s at the main menu"

e2e_keys F9
e2e_wait_for "SETUP COMPUTER CONFIGURATION MENU"
e2e_keys F10
e2e_wait_for "MAIN MENU"
kill -TERM "$pid"
status=$(e2e_wait_exit 10)
[ "$status" = 0 ] || e2e_fail "the program ended with status $status after SIGTERM at the menu"
e2e_terminal_given_back
echo "idle_menu: ok"
