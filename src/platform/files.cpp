// Binary files by handle over POSIX, with device and medium faults handed to
// the critical-error hook before the request fails.
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

static critical_error_hook Crit_Hook = nullptr;
static int Last_Errno = 0;
static int Last_Critical = 0;

static file_op Fault_Op = FILE_OP_ANY;
static int Fault_Errno = 0;
static int Fault_Count = 0;
static int Fault_Skip = 0;  // matching operations let through before the fault

void FILE_SET_CRITICAL_HOOK(critical_error_hook hook) { Crit_Hook = hook; }
critical_error_hook FILE_CRITICAL_HOOK() { return Crit_Hook; }

void FILE_INJECT_FAILURE_AFTER(file_op op, int skip, int err, int count) {
  Fault_Op = op;
  Fault_Errno = err;
  Fault_Count = count > 0 ? count : 0;
  Fault_Skip = skip > 0 ? skip : 0;
}

void FILE_INJECT_FAILURE(file_op op, int err, int count) { FILE_INJECT_FAILURE_AFTER(op, 0, err, count); }

// An injected fault for this kind of operation, consumed; 0 when none.
static int Injected(file_op op) {
  if (Fault_Count <= 0 || (Fault_Op != FILE_OP_ANY && Fault_Op != op)) return 0;
  if (Fault_Skip > 0) {
    Fault_Skip--;
    return 0;
  }
  Fault_Count--;
  return Fault_Errno;
}

int CRIT_CODE_OF_ERRNO(int err) {
  switch (err) {
    case EROFS: return CRIT_WRITE_PROTECT;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case ENXIO:
    case ENODEV:
    case ETIMEDOUT: return CRIT_NOT_READY;
#ifdef EMEDIUMTYPE
    case EMEDIUMTYPE: return CRIT_UNKNOWN_MEDIA;
#endif
    case ESPIPE: return CRIT_SEEK_ERROR;
    case EIO: return CRIT_GENERAL_FAILURE;
    default: return 0;
  }
}

crit_error_info CRIT_INFO(int code, int locus) {
  crit_error_info info{code, 13, 4, locus};
  switch (code) {
    case CRIT_NOT_READY:
    case CRIT_OUT_OF_PAPER: info.cls = 9; info.action = 7; break;   // not ready: fix, then retry
    case CRIT_WRITE_PROTECT:
    case CRIT_UNKNOWN_MEDIA:
    case CRIT_SECTOR_NOT_FOUND:
    case CRIT_SEEK_ERROR: info.cls = 11; info.action = 7; break;    // media
    case CRIT_GENERAL_FAILURE: info.cls = 12; info.action = 4; break;
    default: break;
  }
  return info;
}

int FILE_REPORT_FAILURE(int err, int locus) {
  Last_Errno = err;
  Last_Critical = CRIT_CODE_OF_ERRNO(err);
  if (Last_Critical != 0 && Crit_Hook != nullptr) Crit_Hook(CRIT_INFO(Last_Critical, locus));
  return Last_Critical;
}

// Every failing request ends here: record, maybe show the box, fail.
static int Fail(int err) {
  FILE_REPORT_FAILURE(err, 2);
  return -1;
}

int FILE_LAST_ERRNO() { return Last_Errno; }
int FILE_LAST_CRITICAL() { return Last_Critical; }

static int Open_Flags(int mode) {
  switch (mode) {
    case FILE_WRITE_ONLY: return O_WRONLY;
    case FILE_READ_WRITE: return O_RDWR;
    default: return O_RDONLY;
  }
}

int FILE_OPEN(const char *path, int mode) {
  if (int err = Injected(FILE_OP_OPEN)) return Fail(err);
  int fd = open(path, Open_Flags(mode) | O_CLOEXEC);
  if (fd < 0) return Fail(errno);
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    return Fail(EISDIR);
  }
  return fd;
}

int FILE_OPEN_DATA(const char *path, SINT32 limit) {
  if (int err = Injected(FILE_OP_OPEN)) return Fail(err);
  // Not blocking on a FIFO with no writer, until it is known not to be one.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Fail(errno);
  struct stat st;
  int refused = 0;
  if (fstat(fd, &st) != 0)
    refused = errno;
  else if (S_ISDIR(st.st_mode))
    refused = EISDIR;
  else if (!S_ISREG(st.st_mode))
    refused = EINVAL;
  else if (st.st_size > limit)
    refused = EFBIG;
  if (refused == 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) refused = errno;
  if (refused != 0) {
    close(fd);
    return Fail(refused);
  }
  return fd;
}

const char *FILE_ERROR_TEXT(int err) { return err == EINVAL ? "not a regular file" : std::strerror(err); }

int FILE_CREATE_TEMP(char *templ) {
  if (int err = Injected(FILE_OP_OPEN)) return Fail(err);
  const int fd = mkostemp(templ, O_CLOEXEC);
  if (fd < 0) return Fail(errno);
  // mkostemp makes it private; a new file is as the user's mask makes it.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  return fd;
}

int FILE_CREATE(const char *path) {
  if (int err = Injected(FILE_OP_OPEN)) return Fail(err);
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(errno);
  return fd;
}

SINT32 FILE_READ(int handle, void *buf, SINT32 n) {
  if (int err = Injected(FILE_OP_READ)) return Fail(err);
  SINT32 done = 0;
  auto *p = static_cast<char *>(buf);
  while (done < n) {
    ssize_t got = read(handle, p + done, static_cast<size_t>(n - done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
    if (got == 0) break;
    done += static_cast<SINT32>(got);
  }
  return done;
}

SINT32 FILE_WRITE(int handle, const void *buf, SINT32 n) {
  if (int err = Injected(FILE_OP_WRITE)) {
    if (err == ENOSPC || err == EDQUOT) {
      Last_Errno = err;
      Last_Critical = 0;
      return 0;
    }
    return Fail(err);
  }
  SINT32 done = 0;
  const auto *p = static_cast<const char *>(buf);
  while (done < n) {
    ssize_t put = write(handle, p + done, static_cast<size_t>(n - done));
    if (put < 0) {
      if (errno == EINTR) continue;
      // A full disk is a short write, as the callers check the count.
      if (errno == ENOSPC || errno == EDQUOT) {
        Last_Errno = errno;
        Last_Critical = 0;
        return done;
      }
      return Fail(errno);
    }
    done += static_cast<SINT32>(put);
  }
  return done;
}

SINT32 FILE_SEEK(int handle, SINT32 offset, int whence) {
  off_t at = lseek(handle, offset, whence);
  if (at < 0) return Fail(errno);
  return static_cast<SINT32>(at);
}

SINT32 FILE_SIZE(int handle) {
  struct stat st;
  if (fstat(handle, &st) != 0) return Fail(errno);
  return static_cast<SINT32>(st.st_size);
}

int FILE_SYNC(int handle) {
  if (int err = Injected(FILE_OP_SYNC)) {
    Fail(err);
    return 1;
  }
  if (fsync(handle) != 0 && errno != EINVAL && errno != EROFS) {
    Fail(errno);
    return 1;
  }
  return 0;
}

int FILE_CLOSE(int handle) {
  if (int err = Injected(FILE_OP_CLOSE)) {
    close(handle);
    Fail(err);
    return 1;
  }
  if (close(handle) != 0 && errno != EINTR) {
    Fail(errno);
    return 1;
  }
  return 0;
}

int FILE_DELETE(const char *path) {
  if (int err = Injected(FILE_OP_DELETE)) {
    Fail(err);
    return 1;
  }
  if (unlink(path) != 0) {
    Fail(errno);
    return 1;
  }
  return 0;
}

int FILE_RENAME(const char *from, const char *to) {
  if (int err = Injected(FILE_OP_RENAME)) {
    Fail(err);
    return 1;
  }
  if (rename(from, to) != 0) {
    Fail(errno);
    return 1;
  }
  return 0;
}

int FILE_EXISTS(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

int DIR_EXISTS(const char *path) {
  struct stat st;
  const char *p = (path == nullptr || path[0] == '\0') ? "." : path;
  return stat(p, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int DIR_MAKE(const char *path) {
  if (int err = Injected(FILE_OP_MKDIR)) {
    Fail(err);
    return 1;
  }
  if (mkdir(path, 0777) != 0) {
    Fail(errno);
    return 1;
  }
  return 0;
}

long long DISK_FREE_BYTES(const char *dir) {
  struct statvfs vfs;
  const char *p = (dir == nullptr || dir[0] == '\0') ? "." : dir;
  if (statvfs(p, &vfs) != 0) return -1;
  return static_cast<long long>(vfs.f_bavail) * static_cast<long long>(vfs.f_frsize);
}

// The directory part of `path` ("." when it has none) into `out`.
static void Dir_Of(const char *path, char *out, size_t size) {
  const char *slash = std::strrchr(path, '/');
  if (slash == nullptr) {
    std::snprintf(out, size, ".");
  } else if (slash == path) {
    std::snprintf(out, size, "/");
  } else {
    std::snprintf(out, size, "%.*s", static_cast<int>(slash - path), path);
  }
}

// The file a save of `path` replaces: symbolic links are followed to the
// file they name, which need not exist yet.  0, or the errno that stops it.
static int Save_Target(const char *path, std::string &target) {
  target = path;
  for (int hops = 0; hops < 40; hops++) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    char link[4096];
    const ssize_t n = readlink(target.c_str(), link, sizeof link - 1);
    if (n < 0) return errno;
    link[n] = '\0';
    if (link[0] == '/') {
      target = link;
    } else {
      char dir[4096];
      Dir_Of(target.c_str(), dir, sizeof dir);
      target = std::string(dir) + "/" + link;
    }
  }
  return ELOOP;
}

// Gives the new file the old one's owner and group as far as this user may
// (only the superuser gives files away); true when both were kept.
static bool Keep_Owner(int fd, const struct stat &old) {
  if (fchown(fd, old.st_uid, old.st_gid) == 0) return true;
  return fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0 && old.st_uid == geteuid();
}

int FILE_SAVE_ATOMIC(const char *path, const void *data, SINT32 n) {
  std::string target;
  if (int err = Save_Target(path, target)) {
    Fail(err);
    return 1;
  }
  struct stat old;
  const bool replacing = stat(target.c_str(), &old) == 0;
  if (replacing) {
    if (!S_ISREG(old.st_mode)) {
      Fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
      return 1;
    }
    // A file marked read-only is never replaced, not even for the superuser,
    // just as a read-only file could not be written over on DOS.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      Fail(EACCES);
      return 1;
    }
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      Fail(errno);
      return 1;
    }
  }
  char dir[4096];
  char temp[4096 + 64];
  Dir_Of(target.c_str(), dir, sizeof dir);
  const char *base = std::strrchr(target.c_str(), '/');
  base = base ? base + 1 : target.c_str();
  // A hidden name beside the target, so the rename stays on one file system
  // and the file lists never show a half-written file.
  std::snprintf(temp, sizeof temp, "%s/.%s.XXXXXX", dir, base);
  const int fd = FILE_CREATE_TEMP(temp);
  if (fd < 0) return 1;
  bool ok = true;
  if (replacing) {
    // The new file takes the old one's place whole: owner and permissions.
    Keep_Owner(fd, old);
    if (fchmod(fd, old.st_mode & 0777) != 0) {  // the set-id bits are not carried to new bytes
      Fail(errno);
      ok = false;
    }
  }
  if (ok && FILE_WRITE(fd, data, n) != n) ok = false;
  if (ok && FILE_SYNC(fd) != 0) ok = false;
  if (FILE_CLOSE(fd) != 0) ok = false;
  if (ok && FILE_RENAME(temp, target.c_str()) != 0) ok = false;
  if (!ok) {
    int keep_errno = Last_Errno, keep_crit = Last_Critical;
    unlink(temp);
    Last_Errno = keep_errno;
    Last_Critical = keep_crit;
    return 1;
  }
  // Make the rename itself durable; a failure here no longer loses data.
  int dfd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return 0;
}

void SYSTEM_REASON(int error, char *out, int size) {
  std::snprintf(out, static_cast<size_t>(size), "%s", std::strerror(error));
  if (out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
}
