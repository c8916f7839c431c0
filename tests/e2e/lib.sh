# Helpers for end-to-end tests that drive a program in a real terminal: a
# private tmux server with one 80x25 pane running a shell, keys sent by name,
# the screen read back as text.  Source it, then:
#
#   e2e_require_tmux                 skip (exit 77) when tmux is missing
#   zpk_use_build DIR PROGRAM...     BUILD_DIR=DIR, tmux required, each program there
#   e2e_start [DIR]                  start the pane's shell in DIR (default: a fresh temp dir, $E2E_WORK)
#   e2e_run COMMAND                  run COMMAND in the pane's shell; its exit status is kept
#   e2e_keys NAME...                 press keys by tmux name: F1..F10 Escape Enter Up Down BTab S-F1 C-c ...
#   e2e_type TEXT                    type TEXT literally
#   e2e_screen                       print the pane's text
#   e2e_wait_for TEXT [SECONDS]      wait until TEXT is on the screen (default 10 s), else fail
#   e2e_wait_for_any TEXT...         wait (10 s) until one of the texts is on the screen
#   e2e_wait_gone TEXT [SECONDS]     wait until TEXT has left the screen
#   e2e_wait_exit [SECONDS]          wait until COMMAND ended; prints its exit status
#   e2e_pane FORMAT                  a tmux pane variable, e.g. '#{cursor_flag}' '#{alternate_on}'
#   e2e_fail MESSAGE                 print MESSAGE and the screen, exit 1
#   e2e_program_pid                  the process id of the command the shell runs
#   e2e_terminal_given_back          fail unless modes, main screen and cursor are as before
#   zpk_start_to_title BUILD_DIR     run zpk415 and get past SETUP (no ZPK415.CFG) to the title
#   zpk_start_to_main_menu BUILD_DIR the same, and on past the title
#   zpk_leave_main_menu              F10 (confirmed if asked); fail unless zpk415 ended with 0
#   zpk_start_radio BUILD_DIR DIR CODEPLUG [ARG...]
#                                    run zpk415-radio on DIR/com1 with its log in DIR/radio.log
#   zpk_stop_radio                   stop it (also done on every way out)
#   zpk_tool_dir BUILD_DIR NAME      for the codeplug tool's tests: BUILD_DIR, TOOL, and the shell
#                                    in a fresh folder $E2E_TMP/NAME, which W names
#   zpk_fresh_radio [ARG...]         a fresh unpaced radio on $W/com1 holding $W/radio.bin
#   zpk_start_radios DIR NAME...     a fast radio DIR/NAME.bin on DIR/NAME.tty for each NAME, logs in
#                                    DIR/NAME.log, extra arguments from $FAULT_<NAME>
#   zpk_stop_radios                  stop them, each saving its codeplug file (also done on every way out)
#   zpk_patch FILE BLOCK LENGTH AT HEX...
#                                    bytes put into the fixed block at image offset BLOCK of LENGTH
#                                    bytes, at AT within it, its checksum made right again
#   zpk_writes LOG                   the memory writes in a radio's frame log
#   zpk_set_alignment FILE V S R     radio_hw's vco_atten[0], squelch_atten[0] and rated_volumn (hex)
#   zpk_start_sample_radio SERIAL    a factory codeplug of the first model in $E2E_WORK/radio.img,
#                                    its radio started, and COM1 in the pane's shell pointed at it
#   zpk_read_radio                   F2 READ on the GET/SAVE/PROGRAM menu, back on the menu
#   zpk_program_radio                F8 PROGRAM (F2 to confirm) on that menu, back on the menu
#   zpk_program_and_leave            from the main menu: program the radio, leave, stop the radio
#
# The server is killed, the radio stopped and the temp dir removed on every way out.

# Screens are read as UTF-8 text, character by character.
export LC_ALL=C.UTF-8
E2E_SOCKET="zpk-e2e-$$-${RANDOM}"
E2E_WORK=""
E2E_TMP="$(mktemp -d)"
E2E_TERM="${E2E_TERM:-xterm-256color}"
E2E_STATUS_FILE="$E2E_TMP/exit-status"

e2e_tmux() { tmux -L "$E2E_SOCKET" -f "$E2E_TMP/tmux.conf" "$@"; }

ZPK_RADIO_PID=""

e2e_cleanup() {
  zpk_stop_radio
  zpk_stop_radios
  tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
  # The pane's processes may still be writing for a moment after the kill.
  rm -rf "$E2E_TMP" 2>/dev/null || { sleep 0.5; rm -rf "$E2E_TMP"; }
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM HUP

e2e_require_tmux() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: skipping" >&2
    exit 77
  fi
}

zpk_use_build() {
  [ -d "${1:-}" ] || { echo "usage: $(basename "$0") BUILD_DIR" >&2; exit 2; }
  BUILD_DIR="$(cd "$1" && pwd)"
  shift
  e2e_require_tmux
  local program
  for program in "$@"; do
    [ -x "$BUILD_DIR/$program" ] || e2e_fail "no program at $BUILD_DIR/$program"
  done
}

e2e_screen() { e2e_tmux capture-pane -p -t e2e 2>/dev/null; }
e2e_pane() { e2e_tmux display-message -p -t e2e "$1"; }

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen | sed 's/^/|/' >&2
  echo "----------------" >&2
  exit 1
}

e2e_start() {
  E2E_WORK="${1:-$E2E_TMP/work}"
  mkdir -p "$E2E_WORK"
  cat >"$E2E_TMP/tmux.conf" <<CONF
set -g default-terminal "$E2E_TERM"
set -g status off
set -g escape-time 0
set -g remain-on-exit on
CONF
  # A plain shell with a known prompt, so that its return can be seen.
  e2e_tmux new-session -d -s e2e -x 80 -y 25 -c "$E2E_WORK" \
    "env -i HOME=\"$E2E_TMP\" PATH=\"$PATH\" TERM=\"$E2E_TERM\" LANG=C.UTF-8 PS1='e2e\$ ' bash --norc --noprofile" ||
    e2e_fail "cannot start tmux"
  e2e_wait_for 'e2e$' 10
}

e2e_run() {
  rm -f "$E2E_STATUS_FILE"
  e2e_tmux send-keys -t e2e -l "$1; echo \$? > '$E2E_STATUS_FILE'"
  e2e_tmux send-keys -t e2e Enter
}

e2e_keys() {
  local key
  for key in "$@"; do
    e2e_tmux send-keys -t e2e "$key"
    sleep 0.1
  done
}

e2e_type() { e2e_tmux send-keys -t e2e -l "$1"; }

e2e_wait_for() {
  local text="$1" limit="${2:-10}" waited=0
  while ! e2e_screen | grep -qF -- "$text"; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -ge $((limit * 10)) ] && e2e_fail "\"$text\" did not appear within ${limit}s"
  done
  return 0
}

e2e_wait_for_any() {
  local waited=0 text
  while :; do
    local screen
    screen=$(e2e_screen)
    for text in "$@"; do grep -qF -- "$text" <<<"$screen" && return 0; done
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -ge 100 ] && e2e_fail "none of these appeared within 10s: $*"
  done
}

e2e_wait_gone() {
  local text="$1" limit="${2:-10}" waited=0
  while e2e_screen | grep -qF -- "$text"; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -ge $((limit * 10)) ] && e2e_fail "\"$text\" was still there after ${limit}s"
  done
  return 0
}

e2e_wait_exit() {
  local limit="${1:-10}" waited=0
  while [ ! -s "$E2E_STATUS_FILE" ]; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -ge $((limit * 10)) ] && e2e_fail "the program did not end within ${limit}s"
  done
  cat "$E2E_STATUS_FILE"
}

e2e_program_pid() { ps -o pid= --ppid "$(e2e_pane '#{pane_pid}')" | head -n 1 | tr -d ' '; }

# zpk_start_to_main_menu records the terminal's modes first, for this check.
e2e_terminal_given_back() {
  e2e_wait_for 'e2e$'
  cmp -s "$E2E_WORK/before.stty" "$E2E_WORK/after.stty" ||
    e2e_fail "terminal modes differ after the program: $(cat "$E2E_WORK/before.stty") / $(cat "$E2E_WORK/after.stty")"
  [ "$(e2e_pane '#{alternate_on}')" = 0 ] || e2e_fail "still on the alternate screen"
  [ "$(e2e_pane '#{cursor_flag}')" = 1 ] || e2e_fail "the cursor is hidden after the program"
  if e2e_screen | grep -qF "MAIN MENU"; then e2e_fail "the program's screen was left behind"; fi
  return 0
}

zpk_start_to_title() {
  e2e_run "stty -g > before.stty; '$1/zpk415'; s=\$?; stty -g > after.stty; (exit \$s)"
  # Without a ZPK415.CFG the SETUP menu opens first; F10 leaves it.
  e2e_wait_for_any "Press Any Key To Continue" "SETUP COMPUTER CONFIGURATION MENU"
  if e2e_screen | grep -qF "SETUP COMPUTER CONFIGURATION MENU"; then e2e_keys F10; fi
  e2e_wait_for "Press Any Key To Continue"
}

zpk_start_to_main_menu() {
  zpk_start_to_title "$1"
  e2e_keys Enter
  e2e_wait_for "MAIN MENU"
}

zpk_leave_main_menu() {
  e2e_keys F10
  sleep 0.3
  # Leaving may ask for confirmation; F10 confirms it.
  if ! [ -s "$E2E_STATUS_FILE" ]; then e2e_keys F10; fi
  local status
  status=$(e2e_wait_exit 10)
  [ "$status" = 0 ] || e2e_fail "the program ended with status $status"
}

zpk_start_radio() {
  local build="$1" dir="$2" codeplug="$3"
  shift 3
  rm -f "$dir/radio.log" "$dir/radio.out" "$dir/radio.err"
  "$build/zpk415-radio" --codeplug "$codeplug" --link "$dir/com1" --log "$dir/radio.log" "$@" \
    >"$dir/radio.out" 2>"$dir/radio.err" &
  ZPK_RADIO_PID=$!
  for _ in $(seq 50); do [ -L "$dir/com1" ] && return 0; sleep 0.1; done
  e2e_fail "the simulated radio did not start: $(cat "$dir/radio.err")"
}

zpk_start_sample_radio() {
  local model
  model=$("$BUILD_DIR/zpk415-codeplug" models | head -n 1 | cut -d' ' -f1)
  [ -n "$model" ] || e2e_fail "no model in the model file"
  "$BUILD_DIR/zpk415-codeplug" new --model "$model" --serial "$1" "$E2E_WORK/radio.img" >/dev/null ||
    e2e_fail "cannot make the sample radio"
  zpk_start_radio "$BUILD_DIR" "$E2E_WORK" "$E2E_WORK/radio.img"
  # A busy machine can hold a byte on the pseudo-terminal for longer than a
  # USB adapter would; the larger allowance only lengthens the waits that
  # time out.
  e2e_run "export ZPK415_COM1='$E2E_WORK/com1' ZPK415_BUS_LATENCY_MS=200"
  e2e_wait_exit 5 >/dev/null
}

zpk_tool_dir() {
  BUILD_DIR="$(cd "${1:?build directory}" && pwd)"
  TOOL="$BUILD_DIR/zpk415-codeplug"
  W="$E2E_TMP/$2"
  mkdir -p "$W"
  cd "$W" || exit 1
}

zpk_fresh_radio() {
  zpk_stop_radio
  rm -f "$W/com1"
  zpk_start_radio "$BUILD_DIR" "$W" "$W/radio.bin" --fast "$@"
}

zpk_stop_radio() {
  if [ -n "$ZPK_RADIO_PID" ]; then
    kill "$ZPK_RADIO_PID" 2>/dev/null
    wait "$ZPK_RADIO_PID" 2>/dev/null
    ZPK_RADIO_PID=""
  fi
  return 0
}

zpk_read_radio() {
  e2e_keys F2
  e2e_wait_for "READ RADIO CODEPLUG"
  e2e_wait_gone "READ RADIO CODEPLUG" 90
  e2e_screen | grep -qF "Error Number" && e2e_fail "reading the radio failed"
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
}

zpk_program_radio() {
  e2e_keys F8
  e2e_wait_for "Press F2 to Complete Radio"
  e2e_keys F2
  e2e_wait_for "Programming Codeplug Block"
  e2e_wait_gone "PROGRAM RADIO CODEPLUG" 90
  e2e_screen | grep -qE "Error Number|VERIFY FAILED" && e2e_fail "programming the radio failed"
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
}

# From the main menu: the radio programmed, the program left, the radio
# stopped (its codeplug file saved).
zpk_program_and_leave() {
  e2e_keys F3
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
  zpk_program_radio
  e2e_keys F10
  e2e_wait_for "MAIN MENU"
  zpk_leave_main_menu
  zpk_stop_radio
}

# A sample radio of the first model (serial $3) on $2/com1, the program
# started against it, the radio read and the main menu shown again.
zpk_read_sample_radio() {
  local build="$1" dir="$2" serial="$3" model
  model=$("$build/zpk415-codeplug" models | head -n 1 | cut -d' ' -f1)
  [ -n "$model" ] || e2e_fail "no model in the model file"
  "$build/zpk415-codeplug" new --sample --model "$model" --serial "$serial" "$dir/radio.img" >/dev/null ||
    e2e_fail "cannot make the sample radio"
  zpk_start_radio "$build" "$dir" "$dir/radio.img"
  e2e_run "export ZPK415_COM1='$dir/com1' ZPK415_BUS_LATENCY_MS=200"
  e2e_wait_exit 5 >/dev/null
  zpk_start_to_main_menu "$build"
  e2e_keys F3
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
  zpk_read_radio
  e2e_keys F10
  e2e_wait_for "MAIN MENU"
}

ZPK_RADIO_PIDS=()
zpk_start_radios() {
  local dir="$1" name
  shift
  for name in "$@"; do
    rm -f "$dir/$name.tty" "$dir/$name.log"
    local extra="FAULT_$name"
    # shellcheck disable=SC2086
    "$BUILD_DIR/zpk415-radio" --codeplug "$dir/$name.bin" --link "$dir/$name.tty" --fast --log "$dir/$name.log" \
      ${!extra:-} >/dev/null 2>"$dir/$name.err" &
    ZPK_RADIO_PIDS+=($!)
  done
  for name in "$@"; do
    for _ in $(seq 50); do [ -L "$dir/$name.tty" ] && break; sleep 0.1; done
    [ -L "$dir/$name.tty" ] || e2e_fail "radio $name did not start: $(cat "$dir/$name.err")"
  done
}

zpk_stop_radios() {
  local pid
  for pid in "${ZPK_RADIO_PIDS[@]}"; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  ZPK_RADIO_PIDS=()
  return 0
}

zpk_patch() {
  perl -e 'my ($f, $b, $n, $at, @v) = @ARGV; open(my $h, "+<", $f) or die "$f: $!"; binmode $h;
    local $/; my $d = <$h>; substr($d, $b + $at, scalar @v) = pack("C*", map { hex } @v);
    my $s = 0; $s += ord(substr($d, $b + $_, 1)) for 0 .. $n - 2;
    substr($d, $b + $n - 1, 1) = chr(($s + 0xAB) % 256); seek($h, 0, 0); print $h $d; close $h' "$@"
}

zpk_set_alignment() {
  zpk_patch "$1" 47 240 22 "$2"
  zpk_patch "$1" 47 240 63 "$3"
  zpk_patch "$1" 47 240 92 "$4"
}

zpk_writes() { grep -c '^> FF 17' "$1"; }
