// The port set-up on real pseudo-terminals, the bus tick and the coarse delay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "codeplug/identity.h"
#include "frame/config.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/serial.h"
#include "radio/flxp.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"

namespace {

// The count falls as the rate rises: twice 9600 halves 62 to 31, an eighth of it gives 8 x 62 =
// 496.
TEST(Timing, TickCountsFollowTheRate) {
  struct row {
    UINT16 baud;
    UINT16 counts;
  };
  const row rows[] = {{9600, 62}, {19200, 31}, {1200, 496}};
  for (const row &r : rows) {
    TM_BAUD = r.baud;
    CAL_TIMER2_COUNTS();
    EXPECT_EQ(TM2_COUNT, r.counts) << r.baud;
  }
  // The last row left the count for 1200 baud, and the tick lengths below hold for 9600.
  TM_BAUD = 9600;
  CAL_TIMER2_COUNTS();
  EXPECT_EQ(TICKS_US(16), 832u);  // 0.83 ms
  // Not 5 x 832 = 4160: the rounding applies to the whole span, not to a single tick.
  EXPECT_EQ(TICKS_US(80), 4157u);  // 4.16 ms
}

// Whole hundredths are waited for, so 5 and 9 ms, like negative values, return at once. A wait
// begins part-way through a hundredth and may run up to 9 ms over: 10 ms takes 10 to 19.
TEST(Timing, DelayCountsHundredthsOfTheTimeOfDay) {
  struct row {
    SINT16 ms;
    UINT32 min_ms, max_ms;
  };
  const row rows[] = {
      {0, 0, 0}, {5, 0, 0}, {9, 0, 0}, {-40, 0, 0}, {10, 10, 19}, {100, 100, 109}, {3000, 3000, 3009},
  };
  for (const row &r : rows) {
    // Reopened for each row so that all start from the same clock reading, which the assertion on
    // 95 needs.
    HEADLESS_OPEN();
    CLOCK_ADVANCE_MS(953);  // hundredths at 95: the 3 s wait crosses 99 to 0
    ASSERT_EQ(TICS(), 95);
    const UINT32 start = CLOCK_MS();
    DELAY(r.ms);
    EXPECT_GE(CLOCK_MS() - start, r.min_ms) << r.ms;
    EXPECT_LE(CLOCK_MS() - start, r.max_ms) << r.ms;
  }
}

// A pseudo-terminal standing in for a serial device.
struct test_pty {
  int master = -1;
  std::string path;
  test_pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    // ptsname returns a shared static buffer, so the name is copied at once, before the second
    // terminal asks for its own.
    path = ptsname(master);
  }
  ~test_pty() { close(master); }
  // Terminal settings belong to the device and not to a descriptor, so a fresh open sees what the
  // serial code has set.
  termios Settings() const {
    termios t{};
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
    tcgetattr(fd, &t);
    close(fd);
    return t;
  }
  bool Raw() const { return (Settings().c_lflag & (ICANON | ECHO)) == 0; }
};

class Port : public ::testing::Test {
 protected:
  test_pty com1, com2;
  void SetUp() override {
    HEADLESS_OPEN();
    // With no scripted peer attached, the serial code goes to the devices named by the two
    // variables.
    SERIAL_ATTACH_PEER(nullptr);
    setenv("ZPK415_COM1", com1.path.c_str(), 1);
    setenv("ZPK415_COM2", com2.path.c_str(), 1);
  }
  void TearDown() override {
    // Runs while both terminals still exist, as the members are destroyed only after TearDown.
    RESETBAUD();
    unsetenv("ZPK415_COM1");
    unsetenv("ZPK415_COM2");
    RIB_PORT = 1;
  }
  // The reset frame sent on COM1, the run of echo time-outs counted afresh.
  void Send_Reset_On_Com1() {
    // The port must be chosen before SETBAUD, which opens the device it selects.
    RIB_PORT = 1;
    SETBAUD(9600, 3);
    // A seventh time-out in a run would report 5, where the callers expect 1.
    COLCTR = 0;
    TXBUFF[0] = 0xF1;
    TXBUFF[1] = 0x10;
    FLXP_TX();
  }
};

// Only 2 selects COM2; 0, 3 and 65535 fall to COM1. Each switch must also give the device it
// leaves its own settings back.
TEST_F(Port, RibPortSelectsTheDevice) {
  struct row {
    UINT16 rib_port;
    bool com1_raw, com2_raw;
  };
  const row rows[] = {
      {1, true, false}, {2, false, true}, {0, true, false}, {3, true, false}, {2, false, true}, {65535, true, false},
  };
  // Taken before the port is first opened, to compare with what RESETBAUD puts back.
  const termios found = com1.Settings();
  ASSERT_FALSE(com1.Raw());
  RIB_PORT = 1;
  SETBAUD(9600, 3);
  for (const row &r : rows) {
    RIB_PORT = r.rib_port;
    CHANGEBAUD(9600, 3);
    EXPECT_EQ(com1.Raw(), r.com1_raw) << r.rib_port;
    EXPECT_EQ(com2.Raw(), r.com2_raw) << r.rib_port;
  }
  // The last row, 65535, left COM1 as the open port.
  const termios open_settings = com1.Settings();
  EXPECT_EQ(cfgetospeed(&open_settings), B9600);
  // Eight data bits, no parity, one stop bit and no hardware handshake.
  EXPECT_EQ(open_settings.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), static_cast<tcflag_t>(CS8));
  EXPECT_NE(open_settings.c_cflag & CLOCAL, 0u);
  RESETBAUD();
  EXPECT_FALSE(com1.Raw());
  EXPECT_FALSE(com2.Raw());
  const termios back = com1.Settings();
  EXPECT_EQ(back.c_lflag, found.c_lflag);
  EXPECT_EQ(back.c_cflag, found.c_cflag);
  EXPECT_EQ(back.c_iflag, found.c_iflag);
}

TEST_F(Port, SignalRestoreGivesTheSettingsBack) {
  RIB_PORT = 2;
  SETBAUD(9600, 3);
  ASSERT_TRUE(com2.Raw());
  // Restores the terminal without RESETBAUD, which TearDown still calls afterwards, so the two
  // must work in this order.
  SERIAL_RESTORE_SIGNAL_SAFE();
  EXPECT_FALSE(com2.Raw());
}

TEST_F(Port, MissingDeviceTimesOut) {
  // Replaces the path from SetUp before SETBAUD runs. A device that cannot be opened has no code
  // of its own and shows up as an echo time-out.
  setenv("ZPK415_COM1", "/nonexistent/zpk415-serial", 1);
  Send_Reset_On_Com1();
  EXPECT_EQ(ERRCODE, 0x1);
}

TEST_F(Port, BoxThatNeverAnswersTimesOut) {
  Send_Reset_On_Com1();
  EXPECT_EQ(ERRCODE, 0x1);
  char sent[8];
  // Room for the whole frame, so a transmitter that went on without its echo would be noticed.
  EXPECT_EQ(read(com1.master, sent, sizeof sent), 1);  // the first byte, then the echo wait gave up
  EXPECT_EQ(static_cast<UINT8>(sent[0]), 0xF1);
}

}  // namespace
