// The program's radio link against the zpk415-radio process on a real
// pseudo-terminal, in real time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "frame/menus.h"
#include "frame/reporters.h"
#include "radio/reporter.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "support/console.h"
#include "support/files.h"
#include "support/radio_bench.h"
#include "support/scratch_dir.h"
#include "transfer/transfer.h"
#include "ui/keybars.h"
#include "ui/messages.h"

namespace {

// zpk415-radio running with the given arguments; the first line it prints is
// its terminal.
struct radio_process {
  pid_t pid = -1;
  std::string tty;

  explicit radio_process(const std::vector<std::string> &args) {
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      std::vector<char *> argv;
      static std::string program = ZPK_BUILD_DIR "/zpk415-radio";
      argv.push_back(program.data());
      for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    pollfd p{out[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 5000) == 1 && read(out[0], &c, 1) == 1 && c != '\n') tty += c;
    close(out[0]);
  }
  int Stop() {
    int status = -1;
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
  ~radio_process() {
    if (pid > 0) Stop();
  }
};

class Pty : public ::testing::Test {
 protected:
  scratch_dir dir;
  std::string codeplug = dir.Path() + "/radio.bin";
  std::string log = dir.Path() + "/radio.log";
  std::string link = dir.Path() + "/com1";

  void SetUp() override {
    WRITE_FILE(codeplug, MAKE_RADIO_IMAGE());
    HEADLESS_OPEN();
    INSTALL_SCREEN_REPORTERS();
    CLOCK_USE_REAL();
    SERIAL_ATTACH_PEER(nullptr);
    MDF_SET_PATH(BUILT_MDF().c_str());
    BUS_LATENCY_MS = 20;
    COLCTR = 0;
  }
  void TearDown() override {
    RESETBAUD();
    unsetenv("ZPK415_COM1");
    MDF_SET_PATH(nullptr);
  }
  void Connect() {
    setenv("ZPK415_COM1", link.c_str(), 1);
    RIB_PORT = 1;
    SETBAUD(9600, 3);
  }
};

TEST_F(Pty, ReadWriteAndCommunicationsTest) {
  radio_process radio({"--codeplug", codeplug, "--link", link, "--log", log, "--sw-version", "SIM-0001"});
  ASSERT_EQ(radio.tty.rfind("/dev/pts/", 0), 0u) << radio.tty;
  char target[256] = {};
  ASSERT_GT(readlink(link.c_str(), target, sizeof target - 1), 0);
  EXPECT_EQ(radio.tty, target);
  Connect();

  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
  EXPECT_EQ(GET_CP_SIZE(), 0x0380);
  READ_RADIO_SOFTWARE();
  EXPECT_STREQ(RADIO_SW_VER, "SIM-0001");
  TEST_COMMUNICATIONS();
  EXPECT_EQ(ERRCODE, 0);
  // Stopped straight after a write, before the line has been quiet: the
  // write is saved on the way out.
  std::memcpy(INOUTARRAY, "TRAINING RADIO 1", 16);
  PROGRAM_CP_BLOCK(0x10, 16);
  EXPECT_EQ(ERRCODE, 0);

  RESETBAUD();
  const int status = radio.Stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(READ_TEXT(codeplug).substr(0x10, 16), "TRAINING RADIO 1");
  const std::string text = READ_TEXT(log);
  EXPECT_NE(text.find("> F5 11 0A 00 0D 86 "), std::string::npos) << text;
  EXPECT_NE(text.find("> F1 10 FE\n< 50\n"), std::string::npos) << text;
  struct stat st{};
  EXPECT_NE(lstat(link.c_str(), &st), 0);  // the link goes with the process
}

// Back-to-back writes are answered in time, and the file holds them all once
// the line has gone quiet, with the simulator still running.
TEST_F(Pty, ProgramsBlockAfterBlock) {
  radio_process radio({"--codeplug", codeplug, "--link", link});
  ASSERT_FALSE(radio.tty.empty());
  Connect();
  std::string expected = READ_TEXT(codeplug);
  expected.resize(0x140);
  for (int block = 0; block < 16; ++block) {
    std::memset(INOUTARRAY, 'A' + block, 16);
    PROGRAM_CP_BLOCK(static_cast<UINT16>(0x40 + 16 * block), 16);
    ASSERT_EQ(ERRCODE, 0) << "block " << block;
    expected.replace(static_cast<size_t>(0x40 + 16 * block), 16, std::string(16, static_cast<char>('A' + block)));
  }
  std::string stored;
  for (int i = 0; i < 200 && (stored = READ_TEXT(codeplug)) != expected; ++i) usleep(10000);
  EXPECT_EQ(stored, expected);
}

// A save that takes far longer than the PC waits for an echo (here the
// simulator is stopped for half a second as soon as it makes its new copy)
// does not fail the write that caused it: the save waits for a quiet bus.
TEST_F(Pty, SlowSaveDoesNotHoldTheBus) {
  radio_process radio({"--codeplug", codeplug, "--link", link});
  ASSERT_FALSE(radio.tty.empty());
  const int watch = inotify_init1(IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, dir.Path().c_str(), IN_CREATE), 0);
  std::thread stopper([&] {
    pollfd p{watch, POLLIN, 0};
    if (poll(&p, 1, 5000) != 1) return;
    kill(radio.pid, SIGSTOP);
    usleep(500000);
    kill(radio.pid, SIGCONT);
  });
  Connect();
  std::memcpy(INOUTARRAY, "SLOW DISK RADIO!", 16);
  PROGRAM_CP_BLOCK(0x10, 16);
  EXPECT_EQ(ERRCODE, 0);
  stopper.join();
  close(watch);
  std::string stored;
  for (int i = 0; i < 200 && (stored = READ_TEXT(codeplug)).substr(0x10, 16) != "SLOW DISK RADIO!"; ++i) usleep(10000);
  EXPECT_EQ(stored.substr(0x10, 16), "SLOW DISK RADIO!");
  READ_CP_BLOCK(0x10, 16);  // and the radio answers again
  EXPECT_EQ(ERRCODE, 0);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(INOUTARRAY), 16), "SLOW DISK RADIO!");
}

TEST_F(Pty, NegativeAcknowledgeShowsTheBusError) {
  radio_process radio({"--codeplug", codeplug, "--link", link, "--log", log, "--fast", "--fault", "nak@1"});
  ASSERT_FALSE(radio.tty.empty());
  Connect();
  TEST_COMMUNICATIONS();
  EXPECT_EQ(ERRCODE, 0x3);
  EXPECT_STREQ(STATUSLINE[0], "Serial Bus Error:");
  EXPECT_STREQ(STATUSLINE[1], " 0x3 - Negative Acknowledge");
  READ_CP_BLOCK(0x06, 10);  // only the first frame was hit
  EXPECT_EQ(ERRCODE, 0);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(INOUTARRAY), 10), "4711AB0815");
}

// The simulator stopped and started again on the same link, as a replugged
// adapter: the port that hung up is opened again and the next read
// succeeds, whether or not an exchange failed in between.
TEST_F(Pty, PortOpenedAgainAfterTheRadioRestarted) {
  const std::vector<std::string> args = {"--codeplug", codeplug, "--link", link, "--fast"};
  {
    radio_process first(args);
    ASSERT_FALSE(first.tty.empty());
    Connect();
    EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
  }
  {
    radio_process second(args);
    ASSERT_FALSE(second.tty.empty());
    EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
    EXPECT_EQ(ERRCODE, 0);
  }
  GET_SERIAL_NO();  // nobody there: the device went away
  EXPECT_NE(ERRCODE, 0);
  radio_process third(args);
  ASSERT_FALSE(third.tty.empty());
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
  EXPECT_EQ(ERRCODE, 0);
}

// A port that cannot be used: the bus error stays on the status lines as it
// always reads, the device and the reason go on the message lines, and both
// lines of the reason are on the status lines while the bus error's box is
// open.
TEST_F(Pty, PortThatCannotBeUsedIsNamed) {
  struct row {
    std::string device;
    std::string reason;  // how the first line ends (a long path gives way at its start)
  };
  const std::string plain_file = dir.Path() + "/plain";
  WRITE_FILE(plain_file, std::vector<UINT8>(4, 0));
  const row rows[] = {
      {dir.Path() + "/ttyUSB9", "/ttyUSB9: no such device"},
      {plain_file, "/plain: not a serial port"},
  };
  auto Ends_With = [](const std::string &s, const std::string &tail) {
    return s.size() <= 38 && s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  for (const row &r : rows) {
    setenv("ZPK415_COM1", r.device.c_str(), 1);
    RIB_PORT = 1;
    SETBAUD(9600, 3);
    COLCTR = 0;
    GET_SERIAL_NO();
    EXPECT_EQ(ERRCODE, 0x1) << r.device;
    EXPECT_TRUE(Ends_With(MESSAGELINE[0], r.reason)) << MESSAGELINE[0];
    EXPECT_STREQ(STATUSLINE[0], "Serial Bus Error:");
    EXPECT_STREQ(STATUSLINE[1], " 0x1 - Time out on receive");
    EXPECT_STREQ(BUS_CAUSE[0], MESSAGELINE[0]);
    RESETBAUD();
  }
}

// READ from a device that is not there: the bus error's box as always, and
// the device and its reason on the status lines while it is open.
TEST_F(Pty, ReadNamesTheMissingDeviceInTheBusErrorsBox) {
  setenv("ZPK415_COM1", (dir.Path() + "/ttyUSB9").c_str(), 1);
  RIB_PORT = 1;
  SETBAUD(9600, 3);
  TEST_CONSOLE_OPEN();
  INSTALL_SCREEN_REPORTERS();
  HEADLESS_KEYS("F10");
  static prom_array_type image;
  Read_EEPROM(BAR_TRANSFER, image);
  const screen_shot &box = KEY_WAIT(0);
  EXPECT_TRUE(box.Shows("Make sure radio is turned on.")) << box.Text();
  EXPECT_NE(box.At(4, 42, 38).find("/ttyUSB9: no such device"), std::string::npos) << box.Text();
}

// The output and exit status of zpk415-codeplug with `args`.
int Tool(const std::string &args, std::string *out) {
  const std::string cmd = ZPK_BUILD_DIR "/zpk415-codeplug " + args + " 2>&1";
  std::FILE *p = popen(cmd.c_str(), "r");
  if (p == nullptr) return -1;
  char chunk[512];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, p)) > 0) out->append(chunk, n);
  const int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One program on the simulator's port at a time: while this program holds
// it, the tool is refused with the reason and this program's pid before it
// sends a byte, and this program's exchanges go on; once it is given back
// the tool reads the radio.  A program killed while it held the port leaves
// no lock behind.
TEST_F(Pty, PortIsTakenByOneProgramAtATime) {
  radio_process radio({"--codeplug", codeplug, "--link", link, "--log", log, "--fast"});
  ASSERT_FALSE(radio.tty.empty());
  Connect();
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
  const size_t logged = READ_TEXT(log).size();
  std::string out;
  EXPECT_EQ(Tool("read --port " + link + " " + dir.Path() + "/second.arc", &out), 4) << out;
  EXPECT_NE(out.find(link + ": in use by another program (held by pid " + std::to_string(getpid()) + ")"),
            std::string::npos)
      << out;
  usleep(100000);
  EXPECT_EQ(READ_TEXT(log).size(), logged) << "the refused program sent something";
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");  // the first program unharmed

  // The screens refused the same way while another program holds the port.
  const int holder = open(link.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(holder, 0);
  RESETBAUD();
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  Connect();
  char reason[128];
  const char *hint = "";
  EXPECT_EQ(PORT_PROBLEM(reason, sizeof reason, &hint), EBUSY);
  EXPECT_EQ(std::string(reason), link + ": in use by another program");
  EXPECT_EQ(std::string(hint), "(held by pid " + std::to_string(getpid()) + ")");
  close(holder);
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");  // opened again once it is free
  RESETBAUD();

  // (The bench's radio holds blocks only, which the tool reads whole but
  // cannot decode.)
  out.clear();
  Tool("read --port " + link + " " + dir.Path() + "/read.arc", &out);
  EXPECT_NE(out.find("reading 56 blocks"), std::string::npos) << out;

  // A tool killed in the middle of a read: its lock goes with it, and the
  // exclusive mode it set is ended by the simulator.
  const pid_t killed = fork();
  if (killed == 0) {
    execl(ZPK_BUILD_DIR "/zpk415-codeplug", "zpk415-codeplug", "read", "--port", link.c_str(),
          (dir.Path() + "/killed.arc").c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  usleep(300000);
  kill(killed, SIGKILL);
  waitpid(killed, nullptr, 0);
  const int tty = open(link.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(tty, 0);
  int exclusive = 1;
  for (int i = 0; i < 100 && ioctl(tty, TIOCGEXCL, &exclusive) == 0 && exclusive != 0; ++i) usleep(20000);
  EXPECT_EQ(exclusive, 0) << "the killed program's exclusive mode is still on";
  EXPECT_EQ(flock(tty, LOCK_EX | LOCK_NB), 0) << "the killed program's lock is still held";
  close(tty);
  Connect();
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
}

TEST_F(Pty, RefusesBadArguments) {
  struct row {
    std::vector<std::string> args;
  };
  const std::string empty = dir.Path() + "/empty.bin", huge = dir.Path() + "/huge.bin";
  WRITE_FILE(empty, {});
  WRITE_FILE(huge, std::vector<UINT8>(0x10000 - 0x0D80 + 1, 0xFF));
  const row rows[] = {
      {{}},
      {{"--codeplug", "/nonexistent/radio.bin"}},
      {{"--codeplug", "X", "--fault", "loud@1"}},
      {{"--codeplug", "X", "--what"}},
      {{"--codeplug", codeplug, "--sw-version", "R07.02.01"}},
      {{"--codeplug", codeplug, "--sw-version", ""}},
      {{"--codeplug", empty}},
      {{"--codeplug", huge}},
      {{"--codeplug", codeplug, "--latency", "256"}},
      {{"--codeplug", codeplug, "--latency", "1ms"}},
  };
  for (const row &r : rows) {
    radio_process radio(r.args);
    EXPECT_TRUE(radio.tty.empty());
    int status = 0;
    waitpid(radio.pid, &status, 0);
    radio.pid = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  }
}

// A sysfs tree in which the terminal `tty` is the USB serial adapter
// ttyUSB7 with a latency timer of `ms`; the root for ZPK415_SYSFS_ROOT.
std::string Fake_Usb_Adapter(const std::string &root, const std::string &tty, int ms) {
  struct stat st{};
  if (stat(tty.c_str(), &st) != 0) return "";
  const std::string port = root + "/bus/usb-serial/devices/ttyUSB7";
  const std::string by_number =
      root + "/dev/char/" + std::to_string(major(st.st_rdev)) + ":" + std::to_string(minor(st.st_rdev));
  if (std::system(("mkdir -p '" + port + "' '" + by_number + "'").c_str()) != 0) return "";
  WRITE_TEXT(port + "/latency_timer", std::to_string(ms) + "\n");
  if (symlink(port.c_str(), (by_number + "/device").c_str()) != 0) return "";
  return root;
}

int Slow_Adapter_Calls = 0;
void Count_Slow_Adapter(const char *, const char *, int) { ++Slow_Adapter_Calls; }

// A USB adapter whose latency timer is above 2 ms is named on the message
// lines when the port is opened, with the figure, until the next key; told
// once for the device, and the exchanges work as before.  An adapter at
// 2 ms or below, or a port that is no USB adapter, is not told of.
TEST_F(Pty, SlowUsbAdapterIsToldOnce) {
  radio_process radio({"--codeplug", codeplug, "--link", link, "--fast"});
  ASSERT_FALSE(radio.tty.empty());
  ASSERT_FALSE(Fake_Usb_Adapter(dir.Path() + "/sys", radio.tty, 16).empty());
  setenv("ZPK415_SYSFS_ROOT", (dir.Path() + "/sys").c_str(), 1);
  TEST_CONSOLE_OPEN();
  INSTALL_SCREEN_REPORTERS();
  Connect();
  HEADLESS_KEYS("F5 F10");  // a key the SETUP menu does not use, then out
  OTHER(BAR_MAIN);
  EXPECT_TRUE(KEY_WAIT(0).Shows("ttyUSB7: USB latency 16 ms: slow")) << KEY_WAIT(0).Text();
  EXPECT_TRUE(KEY_WAIT(0).Shows("Set it to 1 ms: README, USB adapters")) << KEY_WAIT(0).Text();
  EXPECT_FALSE(KEY_WAIT(1).Shows("USB latency")) << KEY_WAIT(1).Text();
  EXPECT_TRUE(KEY_WAIT(1).Shows("Select Function Key")) << KEY_WAIT(1).Text();

  RADIO_REPORTER.slow_adapter = Count_Slow_Adapter;
  Slow_Adapter_Calls = 0;
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
  RESETBAUD();
  Connect();
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
  EXPECT_EQ(Slow_Adapter_Calls, 0) << "told again";

  // Another device at 2 ms, and one that is no USB adapter: nothing said.
  const std::string other = dir.Path() + "/com1-fast";
  radio_process fast_timer({"--codeplug", codeplug, "--link", other, "--fast"});
  ASSERT_FALSE(Fake_Usb_Adapter(dir.Path() + "/sys2", fast_timer.tty, 2).empty());
  setenv("ZPK415_SYSFS_ROOT", (dir.Path() + "/sys2").c_str(), 1);
  setenv("ZPK415_COM1", other.c_str(), 1);
  SETBAUD(9600, 3);
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
  setenv("ZPK415_SYSFS_ROOT", (dir.Path() + "/none").c_str(), 1);
  RESETBAUD();
  SETBAUD(9600, 3);
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
  EXPECT_EQ(Slow_Adapter_Calls, 0);
  unsetenv("ZPK415_SYSFS_ROOT");
  INSTALL_SCREEN_REPORTERS();
}

// The codeplug tool says it on standard error, once, with how to lower the
// timer, and reads the radio as before.
TEST_F(Pty, ToolTellsOfASlowUsbAdapter) {
  const std::string tool = ZPK_BUILD_DIR "/zpk415-codeplug", fresh = dir.Path() + "/fresh.img";
  ASSERT_EQ(std::system((tool + " new --model Z415UH2T4K0AA001 --serial 415T000009 '" + fresh + "'").c_str()), 0);
  radio_process radio({"--codeplug", fresh, "--link", link, "--fast"});
  ASSERT_FALSE(radio.tty.empty());
  const std::string root = Fake_Usb_Adapter(dir.Path() + "/sys", radio.tty, 16);
  ASSERT_FALSE(root.empty());
  const std::string out = dir.Path() + "/read.arc", err = dir.Path() + "/read.err";
  const std::string command =
      "ZPK415_SYSFS_ROOT='" + root + "' '" + tool + "' read --port '" + link + "' '" + out + "' 2>'" + err + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << READ_TEXT(err);
  const std::string said = READ_TEXT(err);
  const std::string expected =
      "zpk415-codeplug: " + link +
      ": the USB adapter's latency timer is 16 ms, and every byte sent waits for its echo: the transfer takes "
      "several times as long.  Lower it to 1 ms with \"echo 1 | sudo tee "
      "/sys/bus/usb-serial/devices/ttyUSB7/latency_timer\" (the package's udev rule does so for FTDI adapters when "
      "they are plugged in).\n";
  EXPECT_NE(said.find(expected), std::string::npos) << said;
  EXPECT_EQ(said.find("latency timer", said.find("latency timer") + 1), std::string::npos) << "told twice: " << said;
}

}  // namespace
