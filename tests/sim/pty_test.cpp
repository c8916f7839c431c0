// The program's radio link against the zpk415-radio process on a real
// pseudo-terminal, in real time.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "codeplug/identity.h"
#include "frame/config.h"
#include "radio/bus_fixture.h"
#include "ui/messages.h"

namespace {

std::string Slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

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
  // Each test its own folder: ctest runs them side by side.
  std::string dir = std::string(ZPK_BUILD_DIR) + "/sim_pty_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string codeplug = dir + "/radio.bin";
  std::string log = dir + "/radio.log";
  std::string link = dir + "/com1";

  void SetUp() override {
    std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
    const std::vector<UINT8> image = MAKE_RADIO_IMAGE();
    std::ofstream(codeplug, std::ios::binary).write(reinterpret_cast<const char *>(image.data()), static_cast<std::streamsize>(image.size()));
    HEADLESS_OPEN();
    CLOCK_USE_REAL();
    SERIAL_ATTACH_PEER(nullptr);
    MDF_SET_PATH(ZPK_BUILD_DIR "/ZPK415.MDF");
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
  std::memcpy(INOUTARRAY, "TRAINING RADIO 1", 16);
  PROGRAM_CP_BLOCK(0x10, 16);
  EXPECT_EQ(ERRCODE, 0);
  EXPECT_EQ(Slurp(codeplug).substr(0x10, 16), "TRAINING RADIO 1");
  TEST_COMMUNICATIONS();
  EXPECT_EQ(ERRCODE, 0);

  RESETBAUD();
  const int status = radio.Stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string text = Slurp(log);
  EXPECT_NE(text.find("> F5 11 0A 00 0D 86 "), std::string::npos) << text;
  EXPECT_NE(text.find("> F1 10 FE\n< 50\n"), std::string::npos) << text;
  struct stat st{};
  EXPECT_NE(lstat(link.c_str(), &st), 0);  // the link goes with the process
}

// Every stored write reaches the file before the next frame, without holding
// the bus past the PC's waits.
TEST_F(Pty, ProgramsBlockAfterBlock) {
  radio_process radio({"--codeplug", codeplug, "--link", link});
  ASSERT_FALSE(radio.tty.empty());
  Connect();
  for (int block = 0; block < 16; ++block) {
    std::memset(INOUTARRAY, 'A' + block, 16);
    PROGRAM_CP_BLOCK(static_cast<UINT16>(0x40 + 16 * block), 16);
    ASSERT_EQ(ERRCODE, 0) << "block " << block;
  }
  const std::string stored = Slurp(codeplug);
  ASSERT_GE(stored.size(), 0x140u);
  for (int block = 0; block < 16; ++block) EXPECT_EQ(stored.substr(0x40 + 16 * block, 16), std::string(16, static_cast<char>('A' + block)));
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

TEST_F(Pty, RefusesBadArguments) {
  struct row {
    std::vector<std::string> args;
  };
  const row rows[] = {
      {{}},
      {{"--codeplug", "/nonexistent/radio.bin"}},
      {{"--codeplug", "X", "--fault", "loud@1"}},
      {{"--codeplug", "X", "--what"}},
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

}  // namespace
