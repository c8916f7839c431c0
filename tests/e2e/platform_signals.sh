# The terminal is given back however the program ends: asked to end by a
# signal, or killed by a fatal one; a too-small terminal shows a notice.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415
e2e_start

# Too small, then large enough again: the notice, then the same screen.
zpk_start_to_main_menu "$BUILD_DIR"
e2e_tmux resize-window -t e2e -x 70 -y 20
e2e_wait_for "Please enlarge the terminal to at least 80 x 25"
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "MAIN MENU"
e2e_wait_gone "Please enlarge"

# SIGTERM: the menus unwind as with F10 and the program ends normally.
pid=$(e2e_program_pid)
[ -n "$pid" ] || e2e_fail "cannot find the program's process"
kill -TERM "$pid"
status=$(e2e_wait_exit 10)
[ "$status" = 0 ] || e2e_fail "after SIGTERM the program ended with status $status"
e2e_terminal_given_back

# A fatal signal: the terminal is put back, and the signal still ends the
# program as a crash (139 for SIGSEGV, or a sanitizer's report and status).
zpk_start_to_main_menu "$BUILD_DIR"
pid=$(e2e_program_pid)
kill -SEGV "$pid"
status=$(e2e_wait_exit 10)
[ "$status" != 0 ] || e2e_fail "after SIGSEGV the program ended with status 0"
e2e_terminal_given_back
echo "platform_signals: ok"
