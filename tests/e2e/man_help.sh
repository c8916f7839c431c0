# The manual pages agree with the programs' --help: every option one names
# the other names, and each command of zpk415-codeplug (every row of its
# usage, so a new command is covered as soon as it is there) has a synopsis
# line in the page with the options of its own usage line.
set -u
BUILD_DIR="$(cd "${1:?build directory}" && pwd)"
MAN_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data/man" && pwd)"
fails=0
fail() {
  echo "man_help: $*" >&2
  fails=$((fails + 1))
}

# The options named in text on standard input, sorted, one a line.
options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
# The page's text with the roff escapes for "-" undone; its examples, which
# may run other programs, left out.
page_text() { sed 's/\\-/-/g; /^\.SH EXAMPLE/,/^\.SH SEE ALSO/d' "$MAN_DIR/$1.1"; }

for program in zpk415 zpk415-codeplug zpk415-radio; do
  help=$("$BUILD_DIR/$program" --help) || fail "$program --help did not exit 0"
  on_page=$(page_text "$program" | options)
  in_help=$(options <<<"$help")
  [ "$on_page" = "$in_help" ] ||
    fail "$program: options of the page and of --help differ:" \
      "$(diff <(echo "$on_page") <(echo "$in_help") | sed -n 's/^[<>] /&/p' | tr '\n' ' ')" \
      "(< page only, > --help only)"
done

# The synopsis of the codeplug page, one command a line: the lines between
# .SH SYNOPSIS and the next .SH, cut at each .br, macros and quotes dropped.
synopsis=$(page_text zpk415-codeplug | sed -n '/^\.SH SYNOPSIS/,/^\.SH/{/^\.SH/d;p}' |
  sed 's/^\.br$/@/; s/^\.[A-Z]* *//; s/"//g' | tr '\n' ' ' | sed 's/ *@ */\n/g')

commands=$("$BUILD_DIR/zpk415-codeplug" --help | sed -n 's/^  \([a-z][a-z-]*\)\( .*\)\{0,1\}$/\1/p')
[ -n "$commands" ] || fail "no commands in zpk415-codeplug --help"
for command in $commands; do
  usage=$("$BUILD_DIR/zpk415-codeplug" "$command" --help) || fail "zpk415-codeplug $command --help did not exit 0"
  head -n 1 <<<"$usage" | grep -q "^usage: zpk415-codeplug $command\\b" ||
    fail "zpk415-codeplug $command --help: not its usage: $(head -n 1 <<<"$usage")"
  line=$(grep -E "^zpk415-codeplug +$command( |\$)" <<<"$synopsis")
  if [ -z "$line" ]; then
    fail "the codeplug page has no synopsis line for $command"
    continue
  fi
  [ "$(options <<<"$line")" = "$(head -n 1 <<<"$usage" | options)" ] ||
    fail "$command: the page's synopsis \"$line\" and the usage \"$(head -n 1 <<<"$usage")\" name other options"
  page_text zpk415-codeplug | grep -qx "\\.B $command" || fail "the codeplug page does not describe $command"
done

[ "$fails" -eq 0 ] || exit 1
echo "man_help ok"
