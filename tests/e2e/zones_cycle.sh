# Reading the sample radio, adding a zone on the zone screen and scanning
# its channel from the scan list, in a real terminal against the simulated
# radio: the programmed codeplug then holds the zone and the member.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug

e2e_start
W="$E2E_WORK"

zpk_read_sample_radio "$BUILD_DIR" "$W" 415E000003

# CHANGE/VIEW F8: the zones; a third one.
e2e_keys F4
e2e_wait_for "CHANGE/VIEW CODEPLUG MENU"
e2e_keys F8
e2e_wait_for "ZONE/TALKGROUP (CHANNEL) ASSIGNMENT"
e2e_keys F2
e2e_wait_for "Zone Number...... 3"
e2e_keys F10
e2e_wait_for "CHANGE/VIEW CODEPLUG MENU"

# RADIO WIDE F5: member 5 of the scan list (empty) stepped down to the
# last zone, its channel 1.
e2e_keys F3
e2e_wait_for "RADIO WIDE CONFIGURATION MENU"
e2e_keys F5
e2e_wait_for "SCAN LIST"
e2e_keys Tab Tab Tab Tab Tab Tab Tab Tab Down
e2e_wait_for "5        3           1"
e2e_keys F10
e2e_wait_for "RADIO WIDE CONFIGURATION MENU"
e2e_keys F10
e2e_wait_for "CHANGE/VIEW CODEPLUG MENU"
e2e_keys F10
e2e_wait_for "MAIN MENU"

zpk_program_and_leave

dump=$("$BUILD_DIR/zpk415-codeplug" dump "$W/radio.img") || e2e_fail "the programmed codeplug does not decode"
grep -qF "zone_chan.no_zones = 3" <<<"$dump" || e2e_fail "the radio does not hold the new zone"
grep -qF "scan_mem.scan_list = 0x00 0x01 0x02 0x10 0x20 0xFF 0xFF 0xFF 0xFF" <<<"$dump" ||
  e2e_fail "the radio does not scan the new zone's channel"
grep -qF "scan_mem.no_scan = 0x05" <<<"$dump" || e2e_fail "the radio's scan list count is wrong"
echo "zones_cycle: ok"
