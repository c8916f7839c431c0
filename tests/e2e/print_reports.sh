# Every report printed by the program in a real terminal, through a real pipe
# into a file: a factory codeplug of an other-band radio and of an 800 MHz
# radio are got from archive files and every entry of the PRINT menus is
# printed.  The file is compared with golden/print_reports.txt (the date and
# the program's version in the page headings masked); ZPK_UPDATE_GOLDEN=1
# writes it afresh.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-codeplug

e2e_start
W="$E2E_WORK"
GOLDEN="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/golden/print_reports.txt"

headings() { grep -c "HALVOREN CORVANE" "$W/printed.txt" 2>/dev/null || true; }

# Presses the keys that start a report and waits until it has printed.
print_report() {
  local before
  before=$(headings)
  e2e_keys "$@"
  local waited=0
  while [ "$(headings)" -le "${before:-0}" ]; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -ge 100 ] && e2e_fail "nothing printed for $*"
  done
  e2e_wait_for "Print Complete."
}

# Only one archive in the archive directory, so the GET screen offers it first.
get_archive() {
  local model="$1"
  rm -f "$W"/*.01 "$W/radio.img"
  "$BUILD_DIR/zpk415-codeplug" new --model "$model" --serial 415E000001 "$W/radio.img" >/dev/null &&
    "$BUILD_DIR/zpk415-codeplug" archive "$W/radio.img" "$W/415E0000.01" >/dev/null ||
    e2e_fail "cannot make the archive of $model"
  e2e_keys F3
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
  e2e_keys F3
  e2e_wait_for "415E0000.01"
  e2e_keys F8
  e2e_wait_for "Archive File Read Successfully."
  e2e_keys F10
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
  e2e_keys F10
  e2e_wait_for "MAIN MENU"
}

print_everything() {
  e2e_keys F5
  e2e_wait_for "PRINT MENU"
  e2e_keys F3
  e2e_wait_for "RADIO WIDE FEATURE PRINT MENU"
  print_report F2
  print_report F4
  print_report F5
  e2e_keys F10
  e2e_wait_for "F6  - Conventional Systems, Personalities, Options"
  e2e_keys F6
  e2e_wait_for "CONVENTIONAL PRINT MENU"
  print_report F2
  print_report F3
  e2e_keys F10
  e2e_wait_for "F4  - Trunking Systems, Personalities, Options"
  e2e_keys F4
  e2e_wait_for "TRUNKING PRINT MENU"
  print_report F3
  print_report F4
  print_report F5
  e2e_keys F10
  e2e_wait_for "F8  - Zone/Channel Assignment"
  print_report F8
  e2e_keys F10
  e2e_wait_for "MAIN MENU"
}

e2e_run "export ZPK415_PRINTER='|cat >> printed.txt'"
e2e_wait_exit 5 >/dev/null
zpk_start_to_main_menu "$BUILD_DIR"
for model in Z415VH2T4K0AA001 Z415EH1T3N0AA001; do
  get_archive "$model"
  print_everything
done
zpk_leave_main_menu
e2e_terminal_given_back

sed -E 's/ [A-Z][a-z]{2} [ 0-9]{2}[ 0-9]{4}:[ 0-9]{2}:[ 0-9]{2} [0-9]{4}/ mmm dd hh:mm:ss yyyy/' \
  "$W/printed.txt" >"$W/masked.txt"
if [ "${ZPK_UPDATE_GOLDEN:-}" = 1 ]; then cp "$W/masked.txt" "$GOLDEN"; fi
cmp -s "$W/masked.txt" "$GOLDEN" || {
  diff <(tr -d '\r' <"$GOLDEN") <(tr -d '\r' <"$W/masked.txt") | head -40 >&2
  e2e_fail "the printed reports differ from $GOLDEN"
}
echo "PASS: every report printed as in $GOLDEN"
