#!/usr/bin/env bash
# Builds the program and runs it in this terminal, from the current
# directory (where ZPK415.CFG is kept; ZPK415.HLP and ZPK415.MDF are found
# here or beside the program).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

zpk_install_packages || exit 1
zpk_configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
zpk_build build || exit 1
exec "$ZPK_ROOT/build/zpk415"
