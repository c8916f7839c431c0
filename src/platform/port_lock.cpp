// Exclusive use of a serial port by one program.
#include "platform/port_lock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

// The holder of a whole-file lock on the file (device, inode), as the kernel
// lists it: "1: FLOCK  ADVISORY  WRITE 1234 00:05:87 0 EOF".
static int Holder_Of(const struct stat &st) {
  std::FILE *locks = std::fopen("/proc/locks", "re");
  if (locks == nullptr) return 0;
  char line[256];
  int holder = 0;
  while (holder == 0 && std::fgets(line, sizeof line, locks) != nullptr) {
    int pid = 0;
    unsigned major_no = 0, minor_no = 0;
    unsigned long inode = 0;
    if (std::sscanf(line, "%*d: FLOCK %*s %*s %d %x:%x:%lu", &pid, &major_no, &minor_no, &inode) != 4) continue;
    if (pid > 0 && inode == st.st_ino && major_no == major(st.st_dev) && minor_no == minor(st.st_dev)) holder = pid;
  }
  std::fclose(locks);
  return holder;
}

int PORT_LOCK_HOLDER(int fd) {
  struct stat st{};
  return fstat(fd, &st) == 0 ? Holder_Of(st) : 0;
}

int PORT_LOCK_HOLDER_AT(const char *path) {
  struct stat st{};
  return stat(path, &st) == 0 ? Holder_Of(st) : 0;
}

int PORT_LOCK(int fd, int *holder) {
  if (holder != nullptr) *holder = 0;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return 0;  // a file system without locks: the exclusive mode still holds
    if (holder != nullptr) *holder = PORT_LOCK_HOLDER(fd);
    return EBUSY;
  }
  // Refuses later opens of the terminal (except the superuser's, which the
  // lock refuses); not every device is a terminal that has it.
  ioctl(fd, TIOCEXCL);
  return 0;
}

void PORT_UNLOCK(int fd) {
  if (fd >= 0) ioctl(fd, TIOCNXCL);
}

int PORT_CLEAR_STALE_EXCLUSIVE(int fd) {
#ifdef TIOCGEXCL
  int exclusive = 0;
  if (ioctl(fd, TIOCGEXCL, &exclusive) != 0 || exclusive == 0) return 0;
  // A program holding the port keeps its lock for as long as the mode is on.
  if (PORT_LOCK_HOLDER(fd) != 0) return 0;
  return ioctl(fd, TIOCNXCL) == 0 ? 1 : 0;
#else
  (void)fd;
  return 0;
#endif
}
