// Reading and programming a simulated radio in process, over the virtual
// wire, and the archive cycle with the real codec.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "radio/commands.h"
#include "radio_fixture.h"
#include "radio/timing.h"
#include "sim/sim_core.h"
#include "transfer/archive.h"
#include "transfer/dirlist.h"
#include "transfer/menus.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "support/console.h"
#include "support/files.h"

namespace {

// The serials also fix the archive names the tests expect: eight characters, a dot, then the last
// two, so "415A000001" proposes "415A0000.01".
constexpr const char *SERIAL_A = "415A000001";
constexpr const char *SERIAL_B = "415B000002";

// The arguments are row, column and length; the text compared is 22 characters long, so the length
// has to change with it.
bool Reading_Line_Shown() { return SCREEN_AT(14, 24, 22) == "Reading Codeplug Block"; }
// One key still queued means that the box is up and its closing F10 has not been taken yet. A test
// using this must therefore make that F10 the last key it queues.
bool Error_Box_Shown() { return HEADLESS_PENDING() == 1 && SCREEN_AT(13, 21, 40).find("Error Number") != std::string::npos; }

class Transfer : public TransferRadioFixture {
 protected:
  // Archive names in these tests carry no directory. Pointing DATADISK at the scratch directory is
  // what makes them land there, where File_Exists looks for them.
  void SetUp() override {
    TransferRadioFixture::SetUp();
    std::snprintf(DATADISK, sizeof DATADISK, "%s", Dir().c_str());
  }
};

// 2688 bytes in blocks of 16 make 168 requests, and the read writes nothing to the radio. The
// progress bar runs from column 10 to column 70, 61 cells, which the checks split into 60 cells,
// the last one, and the blank after it.
TEST_F(Transfer, ReadingTwoThousandSixHundredEightyEightBytes) {
  Load_Radio(SERIAL_A);
  WATCH_WHEN(Reading_Line_Shown);
  Read();
  int reads = 0, writes = 0;
  // Count_Frames fills in the counts whose pointers are given. Frames already counted are not
  // counted again, so a call with nothing but nullptr drops the traffic so far.
  Count_Frames(&reads, &writes);
  EXPECT_EQ(reads, 168);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(LAST_WAIT().At(14, 24, 34), "Reading Codeplug Block 168  of 168") << LAST_WAIT().Text();
  EXPECT_EQ(LAST_WAIT().At(20, 10, 60), std::string(60, '\xB1'));
  EXPECT_EQ(LAST_WAIT().At(20, 70, 1), "\xB1");  // the last cell, and not beyond
  EXPECT_EQ(LAST_WAIT().At(20, 71, 1), " ");
  EXPECT_EQ(Image(2688), Radio_Codeplug(2688));
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  EXPECT_STREQ(SERIAL_NO, SERIAL_A);
  EXPECT_STREQ(ARCHIVE_FILENAME, "415A0000.01");
  EXPECT_FALSE(SIM.in_test_mode);  // released by the reset
}

// The total on the screen is rounded down, 40 / 16 = 2, but bytes 32 to 39 still need a request of
// their own, so the counter ends at 3 of 2. The bar must stop at its 61 cells even though the
// count has passed the total.
TEST_F(Transfer, FortyBytesTakeThreeRequestsAgainstATotalOfTwo) {
  Load_Radio(SERIAL_A);
  Set_Radio_Size(0, 40);
  int status = -1;
  EXPECT_EQ(UPLOAD(image_, &status), 0);
  int reads = 0;
  Count_Frames(&reads, nullptr);
  EXPECT_EQ(reads, 3);
  EXPECT_EQ(SCREEN_AT(14, 24, 34), "Reading Codeplug Block   3  of   2") << HEADLESS_DUMP();
  EXPECT_EQ(SCREEN_AT(20, 10, 61), std::string(61, '\xB1'));  // filled, yet kept within the scale
  EXPECT_EQ(SCREEN_AT(20, 71, 1), " ");
}

TEST_F(Transfer, ReportedSizesThatCannotBeReadAreRefused) {
  // The two parts are added. The cases give 0, then PROM_SIZE + 1, one byte more than the image
  // holds, then 0x10000, which is 0 again in 16 bits. A check made on the wrapped sum alone must
  // still catch the last one.
  const struct { int ext, in; } cases[] = {{0, 0}, {0x0100, PROM_SIZE - 0x0100 + 1}, {0xFFFF, 0x0001}};
  for (const auto &c : cases) {
    Load_Radio(SERIAL_A);
    Set_Radio_Size(c.ext, c.in);
    int status = -1;
    EXPECT_EQ(UPLOAD(image_, &status), CP_SIZE_INVALID) << c.ext << "+" << c.in;
    int reads = 0;
    Count_Frames(&reads, nullptr);
    EXPECT_EQ(reads, 0) << c.ext << "+" << c.in;
  }
}

TEST_F(Transfer, UnsavedChangesWarningCanStopTheRead) {
  Load_Radio(SERIAL_A);
  // Setting the status is enough to bring up the warning; no codeplug has to be read first. F10
  // then declines it, and the read must end before the first frame is sent.
  RDB_STATUS = RDB_changed;
  Read("F10");
  // Starting from -1 lets the comparison with 0 fail if the count is never filled in.
  int all = -1;
  Count_Frames(nullptr, nullptr, &all);
  EXPECT_EQ(all, 0);
  EXPECT_EQ(RDB_STATUS, RDB_changed);
}

TEST_F(Transfer, MissingModelFileMeansNoBusTraffic) {
  Load_Radio(SERIAL_A);
  // Nothing creates NONE.MDF in the scratch directory, so opening the model file fails. That has
  // to happen before the radio is addressed, hence the expected count of no frames at all.
  MDF_SET_PATH((Dir() + "/NONE.MDF").c_str());
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  Read("F2");
  int all = -1;
  Count_Frames(nullptr, nullptr, &all);
  EXPECT_EQ(all, 0);
  EXPECT_EQ(RDB_STATUS, RDB_empty);
  EXPECT_TRUE(LAST_WAIT().Shows("Model Definition File")) << LAST_WAIT().Text();
}

// GET checks the model file before it loads an archive, as READ does.
TEST_F(Transfer, GetWithoutTheModelFileShowsItsPopUp) {
  Load_Radio(SERIAL_A);
  Read();
  ASSERT_EQ(SAVE_ARCHIVE(image_, "A.ARC", BAR_LOAD_SAVE), 0);
  // With the status empty, a load that went ahead in spite of the missing model file would show up
  // as RDB_loaded.
  RDB_STATUS = RDB_empty;
  MDF_SET_PATH((Dir() + "/NONE.MDF").c_str());
  TEST_CONSOLE_OPEN();
  // F8 starts the load, the first F10 closes the pop-up and the second leaves the screen.
  // KEY_WAIT(1) is the wait that follows F8, when the pop-up is showing.
  HEADLESS_KEYS("F8 F10 F10");
  Load_EEPROM_Disk(BAR_LOAD_SAVE, image_);
  EXPECT_TRUE(KEY_WAIT(1).Shows("Model Definition File")) << KEY_WAIT(1).Text();
  EXPECT_FALSE(KEY_WAIT(1).Shows("Operation Was Aborted"));
  EXPECT_EQ(RDB_STATUS, RDB_empty);
}

TEST_F(Transfer, BusErrorMidReadKeepsTheDatabaseAndReportsTheBlock) {
  Load_Radio(SERIAL_B);
  Read();  // a codeplug in memory that the failed read must leave alone
  ASSERT_EQ(RDB_STATUS, RDB_loaded);
  // The second radio has another serial on purpose: if the failed read had replaced any identity
  // data, SERIAL_NO or ARCHIVE_FILENAME would now show radio A.
  Load_Radio(SERIAL_A);
  // Sets the status here so that the check after the read does not depend on what Load_Radio
  // leaves in it.
  RDB_STATUS = RDB_loaded;
  Fault_In("no-reply", 50);
  WATCH_WHEN(Error_Box_Shown);
  Read("F10");
  EXPECT_TRUE(LAST_WAIT().Shows("Serial Bus Error")) << LAST_WAIT().Text();
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  EXPECT_STREQ(SERIAL_NO, SERIAL_B);
  EXPECT_STREQ(ARCHIVE_FILENAME, "415B0000.02");
  EXPECT_FALSE(SIM.in_test_mode);  // released all the same
}

TEST_F(Transfer, FailedBlockIsTheOutcomeEvenWhenTheResetSucceeds) {
  Load_Radio(SERIAL_A);
  Fault_In("bad-crc", 54);
  // Begins at 0, the value for success, so the range check below fails both when the error is
  // never stored and when the later reset overwrites it with its own good result.
  int status = 0;
  UPLOAD(image_, &status);
  EXPECT_GE(status, 1);
  EXPECT_LE(status, 12);
  int reads = 0;
  Count_Frames(&reads, nullptr);
  EXPECT_LT(reads, 168);
}

// A block whose reply was lost three times is tried again after a pause
// that grows each time (on the virtual clock), and the fourth try reads it.
std::vector<UINT32> Retried_At;
void Note_Retry(int, int, int) { Retried_At.push_back(CLOCK_MS()); }

TEST_F(Transfer, RetriesOfALostReplyWaitLongerEachTime) {
  Load_Radio(SERIAL_A);
  const transfer_progress_record kept = TRANSFER_PROGRESS;
  TRANSFER_PROGRESS = transfer_progress_record{nullptr, nullptr, Note_Retry};
  TRANSFER_RETRIES = 3;
  Retried_At.clear();
  for (int frame : {54, 55, 56}) Fault_In("no-reply", frame);
  int status = -1;
  UPLOAD(image_, &status);
  TRANSFER_RETRIES = 0;
  TRANSFER_PROGRESS = kept;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Image(2688), Radio_Codeplug(2688));
  ASSERT_EQ(Retried_At.size(), 3u);
  const UINT32 first = Retried_At[1] - Retried_At[0], second = Retried_At[2] - Retried_At[1];
  EXPECT_GE(first, 100u);  // the first pause, and the lost reply's wait
  EXPECT_GE(second, first + 90);  // a pause twice as long
}

// The name from the first read is still in ARCHIVE_FILENAME when the second one starts. A read
// must replace it, or radio B would be saved over the archive of radio A.
TEST_F(Transfer, ReadingAnotherRadioProposesItsOwnArchiveName) {
  Load_Radio(SERIAL_A);
  Read();
  EXPECT_STREQ(ARCHIVE_FILENAME, "415A0000.01");
  Load_Radio(SERIAL_B);
  Read();
  EXPECT_STREQ(ARCHIVE_FILENAME, "415B0000.02");
}

TEST_F(Transfer, ProgrammingStampsWritesAndReloads) {
  // The clock has to be fixed before Program takes the time. The fields 2001, 2, 1, 9, 5 become
  // the bytes 01 02 01 09 05, with the century dropped and the seconds left out.
  CLOCK_USE_VIRTUAL({2001, 2, 1, 9, 5, 0, 0});
  Load_Radio(SERIAL_A);
  Read();
  Program("F2");
  int reads = 0, writes = 0;
  Count_Frames(&reads, &writes);
  EXPECT_EQ(writes, 168);
  // Both sides must carry the new stamp: the image is compared with what the radio holds after
  // programming, not with what was read at the start.
  EXPECT_EQ(Radio_Codeplug(2688), Image(2688));
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  const UINT8 stamp[5] = {0x01, 0x02, 0x01, 0x09, 0x05};
  EXPECT_EQ(std::memcmp(PROG_DATE, stamp, 5), 0);
  EXPECT_EQ(PROG_SRC, 2);
  EXPECT_EQ(std::memcmp(Radio_Codeplug(2688).data() + AT_RADIO_OPT, Image(2688).data() + AT_RADIO_OPT, 40), 0);
  EXPECT_STREQ(PROG_SRC_TEXT(), "CVN");
}

TEST_F(Transfer, AnotherRadiosCodeplugIsNotWritten) {
  Load_Radio(SERIAL_B);
  Read();
  Load_Radio(SERIAL_A);
  // A copy of the radio's memory taken before the attempt; comparing it afterwards shows that the
  // refusal left every byte alone, which a count of write frames would not prove by itself.
  const std::vector<UINT8> before = Radio_Codeplug(2688);
  RDB_STATUS = RDB_changed;
  WATCH_WHEN(Error_Box_Shown);
  // F2 accepts the programming warning, and F10 closes the error box that the serial mismatch
  // brings up.
  Program("F2 F10");
  int writes = -1;
  Count_Frames(nullptr, &writes);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(Radio_Codeplug(2688), before);
  EXPECT_TRUE(LAST_WAIT().Shows("Serial Number Does Not Match Radio")) << LAST_WAIT().Text();
  EXPECT_EQ(RDB_STATUS, RDB_changed);  // the edits are still there to save or retry
  EXPECT_STREQ(SERIAL_NO, SERIAL_B);
}

TEST_F(Transfer, BlankBoardIsProgrammedWhateverTheSerial) {
  Load_Radio(SERIAL_B);
  Read();
  Load_Radio(SERIAL_A);
  // Blanks the ten serial characters, which start 6 bytes into the codeplug. This must follow
  // Load_Radio, which puts radio A's serial there. With blanks in place the mismatch that stops
  // the test above does not apply, and radio B's serial is written.
  std::memset(SIM.memory + SIM_CODEPLUG_BASE + 6, ' ', 10);
  Program("F2");
  int writes = 0;
  Count_Frames(nullptr, &writes);
  EXPECT_EQ(writes, 168);
  EXPECT_EQ(Radio_Codeplug(2688), Image(2688));
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(SIM.memory + SIM_CODEPLUG_BASE + 6), 10), SERIAL_B);
}

TEST_F(Transfer, BusErrorMidProgramKeepsTheEdits) {
  Load_Radio(SERIAL_A);
  Read();
  RDB_STATUS = RDB_changed;
  Fault_In("no-reply", 60);
  // The error box, then the partly-written warning.
  WATCH_WHEN([] { return HEADLESS_PENDING() == 2 && SCREEN_AT(13, 21, 40).find("Error Number") != std::string::npos; });
  // F2 starts programming, F10 closes the error box and the last F2 answers the warning. The watch
  // looks for two keys pending because the box is up once the first F2 has been taken.
  Program("F2 F10 F2");
  EXPECT_TRUE(LAST_WAIT().Shows("Serial Bus Error")) << LAST_WAIT().Text();
  EXPECT_EQ(RDB_STATUS, RDB_changed);
  EXPECT_STREQ(SERIAL_NO, SERIAL_A);
  EXPECT_TRUE(SIM.in_test_mode);  // not restarted: it holds a partial codeplug
  // The database packs to the same codeplug again, so F8 can be retried.
  SIM.faults[0] = {};
  // Both the fault entry and the count are cleared; otherwise the retry could run into the same
  // fault and never reach RDB_loaded.
  SIM.fault_count = 0;
  Program("F2");
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  EXPECT_EQ(Radio_Codeplug(2688), Image(2688));
}

TEST_F(Transfer, CodeplugLargerThanTheRadioIsRefusedBeforeWriting) {
  Load_Radio(SERIAL_A);
  Read();
  // 640 is a size that could be read or written, unlike those refused as invalid, but it is
  // smaller than the 2688-byte codeplug in memory. The refusal therefore comes from comparing the
  // two, and has to come before the first block goes out.
  Set_Radio_Size(0, 640);
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  Program("F2 F10");
  int writes = -1;
  Count_Frames(nullptr, &writes);
  EXPECT_EQ(writes, 0);
  EXPECT_TRUE(LAST_WAIT().Shows("The Radio Was Not Programmed.")) << LAST_WAIT().Text();
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

// The last block of a codeplug can end in 0xFF (its checksum here), which
// is also what the erased image holds past it: the radio must still have
// room for that byte.
TEST_F(Transfer, CodeplugEndingInAnFFByteMustFitWhole) {
  Load_Radio(SERIAL_A);
  Read();
  prom_array_type packed;
  std::memset(packed, 0xFF, CODEPLUG_END);
  int status = -1;
  PACK(packed, &status);
  ASSERT_EQ(status, 0);
  // Kept in a local because the next PACK sets PACKED_SIZE again, and the two are compared to show
  // that the edit did not change the length.
  const int end = PACKED_SIZE;
  // Raise the last data byte so that the checksum after it comes out 0xFF.
  packed[end - 2] = static_cast<UINT8>(packed[end - 2] + 0xFF - packed[end - 1]);
  // Raising a data byte raises the sum by the same amount: a checksum of 0x3C means adding 0xC3 to
  // the byte before it, and 0x3C + 0xC3 = 0xFF. UNPACK then has to accept the altered block.
  packed[end - 1] = 0xFF;
  UNPACK(packed, &status);
  ASSERT_EQ(status, 0);
  // The edited database packs to that codeplug (and packing consumes it).
  std::memset(packed, 0xFF, CODEPLUG_END);
  PACK(packed, &status);
  ASSERT_EQ(PACKED_SIZE, end);
  ASSERT_EQ(packed[end - 1], 0xFF);
  // Puts the database back after the PACK above consumed it; without this, Program would have no
  // valid codeplug to pack.
  UNPACK(packed, &status);
  ASSERT_EQ(status, 0);
  RDB_STATUS = RDB_changed;

  // One byte too small is refused, an exact fit is written. The block count rounds up, so an end
  // of 40 would give (40 + 15) / 16 = 3. The refused case must run first, since it expects
  // RDB_changed, and a successful programming turns the status into RDB_loaded.
  const struct { int size, writes; bool programmed; } cases[] = {
      {end - 1, 0, false},
      {end, (end + WRITE_BLOCK_SIZE - 1) / WRITE_BLOCK_SIZE, true},
  };
  for (const auto &c : cases) {
    Set_Radio_Size(0, c.size);
    // Drops the frames of the read or of the case before, so that the count below belongs to this
    // Program alone.
    Count_Frames(nullptr, nullptr);
    WATCH_WHEN(WAITING_FOR_LAST_KEY);
    // A refusal shows a message that needs its own F10; the successful case has no further
    // question to answer.
    Program(c.programmed ? "F2" : "F2 F10");
    int writes = -1;
    Count_Frames(nullptr, &writes);
    EXPECT_EQ(writes, c.writes) << c.size;
    EXPECT_EQ(LAST_WAIT().Shows("The Radio Was Not Programmed."), !c.programmed) << c.size << "\n" << LAST_WAIT().Text();
    EXPECT_EQ(RDB_STATUS, c.programmed ? RDB_loaded : RDB_changed) << c.size;
  }
  EXPECT_EQ(Radio_Codeplug(end), Image(end));
}

// A size of 0, or one the image cannot hold (the last one wraps to 0), is
// refused before test mode and before any write; the edits stay, so each
// case programs the same database again.
TEST_F(Transfer, ProgrammingRefusesSizesThatCannotBeWritten) {
  Load_Radio(SERIAL_A);
  Read();
  RDB_STATUS = RDB_changed;
  // The same sums as in the read test: 0, PROM_SIZE + 1, and 0x10000, which wraps to 0.
  const struct { int ext, in; } cases[] = {{0, 0}, {0x0100, PROM_SIZE - 0x0100 + 1}, {0xFFFF, 0x0001}};
  for (const auto &c : cases) {
    Set_Radio_Size(c.ext, c.in);
    Count_Frames(nullptr, nullptr);
    WATCH_WHEN(Error_Box_Shown);
    Program("F2 F10");
    int writes = -1;
    Count_Frames(nullptr, &writes);
    EXPECT_EQ(writes, 0) << c.ext << "+" << c.in;
    // Refusing after the radio had entered test mode would leave it there with nothing written, so
    // the size has to be judged earlier.
    EXPECT_FALSE(SIM.in_test_mode) << c.ext << "+" << c.in;
    EXPECT_TRUE(LAST_WAIT().Shows("Invalid EEPROM Size Code")) << c.ext << "+" << c.in << "\n" << LAST_WAIT().Text();
    EXPECT_EQ(RDB_STATUS, RDB_changed) << c.ext << "+" << c.in;
  }
}

TEST_F(Transfer, NothingToProgramAndTheUserSaysNo) {
  Load_Radio(SERIAL_A);
  // With an empty database the F10 closes a message; after the read below, the same key declines a
  // warning instead. Neither path may reach the radio.
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  Program("F10");
  EXPECT_TRUE(LAST_WAIT().Shows("No Codeplug Data To Program")) << LAST_WAIT().Text();
  Read();
  // The read has just produced traffic, which must be dropped before checking that the declined
  // Program sends nothing.
  Count_Frames(nullptr, nullptr);
  Program("F10");  // warning 14 answered with F10
  int all = -1;
  Count_Frames(nullptr, nullptr, &all);
  EXPECT_EQ(all, 0);
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

TEST_F(Transfer, SavedArchiveLoadsBackToTheSameCodeplug) {
  Load_Radio(SERIAL_A);
  Read();
  // Takes one byte more than the 2688 of the codeplug, so the comparison after loading also covers
  // the first byte past its end.
  const std::vector<UINT8> read = Image(2689);
  RDB_STATUS = RDB_changed;
  ASSERT_EQ(SAVE_ARCHIVE(image_, ARCHIVE_FILENAME, BAR_LOAD_SAVE), 0);
  EXPECT_STREQ(STATUSLINE[0], "Archive File Write Successfully");
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  ASSERT_TRUE(File_Exists(Dir() + "/415A0000.01"));

  // Clearing the image and the name makes sure that what is compared below came out of the archive
  // and was not simply left over in memory.
  std::memset(image_, 0, sizeof image_);
  ARCHIVE_FILENAME[0] = '\0';
  // The trailing blank is intended: the file is still found, and ARCHIVE_FILENAME ends up without
  // it.
  ASSERT_EQ(LOAD_ARCHIVE(image_, "415A0000.01 ", BAR_LOAD_SAVE), 0);
  EXPECT_STREQ(STATUSLINE[0], "Archive File Read Successfully.");
  EXPECT_STREQ(ARCHIVE_FILENAME, "415A0000.01");
  EXPECT_EQ(Image(2689), read);
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  EXPECT_STREQ(RADIO_SW_VER, "");
}

TEST_F(Transfer, FailedSaveLeavesTheDatabaseAsItWas) {
  Load_Radio(SERIAL_A);
  Read();
  RDB_STATUS = RDB_changed;
  // Makes one write fail with EIO. The save must then return 1, keep RDB_changed so the edits
  // still count as unsaved, and leave no file under the requested name.
  FILE_INJECT_FAILURE(FILE_OP_WRITE, EIO, 1);
  EXPECT_EQ(SAVE_ARCHIVE(image_, "A", BAR_LOAD_SAVE), 1);
  // Switches the injection off again, so that it cannot fail file operations outside this save.
  FILE_INJECT_FAILURE(FILE_OP_ANY, 0, 0);
  EXPECT_EQ(RDB_STATUS, RDB_changed);
  EXPECT_STREQ(STATUSLINE[0], "ERROR: Cannot Write to File. ");
  EXPECT_STREQ(SERIAL_NO, SERIAL_A);  // and still usable
  EXPECT_FALSE(File_Exists(Dir() + "/A"));
}

TEST_F(Transfer, ProgrammingAfterLoadingAnotherRadiosArchiveFails) {
  Load_Radio(SERIAL_B);
  Read();
  ASSERT_EQ(SAVE_ARCHIVE(image_, "B.ARC", BAR_LOAD_SAVE), 0);
  Load_Radio(SERIAL_A);
  // The mismatch arrives by way of a file here: the database now belongs to radio B while radio A
  // is connected, and the serial check has to hold for loaded codeplugs as well as for those read.
  ASSERT_EQ(LOAD_ARCHIVE(image_, "B.ARC", BAR_LOAD_SAVE), 0);
  Program("F2 F10");
  int writes = -1;
  Count_Frames(nullptr, &writes);
  EXPECT_EQ(writes, 0);
}

TEST_F(Transfer, SaveScreenTakesTheEditedNameAndGetScreenLoadsIt) {
  Load_Radio(SERIAL_A);
  Read();
  // Typed over the proposal "415A0000.01", the rest deleted.
  HEADLESS_KEYS("\"Shop-7\" Del Del Del Del Del F8 F10");
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  // Six typed characters replace the first six of the eleven in the proposal, and five Del keys
  // remove the remaining "00.01". F8 then saves and F10 leaves the screen.
  SAVE_EEPROM_DISK(BAR_LOAD_SAVE, image_);
  EXPECT_TRUE(LAST_WAIT().Shows("Archive File Write Successfully")) << LAST_WAIT().Text();
  EXPECT_STREQ(ARCHIVE_FILENAME, "Shop-7");
  EXPECT_TRUE(File_Exists(Dir() + "/Shop-7"));

  TEST_CONSOLE_OPEN();
  ARCHIVE_FILENAME[0] = '\0';
  std::memset(image_, 0, sizeof image_);
  // F8 comes without any cursor movement, since "Shop-7" is the one archive saved in this
  // directory.
  HEADLESS_KEYS("F8 F10");
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  Load_EEPROM_Disk(BAR_LOAD_SAVE, image_);
  EXPECT_TRUE(LAST_WAIT().Shows("Archive File Read Successfully.")) << LAST_WAIT().Text();
  EXPECT_STREQ(ARCHIVE_FILENAME, "Shop-7");
  EXPECT_EQ(Image(2688), Radio_Codeplug(2688));
}

// A codeplug shorter than the image, read or loaded right after a good one,
// fails its unpack instead of being completed from the good one's blocks.
TEST_F(Transfer, ShortCodeplugAfterAGoodOneIsRefused) {
  for (bool from_archive : {true, false}) {
    const char *what = from_archive ? "archive of 47 bytes" : "radio reporting 47 bytes";
    TEST_CONSOLE_OPEN();
    // Both passes start from radio A read in full, so its blocks are in the image when the short
    // codeplug of radio B arrives.
    Restart_Radio(SERIAL_A);
    RDB_STATUS = RDB_empty;
    Read();
    ASSERT_EQ(RDB_STATUS, RDB_loaded) << what;
    Load_Radio(SERIAL_B);
    WATCH_WHEN(Error_Box_Shown);
    int kept = 0;  // bytes of radio B's codeplug in the image
    if (from_archive) {
      // The older plain form: header, then the bytes themselves.
      std::vector<UINT8> file = {0x10, 0x20, 0x30, 0x40, 0, 0, 0, 0, 47};
      // Byte 4 of the header holds the checksum of the four bytes before it, and the last header
      // byte gives the 47 bytes that follow. With a valid header, the failure has to come from the
      // short contents.
      file[4] = computeOneByteChecksum(file.data(), 4);
      const std::vector<UINT8> radio = Radio_Codeplug(47);
      file.insert(file.end(), radio.begin(), radio.end());
      WRITE_FILE(Dir() + "/SHORT.ARC", file);
      HEADLESS_KEYS("F10");
      EXPECT_EQ(LOAD_ARCHIVE(image_, "SHORT.ARC", BAR_LOAD_SAVE), 1) << what;
      kept = 47;
    } else {
      Set_Radio_Size(0, 47);
      Read("F10");
      // Whole blocks are requested, so 47 bytes arrive as 3 * 16 = 48, one byte more than the
      // archive supplies.
      kept = 48;  // three blocks of 16
    }
    // The F10 was taken and no further key was asked for, so exactly one box appeared.
    EXPECT_EQ(HEADLESS_PENDING(), 0) << what;
    EXPECT_FALSE(HEADLESS_EXHAUSTED()) << what;
    EXPECT_TRUE(LAST_WAIT().Shows("Error Number")) << what << "\n" << LAST_WAIT().Text();
    EXPECT_STRNE(STATUSLINE[0], "Archive File Read Successfully.") << what;
    EXPECT_NE(RDB_STATUS, RDB_loaded) << what;
    EXPECT_EQ(Image(kept), Radio_Codeplug(kept)) << what;
    // Past the bytes received the image must be 0xFF throughout. Any other value there would be a
    // remainder of radio A's codeplug.
    EXPECT_EQ(std::vector<UINT8>(image_ + kept, image_ + PROM_SIZE), std::vector<UINT8>(PROM_SIZE - kept, 0xFF))
        << what << ": completed from the codeplug before";
  }
}

// An archive listed on the GET screen that is gone, or may not be read, when
// F8 loads it: the status line says so, and the codeplug in memory stays.
TEST_F(Transfer, GetScreenReportsAnArchiveItCannotOpen) {
  Load_Radio(SERIAL_A);
  Read();
  ASSERT_EQ(SAVE_ARCHIVE(image_, "A.ARC", BAR_LOAD_SAVE), 0);
  const struct { int err; const char *status; } cases[] = {
      {ENOENT, "Archive File Not Found."},
      {EACCES, "ERROR: Cannot Read File. "},
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    HEADLESS_KEYS("F8 F10");
    WATCH_WHEN(WAITING_FOR_LAST_KEY);
    // The listing does not open files; the model file is opened first.
    FILE_INJECT_FAILURE_AFTER(FILE_OP_OPEN, 1, c.err, 1);
    Load_EEPROM_Disk(BAR_LOAD_SAVE, image_);
    // Turned off inside the loop, because the next case opens the console and sets up its own
    // failure.
    FILE_INJECT_FAILURE(FILE_OP_ANY, 0, 0);
    EXPECT_TRUE(LAST_WAIT().Shows(c.status)) << c.status << "\n" << LAST_WAIT().Text();
    EXPECT_FALSE(LAST_WAIT().Shows("Reading Codeplug From Archive Disk.")) << c.status;
    EXPECT_EQ(RDB_STATUS, RDB_loaded) << c.status;
    EXPECT_STREQ(SERIAL_NO, SERIAL_A) << c.status;
  }
}

// The SAVE screen over an archive the user marked read-only, and through a
// symbolic link to an archive kept elsewhere.
TEST_F(Transfer, SaveScreenOverReadOnlyArchiveAndThroughALink) {
  Load_Radio(SERIAL_A);
  Read();
  const std::string name = Dir() + "/415A0000.01", real = Dir() + "/store/415A.ARC";
  std::filesystem::create_directory(Dir() + "/store");
  const struct { const char *what; bool read_only; bool link; const char *status; } cases[] = {
      {"read-only archive", true, false, "ERROR: Cannot Write to File. "},
      {"link to an archive", false, true, "Archive File Write Successfully"},
  };
  for (const auto &c : cases) {
    const std::string file = c.link ? real : name;  // the file the save is to replace
    // Removes the archive or link left under this name; for a link, the file it points to stays.
    std::filesystem::remove(name);
    ASSERT_EQ(WRITE_CODEPLUG(image_, file.c_str(), ARCHIVE_SAVE_LAST), 0) << c.what;
    // A relative target is resolved from the directory of the link itself, not from the working
    // directory, so this leads to `real`.
    if (c.link) std::filesystem::create_symlink("store/415A.ARC", name);
    if (c.read_only) chmod(file.c_str(), 0444);
    const std::vector<UINT8> before = READ_FILE(file);
    // Changes one option so that a successful save must differ from `before`. At 255 the cast
    // wraps to 0, which is still a different value.
    ADBARRAY.radio_opt.dtmf_hang = static_cast<UINT8>(ADBARRAY.radio_opt.dtmf_hang + 1);
    RDB_STATUS = RDB_changed;
    TEST_CONSOLE_OPEN();
    HEADLESS_KEYS("F8 F10");
    WATCH_WHEN(WAITING_FOR_LAST_KEY);
    SAVE_EEPROM_DISK(BAR_LOAD_SAVE, image_);
    EXPECT_TRUE(LAST_WAIT().Shows(c.status)) << c.what << "\n" << LAST_WAIT().Text();
    EXPECT_EQ(RDB_STATUS, c.read_only ? RDB_changed : RDB_loaded) << c.what;
    EXPECT_EQ(READ_FILE(file) == before, c.read_only) << c.what;
    // Saving through the link has to replace the file behind it. If the link itself were replaced
    // by a regular file, `real` would keep the old contents.
    EXPECT_EQ(std::filesystem::is_symlink(name), c.link) << c.what;
    std::vector<UINT8> back(PROM_SIZE, 0);
    ASSERT_EQ(READ_CODEPLUG(back.data(), file.c_str()), 0) << c.what;
    // dtmf_hang is byte 35 of the radio options. The new value is found in the file after a
    // successful save, and not after the refused one.
    EXPECT_EQ(back[AT_RADIO_OPT + 35] == ADBARRAY.radio_opt.dtmf_hang, !c.read_only) << c.what;
    // Temporary files have names beginning with a dot, so one left behind would be listed next to
    // the log.
    EXPECT_EQ(Hidden_Files(Dir()), std::vector<std::string>{".radio.log"}) << c.what << ": a temporary is left";
  }
}

TEST_F(Transfer, MenuReadsTheRadioAndShowsItsHistory) {
  Load_Radio(SERIAL_A);
  // F2 reads the radio, F9 opens the history, and the two F10 leave first that screen and then the
  // menu.
  HEADLESS_KEYS("F2 F9 F10 F10");
  WATCH_WHEN([] { return HEADLESS_PENDING() == 2; });  // waiting in the history screen
  LOAD_SAVE(BAR_MAIN);
  EXPECT_TRUE(LAST_WAIT().Shows("PROGRAMMING HISTORY")) << LAST_WAIT().Text();
  EXPECT_EQ(LAST_WAIT().At(13, 48, 10), SERIAL_A);
  EXPECT_EQ(LAST_WAIT().At(14, 48, 4), "0256");
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  EXPECT_EQ(TO_MAIN, 0);
}

}  // namespace
