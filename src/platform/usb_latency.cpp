// A USB serial adapter's latency timer, from sysfs (usb_latency.h).
#include "platform/usb_latency.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int USB_LATENCY_TIMER_MS(int fd, char *name, int size) {
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return -1;
  const char *root = std::getenv("ZPK415_SYSFS_ROOT");
  // The character device by number leads to its tty, whose device is the
  // USB serial port that carries the timer.
  char device[256];
  std::snprintf(device, sizeof device, "%s/dev/char/%u:%u/device", root != nullptr && root[0] != '\0' ? root : "/sys",
                major(st.st_rdev), minor(st.st_rdev));
  std::FILE *f = std::fopen((std::string(device) + "/latency_timer").c_str(), "r");
  if (f == nullptr) return -1;
  int ms = -1;
  if (std::fscanf(f, "%d", &ms) != 1 || ms < 0) ms = -1;
  std::fclose(f);
  if (ms < 0) return -1;
  char *real = realpath(device, nullptr);
  const char *base = real != nullptr ? std::strrchr(real, '/') : nullptr;
  std::snprintf(name, static_cast<size_t>(size), "%s", base != nullptr ? base + 1 : "ttyUSB?");
  std::free(real);
  return ms;
}
