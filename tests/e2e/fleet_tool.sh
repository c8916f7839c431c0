# zpk415-codeplug read, program and diff against the simulated radio on a
# pseudo-terminal, as a technician runs them from the shell.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_tool_dir "${1:-}" fleet

fail() { echo "FAIL: $*" >&2; [ -f "$W/err" ] && sed 's/^/| /' "$W/err" >&2; exit 1; }
run() { "$TOOL" "$@" >"$W/out" 2>"$W/err"; }

"$TOOL" new --model Z415VH1C4N0AA001 --serial 415T000001 radio.bin || fail "new"
cp radio.bin original.bin
"$TOOL" new --model Z415VH1C4N0AA001 --serial 415T000001 --size 2000 smaller.bin || fail "new --size"

# diff: the same codeplug twice, and two that differ in the codeplug size.
run diff original.bin original.bin || fail "diff of a codeplug with itself"
[ ! -s "$W/out" ] || fail "diff of a codeplug with itself printed: $(cat "$W/out")"
run diff original.bin smaller.bin && fail "diff of two different codeplugs exited 0"
grep -qx 'radio_info.ext_cp_size: 0x0800 -> 0x0550' "$W/out" || fail "diff: $(cat "$W/out")"

# read: the radio's codeplug as an archive, the same codeplug as its memory.
zpk_fresh_radio
run read --port "$W/com1" read.arc || fail "read"
run diff original.bin read.arc || fail "read: the archive differs from the radio: $(cat "$W/out")"

# program, with a lost answer to one write: the block is tried again, the
# radio is saved first and read back after.
zpk_fresh_radio --fault no-reply@200
run program --port "$W/com1" smaller.bin || fail "program"
grep -q 'trying again (1 of 3)' "$W/err" || fail "program: no retry reported"
grep -q 'programmed and verified' "$W/out" || fail "program: $(cat "$W/out")"
backups=(backups/415T000001-*.arc)
[ "${#backups[@]}" = 1 ] && [ -f "${backups[0]}" ] || fail "program: backups ${backups[*]}"
run diff original.bin "${backups[0]}" || fail "the backup is not the radio as it was: $(cat "$W/out")"
sleep 1  # the simulator saves its memory once the bus is idle
run diff smaller.bin radio.bin && fail "the radio was not programmed"
grep -q 'radio_info.ext_cp_size' "$W/out" && fail "the radio's codeplug size was not programmed: $(cat "$W/out")"

# No backup, no write: the backup directory cannot be made.
cp original.bin radio.bin
zpk_fresh_radio
touch not-a-directory
run program --port "$W/com1" --backup-dir not-a-directory/backups smaller.bin
[ $? = 3 ] || fail "no backup: not the file error's exit status"
grep -q 'not programmed' "$W/err" || fail "no backup: the message"
zpk_stop_radio
cmp -s original.bin radio.bin || fail "no backup: the radio was written"

zpk_stop_radio
echo "fleet tool ok"
