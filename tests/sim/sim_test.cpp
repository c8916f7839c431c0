// The simulated radio over the virtual wire: its faults, memory file,
// softpots, restart, pacing and frame log.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "sim/sim_adapter.h"
#include "support/files.h"
#include "support/radio_bench.h"
#include "support/scratch_dir.h"
#include "ui/messages.h"

namespace {

class Sim : public Bus_Fixture {
 protected:
  scratch_dir dir;
  void SetUp() override {
    Bus_Fixture::SetUp();
    Load();
    COLCTR = 0;
    for (int i = 0; i < 7; ++i) freq_point[i] = static_cast<UINT16>(i * 400);
    freq_point[3] = 0x1234;
  }
  std::string Path(const char *name) { return dir.Path() + "/" + name; }
};

TEST_F(Sim, EachFaultGivesItsCode) {
  struct row {
    const char *fault;
    std::function<void()> run;
    UINT8 code;
    const char *line2;
  };
  const auto read = [] { READ_CP_BLOCK(0x10, 16); };
  const auto reset = [] { ZP_RESET_RADIO(); };
  const row rows[] = {
      {"no-echo@1", reset, 0x1, " 0x1 - Time out on receive"},
      {"bad-echo@1", reset, 0x4, " 0x4 - Data collision"},
      {"no-ack@1", reset, 0x2, " 0x2 - Time out on transmit"},
      {"nak@1", read, 0x3, " 0x3 - Negative Acknowledge"},
      {"no-reply@1", read, 0x1, " 0x1 - Time out on receive"},
      {"bad-crc@1", read, 0x7, " 0x7 - CRC error"},
      {"dead@1", read, 0x1, " 0x1 - Time out on receive"},
      {"lost-ack@1", reset, 0x2, " 0x2 - Time out on transmit"},
  };
  for (const row &r : rows) {
    SIM_RESET_STATE();
    Load();
    ASSERT_EQ(SIM_ADD_FAULT(r.fault), 1) << r.fault;
    COLCTR = 0;
    r.run();
    EXPECT_EQ(ERRCODE, r.code) << r.fault;
    EXPECT_STREQ(STATUSLINE[0], "Serial Bus Error:") << r.fault;
    EXPECT_STREQ(STATUSLINE[1], r.line2) << r.fault;
    // Only the frame hit fails; a dead radio stays dead.
    CLOCK_ADVANCE_MS(2000);
    read();
    EXPECT_EQ(ERRCODE, std::string(r.fault) == "dead@1" ? 0x1 : 0) << r.fault;
  }
}

TEST_F(Sim, FrameAfterAFailedEchoIsAFrameOfItsOwn) {
  // The PC gives a frame up at its first bad echo and starts the next one
  // straight away; the radio must not take it as the rest of the first.
  for (const char *fault : {"bad-echo@1", "no-echo@1"}) {
    SIM_RESET_STATE();
    Load();
    ASSERT_EQ(SIM_ADD_FAULT(fault), 1);
    COLCTR = 0;
    READ_CP_BLOCK(0x10, 16);
    EXPECT_NE(ERRCODE, 0) << fault;
    UINT8 value = 0;
    ZP_READ_SOFTPOT(2, &value);  // no delay before it
    EXPECT_EQ(ERRCODE, 0) << fault;
    EXPECT_EQ(SIM.frames_executed, 1) << fault;
  }
}

TEST_F(Sim, FaultNames) {
  struct row {
    const char *text;
    int accepted;
  };
  const row rows[] = {
      {"nak@1", 1},       {"refuse-write@12", 1}, {"dead@3", 1},   {"nak", 0},
      {"nak@0", 0},       {"nak@x", 0},           {"loud@1", 0},  {"nak@1x", 0},
      {"no-echo@2", 1},   {"bad-crc@7", 1},       {"@1", 0},      {"lost-ack@4", 1},
  };
  for (const row &r : rows) EXPECT_EQ(SIM_ADD_FAULT(r.text), r.accepted) << r.text;
}

TEST_F(Sim, BadChecksumFromThePcIsRefused) {
  const UINT8 frame[] = {0xF1, 0x10, 0x00};
  for (int i = 0; i < 3; ++i) SIM_FROM_PC(frame[i], 1000000 + 1042u * i);
  std::vector<UINT8> out;
  UINT8 b = 0;
  UINT64 due = 0;
  while (SIM_TO_PC(UINT64(1) << 40, &b, &due) != 0) out.push_back(b);
  EXPECT_EQ(HEX(out), "F1 10 00 60");  // echoes, then the negative acknowledgement
  EXPECT_EQ(SIM.frames_executed, 0);
}

TEST_F(Sim, FrameAssemblyByTime) {
  struct row {
    const char *what;
    std::vector<UINT64> at_us;  // when each byte of F1 10 FE is complete
    const char *answer;         // echoes, then what the radio adds
  };
  const UINT64 gap = SIM_FRAME_GAP_US;
  const row rows[] = {
      {"one byte after the other", {1000000, 1001042, 1002084}, "F1 10 FE 50"},
      // The bytes of one read are stamped a character time apart from the
      // moment of the read, so the next read may carry earlier stamps.
      {"a later read stamped earlier", {1000000, 1003000, 1001500}, "F1 10 FE 50"},
      // The simulator descheduled, or a PC with the largest adapter allowance.
      {"a pause of a second within the frame", {1000000, 1030000, 2030000}, "F1 10 FE 50"},
      {"the PC gave up after the first byte", {1000000, 1000001 + gap, 1001043 + gap}, "F1 10 FE"},
  };
  const UINT8 frame[] = {0xF1, 0x10, 0xFE};
  for (const row &r : rows) {
    SIM_RESET_STATE();
    for (int i = 0; i < 3; ++i) SIM_FROM_PC(frame[i], r.at_us[static_cast<size_t>(i)]);
    std::vector<UINT8> out;
    UINT8 b = 0;
    UINT64 due = 0;
    while (SIM_TO_PC(UINT64(1) << 40, &b, &due) != 0) out.push_back(b);
    EXPECT_EQ(HEX(out), r.answer) << r.what;
  }
}

class Sim_File : public Sim {
 protected:
  std::string file = Path("radio.bin");
  std::vector<UINT8> image = MAKE_RADIO_IMAGE();
  void SetUp() override {
    Sim::SetUp();
    WRITE_FILE(file, image);
    ASSERT_EQ(SIM_LOAD_CODEPLUG(file.c_str()), 1);
  }
};

TEST_F(Sim_File, WritesReachTheCodeplugFileOnceTheBusIsIdle) {
  EXPECT_EQ(SIM.memory[0x0D80 + static_cast<int>(image.size())], 0xFF);  // beyond the file
  const std::string before = READ_TEXT(file);
  std::memcpy(INOUTARRAY, "NEWSERIAL1", 10);
  PROGRAM_CP_BLOCK(0x06, 10);
  ASSERT_EQ(ERRCODE, 0);
  // The radio holds it at once; the file waits for a quiet line.
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(SIM.memory + 0x0D86), 10), "NEWSERIAL1");
  const UINT64 now = SERIAL_NOW_US();
  SIM_IDLE(now);
  EXPECT_EQ(READ_TEXT(file), before);
  EXPECT_GT(SIM_SAVE_DUE(), now);
  EXPECT_LE(SIM_SAVE_DUE(), now + SIM_SAVE_IDLE_US);
  SIM_IDLE(now + SIM_SAVE_IDLE_US);
  std::string stored = READ_TEXT(file);
  ASSERT_EQ(stored.size(), image.size());
  EXPECT_EQ(stored.substr(6, 10), "NEWSERIAL1");
  EXPECT_EQ(READ_TEXT(file + ".new"), "");  // written beside and renamed over
  EXPECT_EQ(SIM_SAVE_DUE(), 0u);
  // A write past the end makes the file longer.
  std::memset(INOUTARRAY, 0x42, 16);
  PROGRAM_CP_BLOCK(static_cast<UINT16>(image.size()), 16);
  ASSERT_EQ(SIM_FLUSH(), 1);
  stored = READ_TEXT(file);
  ASSERT_EQ(stored.size(), image.size() + 16);
  EXPECT_EQ(stored.back(), 0x42);
  // A refused write changes nothing and leaves nothing to save.
  SIM_ADD_FAULT("refuse-write@3");
  std::memcpy(INOUTARRAY, "REFUSED!!!", 10);
  PROGRAM_CP_BLOCK(0x06, 10);
  EXPECT_EQ(SIM_SAVE_DUE(), 0u);
  EXPECT_EQ(READ_TEXT(file).substr(6, 10), "NEWSERIAL1");
}

// Not while the PC is in the middle of a frame; after a reset as soon as its
// acknowledgement is out, the radio being silent then.
TEST_F(Sim_File, SaveWaitsForTheEndOfAFrameAndNotAfterAReset) {
  std::memcpy(INOUTARRAY, "NEWSERIAL2", 10);
  PROGRAM_CP_BLOCK(0x06, 10);
  ASSERT_EQ(ERRCODE, 0);
  const UINT64 start = SERIAL_NOW_US() + 1000;
  SIM_FROM_PC(0xF1, start);
  EXPECT_EQ(SIM_SAVE_DUE(), start + SIM_FRAME_GAP_US);
  SIM_IDLE(start + SIM_SAVE_IDLE_US * 10);
  EXPECT_EQ(READ_TEXT(file).substr(6, 10), "4711AB0815");
  SIM_FROM_PC(0x10, start + SIM_CHAR_US);
  SIM_FROM_PC(0xFE, start + 2 * SIM_CHAR_US);
  UINT8 b = 0;
  UINT64 due = 0, ack_due = 0;
  while (SIM_TO_PC(UINT64(1) << 40, &b, &due) != 0) ack_due = due;
  EXPECT_EQ(b, FLXP_ACK);
  EXPECT_EQ(SIM_SAVE_DUE(), ack_due);
  SIM_IDLE(ack_due);
  EXPECT_EQ(READ_TEXT(file).substr(6, 10), "NEWSERIAL2");
}

// A save that fails (here a folder that is not empty stands where the file
// goes) is not taken for done: the way out tries again and tells.
TEST_F(Sim_File, FailedSaveIsTriedAgain) {
  ASSERT_EQ(std::remove(file.c_str()), 0);
  ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
  const std::string inside = file + "/kept";
  WRITE_FILE(inside, image);
  std::memcpy(INOUTARRAY, "NEWSERIAL3", 10);
  PROGRAM_CP_BLOCK(0x06, 10);
  ASSERT_EQ(ERRCODE, 0);  // the radio took it
  SIM_IDLE(SERIAL_NOW_US() + SIM_SAVE_IDLE_US);
  EXPECT_EQ(SIM_FLUSH(), 0);
  std::remove(inside.c_str());
  rmdir(file.c_str());
  EXPECT_EQ(SIM_FLUSH(), 1);
  EXPECT_EQ(READ_TEXT(file).substr(6, 10), "NEWSERIAL3");
}

// The new copy is a file of its own: links planted beside the codeplug file
// under the names a save might take are never written through.
TEST_F(Sim_File, SaveWritesThroughNoPlantedLink) {
  const std::string victim = Path("victim");
  WRITE_FILE(victim, std::vector<UINT8>{'k', 'e', 'e', 'p'});
  for (const char *name : {".new", ".tmp", ".XXXXXX"}) ASSERT_EQ(symlink(victim.c_str(), (file + name).c_str()), 0);
  std::memcpy(INOUTARRAY, "NEWSERIAL4", 10);
  PROGRAM_CP_BLOCK(0x06, 10);
  ASSERT_EQ(ERRCODE, 0);
  SIM_IDLE(SERIAL_NOW_US() + SIM_SAVE_IDLE_US);
  EXPECT_EQ(SIM_FLUSH(), 1);
  EXPECT_EQ(READ_TEXT(file).substr(6, 10), "NEWSERIAL4");
  EXPECT_EQ(READ_TEXT(victim), "keep");
}

TEST_F(Sim, SoftpotsLiveStoredAndReset) {
  ZP_TESTMODE_REQ(0, 2);
  ZP_SET_TXFREQ(1);
  UINT8 value = 0;
  ZP_READ_SOFTPOT(2, &value);
  EXPECT_EQ(value, 101);  // vco_atten of point 1, from radio_hw
  ZP_UPDATE_SOFTPOT(2, 55);
  ZP_READ_SOFTPOT(2, &value);
  EXPECT_EQ(value, 55);
  EXPECT_EQ(SIM_STORED_SOFTPOT(2, 1, 2), 101);
  ZP_UPDATE_SOFTPOT(2, 66);
  ZP_RESET_RADIO();  // live values fall back to the stored ones
  ZP_SET_TXFREQ(1);
  ZP_READ_SOFTPOT(2, &value);
  EXPECT_EQ(value, 101);
  ZP_PROG_SOFTPOT(2, 77);
  EXPECT_EQ(SIM.memory[0x0DAF + 22 + 1], 77);
  EXPECT_TRUE(SIM_RADIO_HW_CHECKSUM_OK());
  ZP_RESET_RADIO();
  ZP_SET_TXFREQ(1);
  ZP_READ_SOFTPOT(2, &value);
  EXPECT_EQ(value, 77);
}

TEST_F(Sim, StoredSoftpotsLiveInRadioHw) {
  struct row {
    UINT8 index;
    int offset;  // in radio_hw at point 3, -1 for the simulator's own table
  };
  const row rows[] = {
      {2, 22 + 3}, {3, 31 + 3}, {7, 63 + 3}, {8, 92}, {11, 70}, {14, 94}, {5, 95}, {4, -1},
  };
  for (const row &r : rows) {
    CLOCK_ADVANCE_MS(2000);
    ZP_SET_RXFREQ(3);
    const std::vector<UINT8> before(SIM.memory + 0x0DAF, SIM.memory + 0x0DAF + 240);
    ZP_PROG_SOFTPOT(r.index, static_cast<UINT8>(200 + r.index));
    ASSERT_EQ(ERRCODE, 0);
    EXPECT_EQ(SIM_STORED_SOFTPOT(r.index, 3, 2), 200 + r.index) << int(r.index);
    if (r.offset >= 0) {
      EXPECT_EQ(SIM.memory[0x0DAF + r.offset], 200 + r.index) << int(r.index);
    } else {
      EXPECT_EQ(std::vector<UINT8>(SIM.memory + 0x0DAF, SIM.memory + 0x0DAF + 240), before);
    }
    EXPECT_TRUE(SIM_RADIO_HW_CHECKSUM_OK()) << int(r.index);
  }
  // The power softpot: test-mode level 0 is the high level (rf_power_2).
  ZP_TESTMODE_REQ(0, 0);
  ZP_SET_TXFREQ(2);
  ZP_PROG_PWR(0, 9, 90);
  EXPECT_EQ(SIM.memory[0x0DAF + 47 + 2], 90);
  ZP_TESTMODE_REQ(0, 2);
  ZP_SET_TXFREQ(2);
  ZP_PROG_PWR(0, 8, 80);
  EXPECT_EQ(SIM.memory[0x0DAF + 40 + 2], 80);
  EXPECT_EQ(SIM.memory[0x0DAF + 47 + 2], 90);
}

TEST_F(Sim, SilentWhileRestarting) {
  TXBUFF[0] = 0xF1;
  TXBUFF[1] = 0x10;
  FLXP_TX();
  ASSERT_EQ(ERRCODE, 0);
  FLXP_TX();  // straight after the reset: echoed by the box, not answered
  EXPECT_EQ(ERRCODE, 0x2);
  CLOCK_ADVANCE_MS(1100);
  FLXP_TX();
  EXPECT_EQ(ERRCODE, 0);
}

TEST_F(Sim, PacingTakesACharacterTimePerByte) {
  // A 16-byte read: 7 bytes sent, the acknowledgement and a 24-byte reply.
  const UINT32 wire_ms = (7 + 1 + 24) * SIM_CHAR_US / 1000;
  const UINT32 start = CLOCK_MS();
  READ_CP_BLOCK(0, 16);
  ASSERT_EQ(ERRCODE, 0);
  const UINT32 paced = CLOCK_MS() - start - 30;
  EXPECT_GE(paced, wire_ms);
  EXPECT_LT(paced, wire_ms + 5);
  SIM.fast = true;
  Attach();
  const UINT32 fast_start = CLOCK_MS();
  READ_CP_BLOCK(0, 16);
  ASSERT_EQ(ERRCODE, 0);
  EXPECT_LE(CLOCK_MS() - fast_start - 30, 1u);
}

TEST_F(Sim, LogHasAFrameALine) {
  const std::string log = Path("radio.log");
  ASSERT_EQ(SIM_OPEN_LOG(log.c_str()), 1);
  SIM_ADD_FAULT("nak@2");
  ZP_RESET_RADIO();
  ZP_READ_ARRAY(INOUTARRAY, 1, 0x0DA7);
  ZP_READ_ARRAY(INOUTARRAY, 1, 0x0DA7);
  SIM_CLOSE_LOG();
  EXPECT_EQ(READ_TEXT(log),
            "> F1 10 FE\n"
            "< 50\n"
            "# reset: radio restarting (frame 1)\n"
            "> F5 11 01 00 0D A7 44\n"
            "# fault nak (frame 2)\n"
            "< 60\n"
            "> F5 11 01 00 0D A7 44\n"
            "< 50\n"
            "< F7 11 01 00 00 0D A7 01 41\n");
}

TEST_F(Sim, TransmitterStateInTheLog) {
  // A key whose acknowledgement is lost still keys the radio; the log
  // shows every change of the transmitter and every softpot value.
  const std::string log = Path("radio.log");
  ASSERT_EQ(SIM_OPEN_LOG(log.c_str()), 1);
  SIM_ADD_FAULT("lost-ack@3");
  ZP_TESTMODE_REQ(0, 2);
  ZP_SET_TXFREQ(3);
  ZP_KEY_DEKEY(1, 1, 13);
  EXPECT_EQ(ERRCODE, 0x2);
  EXPECT_TRUE(SIM.keyed);
  ZP_UPDATE_SOFTPOT(11, 0x40);
  ZP_KEY_DEKEY(0, 1, 13);
  EXPECT_FALSE(SIM.keyed);
  SIM_CLOSE_LOG();
  std::string notes;
  for (size_t at = 0, end; (end = READ_TEXT(log).find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = READ_TEXT(log).substr(at, end - at);
    if (line[0] == '#') notes += line + "\n";
  }
  EXPECT_EQ(notes,
            "# transmitter: released, test mode 00 02, receive point -1 (frame 1)\n"
            "# transmitter: released, test mode 00 02, transmit point 3 (frame 2)\n"
            "# fault lost-ack (frame 3)\n"
            "# transmitter: KEYED, test mode 00 02, transmit point 3 (frame 3)\n"
            "# softpot 11 point 3: 64 in force (frame 4)\n"
            "# transmitter: released, test mode 00 02, transmit point 3 (frame 5)\n");
}

// The adapter's latency timer runs from time 0 and starts again at every
// hand-over; a full buffer goes at once.
TEST(Sim_Adapter, HoldsBytesUntilTheTimerRunsOutOrTheBufferFills) {
  struct row {
    const char *what;
    UINT32 latency_ms;
    std::vector<UINT64> arrive_us, handed_us;
  };
  std::vector<UINT64> sixty_two, sixty_two_at;
  for (int i = 1; i <= SIM_ADAPTER_BUFFER; ++i) {
    sixty_two.push_back(static_cast<UINT64>(i) * 100);
    sixty_two_at.push_back(static_cast<UINT64>(SIM_ADAPTER_BUFFER) * 100);
  }
  const row rows[] = {
      {"no timer", 0, {1000, 2042}, {1000, 2042}},
      {"one byte", 16, {1000}, {16000}},
      {"bytes of one period go together", 16, {1000, 2042, 15999}, {16000, 16000, 16000}},
      {"a byte on the expiry waits a period", 16, {16000}, {32000}},
      {"the next period after a hand-over", 16, {1000, 17000, 40000}, {16000, 32000, 48000}},
      {"an echo each millisecond", 1, {1042, 3084}, {2000, 4000}},
      {"a full buffer", 16, sixty_two, sixty_two_at},
  };
  for (const row &r : rows) {
    SIM_ADAPTER_SET(r.latency_ms);
    std::vector<UINT64> handed;
    // The PC takes each byte the moment it is handed over, not a moment before.
    const auto take_until = [&](UINT64 until_us) {
      for (UINT64 due; (due = SIM_ADAPTER_DUE()) != 0 && due <= until_us;) {
        UINT8 b = 0;
        ASSERT_EQ(SIM_ADAPTER_TAKE(due - 1, &b), 0) << r.what;
        ASSERT_EQ(SIM_ADAPTER_TAKE(due, &b), 1) << r.what;
        handed.push_back(due);
      }
    };
    for (size_t i = 0; i < r.arrive_us.size(); ++i) {
      take_until(r.arrive_us[i]);
      SIM_ADAPTER_HOLD(static_cast<UINT8>(i), r.arrive_us[i]);
      take_until(r.arrive_us[i]);
    }
    take_until(~0ull);
    EXPECT_EQ(handed, r.handed_us) << r.what;
  }
  SIM_ADAPTER_SET(0);
}

}  // namespace
