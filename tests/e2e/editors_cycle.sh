# Reading the sample radio, changing a conventional personality on its
# screen and programming it back, in a real terminal against the simulated
# radio: the radio's codeplug file then holds the new frequency.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug

e2e_start
W="$E2E_WORK"

model=$("$BUILD_DIR/zpk415-codeplug" models | head -n 1 | cut -d' ' -f1)
[ -n "$model" ] || e2e_fail "no model in the model file"
"$BUILD_DIR/zpk415-codeplug" new --sample --model "$model" --serial 415E000002 "$W/radio.img" >/dev/null ||
  e2e_fail "cannot make the sample radio"
zpk_start_radio "$BUILD_DIR" "$W" "$W/radio.img"

e2e_run "export ZPK415_COM1='$W/com1' ZPK415_BUS_LATENCY_MS=200"
e2e_wait_exit 5 >/dev/null
zpk_start_to_main_menu "$BUILD_DIR"

e2e_keys F3
e2e_wait_for "GET/SAVE/PROGRAM MENU"
zpk_read_radio
e2e_keys F10
e2e_wait_for "MAIN MENU"

# CHANGE/VIEW, CONVENTIONAL, the personalities: the second has its tone.
e2e_keys F4
e2e_wait_for "CHANGE/VIEW CODEPLUG MENU"
e2e_keys F6
e2e_wait_for "CONVENTIONAL MENU"
e2e_keys F3
e2e_wait_for "CONVENTIONAL PERSONALITY"
e2e_keys F4
e2e_wait_for "100.0"
e2e_wait_for "Hz  1Z"
# The receive frequency: five fields on from the personality number on a
# radio without a keypad.
e2e_keys Tab Tab Tab Tab Tab
e2e_type " 33.5    "
e2e_keys Enter
e2e_wait_for "33.50000"
e2e_keys F10
e2e_wait_for "CONVENTIONAL MENU"
e2e_keys F10
e2e_wait_for "CHANGE/VIEW CODEPLUG MENU"
e2e_keys F10
e2e_wait_for "MAIN MENU"

zpk_program_and_leave

dump=$("$BUILD_DIR/zpk415-codeplug" dump "$W/radio.img") || e2e_fail "the programmed codeplug does not decode"
grep -qF "conv_pers[2].rx_freq = 33.50000 MHz" <<<"$dump" || e2e_fail "the radio does not hold the new frequency"
grep -qF "conv_v.no_conv = 5" <<<"$dump" || e2e_fail "the radio lost personalities"
echo "editors_cycle: ok"
