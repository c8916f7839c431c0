// zpk415-radio: the simulated interface box and radio behind a
// pseudo-terminal.  The first line on standard output is the path of the
// terminal to point the program at (ZPK415_COM1=PATH).
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <fcntl.h>
#include <linux/prctl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "platform/port_lock.h"
#include "sim/sim_adapter.h"
#include "sim/sim_core.h"

static volatile std::sig_atomic_t Stop_Requested = 0;
static void On_Stop(int) { Stop_Requested = 1; }

static UINT64 Now_Us() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<UINT64>(ts.tv_sec) * 1000000u + static_cast<UINT64>(ts.tv_nsec) / 1000u;
}

static const char USAGE[] =
    "usage: zpk415-radio --codeplug FILE [--link PATH] [--fast] [--log FILE]\n"
    "                    [--fault KIND@N]... [--sw-version TEXT] [--latency MS]\n"
    "       zpk415-radio --help | --version\n"
    "  KIND: no-echo bad-echo no-ack nak no-reply bad-crc refuse-write dead bad-write lost-ack\n"
    "  TEXT: the radio's software version, 1 to 8 characters (default R07.02.0)\n"
    "  MS:   plays a USB serial adapter whose latency timer is MS milliseconds\n"
    "        (0 to 255, default 0): what the radio sends is held until the timer\n"
    "        runs out or 62 bytes are waiting\n";

static void Usage() { std::fputs(USAGE, stderr); }

// The radio's memory from the codeplug's start: what FILE may hold.
static inline constexpr long MAX_CODEPLUG_FILE = SIM_MEMORY_SIZE - SIM_CODEPLUG_BASE;

struct options_record {
  const char *codeplug = nullptr;
  const char *link = nullptr;
  const char *log = nullptr;
};

static int Parse(int argc, char **argv, options_record &opt) {
  for (int i = 1; i < argc; ++i) {
    const char *a = argv[i];
    const bool has_value = i + 1 < argc;
    if (std::strcmp(a, "--fast") == 0) {
      SIM.fast = true;
    } else if (std::strcmp(a, "--codeplug") == 0 && has_value) {
      opt.codeplug = argv[++i];
    } else if (std::strcmp(a, "--link") == 0 && has_value) {
      opt.link = argv[++i];
    } else if (std::strcmp(a, "--log") == 0 && has_value) {
      opt.log = argv[++i];
    } else if (std::strcmp(a, "--fault") == 0 && has_value) {
      if (SIM_ADD_FAULT(argv[++i]) == 0) {
        std::fprintf(stderr, "zpk415-radio: unknown fault \"%s\"\n", argv[i]);
        return 0;
      }
    } else if (std::strcmp(a, "--sw-version") == 0 && has_value) {
      const char *text = argv[++i];
      const size_t n = std::strlen(text);
      if (n == 0 || n >= sizeof SIM.sw_version) {
        std::fprintf(stderr, "zpk415-radio: --sw-version takes 1 to 8 characters, not \"%s\"\n", text);
        return 0;
      }
      std::snprintf(SIM.sw_version, sizeof SIM.sw_version, "%s", text);
    } else if (std::strcmp(a, "--latency") == 0 && has_value) {
      // The range an adapter's latency timer takes.
      const char *text = argv[++i];
      char *end = nullptr;
      const long ms = std::strtol(text, &end, 10);
      if (end == text || *end != '\0' || ms < 0 || ms > 255) {
        std::fprintf(stderr, "zpk415-radio: --latency takes 0 to 255 milliseconds, not \"%s\"\n", text);
        return 0;
      }
      SIM_ADAPTER_SET(static_cast<UINT32>(ms));
    } else {
      std::fprintf(stderr, "zpk415-radio: unexpected argument \"%s\"\n", a);
      return 0;
    }
  }
  if (opt.codeplug == nullptr) {
    std::fprintf(stderr, "zpk415-radio: --codeplug FILE is required\n");
    return 0;
  }
  return 1;
}

// The link is ours to replace only when it is a symbolic link (or absent).
static int Make_Link(const char *link, const char *target) {
  struct stat st{};
  if (lstat(link, &st) == 0) {
    if (!S_ISLNK(st.st_mode)) {
      std::fprintf(stderr, "zpk415-radio: %s exists and is not a symbolic link\n", link);
      return 0;
    }
    unlink(link);
  }
  if (symlink(target, link) != 0) {
    std::fprintf(stderr, "zpk415-radio: cannot link %s: %s\n", link, std::strerror(errno));
    return 0;
  }
  return 1;
}

// The pseudo-terminal; its slave side is held open here, raw, so that the
// program may open and close it at will and nothing it sends is echoed by
// the line discipline.
static int Open_Terminal(int *slave_fd, char *slave_path, size_t room) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  const char *name = ptsname(master);
  if (name == nullptr) return -1;
  std::snprintf(slave_path, room, "%s", name);
  *slave_fd = open(slave_path, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (*slave_fd < 0) return -1;
  termios t{};
  tcgetattr(*slave_fd, &t);
  cfmakeraw(&t);
  cfsetispeed(&t, B9600);
  cfsetospeed(&t, B9600);
  tcsetattr(*slave_fd, TCSANOW, &t);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  return master;
}

// The stop signals are held back except while the loop sleeps, so that one
// can never slip in between the check and the sleep.
// The terminal stays open here, so the exclusive mode a program took with
// its lock would outlive a program that was killed: it is ended once no
// program holds the lock, so that the next program may open the port.  On
// a thread of its own, as asking the kernel for its locks can take tens of
// milliseconds, longer than the PC waits for an echo.
struct lock_watch_record {
  std::atomic<bool> stop{false};
  std::thread thread;
};
static void Watch_Lock(lock_watch_record *watch, int slave) {
  while (!watch->stop.load()) {
    PORT_CLEAR_STALE_EXCLUSIVE(slave);
    for (int i = 0; i < 5 && !watch->stop.load(); ++i) usleep(50000);
  }
}

static void Serve(int master, const sigset_t *sleep_mask) {
  while (Stop_Requested == 0) {
    UINT64 now = Now_Us();
    UINT8 byte = 0;
    UINT64 due = 0;
    // Through the adapter, which hands bytes over when its timer says.
    while (SIM_TO_PC(now, &byte, &due) != 0) SIM_ADAPTER_HOLD(byte, due);
    UINT8 out[256];
    int count = 0;
    while (count < static_cast<int>(sizeof out) && SIM_ADAPTER_TAKE(now, &out[count]) != 0) ++count;
    if (count > 0 && write(master, out, static_cast<size_t>(count)) != count) {
      // The PC has not taken what came before: the rest is lost, as on a line.
    }
    SIM_IDLE(now);
    // Sleep until the next byte or the file's save is due, or the PC sends.
    UINT64 wake = SIM_NEXT_DUE();
    const UINT64 handed = SIM_ADAPTER_DUE();
    if (handed != 0 && (wake == 0 || handed < wake)) wake = handed;
    const UINT64 save = SIM_SAVE_DUE();
    if (save != 0 && (wake == 0 || save < wake)) wake = save;
    UINT64 wait_us = 200000;
    if (wake != 0) wait_us = wake > now ? wake - now : 0;
    timespec ts{static_cast<std::time_t>(wait_us / 1000000u), static_cast<long>(wait_us % 1000000u) * 1000L};
    pollfd p{master, POLLIN, 0};
    const int ready = ppoll(&p, 1, &ts, sleep_mask);
    if (ready <= 0 || (p.revents & POLLIN) == 0) continue;
    UINT8 in[256];
    const ssize_t got = read(master, in, sizeof in);
    now = Now_Us();
    // Each byte is on the wire for a character time before it is complete.
    const UINT64 char_us = SIM.fast ? 0 : SIM_CHAR_US;
    for (ssize_t i = 0; i < got; ++i) SIM_FROM_PC(in[i], now + char_us * static_cast<UINT64>(i + 1));
  }
}

int main(int argc, char **argv) {
  // The bytes are paced by timed sleeps; the default slack of 50 us on each
  // would add up over a transfer.  Where it is refused the pacing is coarser.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  SIM_RESET_STATE();
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(USAGE, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("zpk415-radio R01.00.01\n");
    return 0;
  }
  options_record opt;
  if (Parse(argc, argv, opt) == 0) {
    Usage();
    return 2;
  }
  struct stat file{};
  // A FIFO or a device would block the start or never end.
  if (stat(opt.codeplug, &file) == 0 && !S_ISREG(file.st_mode)) {
    std::fprintf(stderr, "zpk415-radio: codeplug %s is not a regular file\n", opt.codeplug);
    return 1;
  }
  if (stat(opt.codeplug, &file) == 0 && (file.st_size == 0 || file.st_size > MAX_CODEPLUG_FILE)) {
    if (file.st_size == 0)
      std::fprintf(stderr, "zpk415-radio: codeplug %s is empty\n", opt.codeplug);
    else
      std::fprintf(stderr, "zpk415-radio: codeplug %s is larger than the radio's memory (%ld bytes from 0x0D80)\n",
                   opt.codeplug, MAX_CODEPLUG_FILE);
    return 1;
  }
  if (SIM_LOAD_CODEPLUG(opt.codeplug) == 0) {
    std::fprintf(stderr, "zpk415-radio: cannot read codeplug %s: %s\n", opt.codeplug, std::strerror(errno));
    return 1;
  }
  if (opt.log != nullptr && SIM_OPEN_LOG(opt.log) == 0) {
    std::fprintf(stderr, "zpk415-radio: cannot open log %s: %s\n", opt.log, std::strerror(errno));
    return 1;
  }
  int slave = -1;
  char slave_path[256];
  const int master = Open_Terminal(&slave, slave_path, sizeof slave_path);
  if (master < 0) {
    std::fprintf(stderr, "zpk415-radio: no pseudo-terminal: %s\n", std::strerror(errno));
    return 1;
  }
  if (opt.link != nullptr && Make_Link(opt.link, slave_path) == 0) return 1;
  // A closed terminal (SIGHUP, unless it was ignored for us) ends it as
  // SIGTERM does, with the file saved.
  static const int Stop_Signals[] = {SIGTERM, SIGINT, SIGHUP};
  struct sigaction sa{};
  sa.sa_handler = On_Stop;
  sigemptyset(&sa.sa_mask);
  sigset_t stops, sleep_mask;
  sigemptyset(&stops);
  for (int sig : Stop_Signals) {
    struct sigaction was{};
    if (sig == SIGHUP && sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
    sigaddset(&stops, sig);
  }
  sigprocmask(SIG_BLOCK, &stops, &sleep_mask);
  for (int sig : Stop_Signals) sigdelset(&sleep_mask, sig);
  std::signal(SIGPIPE, SIG_IGN);
  std::printf("%s\n", slave_path);
  std::fflush(stdout);
  // The watch is started with the stop signals blocked, so they stay with
  // the main thread's sleep.
  lock_watch_record watch;
  watch.thread = std::thread(Watch_Lock, &watch, slave);
  Serve(master, &sleep_mask);
  watch.stop = true;
  watch.thread.join();
  const int saved = SIM_FLUSH();
  if (opt.link != nullptr) unlink(opt.link);
  SIM_CLOSE_LOG();
  close(slave);
  close(master);
  if (saved == 0) {
    std::fprintf(stderr, "zpk415-radio: cannot save codeplug %s\n", opt.codeplug);
    return 1;
  }
  return 0;
}
