#!/usr/bin/env bash
# Builds the program and runs it in this terminal, from the current
# directory (where ZPK415.CFG is kept; ZPK415.HLP and ZPK415.MDF are found
# here or beside the program).
#
# With ZPK415_COM1 set, the program talks to that device (a radio interface
# box on a serial adapter, say /dev/ttyUSB0).  Without it, a sample radio is
# simulated: its codeplug is kept in ./SAMPLE-RADIO.IMG (made on the first
# run, so what was programmed into it stays), the simulator runs on a
# pseudo-terminal for as long as the program runs, and COM1 points at it.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

B="${ZPK_BUILD:-build}"  # the build directory's name, as for ./test.sh

zpk_install_packages || exit 1
# Configured as ./test.sh configures it, so the two share one build.
zpk_configure "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZPK_WERROR=ON || exit 1
zpk_build "$B" zpk_runtime >"$ZPK_ROOT/$B/build.log" 2>&1 || { cat "$ZPK_ROOT/$B/build.log" >&2; exit 1; }

if [ -n "${ZPK415_COM1:-}" ]; then
  exec "$ZPK_ROOT/$B/zpk415"
fi

SAMPLE="$PWD/SAMPLE-RADIO.IMG"
if [ ! -f "$SAMPLE" ]; then
  model=$("$ZPK_ROOT/$B/zpk415-codeplug" models | head -n 1 | cut -d' ' -f1)
  "$ZPK_ROOT/$B/zpk415-codeplug" new --sample --model "$model" --serial 415S000001 "$SAMPLE" ||
    { echo "run.sh: cannot make the sample radio" >&2; exit 1; }
fi
# The simulator names its pseudo-terminal on its first line of output.
coproc RADIO { exec "$ZPK_ROOT/$B/zpk415-radio" --codeplug "$SAMPLE" 2>"$ZPK_ROOT/$B/radio.log"; }
radio_pid=$RADIO_PID
if ! read -r -t 10 port <&"${RADIO[0]}"; then
  echo "run.sh: the simulated radio did not start: $(cat "$ZPK_ROOT/$B/radio.log")" >&2
  kill "$radio_pid" 2>/dev/null
  exit 1
fi
trap 'kill "$radio_pid" 2>/dev/null; wait "$radio_pid" 2>/dev/null' EXIT
ZPK415_COM1="$port" "$ZPK_ROOT/$B/zpk415"
