# zpk415-codeplug program against the simulated radio: the radio keeps its
# own alignment unless --with-alignment, its serial number is checked before
# the backup read, and the backup is named after the serial it reports.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
BUILD_DIR="$(cd "${1:?build directory}" && pwd)"
TOOL="$BUILD_DIR/zpk415-codeplug"
W="$E2E_TMP/program"
mkdir -p "$W"
cd "$W" || exit 1
TRUNKED=Z415UH2T4K0AA001       # ZPK415 UHF, trunked

fail() { echo "FAIL: $*" >&2; for f in out err; do [ -f "$W/$f" ] && sed "s/^/$f| /" "$W/$f" >&2; done; exit 1; }



"$TOOL" new --model "$TRUNKED" --serial 415C000001 alpha.bin >/dev/null || fail "new alpha"
"$TOOL" new --model "$TRUNKED" --serial 415C000002 bravo.bin >/dev/null || fail "new bravo"
cp alpha.bin alpha.orig
# program keeps the radio's alignment unless --with-alignment.
cp alpha.orig older.bin                  # the radio's archive from before its alignment
zpk_set_alignment alpha.bin 44 45 46         # aligned since
cp alpha.bin aligned.bin
zpk_start_radios "$W" alpha
"$TOOL" program --port "$W/alpha.tty" older.bin >out 2>err || fail "program"
zpk_stop_radios
grep -q "keeps its own alignment" err || fail "program: no word of the alignment kept"
"$TOOL" diff aligned.bin alpha.bin | grep -q '^radio_hw\.' && fail "program put the old alignment back"
zpk_start_radios "$W" alpha
"$TOOL" program --port "$W/alpha.tty" --with-alignment older.bin >out 2>err || fail "program --with-alignment"
zpk_stop_radios
"$TOOL" diff older.bin alpha.bin | grep -q '^radio_hw\.' && fail "--with-alignment did not write the codeplug's"

# The serial number is checked before the backup read: another radio's
# codeplug is refused with a few frames, and nothing is saved or written.
zpk_start_radios "$W" bravo
"$TOOL" program --port "$W/bravo.tty" --backup-dir refused older.bin >out 2>err && fail "another serial was programmed"
zpk_stop_radios
grep -q "serial number is 415C000002, older.bin is for 415C000001" err || fail "serial refusal: the message"
[ ! -e refused ] || fail "a backup was made of a radio that was refused"
[ "$(grep -c '^> ' bravo.log)" -le 4 ] || fail "the refused radio was read: $(grep -c '^> ' bravo.log) frames"
[ "$(zpk_writes "$W/bravo.log")" = 0 ] || fail "the refused radio was written"

# The backup is named after the serial number the radio reports.
cp bravo.bin charlie.bin
zpk_patch charlie.bin 0 47 6 20 20 20 20 20 20 20 20 20 20   # a board whose serial number is blank
zpk_start_radios "$W" charlie
"$TOOL" program --port "$W/charlie.tty" --backup-dir blank older.bin >out 2>err || fail "program of a blank board"
zpk_stop_radios
ls blank/blank-*.arc >/dev/null 2>&1 || fail "the backup is not named after the blank serial number: $(ls blank)"

echo "program alignment ok"
