# Bash completion of the three programs: commands, options and values come
# from the programs themselves.
set -u
BUILD_DIR="$(cd "${1:?build directory}" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/../../data/completion/zpk415"
fails=0

# complete WORD... : the completions of the last word, one a line, sorted.
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  case ${COMP_WORDS[0]##*/} in
    zpk415) _zpk415 ;;
    zpk415-radio) _zpk415_radio ;;
    zpk415-codeplug) _zpk415_codeplug ;;
  esac
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

# expect "WORDS" "COMPLETIONS" (space-separated; each must be offered, and
# with = before them exactly these)
expect() {
  local words=$1 want=$2 got
  read -r -a argv <<<"$words"
  argv[0]="$BUILD_DIR/${argv[0]}"
  # A trailing blank in WORDS is an empty word being completed.
  [ "${words: -1}" = " " ] && argv+=("")
  got=$(complete_words "${argv[@]}" | tr '\n' ' ')
  if [ "${want:0:1}" = "=" ]; then
    [ "$got" = "${want:1} " ] && return
  else
    local w ok=1
    for w in $want; do grep -qw -- "$w" <<<"$got" || ok=0; done
    [ $ok = 1 ] && return
  fi
  echo "completion of \"$words\": wanted $want, got $got" >&2
  fails=$((fails + 1))
}

expect "zpk415 --" "=--help --version"
expect "zpk415-codeplug " "new dump repack archive extract models diff read program clone report --help --version"
expect "zpk415-codeplug rep" "=repack report"
expect "zpk415-codeplug archive --f" "=--force"
expect "zpk415-codeplug program --" "=--backup-dir --force --force-model --help --port --with-alignment"
expect "zpk415-codeplug clone --" "=--backup-dir --from --help --ids --port"
expect "zpk415-codeplug new --model Z415EH" "=Z415EH1T3N0AA001 Z415EH2T3K0AA001"
expect "zpk415-codeplug report trunk" "=trunked-personality trunking-system"
expect "zpk415-codeplug report radio-wide /nonexistent/x" ""
expect "zpk415-radio --la" "=--latency"
expect "zpk415-radio --codeplug x --fault no-" "=no-ack@ no-echo@ no-reply@"
expect "zpk415-radio --sw-version " "="

[ "$fails" -eq 0 ] || exit 1
echo "completion ok"
