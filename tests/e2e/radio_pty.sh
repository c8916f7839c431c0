# The program's communication test against the radio simulator on a
# pseudo-terminal: a healthy radio, then one that refuses the first frame.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio

RADIO="$E2E_TMP/radio"
mkdir -p "$RADIO"
head -c 2689 /dev/zero >"$RADIO/radio.bin"

# The PC configuration screen, reached from the SETUP menu that a first run
# (no ZPK415.CFG) opens by itself; F6 there is the communication test.
# COM2 is a device that is not there.
config_screen() {
  e2e_run "ZPK415_COM1='$RADIO/com1' ZPK415_COM2='$RADIO/no-com2' ZPK415_BUS_TRACE='$RADIO/trace.txt' '$BUILD_DIR/zpk415'"
  e2e_wait_for "SETUP COMPUTER CONFIGURATION MENU"
  e2e_keys F3
  e2e_wait_for "CONFIGURE PATHS AND PORT"
}
comm_test() {
  config_screen
  e2e_keys F6
}

# Asked to end from outside, the program unwinds through its menus.
leave_program() {
  kill -TERM "$(e2e_program_pid)"
  e2e_wait_exit 15 >/dev/null
}

e2e_start

zpk_start_radio "$BUILD_DIR" "$RADIO" "$RADIO/radio.bin"
# COM2 first: the device is named as not there; then COM1, whose good test
# leaves no word of COM2's failure on the screen.
config_screen
e2e_keys Tab Up F6
e2e_wait_for "no such device" 15
e2e_wait_for "Time out on receive" 15
# Keys typed while the exchange ends are flushed: Up until COM1 shows.
for _ in 1 2 3 4 5; do
  e2e_keys Up
  sleep 1
  e2e_screen | grep -qF "RIB.................COM1" && break
done
e2e_keys F6
e2e_wait_for "Radio Communications OK." 15
if e2e_screen | grep -qF "no such device"; then e2e_fail "the failed test's reason stays under the good one"; fi
grep -qx "> F1 10 FE" "$RADIO/radio.log" || e2e_fail "the simulator's log has no reset frame: $(cat "$RADIO/radio.log")"
# The program's own bus trace: the frame sent, then its echoes and the acknowledgement.
grep -qE '^[0-9]+\.[0-9]{3} > F1 10 FE$' "$RADIO/trace.txt" || e2e_fail "no reset frame in the bus trace: $(cat "$RADIO/trace.txt")"
grep -qE '^[0-9]+\.[0-9]{3} < F1 10 FE 50$' "$RADIO/trace.txt" || e2e_fail "no echoes in the bus trace: $(cat "$RADIO/trace.txt")"
leave_program
zpk_stop_radio

zpk_start_radio "$BUILD_DIR" "$RADIO" "$RADIO/radio.bin" --fault nak@1
comm_test
e2e_wait_for "Serial Bus Error:" 15
e2e_wait_for "0x3 - Negative Acknowledge"
if e2e_screen | grep -qF "Radio Communications OK."; then e2e_fail "a refused frame passed the test"; fi
leave_program
zpk_stop_radio
echo "radio_pty: ok"
