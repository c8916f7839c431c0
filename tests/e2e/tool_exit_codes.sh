# zpk415-codeplug's exit status, one case for each code of its table, and
# what a shop running several programs at once relies on: a second program
# on a busy port is refused with the holder's pid before it sends a byte
# (the first goes on unharmed), backups are never written through links
# planted in a directory others may write, and a radio's texts reach the
# terminal escaped.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_tool_dir "${1:-}" codes

fail() { echo "FAIL: $*" >&2; for f in out err; do [ -f "$W/$f" ] && sed "s/^/$f| /" "$W/$f" >&2; done; exit 1; }
frames() { grep -c '^> ' "$W/radio.log"; }
expect() {  # CODE COMMAND...: the command exits with CODE
  local code="$1"
  shift
  "$TOOL" "$@" >"$W/out" 2>"$W/err"
  local got=$?
  [ "$got" = "$code" ] || fail "$* exited $got, not $code"
}

"$TOOL" new --model Z415VH1C4N0AA001 --serial 415T000001 plain.bin || fail "new"
"$TOOL" new --model Z415UH2T4K0AA001 --serial 415T000001 other-model.bin || fail "new, another model"
# A radio whose serial number holds a terminal's title sequence (ESC ] 0 ;
# ... BEL), with the block's checksum made good.
cp plain.bin radio.bin
new_serial="27 93 48 59 80 87 78 7 48 49"
sum=$(od -An -tu1 -j46 -N1 plain.bin)
for b in $(od -An -tu1 -j6 -N10 plain.bin); do sum=$((sum - b)); done
for b in $new_serial; do sum=$((sum + b)); done
printf "$(printf '\\%03o' $new_serial)" | dd of=radio.bin bs=1 seek=6 conv=notrunc 2>/dev/null
printf "$(printf '\\%03o' $(((sum % 256 + 256) % 256)))" | dd of=radio.bin bs=1 seek=46 conv=notrunc 2>/dev/null
cp radio.bin escape.bin
SHOWN='\x1B]0;PWN\x0701'

# --help lists the table.
expect 0 --help
grep -q '^  7  the radio was written, but its read back differs or failed$' out || fail "--help: no exit table"

# 0: a read; the serial number is shown escaped, never raw.
zpk_fresh_radio
expect 0 read --port "$W/com1" read.arc
grep -qF "$SHOWN Z415VH1C4N0AA001 read.arc" out || fail "read: the serial number as shown"
grep -qF "$SHOWN: reading 168 blocks" err || fail "read: the progress's serial number"
if LC_ALL=C grep -q $'[\x01-\x1f]' out err; then fail "read wrote a control character to the terminal"; fi

# 1: two codeplugs that differ; 2: a usage error; 3: a file error.
expect 1 diff plain.bin escape.bin
expect 2 read read.arc
expect 3 dump "$W/missing.bin"

# 4: a port that cannot be used, and one in use by another program: refused
# before a byte is sent, the other program unharmed.  Its backups go to a
# directory anyone may write, where links to another file wait under every
# name the backup's temporary file had (.backup-PID) for the next 400 pids.
expect 4 read --port "$W/ttyUSB9" x.arc
grep -qF "$W/ttyUSB9: no such device" err || fail "no device: the reason"
echo "another file" >victim
mkdir -m 1777 backups
for pid in $(seq $$ $(($$ + 400))); do ln -s ../victim "backups/.backup-$pid"; done
before=$(frames)
"$TOOL" program --port "$W/com1" escape.bin >first.out 2>first.err &
first=$!
for _ in $(seq 100); do [ "$(frames)" -gt "$before" ] && break; sleep 0.05; done
at_refusal=$(frames)
expect 4 read --port "$W/com1" second.arc
grep -qF "$W/com1: in use by another program (held by pid $first)" err || fail "in use: the reason"
[ ! -e second.arc ] || fail "the refused read wrote its file"
wait "$first"
status=$?
[ "$status" = 0 ] || { cat first.err >&2; fail "the first program, running while the second was refused, exited $status"; }
grep -qF "$SHOWN Z415VH1C4N0AA001 programmed and verified; backup backups/" first.out || fail "program: $(cat first.out)"
[ "$(cat victim)" = "another file" ] || fail "a planted link was written through"
links=$(find backups -name '.backup-*' -type l | wc -l)
[ "$links" = 401 ] || fail "the planted links: $links"
backups=$(find backups -type f | wc -l)
[ "$backups" = 1 ] || fail "backups: $(ls -la backups | head)"
[ -z "$(find backups -type f -name '.*')" ] || fail "a temporary file was left in the backup directory"
[ "$at_refusal" -gt "$before" ] || fail "the first program had not started when the second was refused"

# 5: a radio not changed (another model); 6: a radio partly written (silent
# from the 20th block); 7: a verify that fails (the tenth block stored wrong).
cp plain.bin radio.bin
zpk_fresh_radio
expect 5 program --port "$W/com1" other-model.bin
grep -q -- '--force-model' err || fail "model refusal: the message"
"$TOOL" new --model Z415VH1C4N0AA001 --serial 415T000001 --size 2000 smaller.bin || fail "new --size"
cp plain.bin radio.bin
zpk_fresh_radio --fault dead@201
expect 6 program --port "$W/com1" smaller.bin
grep -q 'the radio is partly written' err || fail "partly written: the message"
cp plain.bin radio.bin
zpk_fresh_radio --fault bad-write@191
expect 7 program --port "$W/com1" smaller.bin
grep -q 'verify failed: the radio holds 0x[0-9A-F][0-9A-F] at 0x0E10 where' err || fail "verify: the message"
zpk_stop_radio
echo "tool exit codes ok"
