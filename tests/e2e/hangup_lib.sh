# Shared by the hang-up tests: a sample radio read by the program, a
# programming begun and the terminal closed at a given block, and the
# checks of what the radio holds afterwards.  Source after lib.sh.
W=""

# The program started in a fresh pane with standard error kept in err.txt.
hangup_start_program() {
  e2e_start "$E2E_TMP/work"
  W="$E2E_WORK"
  e2e_run "export ZPK415_COM1='$W/com1' ZPK415_BUS_LATENCY_MS=200"
  e2e_wait_exit 5 >/dev/null
  e2e_run "stty -g > before.stty; '$BUILD_DIR/zpk415' 2>'$W/err.txt'; s=\$?; stty -g > after.stty; (exit \$s)"
  e2e_wait_for_any "Press Any Key To Continue" "SETUP COMPUTER CONFIGURATION MENU"
  if e2e_screen | grep -qF "SETUP COMPUTER CONFIGURATION MENU"; then e2e_keys F10; fi
  e2e_wait_for "Press Any Key To Continue"
  e2e_keys Enter
  e2e_wait_for "MAIN MENU"
  e2e_program_pid >"$E2E_TMP/pid"
}

# A fresh sample radio in radio.img (its first state kept in original.img),
# started with the simulator's arguments given.
hangup_fresh_radio() {
  mkdir -p "$E2E_TMP/work"
  local model
  model=$("$BUILD_DIR/zpk415-codeplug" models | head -n 1 | cut -d' ' -f1)
  "$BUILD_DIR/zpk415-codeplug" new --sample --model "$model" --serial 415H000001 "$E2E_TMP/work/radio.img" >/dev/null ||
    e2e_fail "cannot make the sample radio"
  cp "$E2E_TMP/work/radio.img" "$E2E_TMP/work/original.img"
  zpk_stop_radio
  zpk_start_radio "$BUILD_DIR" "$E2E_TMP/work" "$E2E_TMP/work/radio.img" "$@"
}

# A fresh sample radio (fast, so that the blocks come quickly) and the program read it.
hangup_radio_read() {
  hangup_fresh_radio --fast
  hangup_start_program
  e2e_keys F3
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
  zpk_read_radio
}

hangup_writes() { grep -c '^> FF 17' "$W/radio.log" 2>/dev/null || true; }

# Waits until the radio has taken `n` block writes.
hangup_wait_writes() {
  local n="$1" waited=0
  while [ "$(hangup_writes)" -lt "$n" ]; do
    sleep 0.02
    waited=$((waited + 1))
    [ "$waited" -ge 1500 ] && e2e_fail "the programming did not reach block $n"
  done
}

# The terminal closed as `how` says: two SIGHUPs at once, or the tmux
# session killed (its shell gone with it).
hangup_close() {
  local pid
  pid=$(cat "$E2E_TMP/pid")
  case "$1" in
    two-hangups) kill -HUP "$pid"; kill -HUP "$pid" ;;
    kill-session) e2e_tmux kill-session -t e2e ;;
    *) e2e_fail "no way to close the terminal: $1" ;;
  esac
}

# A programming from the GET/SAVE/PROGRAM menu, the terminal closed at `block`.
hangup_programming_at() {
  hangup_radio_read
  e2e_keys F8
  e2e_wait_for "Press F2 to Complete Radio"
  e2e_keys F2
  hangup_wait_writes "$1"
  hangup_close "$2"
}

hangup_wait_gone() {
  local pid="$1" limit="$2" waited=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -ge $((limit * 10)) ] && { echo "FAIL: the program did not end within ${limit}s" >&2; exit 1; }
  done
  return 0
}

# Every block of the radio's codeplug size was written, and the radio reset after the last.
hangup_check_every_block_and_reset() {
  local size blocks written last_write last_reset
  size=$(od -An -tu1 -j2 -N4 "$W/radio.img" | awk '{print $1 * 256 + $2 + $3 * 256 + $4}')
  blocks=$(((size + 15) / 16))
  written=$(grep '^> FF 17' "$W/radio.log" | awk '{print $7 $8}' | sort -u | wc -l)
  [ "$written" = "$blocks" ] || { echo "FAIL: $1: $written of $blocks blocks written" >&2; exit 1; }
  last_write=$(grep -n '^> FF 17' "$W/radio.log" | tail -n 1 | cut -d: -f1)
  last_reset=$(grep -n '^# reset' "$W/radio.log" | tail -n 1 | cut -d: -f1)
  [ -n "$last_reset" ] && [ "$last_reset" -gt "$last_write" ] ||
    { echo "FAIL: $1: the radio was not reset after the last block" >&2; exit 1; }
}

# Programmings with the terminal closed as `how` says at an early, a middle
# and a late block.
hangup_programming_cases() {
  local how="$1" block pid status
  for block in 4 84 160; do
    hangup_programming_at "$block" "$how"
    pid=$(cat "$E2E_TMP/pid")
    hangup_wait_gone "$pid" 60
    hangup_check_every_block_and_reset "$block/$how"
    if [ "$how" = two-hangups ]; then
      # The terminal outlived the hang-ups: the program left as with F10,
      # and the terminal is given back as found.
      status=$(e2e_wait_exit 10)
      [ "$status" = 0 ] || e2e_fail "after two hang-ups the program ended with $status"
      e2e_terminal_given_back
    fi
    zpk_stop_radio
    e2e_tmux kill-server >/dev/null 2>&1
  done
}
