# The full-screen program and the codeplug tool on one radio's port: the
# second program is refused with the first's pid before it sends a byte,
# and the first goes on unharmed, whichever of them came first.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug

e2e_start
W="$E2E_WORK"
TOOL="$BUILD_DIR/zpk415-codeplug"
frames() { grep -c '^> ' "$W/radio.log"; }

zpk_start_sample_radio 415L000001
zpk_start_to_main_menu "$BUILD_DIR"
program=$(e2e_program_pid)

# The screens hold the port from their start: the tool is refused.
before=$(frames)
"$TOOL" read --port "$W/com1" "$W/tool.arc" >"$W/out" 2>"$W/err"
status=$?
[ "$status" = 4 ] || e2e_fail "the tool on the screens' port exited $status: $(cat "$W/err")"
grep -qF "$W/com1: in use by another program (held by pid $program)" "$W/err" ||
  e2e_fail "the tool's refusal: $(cat "$W/err")"
[ "$(frames)" = "$before" ] || e2e_fail "the refused tool sent frames"
# and the screens read the radio as ever.
e2e_keys F3
e2e_wait_for "GET/SAVE/PROGRAM MENU"
zpk_read_radio
e2e_keys F10
e2e_wait_for "MAIN MENU"
zpk_leave_main_menu

# The tool first: the screens, started while it reads, are refused with the
# reason on their status lines, and may read once it is done.
"$TOOL" read --port "$W/com1" "$W/tool.arc" >"$W/out" 2>"$W/err" &
tool=$!
before=$(frames)
for _ in $(seq 100); do [ "$(frames)" -gt "$before" ] && break; sleep 0.05; done
zpk_start_to_main_menu "$BUILD_DIR"
e2e_keys F3
e2e_wait_for "GET/SAVE/PROGRAM MENU"
e2e_keys F2
e2e_wait_for "Make sure radio is turned on." 20
e2e_wait_for "in use by another program"
e2e_wait_for "(held by pid $tool)"
e2e_keys F10
e2e_wait_for "GET/SAVE/PROGRAM MENU"
wait "$tool"
status=$?
[ "$status" = 0 ] || e2e_fail "the tool, first on the port, exited $status: $(cat "$W/err")"
grep -q "415L000001 .* $W/tool.arc" "$W/out" || e2e_fail "the tool's read: $(cat "$W/out")"
zpk_read_radio
e2e_keys F10
e2e_wait_for "MAIN MENU"
zpk_leave_main_menu
e2e_terminal_given_back
zpk_stop_radio
echo "port lock ok"
