# zpk415-codeplug report prints what the PRINT menus print: every report of
# the two codeplugs of print_reports.sh, in its order, equals its golden text
# (the date in the page headings masked; the heading is compared whole, the release included).
set -u
BUILD_DIR="$(cd "${1:?build directory}" && pwd)"
TOOL="$BUILD_DIR/zpk415-codeplug"
GOLDEN="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/golden/print_reports.txt"
W="$(mktemp -d)"
trap 'rm -rf "$W"' EXIT
cd "$W" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }

for model in Z415VH2T4K0AA001 Z415EH1T3N0AA001; do
  "$TOOL" new --model "$model" --serial 415E000001 radio.img >/dev/null || fail "new $model"
  "$TOOL" archive radio.img 415E0000.01 >/dev/null || fail "archive $model"
  for kind in radio-wide phone scan conventional-wide conventional-personality trunking-system \
              trunked-personality call-list zone-channels; do
    "$TOOL" report "$kind" 415E0000.01 >>printed.txt 2>err || { cat err >&2; fail "report $kind of $model"; }
  done
done
sed -E 's/ [A-Z][a-z]{2} [ 0-9]{2}[ 0-9]{4}:[ 0-9]{2}:[ 0-9]{2} [0-9]{4}/ mmm dd hh:mm:ss yyyy/' \
  printed.txt >masked.txt
cmp -s masked.txt "$GOLDEN" || {
  diff <(tr -d '\r' <"$GOLDEN") <(tr -d '\r' <masked.txt) | head -40 >&2
  fail "the reports differ from $GOLDEN"
}

"$TOOL" report no-such-report radio.img >/dev/null 2>err
[ $? = 2 ] || fail "an unknown report is not a usage error"
grep -q 'the kinds: radio-wide' err || fail "an unknown report does not list the kinds"
echo "tool reports ok"
