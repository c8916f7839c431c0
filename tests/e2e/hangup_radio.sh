# A terminal closed during a read, and on an alignment screen with the
# transmitter keyed; a crash while keyed; and the codeplug tool stopped by
# a signal in the middle of a programming and of a read.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug
source "$(dirname "${BASH_SOURCE[0]}")/hangup_lib.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

reads() { grep -c '^> F5 11 10 00' "$W/radio.log" 2>/dev/null || true; }
last_transmitter() { grep '^# transmitter' "$W/radio.log" | tail -n 1; }

# During a read: the read ends with the radio reset, nothing is written,
# and the port is given back as found.
for how in kill-session two-hangups; do
  hangup_fresh_radio --fast
  port_before=$(stty -F "$E2E_TMP/work/com1" -g)
  hangup_start_program
  e2e_keys F3
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
  e2e_keys F2
  for _ in $(seq 500); do [ "$(reads)" -ge 50 ] && break; sleep 0.02; done
  [ "$(reads)" -ge 50 ] || e2e_fail "the read did not start"
  hangup_close "$how"
  hangup_wait_gone "$(cat "$E2E_TMP/pid")" 30
  [ "$(hangup_writes)" = 0 ] || fail "read/$how: the radio was written to"
  tail -n 3 "$W/radio.log" | grep -q '^# reset' || fail "read/$how: the radio was not reset: $(tail -n 3 "$W/radio.log")"
  [ "$(stty -F "$E2E_TMP/work/com1" -g)" = "$port_before" ] || fail "read/$how: the port was not given back"
  if [ "$how" = two-hangups ]; then
    [ "$(e2e_wait_exit 10)" = 0 ] || e2e_fail "read/$how: the program did not leave as with F10"
    e2e_terminal_given_back
  fi
  e2e_tmux kill-server >/dev/null 2>&1
done

# Keyed on the reference oscillator screen, then the terminal closed or the
# program crashed: the radio's last word on its transmitter is "released".
for how in kill-session two-hangups quit; do
  hangup_fresh_radio
  hangup_start_program
  e2e_keys F2
  e2e_wait_for "SERVICE MENU"
  e2e_keys F2
  e2e_wait_for "TRANSMITTER ALIGNMENT MENU"
  e2e_keys F2
  e2e_wait_for "TRANSMITTER OFF"
  e2e_wait_for "Use UP / DOWN Arrows To Change Value."
  sleep 0.5
  e2e_keys F6
  e2e_wait_for "TRANSMITTER ON"
  for _ in $(seq 50); do last_transmitter | grep -q KEYED && break; sleep 0.1; done
  last_transmitter | grep -q KEYED || fail "keyed/$how: the radio was not keyed"
  pid=$(cat "$E2E_TMP/pid")
  if [ "$how" = quit ]; then kill -QUIT "$pid"; else hangup_close "$how"; fi
  hangup_wait_gone "$pid" 30
  sleep 0.2
  last_transmitter | grep -q '^# transmitter: released' || fail "keyed/$how: left transmitting: $(last_transmitter)"
  if [ "$how" = quit ]; then
    [ "$(e2e_wait_exit 10)" != 0 ] || e2e_fail "after SIGQUIT the program ended with status 0"
    e2e_terminal_given_back
  fi
  e2e_tmux kill-server >/dev/null 2>&1
done

# The codeplug tool: a signal stops it after the block in flight, the radio
# reset; a programming says the radio is partly written and keeps its backup.
TOOL="$BUILD_DIR/zpk415-codeplug"
cd "$E2E_TMP/work" || exit 1
W="$E2E_TMP/work"
for sig in TERM HUP; do
  hangup_fresh_radio --fast
  rm -rf backups
  "$TOOL" program --port com1 original.img >out.txt 2>err.txt &
  tool=$!
  for _ in $(seq 1500); do [ "$(hangup_writes)" -ge 30 ] && break; sleep 0.02; done
  kill -"$sig" "$tool"
  [ "$sig" = HUP ] && kill -HUP "$tool"
  wait "$tool"
  status=$?
  [ "$status" = 6 ] || fail "program/$sig: exit status $status, not 6 (partly written)"
  grep -q "partly written" err.txt || fail "program/$sig: $(cat err.txt)"
  grep -q "stays" err.txt || fail "program/$sig: $(cat err.txt)"
  ls backups/*.arc >/dev/null 2>&1 || fail "program/$sig: no backup left"
  written=$(hangup_writes)
  [ "$written" -lt 168 ] || fail "program/$sig: it did not stop ($written blocks)"
  last_write=$(grep -n '^> FF 17' radio.log | tail -n 1 | cut -d: -f1)
  last_reset=$(grep -n '^# reset' radio.log | tail -n 1 | cut -d: -f1)
  [ -n "$last_reset" ] && [ "$last_reset" -gt "$last_write" ] || fail "program/$sig: the radio was not reset"
done
hangup_fresh_radio --fast
"$TOOL" read --port com1 read.arc >out.txt 2>err.txt &
tool=$!
for _ in $(seq 500); do [ "$(reads)" -ge 30 ] && break; sleep 0.02; done
kill -INT "$tool"
wait "$tool"
status=$?
[ "$status" = 8 ] || fail "read: exit status $status, not 8 (stopped by a signal)"
[ ! -e read.arc ] || fail "read: a file was written"
grep -q "stopped by a signal" err.txt || fail "read: $(cat err.txt)"
tail -n 3 radio.log | grep -q '^# reset' || fail "read: the radio was not reset"
echo "hangup_radio: ok"
