// Binary files by handle, the way the program's file code expects them, on
// POSIX files.  Every failure returns -1 (or 1 where noted) and leaves its
// cause in FILE_LAST_ERRNO(); when the cause is a fault of the device or the
// medium (read-only file system, no medium, an I/O error, ...) the layer first
// calls the critical-error hook (the box that waits for F10), then fails.
// Ordinary failures (no such file, permission refused, disk full) fail at
// once, with no box.
#pragma once
#include "platform/types.h"

// Critical-error codes handed to the hook, and what they stand for here.
inline constexpr int CRIT_WRITE_PROTECT = 19;   // EROFS
inline constexpr int CRIT_NOT_READY = 21;       // ENOMEDIUM, ENXIO, ENODEV, ETIMEDOUT
inline constexpr int CRIT_SEEK_ERROR = 25;      // ESPIPE on a file that should seek
inline constexpr int CRIT_UNKNOWN_MEDIA = 26;   // EMEDIUMTYPE
inline constexpr int CRIT_SECTOR_NOT_FOUND = 27;  // (no POSIX cause; kept for the box)
inline constexpr int CRIT_OUT_OF_PAPER = 28;    // printer reports paper out
inline constexpr int CRIT_GENERAL_FAILURE = 31; // EIO and any other device fault

// The extended error that goes with a critical error.
struct crit_error_info {
  int code;    // one of the CRIT_ codes
  int cls;     // error class: 9 not ready, 11 media, 12 hardware/other, 13 unknown
  int action;  // recommended action: 7 retry after the user fixed it, 4 abort
  int locus;   // 2 block device (files), 4 serial device (printer)
};

// The hook the program installs once (INSTALL_CRITICAL_ERR_HANDLER); it shows
// the box and returns when the user let the request fail.  No hook: no box.
typedef void (*critical_error_hook)(const crit_error_info &info);
void FILE_SET_CRITICAL_HOOK(critical_error_hook hook);
critical_error_hook FILE_CRITICAL_HOOK();

// The critical code an errno maps to (0: an ordinary failure), and the full
// record for a device or file locus.  Also used by the printer layer.
int CRIT_CODE_OF_ERRNO(int err);
crit_error_info CRIT_INFO(int code, int locus);
// Calls the hook for `err` when it is of the critical kind; returns the code.
int FILE_REPORT_FAILURE(int err, int locus);

// Open modes.
inline constexpr int FILE_READ_ONLY = 0;
inline constexpr int FILE_WRITE_ONLY = 1;
inline constexpr int FILE_READ_WRITE = 2;

int FILE_OPEN(const char *path, int mode);    // existing file; handle >= 0 or -1
// An existing data file for reading: only a regular file of at most `limit`
// bytes, never a FIFO, a device or a directory that could block or never
// end (they fail with EINVAL, EISDIR; a larger file with EFBIG).  Handle or -1.
int FILE_OPEN_DATA(const char *path, SINT32 limit);
// The reason for a failure in words: "not a regular file" for EINVAL,
// otherwise the system's text.
const char *FILE_ERROR_TEXT(int err);
// A new temporary file for writing: `templ` ends in "XXXXXX", which becomes
// a name no file or link had (O_CREAT|O_EXCL, never followed through a
// link), with the permissions a new file gets.  Handle with `templ` filled
// in, or -1.
int FILE_CREATE_TEMP(char *templ);
int FILE_CREATE(const char *path);            // create or truncate, write only
SINT32 FILE_READ(int handle, void *buf, SINT32 n);         // bytes read (0 at end) or -1
SINT32 FILE_WRITE(int handle, const void *buf, SINT32 n);  // bytes written or -1; a short count is disk full
SINT32 FILE_SEEK(int handle, SINT32 offset, int whence);   // SEEK_SET/CUR/END; new position or -1
SINT32 FILE_SIZE(int handle);                 // size in bytes or -1
int FILE_SYNC(int handle);                    // 0, or 1 when the data could not be made durable
int FILE_CLOSE(int handle);                   // 0, or 1 when a delayed write failed

int FILE_DELETE(const char *path);            // 0 or 1
int FILE_RENAME(const char *from, const char *to);  // 0 or 1; replaces `to`
int FILE_EXISTS(const char *path);            // 1 when a regular file is there
int DIR_EXISTS(const char *path);             // 1 when a directory is there ("" is ".")
int DIR_MAKE(const char *path);               // 0 or 1
long long DISK_FREE_BYTES(const char *dir);   // free bytes for the user, -1 when unknown

// Replaces `path` by a file holding exactly `data`: written to a temporary
// file beside it, made durable, then renamed over it, so a failure at any
// point leaves the old file as it was.  A symbolic link is followed to the
// file it names; an old file that is read-only (no write permission for
// anyone) or that this user may not write is refused (EACCES); the new file
// keeps the old one's permissions and, where the user may, its owner.
// 0 success, 1 failure.
int FILE_SAVE_ATOMIC(const char *path, const void *data, SINT32 n);

int FILE_LAST_ERRNO();                        // errno of the last failure here
// The system's words for errno `error`, in the case of the program's own
// messages ("permission denied").
void SYSTEM_REASON(int error, char *out, int size);
int FILE_LAST_CRITICAL();                     // its critical code, 0 when ordinary

// Tests: make the next `count` operations of kind `op` fail with `err`
// (FILE_OP_ANY matches every kind); count 0 removes the fault.
enum file_op { FILE_OP_ANY, FILE_OP_OPEN, FILE_OP_READ, FILE_OP_WRITE, FILE_OP_SYNC, FILE_OP_CLOSE,
               FILE_OP_RENAME, FILE_OP_DELETE, FILE_OP_MKDIR };
void FILE_INJECT_FAILURE(file_op op, int err, int count);
// The same after `skip` such operations have gone through.
void FILE_INJECT_FAILURE_AFTER(file_op op, int skip, int err, int count);
