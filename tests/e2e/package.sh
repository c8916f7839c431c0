# The Debian package: built from the build directory with cpack, it holds
# the three programs, their data files, manual pages, README and changelog,
# bash completion and the udev rule; the programs it installs find their
# data files where it puts them; and everything it takes from the build is
# made by the build ./run.sh runs.
set -u
BUILD_DIR="${1:?build directory}"
for tool in cpack dpkg-deb; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

# Every file of the build directory that the install step copies is made
# by the target ./run.sh builds (zpk_runtime), not only by a full build.
if [ -f "$BUILD_DIR/build.ninja" ] && command -v ninja >/dev/null 2>&1; then
  ninja -C "$BUILD_DIR" -t commands zpk_runtime >"$WORK/runtime-commands" || fail "no zpk_runtime target"
  build_dir=$(cd "$BUILD_DIR" && pwd)
  find "$BUILD_DIR" -name cmake_install.cmake -exec grep -ho "\"$build_dir/[^\"]*\"" {} + | tr -d '"' | sort -u |
    while read -r installed; do
      case $installed in *cmake_install.cmake | */install_manifest* | *\$*) continue ;; esac
      grep -qF -- "${installed#"$build_dir"/}" "$WORK/runtime-commands" || echo "$installed"
    done >"$WORK/not-built"
  [ -s "$WORK/not-built" ] && fail "installed but not built by ./run.sh's build: $(tr '\n' ' ' <"$WORK/not-built")"
fi

(cd "$BUILD_DIR" && cpack -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$WORK"/out/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb made"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||; s|/$||' | sort >"$WORK/files"
for wanted in usr/bin/zpk415 usr/bin/zpk415-codeplug usr/bin/zpk415-radio \
              usr/share/zpk415/ZPK415.HLP usr/share/zpk415/ZPK415.MDF \
              usr/share/man/man1/zpk415.1.gz usr/share/man/man1/zpk415-codeplug.1.gz \
              usr/share/man/man1/zpk415-radio.1.gz usr/lib/udev/rules.d/60-zpk415.rules \
              usr/share/doc/zpk415/README.md usr/share/doc/zpk415/changelog.gz \
              usr/share/bash-completion/completions/zpk415 usr/share/bash-completion/completions/zpk415-codeplug \
              usr/share/bash-completion/completions/zpk415-radio; do
  grep -qx "$wanted" "$WORK/files" || fail "$wanted missing from the package"
done
[ "$(dpkg-deb -f "$deb" Package)" = zpk415 ] || fail "package name"
dpkg-deb -f "$deb" Depends | grep -q libncursesw6 || fail "no dependency on the terminal library"
dpkg-deb -f "$deb" Depends | grep -q libyaml-cpp || fail "no dependency on the YAML library of the codeplug tool"

# Installed into a directory of its own, the codeplug tool finds the model
# file under share/zpk415, wherever it is started from.
dpkg-deb -x "$deb" "$WORK/root"
(cd "$WORK" && "$WORK/root/usr/bin/zpk415-codeplug" models >"$WORK/models" 2>&1) || { cat "$WORK/models" >&2; fail "installed tool did not find its model file"; }
[ -s "$WORK/models" ] || fail "no models listed"
# What --help points at is installed.
"$WORK/root/usr/bin/zpk415" --help | tr '\n' ' ' | grep -qF /usr/share/doc/zpk415/README.md || fail "zpk415 --help names no installed README"
# The udev rule sets FTDI adapters' latency timer beside keeping ModemManager away.
grep -q 'ATTR{latency_timer}="1"' "$WORK/root/usr/lib/udev/rules.d/60-zpk415.rules" || fail "the udev rule does not set the latency timer"
if command -v udevadm >/dev/null 2>&1 && udevadm verify --help >/dev/null 2>&1; then
  udevadm verify "$WORK/root/usr/lib/udev/rules.d/60-zpk415.rules" >/dev/null || fail "udevadm verify refuses the rule"
fi

# The manual pages format without complaint.
if command -v man >/dev/null 2>&1; then
  for page in "$WORK"/root/usr/share/man/man1/*.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  done
fi
echo "package ok: $(basename "$deb")"
