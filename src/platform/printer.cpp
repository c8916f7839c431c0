// The printer port over a printer device, a command's input or a file.
#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/lp.h>
#include <spawn.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/files.h"

extern char **environ;

static const printer_backend *Test_Backend = nullptr;

// ---- the target --------------------------------------------------------

static bool On_Path(const char *program) {
  const char *path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string dirs(path);
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

const char *PRINTER_TARGET() {
  static std::string target;
  const char *setting = std::getenv("ZPK415_PRINTER");
  if (setting != nullptr && setting[0] != '\0') {
    target = setting;
  } else {
    target = On_Path("lp") ? "|lp" : "ZPK415.PRN";
  }
  return target.c_str();
}

// ---- printer device ----------------------------------------------------

static int Device_Fd = -1;
static std::string Job_Target;  // the target the current job was started on

static int Device_Cause_Of_Status(int lp_status) {
  if (lp_status & LP_POUTPA) return PRINTER_PAPER_OUT;
  // Not selected (off line) or an error line set: not ready.
  if (!(lp_status & LP_PSELECD) || !(lp_status & LP_PERRORP)) return EIO;
  return 0;
}

static int Device_Status() {
  int fd = open(PRINTER_TARGET(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  int lp_status = 0;
  int cause = 0;
  if (ioctl(fd, LPGETSTATUS, &lp_status) == 0) cause = Device_Cause_Of_Status(lp_status);
  close(fd);
  return cause;
}

static int Device_Put(UINT8 c) {
  if (Device_Fd < 0) {
    Device_Fd = open(Job_Target.c_str(), O_WRONLY | O_CLOEXEC);
    if (Device_Fd < 0) return errno;
    // Fail a write at once on a printer fault instead of waiting for the
    // fault to clear.
    int abort_on_error = 1;
    ioctl(Device_Fd, LPABORT, abort_on_error);
  }
  for (;;) {
    ssize_t put = write(Device_Fd, &c, 1);
    if (put == 1) return 0;
    if (put < 0 && errno == EINTR) continue;
    int err = put < 0 ? errno : EIO;
    // The printer drivers report paper out as "no space".
    if (err == ENOSPC) return PRINTER_PAPER_OUT;
    if (err == EAGAIN) return ETIMEDOUT;
    return err;
  }
}

static int Device_End() {
  if (Device_Fd >= 0) close(Device_Fd);
  Device_Fd = -1;
  return 0;
}

// ---- command or file: buffered per page -----------------------------------

static std::string Page_Buffer;
static int Command_Wait_Status = 0;  // of the last command that failed, as waitpid gave it
static pid_t Command_Pid = -1;
static int Command_Fd = -1;
static std::FILE *Print_File = nullptr;

static bool Is_Command(const std::string &target) { return !target.empty() && target[0] == '|'; }

// The command's first word, for the readiness check.
static std::string Command_Program(const std::string &target) {
  size_t start = target.find_first_not_of(" \t", 1);
  if (start == std::string::npos) return "";
  size_t end = target.find_first_of(" \t", start);
  return target.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

static int Command_Status() {
  std::string program = Command_Program(PRINTER_TARGET());
  if (program.empty()) return ENOENT;
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? 0 : ENOENT;
  return On_Path(program.c_str()) ? 0 : ENOENT;
}

// Starts the command with the job on its input and its own output thrown
// away, so that it cannot write over the screen.
static int Command_Start() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return errno;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::string command = Job_Target.substr(1);
  char sh[] = "/bin/sh", dash_c[] = "-c";
  char *argv[] = {sh, dash_c, command.data(), nullptr};
  pid_t pid = -1;
  int rc = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  if (rc != 0) {
    close(fds[1]);
    return rc;
  }
  Command_Pid = pid;
  Command_Fd = fds[1];
  return 0;
}

// Hands the page buffer over; a command that has gone away is an I/O error,
// not a signal that ends the program.
static int Flush_Page() {
  if (Page_Buffer.empty()) return 0;
  int cause = 0;
  if (Is_Command(Job_Target)) {
    if (Command_Fd < 0 && (cause = Command_Start()) != 0) return cause;
    struct sigaction ignore{}, saved{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved);
    size_t done = 0;
    while (done < Page_Buffer.size()) {
      ssize_t put = write(Command_Fd, Page_Buffer.data() + done, Page_Buffer.size() - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        cause = put < 0 && errno != EPIPE ? errno : EIO;
        break;
      }
      done += static_cast<size_t>(put);
    }
    sigaction(SIGPIPE, &saved, nullptr);
  } else {
    if (Print_File == nullptr) {
      Print_File = std::fopen(Job_Target.c_str(), "ab");
      if (Print_File == nullptr) return errno;
    }
    if (std::fwrite(Page_Buffer.data(), 1, Page_Buffer.size(), Print_File) != Page_Buffer.size() ||
        std::fflush(Print_File) != 0) {
      cause = errno ? errno : EIO;
    }
  }
  Page_Buffer.clear();
  return cause;
}

static int Spool_Status() {
  if (Is_Command(PRINTER_TARGET())) return Command_Status();
  // A file printer is ready when the file can be opened for appending.
  int fd = open(PRINTER_TARGET(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  close(fd);
  return 0;
}

static void Spool_Symbol(UINT8 c) {
  char utf8[4];
  Page_Buffer.append(utf8, static_cast<size_t>(CP437_TO_UTF8(c, utf8)));
}

static int Spool_Put(UINT8 c) {
  // A spooler or a text file expects UTF-8: the PC's line and box
  // characters are turned into theirs, and so are the control codes other
  // than the line ends, the tab and the form feed, so that no text from a
  // codeplug can send a control sequence to a terminal showing the file.
  const bool layout = c == '\r' || c == '\n' || c == '\t' || c == 0x0C;
  if (c >= 0x80 || c == 0x7F || (c < 0x20 && !layout)) {
    Spool_Symbol(c);
    return 0;
  }
  Page_Buffer.push_back(static_cast<char>(c));
  return c == 0x0C ? Flush_Page() : 0;
}

static int Spool_End() {
  int cause = Flush_Page();
  Page_Buffer.clear();
  if (Command_Fd >= 0) {
    close(Command_Fd);
    Command_Fd = -1;
  }
  if (Command_Pid > 0) {
    int wstatus = 0;
    while (waitpid(Command_Pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    // A command that failed says why by its status, also when it went away
    // before taking the whole job.
    if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) {
      if (cause == 0) cause = EIO;
      Command_Wait_Status = wstatus;
    }
    Command_Pid = -1;
  }
  if (Print_File != nullptr) {
    if (std::fclose(Print_File) != 0 && cause == 0) cause = errno;
    Print_File = nullptr;
  }
  return cause;
}

static const printer_backend Device_Backend = {"device", Device_Status, Device_Put, Device_End};
static const printer_backend Spool_Backend = {"spool", Spool_Status, Spool_Put, Spool_End};

// ---- why printing failed ------------------------------------------------

// The cause of the last failed check or job and its target; cause 0 when
// the last check found the printer ready and nothing has failed since.
static int Failure_Cause = 0;
static std::string Failure_Target;
static bool Failure_By_Command_Status = false;

static void Note_Failure(int cause, const std::string &target) {
  Failure_Cause = cause;
  Failure_Target = target;
  Failure_By_Command_Status = Is_Command(target) && Command_Wait_Status != 0;
}

int PRINTER_FAILURE_REASON(char *out, int size) {
  if (Failure_Cause == 0) return 0;
  const bool command = Is_Command(Failure_Target);
  // A command by its first word: the rest may be long.
  const std::string who = command ? Command_Program(Failure_Target) : Failure_Target;
  char why[96];
  if (Failure_By_Command_Status) {
    if (WIFEXITED(Command_Wait_Status))
      std::snprintf(why, sizeof why, "exit status %d", WEXITSTATUS(Command_Wait_Status));
    else
      std::snprintf(why, sizeof why, "ended by signal %d", WTERMSIG(Command_Wait_Status));
  } else if (Failure_Cause == PRINTER_PAPER_OUT) {
    std::snprintf(why, sizeof why, "out of paper");
  } else if (command && Failure_Cause == ENOENT) {
    std::snprintf(why, sizeof why, "command not found");
  } else {
    SYSTEM_REASON(Failure_Cause, why, sizeof why);
  }
  std::snprintf(out, static_cast<size_t>(size), "%s: %s", who.empty() ? "|" : who.c_str(), why);
  return 1;
}

// ---- the port ----------------------------------------------------------

static const printer_backend *Job_Backend = nullptr;  // backend of the job under way

void PRINTER_USE_BACKEND(const printer_backend *backend) {
  Test_Backend = backend;
  Job_Backend = nullptr;
}

static const printer_backend *Backend_For_Target() {
  if (Test_Backend != nullptr) return Test_Backend;
  return std::strncmp(PRINTER_TARGET(), "/dev/", 5) == 0 ? &Device_Backend : &Spool_Backend;
}

int PRINTER_STATUS_OF(int cause) {
  if (cause == 0) return 0;
  if (cause == PRINTER_PAPER_OUT) return PRN_OUT_OF_PAPER;
  if (cause == ETIMEDOUT || cause == EAGAIN) return PRN_TIME_OUT;
  return PRN_IO_ERROR;
}

int PRINTERSTATUS(int port) {
  if (port != 0) return PRN_IO_ERROR;
  Command_Wait_Status = 0;
  const int cause = Backend_For_Target()->status();
  Note_Failure(cause, PRINTER_TARGET());
  return PRINTER_STATUS_OF(cause);
}

static bool Is_Control(UINT8 c) { return c < 0x20 || c == 0x7F; }

// One character of the job; with `symbol`, a control code is printed as the
// symbol the screen shows for it, never obeyed.
static int Send(UINT8 c, bool symbol) {
  if (Job_Backend == nullptr) {
    Job_Backend = Backend_For_Target();
    Job_Target = PRINTER_TARGET();
  }
  int cause = 0;
  if (!symbol || !Is_Control(c))
    cause = Job_Backend->put(c);
  else if (Job_Backend == &Spool_Backend)
    Spool_Symbol(c);
  else
    cause = Job_Backend->put('?');  // a device has no symbol for it, only the control
  if (cause == 0) return 0;
  Note_Failure(cause, Job_Target);
  // Paper out and device faults show the box; a full disk under a print
  // file, or a command that went away, fail quietly.
  if (cause == PRINTER_PAPER_OUT) {
    if (critical_error_hook hook = FILE_CRITICAL_HOOK()) hook(CRIT_INFO(CRIT_OUT_OF_PAPER, 4));
  } else {
    FILE_REPORT_FAILURE(cause, 4);
  }
  return PRINTER_STATUS_OF(cause);
}

int PRINTCHARACTER(int c) { return Send(static_cast<UINT8>(c), false); }
int PRINTSYMBOL(int c) { return Send(static_cast<UINT8>(c), true); }

int PRINTER_END_JOB() {
  if (Job_Backend == nullptr) return 0;
  int cause = Job_Backend->end();
  Job_Backend = nullptr;
  if (cause != 0) Note_Failure(cause, Job_Target);
  return PRINTER_STATUS_OF(cause);
}
