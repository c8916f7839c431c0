// The latency timer of a USB serial adapter: the adapter holds what it
// receives for up to that many milliseconds before the PC gets it, and
// every byte the PC sends on the radio bus waits for its echo.  Read from
// the kernel's view of the device in sysfs.
#pragma once

// The latency timer of the adapter behind the open terminal device `fd`, in
// milliseconds, with the adapter's name among the USB serial devices (for
// example "ttyUSB0") in `name`; -1 when the device is no USB serial adapter
// or its driver has no such timer.  The sysfs tree is /sys, or the
// directory named by ZPK415_SYSFS_ROOT (for tests).
int USB_LATENCY_TIMER_MS(int fd, char *name, int size);

// Where the timer of adapter `name` is set by hand.
inline constexpr const char *USB_LATENCY_TIMER_FILE = "/sys/bus/usb-serial/devices/%s/latency_timer";
