// Archive files: the scrambler, the file header and what reading refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "transfer/archive.h"
#include "transfer_fixture.h"
#include "ui/messages.h"
#include "support/files.h"

namespace {

// Chooses data[pos] so that its scrambled value is 26 or 27 (escaped).
void Force_Escape(std::vector<UINT8> &data, int pos, UINT8 seed, bool want_esc) {
  // Tries the 256 values for data[pos], scrambling up to pos - 1 and then up to pos; the growth
  // between the two is what this byte took. Everything before pos must be final, as it is
  // scrambled along.
  std::vector<UINT8> out(SCRAMBLE_MAX(pos));
  for (int v = 0; v < 256; ++v) {
    data[pos] = static_cast<UINT8>(v);
    const int w0 = pos == 0 ? 0 : ENCRYPTARRAY_SEEDED(data.data(), pos - 1, out.data(), seed);
    const int w1 = ENCRYPTARRAY_SEEDED(data.data(), pos, out.data(), seed);
    // An escaped byte takes two bytes. At pos 0 nothing was scrambled before, so the 9-byte header
    // counts too and the growth is 11. The last byte written tells the kinds apart: 0xA5 for one,
    // something else when want_esc is set.
    if (w1 - w0 == (pos == 0 ? 11 : 2) && (out[w1 - 1] != 0xA5) == want_esc) return;
  }
  // FAIL returns without a value, so this helper has to stay void; the byte found goes back
  // through data.
  FAIL() << "no value escapes at " << pos;
}

// Escape bytes in scrambled output: a 27 after the header that is not itself
// the byte after an escape.
int Count_Escapes(const std::vector<UINT8> &out) {
  int escapes = 0;
  for (size_t i = SCRAMBLE_HEADER_SIZE; i < out.size(); ++i) {
    if (out[i] == 27) {
      ++escapes;
      // Steps over the partner byte: 27, 27, 5 after the header is one escape followed by a plain
      // 5, not two escapes.
      ++i;
    }
  }
  return escapes;
}

// decryptArray works in place and returns the plain length, so the argument is taken by value and
// cut to that length. Comparing the result with the original then checks the size as well as the
// bytes.
std::vector<UINT8> Descramble(std::vector<UINT8> scrambled) {
  const int n = decryptArray(scrambled.data(), static_cast<int>(scrambled.size()));
  scrambled.resize(static_cast<size_t>(n));
  return scrambled;
}

TEST(Scrambler, RoundTripsAndGrowsOnlyByHeaderAndEscapes) {
  // The seeds take in both ends of the byte range and 26 and 27, the two values that are escaped
  // in the output.
  for (int seed : {0, 1, 26, 27, 0x7F, 0xA5, 0xFF}) {
    std::vector<UINT8> data = Random_Bytes(ARCHIVE_SAVE_LAST + 1, static_cast<unsigned>(seed));
    std::vector<UINT8> out(SCRAMBLE_MAX(ARCHIVE_SAVE_LAST));
    const int w = ENCRYPTARRAY_SEEDED(data.data(), ARCHIVE_SAVE_LAST, out.data(), static_cast<UINT8>(seed));
    // Cut to what was written, so that neither the count nor the descrambling sees the unused end
    // of the buffer.
    out.resize(static_cast<size_t>(w));
    // ARCHIVE_SAVE_LAST is the index of the last byte, 2688, so there are 2689 data bytes; with
    // the 9-byte header that makes 2698, and each escape adds one more.
    EXPECT_EQ(w, 2698 + Count_Escapes(out)) << "seed " << seed;
    EXPECT_EQ(Descramble(out), data) << "seed " << seed;
  }
}

TEST(Scrambler, BytesThatBecomeSubOrEscTakeTwoBytes) {
  // Escapes on the first byte, in the middle and on the last byte, both kinds.
  const UINT8 seed = 0x3C;
  std::vector<UINT8> data = Random_Bytes(ARCHIVE_SAVE_LAST + 1, 99);
  const struct { int pos; bool esc; } cases[] = {{0, true}, {100, false}, {101, true}, {2000, false}, {2688, true}};
  // The positions ascend because each search scrambles the data from its start: a byte changed
  // later in front of a chosen one could spoil the choice.
  for (const auto &c : cases) Force_Escape(data, c.pos, seed, c.esc);
  std::vector<UINT8> out(SCRAMBLE_MAX(ARCHIVE_SAVE_LAST));
  const int w = ENCRYPTARRAY_SEEDED(data.data(), ARCHIVE_SAVE_LAST, out.data(), seed);
  out.resize(static_cast<size_t>(w));
  // Five escapes were forced, but the random bytes around them may produce more, hence a lower
  // limit here and the exact count in the length below.
  EXPECT_GE(Count_Escapes(out), 5);
  EXPECT_EQ(w, 2698 + Count_Escapes(out));
  EXPECT_EQ(Descramble(out), data);
}

TEST(Scrambler, AllBytesEscapedStillFitTheBound) {
  // The worst case: every byte escaped, 9 + 2 (n + 1) bytes.
  const UINT8 seed = 0x11;
  std::vector<UINT8> data(40, 0);
  // Both kinds of escape alternate over the 40 bytes, giving 9 + 2 * 40 = 89 bytes, which must
  // equal the bound exactly: a smaller SCRAMBLE_MAX would let the scrambler write past the buffer.
  for (int i = 0; i < 40; ++i) Force_Escape(data, i, seed, i % 2 == 0);
  std::vector<UINT8> out(SCRAMBLE_MAX(39));
  EXPECT_EQ(ENCRYPTARRAY_SEEDED(data.data(), 39, out.data(), seed), SCRAMBLE_MAX(39));
  EXPECT_EQ(Descramble(out), data);
}

TEST(ArchiveIntegers, BigEndianPackAndHeaderCheck) {
  UINT8 b[4];
  packInteger(b, 4, 0x01020A0BU);
  EXPECT_EQ(std::vector<UINT8>(b, b + 4), (std::vector<UINT8>{0x01, 0x02, 0x0A, 0x0B}));
  EXPECT_EQ(UNPACKINTEGER(b, 4), 0x01020A0BU);
  // A shorter length reads the leading bytes, so two bytes of 01 02 0A 0B give 0x0102.
  EXPECT_EQ(UNPACKINTEGER(b, 2), 0x0102U);
  const UINT8 zero[4] = {0, 0, 0, 0}, high[4] = {0xFF, 0xFF, 0x01, 0x00};
  EXPECT_EQ(computeOneByteChecksum(zero, 4), 0xAB);
  // The check is the byte sum plus 0xAB, kept to 8 bits: FF + FF + 01 + 00 + AB is 0x2AA, which
  // leaves 0xAA. Four zero bytes therefore check as 0xAB and not as 0.
  EXPECT_EQ(computeOneByteChecksum(high, 4), (0xFF + 0xFF + 0x01 + 0xAB) & 0xFF);
}

class ArchiveFile : public TransferDirFixture {};

TEST_F(ArchiveFile, WrittenFileHasTheHeaderAndLoadsBack) {
  // The clock is set so that the time written into the header is known in advance.
  CLOCK_USE_VIRTUAL({2001, 2, 1, 9, 5, 30, 0});
  const std::vector<UINT8> image = Sample_Image(7);
  const std::string path = Dir() + "/1234567890";
  ASSERT_EQ(WRITE_CODEPLUG(image.data(), path.c_str(), ARCHIVE_SAVE_LAST), 0);
  const std::vector<UINT8> file = READ_FILE(path);
  // 265 is the 9-byte header plus the 256-byte identification block; 2698 is the scrambled size
  // without escapes, which can only add to it.
  ASSERT_GE(file.size(), 265u + 2698u);
  const UINT32 expected_time = 981018330;  // 2001-02-01 09:05:30
  // The time is stored low byte first, unlike the length field below, which is high byte first.
  // The top byte is made unsigned before the shift so that it cannot run into the sign bit.
  EXPECT_EQ(file[0] | file[1] << 8 | file[2] << 16 | static_cast<UINT32>(file[3]) << 24, expected_time);
  EXPECT_EQ(file[4], computeOneByteChecksum(file.data(), 4));
  // The length counts what follows the header: 4 bytes of time, 1 of check and the 4 of the length
  // itself are left out.
  EXPECT_EQ(UNPACKINTEGER(&file[5], 4), file.size() - 9);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(&file[9]), 66), std::string(ARCHIVE_ID_TEXT));
  for (int i = 9 + 66; i < 265; ++i) ASSERT_EQ(file[i], 0) << "offset " << i;
  EXPECT_EQ(std::string(ARCHIVE_ID_TEXT).find("HALVOREN"), 0u);

  // 0xEE is neither the erased value 0xFF nor a cleared byte, so a part that reading leaves alone
  // shows up.
  std::vector<UINT8> back(PROM_SIZE, 0xEE);
  ASSERT_EQ(READ_CODEPLUG(back.data(), path.c_str()), 0);
  EXPECT_TRUE(std::equal(image.begin(), image.begin() + ARCHIVE_SAVE_LAST + 1, back.begin()));
  // Bytes beyond the saved part read as erased memory, not as what was there.
  EXPECT_EQ(std::vector<UINT8>(back.begin() + ARCHIVE_SAVE_LAST + 1, back.end()),
            std::vector<UINT8>(PROM_SIZE - ARCHIVE_SAVE_LAST - 1, 0xFF));
  EXPECT_TRUE(Hidden_Files(Dir()).empty());
}

TEST_F(ArchiveFile, TwoSavesASecondApartDifferInHeaderOnly) {
  const std::vector<UINT8> image = Sample_Image(3);
  const std::string a = Dir() + "/A", b = Dir() + "/B";
  ASSERT_EQ(WRITE_CODEPLUG(image.data(), a.c_str(), ARCHIVE_SAVE_LAST), 0);
  // A whole second, because the time in the header has no finer unit.
  CLOCK_ADVANCE_MS(1000);
  ASSERT_EQ(WRITE_CODEPLUG(image.data(), b.c_str(), ARCHIVE_SAVE_LAST), 0);
  const std::vector<UINT8> fa = READ_FILE(a), fb = READ_FILE(b);
  // The first five bytes are the time and its check. The rest is not compared as stored but as the
  // images it reads back to.
  EXPECT_NE(std::vector<UINT8>(fa.begin(), fa.begin() + 5), std::vector<UINT8>(fb.begin(), fb.begin() + 5));
  std::vector<UINT8> ia(PROM_SIZE, 0), ib(PROM_SIZE, 0);
  ASSERT_EQ(READ_CODEPLUG(ia.data(), a.c_str()), 0);
  ASSERT_EQ(READ_CODEPLUG(ib.data(), b.c_str()), 0);
  EXPECT_EQ(ia, ib);
}

// A file built from parts: header check, length field and trailing bytes can
// each be made wrong.
std::vector<UINT8> Archive_Bytes(const std::vector<UINT8> &data, bool scrambled, long length_delta, int trailing,
                                 bool bad_check = false) {
  std::vector<UINT8> body;
  if (scrambled) {
    // The scrambled form puts the identification block, text first and zeros after it, in front of
    // the data; the plain form has the data directly behind the header.
    body.assign(ARCHIVE_ID_SIZE, 0);
    std::memcpy(body.data(), ARCHIVE_ID_TEXT, ARCHIVE_ID_TEXT_SIZE);
    std::vector<UINT8> s(SCRAMBLE_MAX(static_cast<int>(data.size()) - 1));
    // The scrambler takes the index of the last byte, not a count, so empty data is passed as -1
    // and leaves a body with no codeplug bytes.
    s.resize(static_cast<size_t>(ENCRYPTARRAY_SEEDED(data.data(), static_cast<int>(data.size()) - 1, s.data(), 9)));
    body.insert(body.end(), s.begin(), s.end());
  } else {
    body = data;
  }
  std::vector<UINT8> file = {0x10, 0x20, 0x30, 0x40, 0, 0, 0, 0, 0};
  // The check of 10 20 30 40 is 0xA0 + 0xAB, cut to 0x4B. Adding 1 makes it wrong whatever the
  // sum, as the cast wraps round within a byte.
  file[4] = static_cast<UINT8>(computeOneByteChecksum(file.data(), 4) + (bad_check ? 1 : 0));
  // length_delta alters the field alone and the body keeps its size, so the header can promise
  // more than the file holds.
  packInteger(&file[5], 4, static_cast<UINT32>(static_cast<long>(body.size()) + length_delta));
  file.insert(file.end(), body.begin(), body.end());
  file.insert(file.end(), static_cast<size_t>(trailing), 0x1A);
  return file;
}

TEST_F(ArchiveFile, ReadingChecksHeaderLengthAndSize) {
  const std::vector<UINT8> data = Sample_Image(5);
  const std::vector<UINT8> saved(data.begin(), data.begin() + ARCHIVE_SAVE_LAST + 1);
  // One byte more than the image can take, which is the smallest size that has to be refused.
  const std::vector<UINT8> too_long(PROM_SIZE + 1, 0x42);
  // L is the length field, so a whole file has L + 9 bytes; one extra byte is accepted, two are
  // not, and neither is a file shorter than L says. In the case without a length the check 0xAB is
  // right for four zeros, so the missing bytes are what is refused. Files too short for a header
  // leave status 53, the other refusals 54.
  const struct {
    const char *what;
    std::vector<UINT8> file;
    int result;
    int status;  // status text left on the status line
  } cases[] = {
      {"scrambled, L + 9", Archive_Bytes(saved, true, 0, 0), 0, 25},
      {"scrambled, L + 10", Archive_Bytes(saved, true, 0, 1), 0, 25},
      {"scrambled, L + 11", Archive_Bytes(saved, true, 0, 2), 1, 54},
      {"length says one more than there is", Archive_Bytes(saved, true, 1, 0), 1, 54},
      {"plain older form, L + 9", Archive_Bytes(saved, false, 0, 0), 0, 25},
      {"plain older form, L + 10", Archive_Bytes(saved, false, 0, 1), 0, 25},
      {"wrong header check", Archive_Bytes(saved, true, 0, 0, true), 1, 54},
      {"plain data longer than the image", Archive_Bytes(too_long, false, 0, 0), 1, 54},
      {"scrambled data longer than the image", Archive_Bytes(too_long, true, 0, 0), 1, 54},
      {"only three bytes", {0x01, 0x02, 0x03}, 1, 53},
      {"header without length", {0, 0, 0, 0, 0xAB, 0, 0}, 1, 53},
      {"identification block and nothing else", Archive_Bytes({}, true, 0, 0), 1, 54},
      {"larger than any archive", Archive_Bytes(std::vector<UINT8>(ARCHIVE_MAX_FILE, 0), false, 0, 0), 1, 54},
  };
  for (const auto &c : cases) {
    const std::string path = Dir() + "/case";
    WRITE_FILE(path, c.file);
    // Filled with a marker so that a refused file can be shown to have changed no byte of the
    // image, even when the fault comes to light after the header.
    std::vector<UINT8> image(PROM_SIZE, 0xEE);
    EXPECT_EQ(READ_CODEPLUG(image.data(), path.c_str()), c.result) << c.what;
    char l1[40] = "", l2[40] = "";
    // The expected text is fetched by its number, so the cases do not depend on the wording; the
    // first of the two lines is compared.
    GET_STATUS(c.status, l1, l2);
    EXPECT_STREQ(STATUSLINE[0], l1) << c.what;
    if (c.result == 0) {
      EXPECT_TRUE(std::equal(saved.begin(), saved.end(), image.begin())) << c.what;
    } else {
      EXPECT_EQ(image, std::vector<UINT8>(PROM_SIZE, 0xEE)) << c.what << ": image touched";
    }
  }
}

// A file that cannot be opened says so, as a damaged one does; the status
// line must not stay at "Reading Codeplug From Archive Disk.".
TEST_F(ArchiveFile, ArchiveThatCannotBeOpenedIsReported) {
  const struct {
    const char *what;
    int open_errno;  // injected; 0 for the file system's own answer
    bool directory;  // a directory stands where the file was
    const char *status;
  } cases[] = {
      {"deleted since it was listed", 0, false, "Archive File Not Found."},
      {"no permission to read it", EACCES, false, "ERROR: Cannot Read File. "},
      {"a directory of that name", 0, true, "ERROR: Cannot Read File. "},
  };
  for (const auto &c : cases) {
    const std::string path = Dir() + "/GONE.ARC";
    // Clears what the case before left under this name: the second leaves a file where the third
    // needs a directory.
    std::filesystem::remove_all(path);
    // The archive itself is a good one, so the injected error is the one thing that can make the
    // read fail.
    if (c.open_errno != 0) WRITE_FILE(path, Archive_Bytes(Sample_Image(4), true, 0, 0));
    if (c.directory) std::filesystem::create_directory(path);
    std::vector<UINT8> image(PROM_SIZE, 0xEE);
    if (c.open_errno != 0) FILE_INJECT_FAILURE(FILE_OP_OPEN, c.open_errno, 1);
    EXPECT_EQ(READ_CODEPLUG(image.data(), path.c_str()), 1) << c.what;
    // Takes the injected failure away, so that none is left over for the next case.
    FILE_INJECT_FAILURE(FILE_OP_ANY, 0, 0);
    EXPECT_STREQ(STATUSLINE[0], c.status) << c.what;
    EXPECT_EQ(image, std::vector<UINT8>(PROM_SIZE, 0xEE)) << c.what << ": image touched";
  }
}

// The image holds the file's data and erased memory after it: a short
// codeplug must not be completed from the one read before.
TEST_F(ArchiveFile, ShortArchiveReadsAsErasedPastItsData) {
  const std::vector<UINT8> data = Sample_Image(11);
  // Both forms are tried, since the plain one and the scrambled one are read differently but must
  // fill the rest of the image alike.
  for (bool scrambled : {false, true}) {
    const std::string path = Dir() + "/SHORT";
    WRITE_FILE(path, Archive_Bytes(std::vector<UINT8>(data.begin(), data.begin() + 47), scrambled, 0, 0));
    // Starts from a different sample, not from 0xFF, or bytes left over from before could pass for
    // erased ones.
    std::vector<UINT8> image = Sample_Image(12);  // the codeplug before
    ASSERT_EQ(READ_CODEPLUG(image.data(), path.c_str()), 0) << scrambled;
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + 47, image.begin())) << scrambled;
    EXPECT_EQ(std::vector<UINT8>(image.begin() + 47, image.end()), std::vector<UINT8>(PROM_SIZE - 47, 0xFF))
        << scrambled;
  }
}

TEST_F(ArchiveFile, FailedSaveKeepsTheOldArchiveAndLeavesNoTemporary) {
  const std::vector<UINT8> old_image = Sample_Image(1), new_image = Sample_Image(2);
  const std::string path = Dir() + "/1234567890";
  ASSERT_EQ(WRITE_CODEPLUG(old_image.data(), path.c_str(), ARCHIVE_SAVE_LAST), 0);
  const std::vector<UINT8> before = READ_FILE(path);
  // The failures strike at the write, the sync and the rename. Up to the last of these the old
  // archive must still be whole under its name, so its bytes are compared after each one.
  const struct { file_op op; int err; } faults[] = {
      {FILE_OP_WRITE, ENOSPC}, {FILE_OP_WRITE, EIO}, {FILE_OP_SYNC, EIO}, {FILE_OP_RENAME, EACCES}};
  for (const auto &f : faults) {
    // The key is queued for every fault, though the notice need not come each time; the test does
    // not check whether it was used.
    HEADLESS_KEYS("F2");  // the disk-space notice, when it is shown
    FILE_INJECT_FAILURE(f.op, f.err, 1);
    EXPECT_EQ(WRITE_CODEPLUG(new_image.data(), path.c_str(), ARCHIVE_SAVE_LAST), 1) << f.op;
    FILE_INJECT_FAILURE(FILE_OP_ANY, 0, 0);
    EXPECT_EQ(READ_FILE(path), before) << f.op;
    EXPECT_TRUE(Hidden_Files(Dir()).empty()) << f.op;
  }
}

mode_t Mode_Of(const std::string &path) {
  struct stat st{};
  stat(path.c_str(), &st);
  // Drops the file type and keeps the permission bits with setuid, setgid and sticky, so the
  // result compares directly with a mode such as 0644.
  return st.st_mode & 07777;
}

// The user's own read-only mark is kept as it was: bytes, permissions and
// all, and no temporary is left behind.
TEST_F(ArchiveFile, SaveOverAReadOnlyArchiveIsRefused) {
  const std::string path = Dir() + "/KEPT.ARC";
  for (mode_t mode : {0444, 0400, 0440, 0000}) {
    // Makes the archive writable again for the save that follows; on the first pass there is no
    // file yet and the call has no effect.
    chmod(path.c_str(), 0644);
    ASSERT_EQ(WRITE_CODEPLUG(Sample_Image(1).data(), path.c_str(), ARCHIVE_SAVE_LAST), 0);
    const std::vector<UINT8> before = READ_FILE(path);
    chmod(path.c_str(), mode);
    EXPECT_EQ(WRITE_CODEPLUG(Sample_Image(2).data(), path.c_str(), ARCHIVE_SAVE_LAST), 1) << std::oct << mode;
    // Expected whoever runs the test: the superuser could write such a file as far as the system
    // is concerned, so the refusal has to come from the mode.
    EXPECT_EQ(FILE_LAST_ERRNO(), EACCES) << std::oct << mode;
    EXPECT_EQ(Mode_Of(path), mode);
    // Must follow the mode check and precede the read, as an ordinary user cannot read a file of
    // mode 0000.
    chmod(path.c_str(), 0644);
    EXPECT_EQ(READ_FILE(path), before) << std::oct << mode;
    EXPECT_TRUE(Hidden_Files(Dir()).empty()) << std::oct << mode;
  }
}

// The new archive takes the old one's permissions (not the umask's), and its
// owner where this user may give it one.
TEST_F(ArchiveFile, SaveKeepsTheOldArchivesPermissionsAndOwner) {
  // Fixed so that the result does not hang on the caller's setting. Modes 0664 and 0666 hold bits
  // that 022 would take away, so they show whether the old permissions were really carried over.
  const mode_t umask_was = umask(022);
  const bool superuser = geteuid() == 0;
  const std::string path = Dir() + "/SHARED.ARC";
  for (mode_t mode : {0600, 0640, 0664, 0666, 0604}) {
    ASSERT_EQ(WRITE_CODEPLUG(Sample_Image(1).data(), path.c_str(), ARCHIVE_SAVE_LAST), 0);
    chmod(path.c_str(), mode);
    // Giving a file to another user takes superuser rights. The user and group numbers differ, so
    // that one put in the other's place would be noticed.
    if (superuser) {
      ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
    }
    ASSERT_EQ(WRITE_CODEPLUG(Sample_Image(2).data(), path.c_str(), ARCHIVE_SAVE_LAST), 0) << std::oct << mode;
    EXPECT_EQ(Mode_Of(path), mode);
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    if (superuser) {
      EXPECT_EQ(st.st_uid, 4321u) << std::oct << mode;
      EXPECT_EQ(st.st_gid, 4322u) << std::oct << mode;
    } else {
      EXPECT_EQ(st.st_uid, geteuid());
    }
    std::vector<UINT8> back(PROM_SIZE, 0);
    ASSERT_EQ(READ_CODEPLUG(back.data(), path.c_str()), 0);
    EXPECT_TRUE(std::equal(back.begin(), back.begin() + ARCHIVE_SAVE_LAST + 1, Sample_Image(2).begin()));
    // Without this the next pass would start from a file with the last mode and owner, and the
    // save after the loop would not be making a new one.
    std::filesystem::remove(path);
  }
  // A new file is made as any other: by the umask.
  ASSERT_EQ(WRITE_CODEPLUG(Sample_Image(1).data(), path.c_str(), ARCHIVE_SAVE_LAST), 0);
  // 0666 without the bits of 022.
  EXPECT_EQ(Mode_Of(path), 0644u);
  // The umask belongs to the whole process and would otherwise reach the tests that run later.
  umask(umask_was);
}

// A symbolic link in the archive directory stays a link: the save replaces
// the file it names (made there when it does not exist yet).
TEST_F(ArchiveFile, SaveThroughASymbolicLinkWritesTheFileItNames) {
  const std::string other = Dir() + "/store";
  std::filesystem::create_directory(other);
  const struct {
    const char *what;
    std::vector<std::pair<std::string, std::string>> links;  // name in Dir(), what it points to
    const char *real;  // the file the save must write, below Dir()
    bool exists;       // it holds an old archive
  } cases[] = {
      {"absolute link", {{"A.ARC", Dir() + "/store/a"}}, "store/a", true},
      {"relative link", {{"B.ARC", "store/b"}}, "store/b", true},
      {"link to a link", {{"C.ARC", "C2.ARC"}, {"C2.ARC", "store/c"}}, "store/c", true},
      {"link to a file not there yet", {{"D.ARC", "store/d"}}, "store/d", false},
  };
  for (const auto &c : cases) {
    const std::string real = Dir() + "/" + c.real;
    if (c.exists) {
      ASSERT_EQ(WRITE_CODEPLUG(Sample_Image(1).data(), real.c_str(), ARCHIVE_SAVE_LAST), 0);
      // Differs from the 0644 or similar that a new file gets, so the check further down shows
      // that the permissions came from the file behind the link and not from the link.
      chmod(real.c_str(), 0600);
    }
    // The target comes first in this call. A relative one is resolved from the directory of the
    // link, so "store/b" means the file below Dir() wherever the test runs.
    for (const auto &l : c.links) std::filesystem::create_symlink(l.second, Dir() + "/" + l.first);
    const std::string name = Dir() + "/" + c.links.front().first;
    ASSERT_EQ(WRITE_CODEPLUG(Sample_Image(2).data(), name.c_str(), ARCHIVE_SAVE_LAST), 0) << c.what;
    for (const auto &l : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(Dir() + "/" + l.first)) << c.what;
      // Compares the text kept in the link, which would change if the save had made the link anew
      // with a resolved path.
      EXPECT_EQ(std::filesystem::read_symlink(Dir() + "/" + l.first).string(), l.second) << c.what;
    }
    std::vector<UINT8> back(PROM_SIZE, 0);
    ASSERT_EQ(READ_CODEPLUG(back.data(), real.c_str()), 0) << c.what;
    EXPECT_TRUE(std::equal(back.begin(), back.begin() + ARCHIVE_SAVE_LAST + 1, Sample_Image(2).begin())) << c.what;
    if (c.exists) {
      EXPECT_EQ(Mode_Of(real), 0600u) << c.what;
    }
    EXPECT_TRUE(Hidden_Files(Dir()).empty()) << c.what;
    // Both directories are searched, since a temporary could have been left beside the link or
    // beside the file it names.
    EXPECT_TRUE(Hidden_Files(other).empty()) << c.what;
  }
}

// A link that names a read-only file, or only leads round in a circle, is
// refused and left as it was.
TEST_F(ArchiveFile, SymbolicLinksThatCannotBeSavedThroughAreRefused) {
  const std::string real = Dir() + "/locked";
  ASSERT_EQ(WRITE_CODEPLUG(Sample_Image(1).data(), real.c_str(), ARCHIVE_SAVE_LAST), 0);
  const std::vector<UINT8> before = READ_FILE(real);
  chmod(real.c_str(), 0444);
  std::filesystem::create_symlink("locked", Dir() + "/L.ARC");
  // R1.ARC and R2.ARC name each other. A link can be made before its target exists, so the order
  // of the two calls does not matter.
  std::filesystem::create_symlink("R2.ARC", Dir() + "/R1.ARC");
  std::filesystem::create_symlink("R1.ARC", Dir() + "/R2.ARC");
  const struct { const char *name; int err; } cases[] = {{"L.ARC", EACCES}, {"R1.ARC", ELOOP}};
  for (const auto &c : cases) {
    const std::string name = Dir() + "/" + c.name;
    EXPECT_EQ(WRITE_CODEPLUG(Sample_Image(2).data(), name.c_str(), ARCHIVE_SAVE_LAST), 1) << c.name;
    EXPECT_EQ(FILE_LAST_ERRNO(), c.err) << c.name;
    // is_symlink looks at the link itself without following it, so it gives an answer for the
    // circle too.
    EXPECT_TRUE(std::filesystem::is_symlink(name)) << c.name;
  }
  // The file was locked on purpose; it is opened up again before its bytes are compared.
  chmod(real.c_str(), 0644);
  EXPECT_EQ(READ_FILE(real), before);
  EXPECT_TRUE(Hidden_Files(Dir()).empty());
}

TEST_F(ArchiveFile, TooLittleFreeSpaceWarnsAndWritesNothing) {
  const std::vector<UINT8> image = Sample_Image(1);
  const std::string path = Dir() + "/X";
  long long free_bytes = 0;
  // A lambda that captures nothing can stand in for a plain function, so it reaches the test's
  // free_bytes through this static pointer.
  static long long *free_now = nullptr;
  free_now = &free_bytes;
  auto saved = ARCHIVE_DISK_FREE;
  ARCHIVE_DISK_FREE = [](const char *) { return *free_now; };
  // The limit is 50 bytes above the last index: with 2688 + 49 = 2737 free the save is refused,
  // and with 2738 further down it goes ahead.
  free_bytes = ARCHIVE_SAVE_LAST + 49;
  HEADLESS_KEYS("F2");
  EXPECT_EQ(WRITE_CODEPLUG(image.data(), path.c_str(), ARCHIVE_SAVE_LAST), 1);
  EXPECT_EQ(HEADLESS_PENDING(), 0) << "the warning waits for its key";
  EXPECT_FALSE(File_Exists(path));
  free_bytes = ARCHIVE_SAVE_LAST + 50;
  EXPECT_EQ(WRITE_CODEPLUG(image.data(), path.c_str(), ARCHIVE_SAVE_LAST), 0);
  EXPECT_TRUE(File_Exists(path));
  ARCHIVE_DISK_FREE = saved;
}

TEST_F(ArchiveFile, MissingDirectoryFails) {
  const std::vector<UINT8> image = Sample_Image(1);
  // The save makes no directories: with "no" missing there is nowhere to put the file, and the
  // result is 1.
  EXPECT_EQ(WRITE_CODEPLUG(image.data(), (Dir() + "/no/such").c_str(), ARCHIVE_SAVE_LAST), 1);
}

}  // namespace
