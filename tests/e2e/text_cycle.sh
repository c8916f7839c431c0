# The codeplug as a text file, as the README shows it: read the simulated
# radio, export, change a channel in the text, import, program, and read the
# radio back; a refused value writes nothing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
BUILD_DIR="$(cd "${1:?build directory}" && pwd)"
TOOL="$BUILD_DIR/zpk415-codeplug"
W="$E2E_TMP/text"
mkdir -p "$W"
cd "$W" || exit 1

fail() { echo "FAIL: $*" >&2; [ -f "$W/err" ] && sed 's/^/| /' "$W/err" >&2; exit 1; }
run() { "$TOOL" "$@" >"$W/out" 2>"$W/err"; }

"$TOOL" new --model Z415VH2T4K0AA001 --serial 415T000001 --sample radio.bin || fail "new"
zpk_start_radio "$BUILD_DIR" "$W" "$W/radio.bin" --fast

run read --port "$W/com1" --image radio.img || fail "read"
run export radio.img radio.yaml || fail "export"
grep -q '^    receive_frequency: 160.00000$' radio.yaml || fail "export: no first receive frequency"

# Imported as it is: the radio's own codeplug, byte for byte.
run import radio.yaml --onto radio.img same.img || fail "import of the text as exported"
cmp -s radio.img same.img || fail "import of the text as exported changed the codeplug"

# The first personality's receive frequency, typed as a technician types it.
sed '0,/receive_frequency: 160.00000/s//receive_frequency: 159.4231/' radio.yaml >new.yaml
run import new.yaml --onto radio.img new.img || fail "import"
run program --port "$W/com1" new.img || fail "program"
run read --port "$W/com1" --image back.img || fail "read back"
run export back.img back.yaml || fail "export of the radio read back"
grep -q '^    receive_frequency: 159.42500$' back.yaml || fail "the radio does not hold the rounded frequency"
# Besides the channel only the programming's own stamp differs.
changed=$(diff radio.yaml back.yaml | grep '^>' | grep -v -e 'last_prg_data:' -e 'prog_source:')
[ "$changed" = ">     receive_frequency: 159.42500" ] || fail "more changed than the channel: $(diff radio.yaml back.yaml)"

# A frequency outside the band: its line and reason, and nothing written.
sed '0,/receive_frequency: 160.00000/s//receive_frequency: 180.00000/' radio.yaml >bad.yaml
line=$(grep -n 'receive_frequency: 180.00000' bad.yaml | cut -d: -f1)
run import bad.yaml --onto radio.img bad.img && fail "an out-of-band frequency was imported"
grep -qx "bad.yaml:$line: conventional_personalities.1.receive_frequency: 180.00000: outside the radio's band" "$W/err" ||
  fail "refusal: $(cat "$W/err")"
[ ! -e bad.img ] || fail "a refused import wrote its output"
zpk_stop_radio
echo "text cycle ok"
