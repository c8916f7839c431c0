// Transfer benchmark: reads and programs a radio of 2688 bytes through the
// simulated radio (zpk415-radio) on a pseudo-terminal at 9600 baud, and sets
// each time against the floor the protocol itself sets: the bytes on the wire
// at 9600 baud 8N1 plus the waits the command set requires (30 ms before each
// memory command, 100 ms after the test-mode request, 3 s after the reset).
// It also times loading an archive (F8 on the GET screen to status 31) and a
// key in the main menu up to the drawn screen, and how long one byte of the
// PC takes to come back as its echo through the simulator: the PC may send
// the next byte only then, so what that round trip costs above a character
// time is paid once for every byte the PC sends.
//
//   bench_transfer [BUILD_DIR [RUNS]]   (default: the build directory holding
//                                        it, one run; with more, the medians)
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/serial.h"
#include "radio/commands.h"
#include "radio/timing.h"
#include "transfer/archive.h"
#include "transfer/dirlist.h"
#include "transfer/menus.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/menu.h"

extern char **environ;

static constexpr double BYTE_MS = 10.0 * 1000.0 / 9600.0;  // start, 8 data bits, stop
static constexpr double MEMORY_WAIT_MS = 30, TEST_MODE_WAIT_MS = 100, RESET_WAIT_MS = 3000;
static constexpr int OP_TEST_MODE = 0x22;  // the radio's test-mode request (reads 0x11, writes 0x17, reset 0x10)

struct wire_count_record {
  long bytes = 0, pc_bytes = 0;
  int memory_commands = 0, test_mode_requests = 0, resets = 0;
  double floor_ms() const {
    return bytes * BYTE_MS + memory_commands * MEMORY_WAIT_MS + test_mode_requests * TEST_MODE_WAIT_MS +
           resets * RESET_WAIT_MS;
  }
};

static double Now_Ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The radio's log from `from` on: the PC's frames (">") and the radio's bytes
// ("<"); the PC's echo shares the wire with its own bytes.
static wire_count_record Count_Wire(const std::string &log, std::streamoff from) {
  wire_count_record c;
  std::ifstream in(log);
  in.seekg(from);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || (line[0] != '>' && line[0] != '<')) continue;
    std::istringstream bytes(line.substr(1));
    std::vector<int> b;
    for (std::string hex; bytes >> hex;) b.push_back(std::stoi(hex, nullptr, 16));
    c.bytes += static_cast<long>(b.size());
    if (line[0] == '>') c.pc_bytes += static_cast<long>(b.size());
    if (line[0] != '>' || b.size() < 2) continue;
    if (b[1] == 0x11 || b[1] == 0x17) ++c.memory_commands;
    if (b[1] == 0x10) ++c.resets;
    if (b[1] == OP_TEST_MODE) ++c.test_mode_requests;
  }
  return c;
}

static std::streamoff Log_Size(const std::string &log) {
  std::ifstream in(log, std::ios::ate);
  return in ? static_cast<std::streamoff>(in.tellg()) : 0;
}

static int Run(const std::vector<std::string> &args) {
  std::vector<char *> argv;
  for (const auto &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

static void Report(const char *what, double ms, const wire_count_record &c) {
  std::printf("%-28s %9.0f ms  floor %9.0f ms  ratio %.3f  (%ld bytes, %ld of them the PC's, %d memory commands, "
              "%d test-mode requests, %d resets)\n",
              what, ms, c.floor_ms(), ms / c.floor_ms(), c.bytes, c.pc_bytes, c.memory_commands, c.test_mode_requests,
              c.resets);
}

static double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct transfer_times {
  double read_ratio = 0, program_ratio = 0;  // medians, to the floor
  double read_ratio_l = 0, program_ratio_l = 0;  // to the floor plus the latency per PC byte
  wire_count_record program_wire;
  std::vector<double> program_excess;  // ms above the floor
};

// The radio read and programmed back `runs` times through the radio on COM1
// behind an adapter of latency_ms; each run reported, the medians kept.
static transfer_times Transfer(prom_array_type image, const std::string &log, int runs, int latency_ms) {
  transfer_times t;
  std::vector<double> read_ratios, program_ratios, read_ratios_l, program_ratios_l;
  // Each PC byte waits for its echo, which the adapter may hold a period.
  const auto with_latency = [latency_ms](const wire_count_record &c) {
    return c.floor_ms() + static_cast<double>(c.pc_bytes) * latency_ms;
  };
  for (int run = 0; run < runs; ++run) {
    int status = 0;
    std::streamoff mark = Log_Size(log);
    double t0 = Now_Ms();
    UPLOAD(image, &status);
    const double read_ms = Now_Ms() - t0;
    if (status != 0) std::fprintf(stderr, "bench_transfer: read failed, status %d\n", status);
    const wire_count_record read_wire = Count_Wire(log, mark);

    UNPACK(image, &status);  // the serial number the programming checks
    mark = Log_Size(log);
    t0 = Now_Ms();
    DOWNLOAD(image, &status);
    const double program_ms = Now_Ms() - t0;
    if (status != 0) std::fprintf(stderr, "bench_transfer: programming failed, status %d\n", status);
    t.program_wire = Count_Wire(log, mark);

    Report("read (UPLOAD)", read_ms, read_wire);
    Report("program (DOWNLOAD)", program_ms, t.program_wire);
    if (latency_ms > 0)
      std::printf("%-28s read %.3f, program %.3f of the floor plus %d ms per PC byte\n", "", read_ms / with_latency(read_wire),
                  program_ms / with_latency(t.program_wire), latency_ms);
    read_ratios.push_back(read_ms / read_wire.floor_ms());
    program_ratios.push_back(program_ms / t.program_wire.floor_ms());
    read_ratios_l.push_back(read_ms / with_latency(read_wire));
    program_ratios_l.push_back(program_ms / with_latency(t.program_wire));
    t.program_excess.push_back(program_ms - t.program_wire.floor_ms());
  }
  t.read_ratio = Median(read_ratios);
  t.program_ratio = Median(program_ratios);
  t.read_ratio_l = Median(read_ratios_l);
  t.program_ratio_l = Median(program_ratios_l);
  if (runs > 1)
    std::printf("medians of %d runs: read ratio %.3f, program ratio %.3f\n", runs, t.read_ratio, t.program_ratio);
  return t;
}

// One byte out and its echo back, many times: a byte outside any frame is
// echoed by the interface box and dropped by the radio.  Median in ms.
static double Echo_Round_Trip_Ms(int count) {
  std::vector<double> times;
  for (int i = 0; i < count; ++i) {
    UINT8 echo = 0xFF;
    const double t0 = Now_Ms();
    if (SERIAL_PUT(0x00, 30000) == 0 || SERIAL_GET(&echo, 30000) == 0 || echo != 0x00) continue;
    times.push_back(Now_Ms() - t0);
  }
  return Median(times);
}

// The whole program on a pseudo-terminal as a user has it: the bytes of a
// key written, and the time until the last byte of the screen it draws
// (the output then quiet for `quiet_ms`).  SETUP (F9) from the main menu and
// back (F10), `keys` times; the mean of each key to its last byte, or -1.
static double Terminal_Key_To_Screen_Ms(const std::string &build, const std::string &dir, int keys) {
  const std::string program = build + "/zpk415";
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return -1;
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  const int quiet_ms = 40;
  // Reads until the output has been quiet for quiet_ms; the time of its last byte.
  auto Drain = [&](double from) {
    double last = from;
    char buf[8192];
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, quiet_ms) <= 0) return last;
      if (read(master, buf, sizeof buf) <= 0) return last;
      last = Now_Ms();
    }
  };
  auto Send = [&](const char *bytes) {
    const ssize_t ignored = write(master, bytes, std::strlen(bytes));
    (void)ignored;
  };
  Drain(Now_Ms());
  Send(" ");  // past the title screen
  Drain(Now_Ms());
  double total = 0;
  for (int i = 0; i < keys; ++i) {
    const double t0 = Now_Ms();
    Send(i % 2 == 0 ? "\x1b[20~" : "\x1b[21~");  // F9, F10
    total += Drain(t0) - t0;
  }
  Send("\x1b[21~");
  Drain(Now_Ms());
  Send("\x1b[21~");  // and the leaving confirmed
  Drain(Now_Ms());
  int status = 0;
  for (int i = 0; i < 50 && waitpid(child, &status, WNOHANG) == 0; ++i) usleep(20000);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(master);
  return total / keys;
}

// The simulated radio on a pseudo-terminal, paced at 9600 baud, behind an
// adapter with a latency timer of latency_ms; COM1 points at it (its first
// line names the port).
static bool Start_Radio(const std::string &build, const std::string &img, const std::string &log, int latency_ms,
                        pid_t *pid) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  std::string radio = build + "/zpk415-radio", latency = std::to_string(latency_ms);
  std::vector<char *> rargv = {radio.data(),
                               const_cast<char *>("--codeplug"),
                               const_cast<char *>(img.c_str()),
                               const_cast<char *>("--log"),
                               const_cast<char *>(log.c_str()),
                               const_cast<char *>("--latency"),
                               latency.data(),
                               nullptr};
  const bool started = posix_spawn(pid, radio.c_str(), &fa, nullptr, rargv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&fa);
  close(out[1]);
  char port[256] = {};
  FILE *from_radio = fdopen(out[0], "r");
  const bool named = started && from_radio != nullptr && std::fgets(port, sizeof port, from_radio) != nullptr;
  if (from_radio != nullptr) std::fclose(from_radio);
  if (!named) {
    std::fprintf(stderr, "bench_transfer: the simulated radio did not start\n");
    return false;
  }
  port[std::strcspn(port, "\n")] = '\0';
  setenv("ZPK415_COM1", port, 1);
  return true;
}

static void Stop_Radio(pid_t pid) {
  RESETBAUD();
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

int main(int argc, char **argv) {
  std::string build = argc > 1 ? argv[1] : std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/')) + "/../..";
  // Absolute, as the program under test runs in the benchmark's directory.
  if (char *absolute = realpath(build.c_str(), nullptr)) {
    build = absolute;
    std::free(absolute);
  }
  const int runs = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 50) : 1;
  char dir_template[] = "/tmp/zpk-bench-XXXXXX";
  if (mkdtemp(dir_template) == nullptr) return 1;
  const std::string dir = dir_template, img = dir + "/radio.img", log = dir + "/radio.log";

  std::string model;
  {
    MDF_SET_PATH((build + "/ZPK415.MDF").c_str());
    new_model_record m{};
    if (MDF_READ_RECORD(0, m) != 1) {
      std::fprintf(stderr, "bench_transfer: no model file in %s\n", build.c_str());
      return 1;
    }
    model = m.model;
    model = model.substr(0, model.find_last_not_of(' ') + 1);
  }
  if (Run({build + "/zpk415-codeplug", "new", "--model", model, "--serial", "415K000001", img}) != 0) {
    std::fprintf(stderr, "bench_transfer: cannot make the sample radio\n");
    return 1;
  }

  pid_t radio_pid = -1;
  if (!Start_Radio(build, img, log, 0, &radio_pid)) return 1;

  HEADLESS_OPEN();
  CLOCK_USE_REAL();
  MAKE_GLOBAL_POINTERS();
  READ_BLOCK_SIZE = WRITE_BLOCK_SIZE = 16;
  RIB_PORT = 1;
  SETBAUD(9600, 3);

  static prom_array_type image;
  std::printf("Transfer of a 2688-byte codeplug through zpk415-radio at 9600 baud\n");
  const transfer_times plain = Transfer(image, log, runs, 0);
  const wire_count_record &program_wire = plain.program_wire;
  const std::vector<double> &program_excess = plain.program_excess;

  // The share of the programming's time above the floor that the echo of
  // each of the PC's bytes costs above a character time.
  const double echo_ms = Echo_Round_Trip_Ms(300);
  const double echo_cost = (echo_ms - BYTE_MS) * static_cast<double>(program_wire.pc_bytes);
  std::printf("%-28s %9.3f ms each (a character is %.3f ms): %.0f ms over %ld PC bytes, %.0f%% of the programming's "
              "%.0f ms above the floor\n",
              "PC byte to its echo", echo_ms, BYTE_MS, echo_cost, program_wire.pc_bytes,
              100.0 * echo_cost / std::max(1.0, Median(program_excess)), Median(program_excess));

  // Loading an archive: what F8 on the GET screen does up to status 31.
  std::snprintf(DATADISK, sizeof DATADISK, "%s", dir.c_str());
  WRITE_CODEPLUG(image, (dir + "/415K0000.01").c_str(), ARCHIVE_SAVE_LAST);
  const int loads = 20;
  double t0 = Now_Ms();
  for (int i = 0; i < loads; ++i) LOAD_ARCHIVE(image, "415K0000.01", BAR_GET_FILE);
  std::printf("%-28s %9.2f ms each (mean of %d)\n", "archive F8 to status 31", (Now_Ms() - t0) / loads, loads);

  // A key in the GET/SAVE/PROGRAM menu that draws the menu again: a key the
  // menu does not use, then the menu drawn and waiting.
  const int keys = 50;
  std::string script;
  for (int i = 0; i < keys; ++i) script += "F4 ";
  script += "F10";
  HEADLESS_KEYS(script.c_str());
  t0 = Now_Ms();
  LOAD_SAVE(BAR_MAIN);
  std::printf("%-28s %9.2f ms each (mean of %d)\n", "menu key to drawn screen", (Now_Ms() - t0) / (keys + 1), keys + 1);
  // An archive directory of 30,000 files: listing it and reading every
  // page's names, as the GET screen does when it opens and pages.
  const std::string many = dir + "/many";
  Run({"/bin/mkdir", "-p", many});
  for (int i = 0; i < 30000; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/%08d.01", i);
    std::ofstream(many + name).put('\0');
  }
  t0 = Now_Ms();
  SETARCHIVE(many.c_str());
  long shown = 0;
  for (int i = 0; i < FILELIST_FILE_COUNT(); ++i) shown += FILELIST_FILE(i)->name[0] != ' ';
  std::printf("%-28s %9.2f ms (%ld files listed and every page read)\n", "open and page 30000 archives", Now_Ms() - t0,
              shown);

  // The same through the terminal backend, as the user feels it.
  // A configuration in its directory, so there is no first-run setup.
  UINT8 record[INSTALL_RECORD_SIZE];
  BUILD_INSTALL_RECORD(record);
  std::ofstream(dir + "/ZPK415.CFG", std::ios::binary).write(reinterpret_cast<const char *>(record), sizeof record);
  const int terminal_keys = 20;
  const double terminal_ms = Terminal_Key_To_Screen_Ms(build, dir, terminal_keys);
  std::printf("%-28s %9.2f ms each (mean of %d; key bytes in, last screen byte out, on a pseudo-terminal)\n",
              "terminal key to screen", terminal_ms, terminal_keys);
  Stop_Radio(radio_pid);

  // Behind a USB serial adapter: the latency timer holds every echo for up
  // to its period.  A smaller radio at 16 ms keeps the run short; the
  // ratios hardly depend on the size.
  struct latency_row {
    int latency_ms, size;
  };
  static const latency_row LATENCY_ROWS[] = {{1, 2688}, {16, 1024}};
  std::printf("\nThrough a USB serial adapter's latency timer (zpk415-radio --latency)\n");
  std::vector<std::string> summary;
  char line[160];
  std::snprintf(line, sizeof line, "%5d ms  %4d bytes  read %.3f  program %.3f of the floor", 0, 2688, plain.read_ratio,
                plain.program_ratio);
  summary.push_back(line);
  transfer_times one_ms;
  for (const latency_row &row : LATENCY_ROWS) {
    const std::string sized = dir + "/radio-" + std::to_string(row.latency_ms) + ".img";
    if (Run({build + "/zpk415-codeplug", "new", "--model", model, "--serial", "415K000001", "--size",
             std::to_string(row.size), sized}) != 0 ||
        !Start_Radio(build, sized, log, row.latency_ms, &radio_pid)) {
      std::fprintf(stderr, "bench_transfer: cannot start the radio behind a %d ms adapter\n", row.latency_ms);
      return 1;
    }
    SETBAUD(9600, 3);
    std::printf("latency timer %d ms, a %d-byte codeplug:\n", row.latency_ms, row.size);
    const transfer_times t = Transfer(image, log, 1, row.latency_ms);
    Stop_Radio(radio_pid);
    if (row.latency_ms == 1) one_ms = t;
    std::snprintf(line, sizeof line,
                  "%5d ms  %4d bytes  read %.3f  program %.3f of the floor; %.3f and %.3f of it plus %d ms per PC byte",
                  row.latency_ms, row.size, t.read_ratio, t.program_ratio, t.read_ratio_l, t.program_ratio_l,
                  row.latency_ms);
    summary.push_back(line);
  }
  std::printf("\nlatency timer  codeplug  ratios\n");
  for (const std::string &l : summary) std::printf("%s\n", l.c_str());
  std::printf("Goal: ratios under 1.05 with no adapter; with a 1 ms timer, read within 1.02 and programming within 1.04\n"
              "of the floor plus 1 ms per PC byte (now %.3f and %.3f).\n",
              one_ms.read_ratio_l, one_ms.program_ratio_l);

  if (std::getenv("ZPK_BENCH_KEEP") != nullptr) {
    std::printf("kept %s\n", dir.c_str());
    return 0;
  }
  std::string clean = "rm -rf '" + dir + "'";
  return std::system(clean.c_str()) == 0 ? 0 : 1;
}
