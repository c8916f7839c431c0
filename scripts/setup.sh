# Shared by ./test.sh and ./run.sh (sourced, not run): installs the Debian
# packages the build needs when they are missing, and configures and builds
# one build directory.  Safe to run again: nothing is installed twice.

ZPK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ZPK_JOBS="${ZPK_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# Packages every build needs; the clang runtime (libFuzzer) is added below
# for the installed clang's version.
ZPK_PACKAGES=(cmake ninja-build g++ clang libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libyaml-cpp-dev tmux)

zpk_log() { printf '== %s\n' "$*" >&2; }

zpk_missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || printf '%s\n' "$pkg"
  done
}

zpk_apt_install() {
  local missing
  missing=$(zpk_missing_packages "$@")
  [ -z "$missing" ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These Debian packages are missing and there is no sudo to install them:" $missing >&2
      return 1
    fi
  fi
  zpk_log "installing:" $missing
  if [ -z "${ZPK_APT_UPDATED:-}" ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
    ZPK_APT_UPDATED=1
  fi
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# The clang runtime package that carries libFuzzer, named after clang's major version.
zpk_clang_runtime_package() {
  local major
  major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\)\..*/\1/p' | head -n 1)
  [ -n "$major" ] && printf 'libclang-rt-%s-dev\n' "$major"
}

zpk_install_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    zpk_log "not a Debian system: assuming the build tools are installed"
    return 0
  fi
  zpk_apt_install "${ZPK_PACKAGES[@]}" || return 1
  local runtime
  runtime=$(zpk_clang_runtime_package)
  if [ -n "$runtime" ] && [ -n "$(zpk_missing_packages "$runtime")" ]; then
    # Older releases ship libFuzzer inside the clang package itself.
    if apt-cache show "$runtime" >/dev/null 2>&1; then zpk_apt_install "$runtime" || return 1; fi
  fi
  return 0
}

# zpk_configure DIR [cmake options...]: configure DIR under the source tree
# with Ninja, starting afresh when it was made with another generator or
# another compiler.
zpk_configure() {
  local dir="$ZPK_ROOT/$1"
  shift
  local cache="$dir/CMakeCache.txt"
  if [ -f "$cache" ]; then
    local stale=""
    grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache" || stale=1
    local cached
    cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
    if [ -n "${CXX:-}" ] && [ "${cached##*/}" != "${CXX##*/}" ]; then stale=1; fi
    if [ -n "$stale" ]; then
      zpk_log "starting ${dir##*/} afresh"
      rm -rf "$dir"
    fi
  fi
  mkdir -p "$dir"
  zpk_log "configuring ${dir##*/}"
  cmake -S "$ZPK_ROOT" -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1 || {
    cat "$dir/configure.log" >&2
    return 1
  }
}

# zpk_build DIR [targets...]: build DIR (everything, or the targets named).
zpk_build() {
  local dir="$ZPK_ROOT/$1"
  shift
  zpk_log "building ${dir##*/}"
  if [ $# -gt 0 ]; then
    cmake --build "$dir" -j "$ZPK_JOBS" --target "$@"
  else
    cmake --build "$dir" -j "$ZPK_JOBS"
  fi
}
