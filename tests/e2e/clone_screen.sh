# F5 CLONE of the GET/SAVE/PROGRAM menu in a real terminal: a sample radio
# read as the template, then two radios cloned in turn with the port's link
# given to the next simulated radio between them, and a radio of another
# model refused; each radio keeps its own serial number and alignment.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug
TOOL="$BUILD_DIR/zpk415-codeplug"
e2e_start
W="$E2E_WORK"
KEPT='^(radio_info\.(serial_no|checksum)|radio_hw\.[a-z_0-9.]+|radio_opt\.(last_prg_data|prog_source|checksum)):'

zpk_read_sample_radio "$BUILD_DIR" "$W" 415T000001
model=$("$TOOL" models | head -n 1 | cut -d' ' -f1)
other=$("$TOOL" models | sed -n 2p | cut -d' ' -f1)   # the same product line, another model
for n in 2 3; do
  "$TOOL" new --model "$model" --serial "415C00000$n" "$W/radio$n.img" >/dev/null || e2e_fail "new radio $n"
  zpk_set_alignment "$W/radio$n.img" "1$n" "2$n" "3$n"
  cp "$W/radio$n.img" "$W/radio$n.orig"
done
"$TOOL" new --model "$other" --serial 415D000004 "$W/radio4.img" >/dev/null || e2e_fail "new radio 4"
cp "$W/radio4.img" "$W/radio4.orig"
connect() {  # the port's link given to another simulated radio
  zpk_stop_radio
  rm -f "$W/com1"
  zpk_start_radio "$BUILD_DIR" "$W" "$W/$1" --fast
}

connect radio2.img
e2e_keys F3
e2e_wait_for "GET/SAVE/PROGRAM MENU"
e2e_wait_for "CLONE Codeplug Into Other Radios (Requires RIB)"
e2e_keys F5
e2e_wait_for "CLONE CODEPLUG INTO OTHER RADIOS"
e2e_wait_for "Template Serial Number..415T000001"
e2e_keys F8
e2e_wait_for "Radio Cloned And Verified." 120
connect radio3.img
e2e_keys F2
e2e_wait_for "Last Radio Cloned.......415C000003" 120
e2e_wait_for "Radios Cloned...........2"
connect radio4.img
e2e_keys F2
e2e_wait_for "Model Number MISMATCH!" 30
e2e_keys F10
e2e_wait_for "Press F8 To Program TARGET Radio"
e2e_keys F10
e2e_wait_for "GET/SAVE/PROGRAM MENU"
e2e_keys F10
e2e_wait_for "MAIN MENU"
zpk_leave_main_menu
zpk_stop_radio

for n in 2 3; do
  "$TOOL" diff "$W/radio.img" "$W/radio$n.img" >"$W/diff$n"
  grep -Evq "$KEPT" "$W/diff$n" && e2e_fail "radio $n differs from the template in more than it keeps: $(cat "$W/diff$n")"
  grep -q '^radio_info.serial_no: "415T000001" -> "415C00000'"$n"'"' "$W/diff$n" || e2e_fail "radio $n: its serial number"
  "$TOOL" diff "$W/radio$n.orig" "$W/radio$n.img" | grep -Eq '^(radio_hw\.|radio_info\.serial_no)' &&
    e2e_fail "radio $n lost its own alignment or serial number"
done
cmp -s "$W/radio4.orig" "$W/radio4.img" || e2e_fail "the radio of another model was written"
echo "clone screen ok"
