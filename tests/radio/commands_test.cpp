// The radio commands against the simulated radio on the virtual wire: the
// frames they send, the replies they decode, what they show.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "codeplug/codec.h"
#include "support/radio_bench.h"
#include "codeplug/identity.h"
#include "frame/globals.h"
#include "service/identify.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// Runs the radio commands against a simulated radio, so a test can compare the bytes sent, the
// reply as decoded, the screen and the simulated memory. Commands report through globals: ERRCODE
// for the bus, STATUSLINE for the message, KEYIN for the key or stop request. A test therefore
// sets or clears what it compares before the call. Faults are queued as a kind and a frame number,
// which makes the count of frames sent so far part of the setup.
class Commands : public Bus_Fixture {
 protected:
  // The base fixture has to be up before Load puts the default radio image in place. The points
  // are then set by hand, so frames built from point 3 carry the recognisable bytes 12 34.
  void SetUp() override {
    Bus_Fixture::SetUp();
    Load();
    for (int i = 0; i < 7; ++i) freq_point[i] = 0;
    freq_point[1] = 400;
    freq_point[3] = 0x1234;
  }
};

TEST_F(Commands, FramesOnTheWire) {
  struct row {
    const char *what;
    std::function<void()> run;
    const char *sent;  // every byte the PC put on the wire, checksums included
  };
  // The lambdas hold these buffers by reference, so they must outlive the table.
  UINT8 value = 0;
  UINT8 buffer[16];
  UINT8 sixteen[16];
  for (int i = 0; i < 16; ++i) sixteen[i] = static_cast<UINT8>(i);
  // The last byte is the complement of the sum of those before it: F2 + 19 + 01 is 0x10C, the low
  // byte is 0C and the checksum F3. Transmit and receive frames carry the same point at different
  // places, 12 34 first in one and last in the other.
  const row rows[] = {
      {"reset", [] { ZP_RESET_RADIO(); }, "F1 10 FE"},
      {"key", [] { ZP_KEY_DEKEY(1, 1, 13); }, "F2 19 01 F3"},
      {"de-key", [] { ZP_KEY_DEKEY(0, 1, 13); }, "F2 19 00 F4"},
      {"test mode", [] { ZP_TESTMODE_REQ(0, 2); }, "F3 22 00 02 E8"},
      {"softpot read", [&] { ZP_READ_SOFTPOT(11, &value); }, "F3 20 0B 00 E1"},
      {"softpot update", [] { ZP_UPDATE_SOFTPOT(3, 40); }, "F4 20 03 02 28 BE"},
      {"softpot program", [] { ZP_PROG_SOFTPOT(11, 0x80); }, "F4 20 0B 01 80 5F"},
      {"power update", [] { ZP_UPDATE_PWR_SP(0, 5, 60); }, "F5 20 00 02 05 3C A7"},
      {"power program", [] { ZP_PROG_PWR(0, 5, 60); }, "F5 20 00 01 05 3C A8"},
      {"transmit point 3", [] { ZP_SET_TXFREQ(3); }, "F6 21 00 12 34 00 42 60"},
      {"receive point 3", [] { ZP_SET_RXFREQ(3); }, "F6 21 00 00 22 12 34 80"},
      {"read one byte", [&] { ZP_READ_ARRAY(buffer, 1, 0x0DA7); }, "F5 11 01 00 0D A7 44"},
      {"write 16 bytes", [&] { ZP_WRITE_ARRAY(sixteen, 16, 0x0D90); },
       "FF 17 00 14 00 0D 90 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F C0"},
      {"status without text", [&] { ZP_READ_STATUS(buffer, 3, nullptr, 8); }, "F2 23 03 E7"},
      {"status with text", [&] { ZP_READ_STATUS(buffer, 5, "AB", 0); }, "F4 23 05 41 42 60"},
      {"software version", [] { READ_RADIO_SOFTWARE(); }, "F2 23 03 E7"},
      {"communications test", [] { TEST_COMMUNICATIONS(); }, "F1 10 FE"},
  };
  for (const row &r : rows) {
    CLOCK_ADVANCE_MS(5000);  // past the restart of an earlier reset
    // Called for its side effect: bytes from setup or the previous row are dropped, so the
    // comparison sees this command alone.
    Take_Sent();
    r.run();
    EXPECT_EQ(ERRCODE, 0) << r.what;
    EXPECT_EQ(Take_Sent(), r.sent) << r.what;
  }
}

TEST_F(Commands, WaitsAfterTheCommands) {
  struct row {
    const char *what;
    std::function<void()> run;
    UINT32 at_least_ms;
  };
  const row rows[] = {
      {"reset", [] { ZP_RESET_RADIO(); }, 3000},
      {"test mode", [] { ZP_TESTMODE_REQ(0, 2); }, 100},
      {"frequency", [] { ZP_SET_TXFREQ(1); }, 10},
      {"memory read", [] { READ_CP_BLOCK(0, 2); }, 30},
  };
  for (const row &r : rows) {
    CLOCK_ADVANCE_MS(5000);
    const UINT32 start = CLOCK_MS();
    r.run();
    EXPECT_GE(CLOCK_MS() - start, r.at_least_ms) << r.what;
    // The upper bound catches a wait made twice or one that is far too long.
    EXPECT_LT(CLOCK_MS() - start, r.at_least_ms + 100) << r.what;
  }
  // The reset waits its three seconds also when the radio does not answer.
  ASSERT_EQ(SIM_ADD_FAULT("dead@1"), 1);
  // Restarting the count makes the next frame number 1, the one the fault names; the rows above
  // have already sent frames.
  SIM.frame_no = 0;
  const UINT32 start = CLOCK_MS();
  ZP_RESET_RADIO();
  EXPECT_NE(ERRCODE, 0);
  EXPECT_GE(CLOCK_MS() - start, 3000u);
}

TEST_F(Commands, RepliesAreDecoded) {
  UINT8 block[16];
  READ_CP_BLOCK(0x10, 16);
  ASSERT_EQ(ERRCODE, 0);
  // Block offset 0x10 is radio address 0x0D90, as the write tests below show, so blocks count from
  // 0x0D80.
  EXPECT_EQ(std::string(reinterpret_cast<char *>(INOUTARRAY), 16), "Z415VH1C4N0AA001");
  ZP_READ_ARRAY(block, 8, 0x0D86);  // the short reply form
  EXPECT_EQ(std::string(reinterpret_cast<char *>(block), 8), "4711AB08");
  EXPECT_STREQ(GET_SERIAL_NO(), "4711AB0815");
  EXPECT_EQ(GET_CP_SIZE(), 0x0380);
  EXPECT_EQ(DETERMINE_EESIZE(), 0x0380);
  EXPECT_EQ(GET_CP_VERSION(), 0x0100);
  UINT8 value = 0;
  // Softpot values belong to a frequency point, so the point is selected before the read.
  ZP_SET_TXFREQ(1);
  ZP_READ_SOFTPOT(2, &value);  // vco_atten of point 1
  EXPECT_EQ(value, 101);
  std::strcpy(SIM.sw_version, "R01.2");
  READ_RADIO_SOFTWARE();
  EXPECT_STREQ(RADIO_SW_VER, "R01.2");
  // Nine bytes take the terminator along; eight characters must come back uncut.
  std::memcpy(SIM.sw_version, "ABCDEFGH", 9);
  READ_RADIO_SOFTWARE();
  EXPECT_STREQ(RADIO_SW_VER, "ABCDEFGH");
}

TEST_F(Commands, FailedReadLeavesTheBufferAndShowsTheError) {
  // Each call below sends one frame: the block read is 1, the two serial reads 2 and 3, the
  // software read 4. An added or removed frame would move the later faults onto the wrong call.
  ASSERT_EQ(SIM_ADD_FAULT("no-reply@1"), 1);
  // The fill pattern shows whether a failed read touched the buffer.
  std::memset(INOUTARRAY, 0x5A, sizeof INOUTARRAY);
  READ_CP_BLOCK(0, 16);
  EXPECT_EQ(ERRCODE, 0x1);
  EXPECT_EQ(INOUTARRAY[0], 0x5A);
  EXPECT_STREQ(STATUSLINE[0], "Serial Bus Error:");
  EXPECT_STREQ(STATUSLINE[1], " 0x1 - Time out on receive");
  EXPECT_EQ(GET_SERIAL_NO() != nullptr, true);  // the next frame is fine again
  ASSERT_EQ(SIM_ADD_FAULT("nak@3"), 1);
  EXPECT_EQ(GET_SERIAL_NO(), nullptr);
  // An old version must not survive a failed read and pass for the radio's answer.
  std::strcpy(RADIO_SW_VER, "OLD");
  ASSERT_EQ(SIM_ADD_FAULT("bad-crc@4"), 1);
  READ_RADIO_SOFTWARE();
  EXPECT_EQ(ERRCODE, 0x7);
  EXPECT_STREQ(RADIO_SW_VER, "");
}

// The refusal is no bus error, but the caller is told of it.
TEST_F(Commands, RefusedWriteIsShownWithoutAnError) {
  ASSERT_EQ(SIM_ADD_FAULT("refuse-write@1"), 1);
  const int beeps = HEADLESS_BEEPS();
  std::memset(INOUTARRAY, 0x11, 16);
  // A refusal returns 1 with ERRCODE at 0, while a lost answer returns 0 with ERRCODE set, so a
  // caller has to look at both.
  EXPECT_EQ(PROGRAM_CP_BLOCK(0x10, 16), 1);
  EXPECT_EQ(ERRCODE, 0);
  EXPECT_STREQ(STATUSLINE[0], "Radio Reply: Data Write Failed!");
  EXPECT_STREQ(STATUSLINE[1], "");
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 1);
  EXPECT_EQ(SIM.memory[0x0D90], 'Z');  // not applied
  EXPECT_EQ(PROGRAM_CP_BLOCK(0x10, 16), 0);
  EXPECT_EQ(ERRCODE, 0);
  EXPECT_EQ(SIM.memory[0x0D90], 0x11);
  ASSERT_EQ(SIM_ADD_FAULT("no-reply@3"), 1);
  EXPECT_EQ(PROGRAM_CP_BLOCK(0x10, 16), 0);  // a lost answer is a bus error, not a refusal
  EXPECT_NE(ERRCODE, 0);
}

TEST_F(Commands, ProgramCompleteResetsAndKeepsTheCode) {
  // An earlier error has to outlast the closing reset, even though that reset succeeds.
  ERRCODE = 0x1E;
  PROGRAM_CP_COMPLETE();
  EXPECT_EQ(ERRCODE, 0x1E);
  EXPECT_EQ(Take_Sent(), "F1 10 FE");
  const UINT8 before = ERRCODE;
  READ_CP_COMPLETE();
  EXPECT_EQ(ERRCODE, before);
  EXPECT_EQ(Take_Sent(), "");
}

TEST_F(Commands, SerialNumbersMatch) {
  struct row {
    const char *what;
    const char *radio_serial;
    UINT16 version;
    const char *memory_serial;
    const char *fault;
    int match;
  };
  // A match needs equal numbers and an accepted version. A blank serial number matches whatever
  // the version is, and a radio that does not answer never matches.
  const row rows[] = {
      {"same number", "4711AB0815", 0x0100, "4711AB0815", nullptr, 1},
      {"same number, old version", "4711AB0815", 0x0001, "4711AB0815", nullptr, 1},
      {"other number", "4711AB0815", 0x0100, "4711AB0816", nullptr, 0},
      {"same number, bad version", "4711AB0815", 0x0101, "4711AB0815", nullptr, 0},
      {"blank board", "          ", 0x0101, "4711AB0815", nullptr, 1},
      {"no answer", "4711AB0815", 0x0100, "4711AB0815", "dead@1", 0},
  };
  for (const row &r : rows) {
    // Clears the faults and frame count of the previous row, so that "dead@1" hits the first frame
    // of its own row.
    SIM_RESET_STATE();
    radio_image_params params;
    params.serial = r.radio_serial;
    params.version = r.version;
    Load(params);
    if (r.fault != nullptr) SIM_ADD_FAULT(r.fault);
    std::strcpy(SERIAL_NO, r.memory_serial);
    EXPECT_EQ(SERIAL_NOS_MATCH(), r.match) << r.what;
  }
}

TEST_F(Commands, CalculateFrequency) {
  // 0x1540 is 5440, and 5440 * 0.025 gives a base of 136. Point value 400 adds 2, which is 0.005
  // per step, for 138.0000.
  Vris_Base = 0x1540 * 0.025;
  freq_point[2] = 400;
  char text[16];
  std::snprintf(text, sizeof text, "%-8.4f", CALCULATE_FREQUENCY(2));
  EXPECT_STREQ(text, "138.0000");
  // The result comes from the stored base and points, without asking the radio.
  EXPECT_EQ(Take_Sent(), "");
}

TEST_F(Commands, FunctionOkRefusesWhileKeyed) {
  EXPECT_EQ(FUNCTION_OK(0), 1);
  const int beeps = HEADLESS_BEEPS();
  const UINT32 start = CLOCK_MS();
  EXPECT_EQ(FUNCTION_OK(1), 0);
  EXPECT_STREQ(STATUSLINE[0], "Function Not Available While Keyed.");
  EXPECT_STREQ(STATUSLINE[1], "");
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 1);
  EXPECT_GE(CLOCK_MS() - start, 2000u);
}

TEST_F(Commands, TransmitterStateIsWrittenOnSuccessOnly) {
  WINDOW(9);
  ZP_KEY_DEKEY(1, 1, 13);
  ASSERT_EQ(ERRCODE, 0);
  const int row = VIDEO_CURSOR_ROW();
  // The cursor is left just behind the text, and both texts are padded to 17 columns, so the start
  // is 17 back and OFF fully covers ON.
  const int col = VIDEO_CURSOR_COL() - 17;
  EXPECT_EQ(HEADLESS_TEXT(row, col, 17), "TRANSMITTER ON   ");
  EXPECT_NE(HEADLESS_ATTR(row, col) & 0x80, 0);  // blinking
  EXPECT_EQ(ATTR & 0x80, 0);                     // normal colours afterwards
  EXPECT_TRUE(SIM.keyed);
  ZP_KEY_DEKEY(0, 1, 13);
  EXPECT_EQ(HEADLESS_TEXT(row, col, 17), "TRANSMITTER OFF  ");
  EXPECT_EQ(HEADLESS_ATTR(row, col) & 0x80, 0);
  EXPECT_FALSE(SIM.keyed);
  // The two calls above used frames 1 and 2. The third goes unacknowledged, so the display keeps
  // its last confirmed state.
  SIM_ADD_FAULT("no-ack@3");
  ZP_KEY_DEKEY(1, 1, 13);
  EXPECT_EQ(ERRCODE, 0x2);
  EXPECT_EQ(HEADLESS_TEXT(row, col, 17), "TRANSMITTER OFF  ");
}

TEST_F(Commands, TestRadioVerdicts) {
  struct row {
    const char *what;
    radio_image_params params;
    int warn;
    const char *fault;
    int result;
    bool popup;       // a pop-up took the F2 typed for it
    bool stop;        // KEYIN left at F10
  };
  radio_image_params blank;
  blank.model = nullptr;
  blank.serial = "          ";
  radio_image_params erased_model;
  erased_model.model = nullptr;
  radio_image_params unknown;
  unknown.model = "Z415XX9NOTKNOWN0";
  radio_image_params v0101;
  v0101.version = 0x0101;
  radio_image_params v0001;
  v0001.version = 0x0001;
  // Only the blank board gives result 1, and the warning decides whether the user is asked or
  // KEYIN is set to F10. A version that cannot be read stops without a pop-up, as the bus error
  // has already been met.
  const row rows[] = {
      {"supported radio", {}, 1, nullptr, 0, false, false},
      {"version 0x0001", v0001, 1, nullptr, 0, false, false},
      {"blank board", blank, 1, nullptr, 1, true, false},
      {"blank board, no warning", blank, 0, nullptr, 1, false, true},
      {"erased model memory", erased_model, 1, nullptr, 0, true, true},
      {"unknown model", unknown, 1, nullptr, 0, true, true},
      {"version 0x0101", v0101, 1, nullptr, 0, true, true},
      {"version read fails", v0101, 1, "no-reply@4", 0, false, true},
      {"no answer", {}, 1, "dead@1", 0, false, true},
  };
  for (const row &r : rows) {
    SIM_RESET_STATE();
    Load(r.params);
    if (r.fault != nullptr) SIM_ADD_FAULT(r.fault);
    HEADLESS_OPEN();
    // The one queued key tells whether a pop-up opened: it is gone if one read it and still
    // pending if none did.
    HEADLESS_KEYS("F2");
    // Starting from F3 means that an F10 found afterwards was set by the call.
    KEYIN = F3;
    // Marked as loaded so that the check below proves it is emptied on every outcome, failures
    // included.
    RDB_STATUS = RDB_loaded;
    Vris_Base = 0;
    EXPECT_EQ(IDENTIFY_RADIO(BAR_SERVICE, r.warn), r.result) << r.what;
    EXPECT_EQ(RDB_STATUS, RDB_empty) << r.what;
    EXPECT_EQ(HEADLESS_PENDING() == 0, r.popup) << r.what;
    EXPECT_EQ(KEYIN == F10, r.stop) << r.what;
  }
}

TEST_F(Commands, TestRadioTakesTheAlignmentPoints) {
  KEYIN = F2;
  TEST_RADIO(BAR_SERVICE, 1);
  // F10 would mean that the radio was turned down, and the values below would then say nothing.
  ASSERT_NE(KEYIN, F10);
  EXPECT_DOUBLE_EQ(Vris_Base, 136.0);
  EXPECT_EQ(freq_point[1], 400);
  EXPECT_EQ(freq_point[3], 0x1234);
  EXPECT_DOUBLE_EQ(CALCULATE_FREQUENCY(1), 138.0);
  EXPECT_STREQ(MODEL_NO, "Z415VH1C4N0AA001");
}

}  // namespace
