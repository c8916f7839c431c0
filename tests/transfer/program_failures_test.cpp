// Programmings that fail: what the technician is told, what the radio and
// the database are left holding, and which programming the stamp tells of.
// The simulated radio runs in process with its faults.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "radio_fixture.h"
#include "sim/sim_core.h"
#include "transfer/dirlist.h"
#include "transfer/menus.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/keybars.h"
#include "ui/screen.h"
#include "support/console.h"

namespace {

constexpr const char *SERIAL_A = "415A000001";
constexpr const char *SERIAL_B = "415B000002";
// Frames of a programming before its first block write: the serial number
// and the six reads of the radio_hw block that the alignment question
// compares, then the two size requests, the serial number, the two bytes of
// the codeplug version and the test-mode request.
constexpr int ALIGNMENT_FRAMES = 7;
constexpr int FRAMES_BEFORE_WRITES = ALIGNMENT_FRAMES + 6;
constexpr int BLOCKS = 168;  // 2688 bytes

const char PARTLY_WRITTEN[] = "The Radio Now Holds A Partly Written";

// Texts looked for on every screen the program hands over while it runs
// (read again only when it changed: a programming hands over many).
std::vector<std::string> Looked_For;
std::vector<bool> Seen;
video_cell Last_Looked_At[SCREEN_ROWS][SCREEN_COLS];
bool Look_For_Texts() {
  if (std::memcmp(Last_Looked_At, VIDEO_RAM, sizeof VIDEO_RAM) == 0) return false;
  std::memcpy(Last_Looked_At, VIDEO_RAM, sizeof VIDEO_RAM);
  std::string row(SCREEN_COLS, ' ');
  for (int r = 0; r < SCREEN_ROWS; ++r) {
    for (int c = 0; c < SCREEN_COLS; ++c) row[static_cast<size_t>(c)] = static_cast<char>(VIDEO_RAM[r][c].ch);
    for (size_t i = 0; i < Looked_For.size(); ++i)
      if (row.find(Looked_For[i]) != std::string::npos) Seen[i] = true;
  }
  return false;
}
void Watch_For(std::vector<std::string> texts) {
  Looked_For = std::move(texts);
  Seen.assign(Looked_For.size(), false);
  std::memset(Last_Looked_At, 0, sizeof Last_Looked_At);
  WATCH_WHEN(Look_For_Texts);
}
bool Was_Seen(const std::string &text) {
  for (size_t i = 0; i < Looked_For.size(); ++i)
    if (Looked_For[i] == text) return Seen[i];
  ADD_FAILURE() << "not looked for: " << text;
  return false;
}

class ProgramFailures : public TransferRadioFixture {
 protected:
  void SetUp() override {
    TransferRadioFixture::SetUp();
    std::snprintf(DATADISK, sizeof DATADISK, "%s", Dir().c_str());
  }
  // Radio A read into the database, then one edit in it (radio_opt, the
  // 22nd block), unprogrammed.
  void Read_And_Edit() {
    Restart_Radio(SERIAL_A);
    RDB_STATUS = RDB_empty;  // nothing in memory that the read would ask about
    Read();
    ASSERT_EQ(RDB_STATUS, RDB_loaded);
    ADBARRAY.radio_opt.dtmf_hang = static_cast<UINT8>(ADBARRAY.radio_opt.dtmf_hang ^ 0x5A);
    edited_ = ADBARRAY.radio_opt.dtmf_hang;
    RDB_STATUS = RDB_changed;
    Count_Frames(nullptr, nullptr);
  }
  // Every key given was taken and no more were asked for: the program showed
  // exactly the pop-ups the script answers.
  void Expect_Keys_Used_Up(const std::string &what) {
    EXPECT_EQ(HEADLESS_PENDING(), 0) << what << ": a pop-up expected was not shown";
    EXPECT_FALSE(HEADLESS_EXHAUSTED()) << what << ": a pop-up was shown that was not expected";
  }
  UINT8 edited_ = 0;
};

// A radio that refuses a block is not programmed: the programming ends there
// as a failure of its own, the radio keeps what it stored (the blocks before,
// in test mode) and the edits stay in memory for F8 again.
TEST_F(ProgramFailures, RefusedWriteEndsTheProgrammingAsAFailure) {
  const struct { int block; bool partly_written; } cases[] = {
      {1, false},  // nothing was stored
      {4, true},   // refuse-write at frame 10, as the report had it
      {84, true},
      {BLOCKS, true},
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    Read_And_Edit();
    const std::vector<UINT8> before = Radio_Codeplug(2688);
    Fault_In("refuse-write", FRAMES_BEFORE_WRITES + c.block);
    Watch_For({"Radio Reply: Data Write Failed!", "Error Number   2a Has Occurred:", "The Radio Refused A Write.",
               PARTLY_WRITTEN});
    Program(c.partly_written ? "F2 F10 F2" : "F2 F10");
    const std::string what = "block " + std::to_string(c.block);
    Expect_Keys_Used_Up(what);
    EXPECT_TRUE(Was_Seen("Radio Reply: Data Write Failed!")) << what;
    EXPECT_TRUE(Was_Seen("Error Number   2a Has Occurred:")) << what;
    EXPECT_TRUE(Was_Seen("The Radio Refused A Write.")) << what;
    EXPECT_EQ(Was_Seen(PARTLY_WRITTEN), c.partly_written) << what;
    int writes = -1;
    Count_Frames(nullptr, &writes);
    EXPECT_EQ(writes, c.block) << what << ": nothing is sent after the refusal";
    // The radio: this codeplug's blocks before the refused one, its own after.
    const int stored = 16 * (c.block - 1);
    const std::vector<UINT8> radio = Radio_Codeplug(2688);
    EXPECT_TRUE(std::equal(radio.begin(), radio.begin() + stored, image_)) << what;
    EXPECT_TRUE(std::equal(radio.begin() + stored, radio.end(), before.begin() + stored)) << what;
    EXPECT_TRUE(SIM.in_test_mode) << what << ": not restarted as if programmed";
    EXPECT_EQ(RDB_STATUS, RDB_changed) << what;
    EXPECT_EQ(ADBARRAY.radio_opt.dtmf_hang, edited_) << what;

    SIM.fault_count = 0;
    Program("F2");
    EXPECT_EQ(RDB_STATUS, RDB_loaded) << what;
    EXPECT_EQ(Radio_Codeplug(2688), Image(2688)) << what;
    EXPECT_EQ(Radio_Codeplug(2688)[AT_RADIO_OPT + 35], edited_) << what;
  }
}

// A radio that stores a block wrong and acknowledges it (its first byte
// inverted) is caught by the read back after the programming's reset: the
// programming fails naming the first address that differs, with the
// partly-written warning, and the edits stay for F8 again.  With
// ZPK415_VERIFY=0 nothing is read back.
TEST_F(ProgramFailures, ReadBackCatchesABlockStoredWrong) {
  const struct {
    int block;
    const char *address;
  } cases[] = {
      {1, "At 0x0D80,"},     // early
      {84, "At 0x12B0,"},    // middle
      {BLOCKS, "At 0x17F0,"},  // late: the last block
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    Read_And_Edit();
    Fault_In("bad-write", FRAMES_BEFORE_WRITES + c.block);
    Watch_For({"Verifying Codeplug Block", "Verifying Radio", "!!!   VERIFY FAILED   !!!", c.address, PARTLY_WRITTEN});
    Program("F2 F10 F2");
    const std::string what = "block " + std::to_string(c.block);
    Expect_Keys_Used_Up(what);
    for (const char *text : {"Verifying Codeplug Block", "Verifying Radio", "!!!   VERIFY FAILED   !!!", c.address,
                             PARTLY_WRITTEN})
      EXPECT_TRUE(Was_Seen(text)) << what << ": " << text;
    int reads = -1;
    Count_Frames(&reads, nullptr);
    EXPECT_EQ(reads, BLOCKS) << what << ": the whole radio is read back";
    EXPECT_EQ(RDB_STATUS, RDB_changed) << what;
    EXPECT_EQ(ADBARRAY.radio_opt.dtmf_hang, edited_) << what;
    EXPECT_NE(Radio_Codeplug(2688), Image(2688)) << what;

    Program("F2");
    EXPECT_EQ(RDB_STATUS, RDB_loaded) << what;
    EXPECT_EQ(Radio_Codeplug(2688), Image(2688)) << what;
  }

  setenv("ZPK415_VERIFY", "0", 1);
  TEST_CONSOLE_OPEN();
  Read_And_Edit();
  Fault_In("bad-write", FRAMES_BEFORE_WRITES + 84);
  Watch_For({"Verifying Codeplug Block", "VERIFY FAILED"});
  Program("F2");
  unsetenv("ZPK415_VERIFY");
  Expect_Keys_Used_Up("no read back");
  int reads = -1, writes = -1;
  Count_Frames(&reads, &writes);
  EXPECT_EQ(reads, 0) << "read back although ZPK415_VERIFY=0";
  EXPECT_EQ(writes, BLOCKS);
  EXPECT_FALSE(Was_Seen("Verifying Codeplug Block"));
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

// Once a block may have been stored the technician is told that the radio
// holds a partly written codeplug; a failure before the first write leaves
// the radio as it was and needs no such warning.  F8 again works.
TEST_F(ProgramFailures, PartlyWrittenWarningOnlyOnceABlockMayHaveBeenStored) {
  const struct {
    const char *what;
    const char *fault;
    int frame;  // of the programming, from 1
    bool partly_written;
  } cases[] = {
      {"size request lost", "no-reply", ALIGNMENT_FRAMES + 1, false},
      {"serial number garbled", "bad-crc", ALIGNMENT_FRAMES + 3, false},
      {"codeplug version refused", "nak", ALIGNMENT_FRAMES + 4, false},
      {"first block refused", "refuse-write", FRAMES_BEFORE_WRITES + 1, false},
      {"first block's answer lost", "no-reply", FRAMES_BEFORE_WRITES + 1, true},  // stored all the same
      {"second block refused", "refuse-write", FRAMES_BEFORE_WRITES + 2, true},
      {"60th block not acknowledged", "no-ack", FRAMES_BEFORE_WRITES + 60, true},
      {"radio silent from the 100th block", "dead", FRAMES_BEFORE_WRITES + 100, true},
      {"last block's echo wrong", "bad-echo", FRAMES_BEFORE_WRITES + BLOCKS, true},
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    Read_And_Edit();
    Fault_In(c.fault, c.frame);
    Watch_For({"Error Number", PARTLY_WRITTEN});
    Program(c.partly_written ? "F2 F10 F2" : "F2 F10");
    Expect_Keys_Used_Up(c.what);
    EXPECT_TRUE(Was_Seen("Error Number")) << c.what;
    EXPECT_EQ(Was_Seen(PARTLY_WRITTEN), c.partly_written) << c.what;
    EXPECT_EQ(RDB_STATUS, RDB_changed) << c.what;
    EXPECT_EQ(ADBARRAY.radio_opt.dtmf_hang, edited_) << c.what;

    Restart_Radio(SERIAL_A);
    Program("F2");
    EXPECT_EQ(RDB_STATUS, RDB_loaded) << c.what;
    EXPECT_EQ(Radio_Codeplug(2688), Image(2688)) << c.what;
  }
}

// Refusals before any write warn of nothing more than they say.
TEST_F(ProgramFailures, RefusalsBeforeWritingGiveNoPartlyWrittenWarning) {
  const struct { const char *what; int size; const char *serial; } cases[] = {
      {"codeplug larger than the radio", 640, SERIAL_A},
      {"another radio", 2688, SERIAL_B},
      {"size 0", 0, SERIAL_A},
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    Read_And_Edit();
    Restart_Radio(c.serial);
    Set_Radio_Size(0, c.size);
    Watch_For({PARTLY_WRITTEN});
    Program("F2 F10");
    Expect_Keys_Used_Up(c.what);
    EXPECT_FALSE(Was_Seen(PARTLY_WRITTEN)) << c.what;
    int writes = -1;
    Count_Frames(nullptr, &writes);
    EXPECT_EQ(writes, 0) << c.what;
    EXPECT_EQ(RDB_STATUS, RDB_changed) << c.what;
  }
}

// A programming that was cancelled or failed leaves the codeplug's own stamp
// (here the factory's "Testrig"), in memory and in an archive saved after it.
TEST_F(ProgramFailures, StampTellsOnlyOfProgrammingsThatHappened) {
  const struct {
    const char *what;
    const char *keys;
    const char *fault;  // nullptr: none
    int frame;
    int size;  // the radio's
  } cases[] = {
      {"cancelled at the confirmation", "F10", nullptr, 0, 2688},
      {"larger than the radio", "F2 F10", nullptr, 0, 640},
      {"bus error on the size request", "F2 F10", "no-reply", ALIGNMENT_FRAMES + 1, 2688},
      {"bus error while writing", "F2 F10 F2", "no-reply", FRAMES_BEFORE_WRITES + 30, 2688},
      {"refused write", "F2 F10 F2", "refuse-write", FRAMES_BEFORE_WRITES + 50, 2688},
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    CLOCK_USE_VIRTUAL({2001, 2, 1, 9, 5, 0, 0});  // a date no stamp holds yet
    Read_And_Edit();
    ASSERT_EQ(PROG_SRC, 5);
    UINT8 factory_date[5];
    std::memcpy(factory_date, PROG_DATE, 5);
    Set_Radio_Size(0, c.size);
    if (c.fault != nullptr) Fault_In(c.fault, c.frame);
    Program(c.keys);
    Expect_Keys_Used_Up(c.what);
    EXPECT_NE(RDB_STATUS, RDB_loaded) << c.what << ": not programmed";
    EXPECT_EQ(PROG_SRC, 5) << c.what;
    EXPECT_EQ(std::memcmp(PROG_DATE, factory_date, 5), 0) << c.what;
    EXPECT_EQ(ADBARRAY.radio_opt.prog_source, 5) << c.what;
    EXPECT_EQ(std::memcmp(ADBARRAY.radio_opt.last_prg_data, factory_date, 5), 0) << c.what;

    ASSERT_EQ(SAVE_ARCHIVE(image_, "AFTER.ARC", BAR_LOAD_SAVE), 0) << c.what;
    PROG_SRC = 0;
    std::memset(PROG_DATE, 0, 5);
    ASSERT_EQ(LOAD_ARCHIVE(image_, "AFTER.ARC", BAR_LOAD_SAVE), 0) << c.what;
    EXPECT_STREQ(PROG_SRC_TEXT(), "Testrig") << c.what;
    EXPECT_EQ(std::memcmp(PROG_DATE, factory_date, 5), 0) << c.what;
  }
}

// The same from the menu: F8 answered with F10 at the confirmation.
TEST_F(ProgramFailures, CancelledFromTheMenuTheStampStays) {
  Read_And_Edit();
  UINT8 date[5];
  std::memcpy(date, ADBARRAY.radio_opt.last_prg_data, 5);
  CLOCK_ADVANCE_MS(60 * 60 * 1000);  // no stamp could come out as that date
  HEADLESS_KEYS("F8 F10 F10");
  LOAD_SAVE(BAR_MAIN);
  Expect_Keys_Used_Up("F8 F10 F10");
  EXPECT_EQ(ADBARRAY.radio_opt.prog_source, 5);
  EXPECT_EQ(std::memcmp(ADBARRAY.radio_opt.last_prg_data, date, 5), 0);
  EXPECT_EQ(RDB_STATUS, RDB_changed);
}

// The source is drawn over the whole of a longer one shown before ("CVN"
// over "Testrig" showed "CVNtrig").  Here the database carries a source the
// screen has not shown yet, as an F8 that never programmed once left it;
// the save unpacks it and the screen shows it.
TEST_F(ProgramFailures, SaveScreenShowsTheProgramSourceWhole) {
  Read_And_Edit();
  ASSERT_STREQ(PROG_SRC_TEXT(), "Testrig");
  ADBARRAY.radio_opt.prog_source = 2;
  TEST_CONSOLE_OPEN();
  HEADLESS_KEYS("F8 F10");
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  SAVE_EEPROM_DISK(BAR_LOAD_SAVE, image_);
  EXPECT_TRUE(LAST_WAIT().Shows("Archive File Write Successfully")) << LAST_WAIT().Text();
  EXPECT_EQ(LAST_WAIT().At(16, 24, 33), "Program Source..........CVN      ") << LAST_WAIT().Text();
}

// A fault of every kind at every frame of a programming: the program reports
// success only when the radio holds every block that was sent, and a radio
// that a failed programming changed is always announced as partly written.
TEST_F(ProgramFailures, NoFaultAtAnyFrameEndsInAFalseSuccess) {
  Read_And_Edit();
  const std::vector<UINT8> factory = Radio_Codeplug(2688);
  int frames = 0;
  Program("F2");
  Count_Frames(nullptr, nullptr, &frames);
  // The writes and the reset, then the read back: test mode, the blocks, the reset.
  ASSERT_EQ(frames, FRAMES_BEFORE_WRITES + BLOCKS + 1 + 1 + BLOCKS + 1);
  const char *const kinds[] = {"no-echo", "bad-echo", "no-ack", "nak",  "no-reply",
                               "bad-crc", "refuse-write", "dead", "bad-write", "lost-ack"};
  for (const char *kind : kinds) {
    for (int frame = 1; frame <= frames; ++frame) {
      TEST_CONSOLE_OPEN();
      Restart_Radio(SERIAL_A);
      RDB_STATUS = RDB_changed;
      Fault_In(kind, frame);
      Watch_For({"Error Number", "The Radio Was Not Programmed.", "VERIFY FAILED", PARTLY_WRITTEN});
      Program("F2 F10 F2");  // what a failure may ask; a success leaves two
      const std::string what = std::string(kind) + " at frame " + std::to_string(frame);
      const bool failed =
          Was_Seen("Error Number") || Was_Seen("The Radio Was Not Programmed.") || Was_Seen("VERIFY FAILED");
      const std::vector<UINT8> radio = Radio_Codeplug(2688);
      if (!failed) {
        EXPECT_EQ(radio, Image(2688)) << what << ": success reported for a radio that does not hold the codeplug";
        EXPECT_EQ(RDB_STATUS, RDB_loaded) << what;
      } else {
        EXPECT_EQ(RDB_STATUS, RDB_changed) << what << ": the edits are kept";
        if (radio != factory) {
          EXPECT_TRUE(Was_Seen(PARTLY_WRITTEN)) << what << ": the radio was changed unannounced";
        }
      }
      ASSERT_FALSE(HasFailure()) << what;
    }
  }
}

}  // namespace

namespace {

// The program asked to end (a closed terminal) at a block of a programming.
int Raise_At = 0;
void Block_Then_Ask_To_End(int block, int total, int kind) {
  SCREEN_TRANSFER_PROGRESS.block(block, total, kind);
  if (block == Raise_At && kind == TRANSFER_PROGRAM) raise(SIGHUP);  // once, while it writes
}

// Asked to end in the middle, the programming writes every block and resets
// the radio; one that cannot be finished still resets it and says on
// standard error that the radio is partly written.
TEST_F(ProgramFailures, AskedToEndMidwayTheProgrammingStillFinishes) {
  const struct {
    int fault_block;  // 0: none
    bool finished;
  } cases[] = {{0, true}, {60, false}};
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    Read_And_Edit();
    CONSOLE_CATCH_TERMINATION();
    Raise_At = 40;
    TRANSFER_PROGRESS.block = Block_Then_Ask_To_End;
    if (c.fault_block != 0) Fault_In("no-reply", FRAMES_BEFORE_WRITES + c.fault_block);
    testing::internal::CaptureStderr();
    Program("F2");  // the pop-ups after it are answered by the request to end
    const std::string said = testing::internal::GetCapturedStderr();
    TRANSFER_PROGRESS = SCREEN_TRANSFER_PROGRESS;
    SIGNALS_REMOVE();
    CONSOLE_RESET_TERMINATION();
    int writes = -1;
    Count_Frames(nullptr, &writes);
    const std::string what = "fault at block " + std::to_string(c.fault_block);
    EXPECT_EQ(writes, c.finished ? BLOCKS : c.fault_block) << what;
    EXPECT_FALSE(SIM.in_test_mode) << what << ": the radio was not reset";
    EXPECT_EQ(RDB_STATUS, c.finished ? RDB_loaded : RDB_changed) << what;
    if (c.finished) {
      EXPECT_EQ(Radio_Codeplug(2688), Image(2688)) << what;
      EXPECT_EQ(said, "zpk415: radio 415A000001 was programmed; it was not read back, as the program was ended\n")
          << what;
    } else {
      EXPECT_NE(said.find("did not finish"), std::string::npos) << said;
      EXPECT_NE(said.find("partly written"), std::string::npos) << said;
    }
    SIM.fault_count = 0;
  }
}

}  // namespace
