# The program on a USB serial adapter whose latency timer is 16 ms (a fake
# sysfs tree for the simulator's terminal): the main menu's message lines
# name it, past the title screen, until the next key; the radio is read as
# before.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415 zpk415-radio zpk415-codeplug

e2e_start
zpk_start_sample_radio 415L000001
tty=$(head -n 1 "$E2E_WORK/radio.out")
[ -c "$tty" ] || e2e_fail "no terminal from the radio: $tty"
sys="$E2E_WORK/sys"
number="$((16#$(stat -c %t "$tty"))):$((16#$(stat -c %T "$tty")))"
mkdir -p "$sys/bus/usb-serial/devices/ttyUSB3" "$sys/dev/char/$number"
echo 16 >"$sys/bus/usb-serial/devices/ttyUSB3/latency_timer"
ln -s "$sys/bus/usb-serial/devices/ttyUSB3" "$sys/dev/char/$number/device"
e2e_run "export ZPK415_SYSFS_ROOT='$sys'"
e2e_wait_exit 5 >/dev/null

zpk_start_to_main_menu "$BUILD_DIR"
e2e_wait_for "ttyUSB3: USB latency 16 ms: slow"
e2e_wait_for "Set it to 1 ms: README, USB adapters"
e2e_keys F3
e2e_wait_for "GET/SAVE/PROGRAM MENU"
e2e_screen | grep -qF "USB latency" && e2e_fail "the notice outlived the next key"
zpk_read_radio
e2e_screen | grep -qF "USB latency" && e2e_fail "told again"
e2e_keys F10
e2e_wait_for "MAIN MENU"
zpk_leave_main_menu
echo "usb_latency: ok"
