# Alignment in a real terminal against the simulated radio on a
# pseudo-terminal: a value stepped and stored on the reference oscillator
# screen is in the radio's codeplug file afterwards, and a program ended
# with SIGTERM while the transmitter is keyed releases it first.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug

e2e_start
W="$E2E_WORK"

zpk_start_sample_radio 415E000002
zpk_start_to_main_menu "$BUILD_DIR"

e2e_keys F2
e2e_wait_for "SERVICE MENU"
e2e_keys F2
e2e_wait_for "TRANSMITTER ALIGNMENT MENU"
e2e_keys F2
e2e_wait_for "REFERENCE OSCILLATOR"
e2e_wait_for "TRANSMITTER OFF"
# Keys typed before the field is edited are flushed as type-ahead.
e2e_wait_for "Use UP / DOWN Arrows To Change Value."
sleep 0.5

# Up, then F8: the stepped value is stored (radio_hw pendulum_warp).
before=$(od -An -tu1 -j $((0x2F + 70)) -N1 "$W/radio.img" | tr -d ' ')
e2e_keys Up
want=$((before == 255 ? 255 : before + 1))
e2e_wait_for "New Softpot Value.....$(printf '%3d' "$want")"
e2e_keys F8
for _ in $(seq 100); do
  grep -q "softpot 11 point 3: $want stored" "$W/radio.log" && break
  sleep 0.1
done
grep -q "softpot 11 point 3: $want stored" "$W/radio.log" || e2e_fail "F8 stored nothing"
sleep 0.5

# Keyed, then asked to end.
e2e_keys F6
e2e_wait_for "TRANSMITTER ON"
grep -q "transmitter: KEYED" "$W/radio.log" || e2e_fail "the radio was not keyed"
pid=$(e2e_program_pid)
[ -n "$pid" ] || e2e_fail "cannot find the program's process"
kill -TERM "$pid"
status=$(e2e_wait_exit 20)
[ "$status" = 0 ] || e2e_fail "after SIGTERM the program ended with status $status"
e2e_terminal_given_back

last=$(grep "# transmitter" "$W/radio.log" | tail -n 1)
case "$last" in
  "# transmitter: released"*) ;;
  *) e2e_fail "the transmitter was left keyed: $last" ;;
esac
zpk_stop_radio
stored=$(od -An -tu1 -j $((0x2F + 70)) -N1 "$W/radio.img" | tr -d ' ')
[ "$stored" = "$want" ] || e2e_fail "the radio holds $stored, not the stored $want"
echo "service_align: ok"
