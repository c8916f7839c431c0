# zpk415-codeplug clone against several simulated radios at once: what each
# radio keeps, compared field by field with diff, what is refused before any
# write while the others go on, --ids, and a failure in the summary.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
BUILD_DIR="$(cd "${1:?build directory}" && pwd)"
TOOL="$BUILD_DIR/zpk415-codeplug"
W="$E2E_TMP/clone"
mkdir -p "$W"
cd "$W" || exit 1
TRUNKED=Z415UH2T4K0AA001       # ZPK415 UHF, trunked
SAME_LINE=Z415UH3T4N0AA001     # ZPK415 UHF too, another model
OTHER_LINE=Z415VH2T4K0AA001    # ZPK415 VHF

fail() { echo "FAIL: $*" >&2; for f in out err; do [ -f "$W/$f" ] && sed "s/^/$f| /" "$W/$f" >&2; done; exit 1; }

set_first_id() { zpk_patch "$1" 287 63 2 "$2" "$3"; }                                                    # individual_id[0].id
set_version() { zpk_patch "$1" 0 47 39 "$2" "$3"; }                                                       # radio_cp_ver

ports() { local n; for n in "$@"; do printf -- '--port %s ' "$W/$n.tty"; done; }
# Fields of `zpk415-codeplug diff` that only a radio's own data and this
# programming's stamp may show between the template and a cloned radio.
KEPT='^(radio_info\.(serial_no|model_no|ext_cp_size|int_cp_size|checksum)|radio_hw\.[a-z_0-9.]+|trunk_id\.(individual_id\.id|checksum)|radio_opt\.(last_prg_data|prog_source|checksum)):'

"$TOOL" new --sample --model "$TRUNKED" --serial 415T000009 template.bin >/dev/null || fail "new template"
set_first_id template.bin 09 99
i=0
for name in alpha bravo charlie; do
  i=$((i + 1))
  "$TOOL" new --model "$TRUNKED" --serial "415C00000$i" "$name.bin" >/dev/null || fail "new $name"
  zpk_set_alignment "$name.bin" "1$i" "2$i" "3$i"
done
set_first_id alpha.bin 10 01
set_first_id bravo.bin 10 02   # charlie has no ID of its own: --ids gives it one
for name in alpha bravo charlie; do cp "$name.bin" "$name.orig"; done
printf '# serial, IDs in personality order\n415C000003, 0x1003\n' >ids.csv

# Three radios at once: each ends with the template's configuration and its
# own serial number, alignment and individual ID.
zpk_start_radios "$W" alpha bravo charlie
# shellcheck disable=SC2046
"$TOOL" clone --from template.bin $(ports alpha bravo charlie) --ids ids.csv >out 2>err || fail "clone of three radios"
zpk_stop_radios
for name in alpha bravo charlie; do
  grep -q "$name.tty (415C00000.): cloned and verified" out || fail "$name: no line of its own"
  "$TOOL" diff template.bin "$name.bin" >"$name.diff"
  grep -Evq "$KEPT" "$name.diff" && fail "$name differs from the template in more than it keeps: $(grep -Ev "$KEPT" "$name.diff")"
  "$TOOL" diff "$name.orig" "$name.bin" >"$name.own"
  grep -Eq '^(radio_info\.(serial_no|model_no|ext_cp_size|int_cp_size)|radio_hw\.[a-z_0-9]+):' "$name.own" &&
    fail "$name lost its own identity or alignment: $(cat "$name.own")"
  grep -q "^radio_hw\.vco_atten:" "$name.diff" || fail "$name: its alignment is the template's"
  backup=$(awk -v p="$W/$name.tty" '$1 == p && $2 !~ /^[(]/ { print $4 }' out)
  [ -f "$backup" ] || fail "$name: no backup in the summary ($backup)"
  "$TOOL" diff "$name.orig" "$backup" >/dev/null || fail "$name: the backup is not the radio as it was"
done
grep -q '^trunk_id.individual_id.id: .* -> 0x1001 ' alpha.diff || fail "alpha: its own ID: $(cat alpha.diff)"
grep -q '^trunk_id.individual_id.id: .* -> 0x1002 ' bravo.diff || fail "bravo: its own ID"
grep -q '^trunk_id.individual_id.id: .* -> 0x1003 ' charlie.diff || fail "charlie: --ids not applied"
grep -q '^PORT  *SERIAL  *RESULT  *BACKUP' out || fail "no summary table"

# Radios that are not of the template's kind are refused before anything
# is read in full or written, while the others go on; so is a trunked radio
# without IDs of its own, and one whose programming fails.
"$TOOL" new --model "$OTHER_LINE" --serial 415D000004 delta.bin >/dev/null
"$TOOL" new --model "$SAME_LINE" --serial 415E000005 echo.bin >/dev/null
"$TOOL" new --model "$TRUNKED" --serial 415F000006 foxtrot.bin >/dev/null
set_first_id foxtrot.bin 10 06
set_version foxtrot.bin 00 01
"$TOOL" new --model "$TRUNKED" --serial 415G000007 golf.bin >/dev/null   # no ID
"$TOOL" new --model "$TRUNKED" --serial 415H000008 hotel.bin >/dev/null
set_first_id hotel.bin 10 08
"$TOOL" new --model "$TRUNKED" --serial 415I000009 india.bin >/dev/null
set_first_id india.bin 10 09
FAULT_india="--fault refuse-write@250"   # the 68th block written
for name in delta echo foxtrot golf hotel india; do cp "$name.bin" "$name.orig"; done
zpk_start_radios "$W" delta echo foxtrot golf hotel india
# shellcheck disable=SC2046
"$TOOL" clone --from template.bin $(ports delta echo foxtrot golf hotel india) --backup-dir saved >out 2>err
status=$?
# The worst radio's exit status: india is left partly written.
[ "$status" = 6 ] || fail "clone with refusals and a partly written radio exited $status, not 6"
zpk_stop_radios
expect() {  # NAME RESULT TEXT
  grep -Eq "^$W/$1.tty +[0-9A-Z]+ +$2 " out || fail "$1: not $2 in the summary"
  grep -q "$1.tty (.*): .*$3" out || fail "$1: no line saying \"$3\""
}
expect delta refused "product line mismatch"
expect echo refused "model number mismatch"
expect foxtrot refused "codeplug version mismatch"
expect golf refused "without individual IDs of its own"
expect hotel cloned "cloned and verified"
expect india failed "programming or its verify failed"
for name in delta echo foxtrot; do
  [ "$(zpk_writes "$W/$name.log")" = 0 ] || fail "$name was written"
  cmp -s "$name.orig" "$name.bin" || fail "$name changed"
done
ls saved | grep -q '^415[DEF]' && fail "a radio of another kind was read for a backup: $(ls saved)"
grep -c '^> F5 11 10 ' delta.log | grep -qx 0 || fail "delta was read block by block"
[ "$(zpk_writes "$W/golf.log")" = 0 ] || fail "golf was written"
grep -q "not cloned: .*delta.tty (415D000004).*india.tty (415I000009)" err || fail "the failures are not named"
grep -q "india.tty (415I000009): programming failed" err || fail "india: the failure not said"

# --ids files that are not sound are refused whole, naming the line.
zpk_start_radios "$W" alpha
for bad in '415C000001, 8150' '415C000001' '415C000001, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13' 'A B, 1' \
  '415C000001, 0x10000'; do
  printf '# fleet\n%s\n' "$bad" >bad.csv
  "$TOOL" clone --from template.bin --port "$W/alpha.tty" --ids bad.csv >out 2>err && fail "--ids accepted: $bad"
  grep -q "bad.csv:2: " err || fail "--ids $bad: the line not named: $(cat err)"
done
zpk_stop_radios
[ "$(zpk_writes "$W/alpha.log")" = 0 ] || fail "a radio was written with a bad --ids file"
echo "clone tool ok"
