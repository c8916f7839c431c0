#!/usr/bin/env bash
# Builds the program and runs it in this terminal, from the current
# directory (where ZPK415.CFG is kept; ZPK415.HLP and ZPK415.MDF are found
# here or beside the program).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

B="${ZPK_BUILD:-build}"  # the build directory's name, as for ./test.sh

zpk_install_packages || exit 1
# Configured as ./test.sh configures it, so the two share one build.
zpk_configure "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZPK_WERROR=ON || exit 1
zpk_build "$B" zpk_runtime >"$ZPK_ROOT/$B/build.log" 2>&1 || { cat "$ZPK_ROOT/$B/build.log" >&2; exit 1; }
exec "$ZPK_ROOT/$B/zpk415"
