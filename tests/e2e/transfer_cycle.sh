# The whole transfer cycle in a real terminal against the simulated radio on
# a pseudo-terminal: read the radio, save the archive, get it back, program
# the radio.  Afterwards the radio's codeplug file holds exactly the bytes the
# program wrote, and its log shows 168 block writes and 336 block reads (the
# READ, and the programming's read back).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug

e2e_start
W="$E2E_WORK"

zpk_start_sample_radio 415E000001
zpk_start_to_main_menu "$BUILD_DIR"

e2e_keys F3
e2e_wait_for "GET/SAVE/PROGRAM MENU"

# READ: 168 blocks at 9600 baud.
zpk_read_radio

# SAVE under the name proposed from the serial number.
e2e_keys F7
e2e_wait_for "SAVE CODEPLUG DATA TO ARCHIVE FILE"
e2e_wait_for "415E0000.01"
e2e_keys F8
e2e_wait_for "Archive File Write Successfully"
e2e_keys F10
e2e_wait_for "GET/SAVE/PROGRAM MENU"
[ -s "$W/415E0000.01" ] || e2e_fail "no archive file in the archive directory"

# GET it back.
e2e_keys F3
e2e_wait_for "ARCHIVE FILES"
e2e_wait_for "415E0000.01"
e2e_keys F8
e2e_wait_for "Archive File Read Successfully."
e2e_keys F10
e2e_wait_for "GET/SAVE/PROGRAM MENU"

# PROGRAM the radio.
zpk_program_radio

e2e_keys F10
e2e_wait_for "MAIN MENU"
zpk_leave_main_menu
zpk_stop_radio

# The frames the radio received: block reads of 16 bytes from the codeplug
# (0x0D80 on) and writes.  The writes rebuild the image the program packed.
reads=0
writes=0
declare -a written=()
while read -r dir rest; do
  [ "$dir" = ">" ] || continue
  read -r -a b <<<"$rest"
  [ "${#b[@]}" -ge 7 ] || continue
  op=$((16#${b[1]}))
  if [ "$op" = $((16#11)) ] && [ "$((16#${b[2]}))" = 16 ] && [ $((16#${b[4]}${b[5]})) -ge $((16#0D80)) ]; then
    reads=$((reads + 1))
  elif [ "$op" = $((16#17)) ]; then
    writes=$((writes + 1))
    address=$((16#${b[5]}${b[6]} - 16#0D80))
    last=$((${#b[@]} - 2))  # the frame's checksum is last
    for ((i = 7; i <= last; i++)); do written[$((address + i - 7))]=${b[$i],,}; done
  fi
done <"$W/radio.log"
[ "$reads" = 336 ] || e2e_fail "the radio saw $reads block reads, not 336"
[ "$writes" = 168 ] || e2e_fail "the radio saw $writes block writes, not 168"
[ "${#written[@]}" = 2688 ] || e2e_fail "the writes covered ${#written[@]} bytes, not 2688"
expected=$(for ((i = 0; i < 2688; i++)); do echo "${written[$i]}"; done)
actual=$(head -c 2688 "$W/radio.img" | od -An -v -tx1 | tr -s ' ' '\n' | sed '/^$/d')
[ "$expected" = "$actual" ] || e2e_fail "the radio's codeplug file differs from the bytes programmed"
"$BUILD_DIR/zpk415-codeplug" dump "$W/radio.img" >/dev/null || e2e_fail "the programmed codeplug does not decode"
echo "transfer_cycle: ok"
