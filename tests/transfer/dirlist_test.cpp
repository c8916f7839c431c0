// The archive directory routines: path joining, the directory list, deleting
// a file and making a directory.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "codeplug/identity.h"
#include "frame/config.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "transfer_fixture.h"

namespace {

// MAKE_PATH rewrites the buffer in place, and its result is the index of the last character before
// trimming, not the length of the path made. "archive   " has ten characters, so it gives 9
// although "archive/" has eight; an empty input gives -1.
TEST(MakePath, TrimsAndJoinsWithSlash) {
  const struct { const char *in, *out; int result; } cases[] = {
      {"/home/tech/arch", "/home/tech/arch/", 14},
      {"/home/tech/arch/", "/home/tech/arch/", 15},
      {"archive   ", "archive/", 9},
      {"", "", -1},
      {"    ", "", 3},
      {"/", "/", 0},
  };
  for (const auto &c : cases) {
    char buf[80];
    std::strcpy(buf, c.in);
    EXPECT_EQ(MAKE_PATH(buf), c.result) << '"' << c.in << '"';
    EXPECT_STREQ(buf, c.out) << '"' << c.in << '"';
  }
}

class DirList : public TransferDirFixture {
 protected:
  void Touch(const std::string &name) { WRITE_FILE(Dir() + "/" + name, {1}); }
  std::vector<std::string> Listed() {
    std::vector<std::string> v;
    for (const auto &e : FILELIST.entries) v.push_back(std::to_string(e.kind) + ":" + e.name);
    return v;
  }
};

// Each entry is its kind, a colon and the name padded to 12 characters, so the 13-character name
// is left out. The order is plain ASCII: '[' falls between the capitals and the small letters,
// which puts the directories before "tmpfile".
TEST_F(DirList, ListsFilesAndDirectoriesButNoHiddenOrForeignTemporaries) {
  for (const char *n : {"1234567890", "Mixed.Case", ".hidden", "tmp12$.x", "TEMP$", "tmpfile", "ABCDEFGHIJKLM"})
    Touch(n);
  mkdir((Dir() + "/sub").c_str(), 0755);
  mkdir((Dir() + "/.git").c_str(), 0755);
  ASSERT_EQ(SETARCHIVE(Dir().c_str()), 1);
  const std::vector<std::string> expected = {
      "1:1234567890  ", "1:Mixed.Case  ", "2:[..]        ", "3:[sub]       ", "1:tmpfile     "};
  EXPECT_EQ(Listed(), expected);
  EXPECT_EQ(FILELIST_FILE_COUNT(), 3);
  // The index counts files alone: number 2 is the fifth entry of the list, and one past the last
  // file gives null.
  ASSERT_NE(FILELIST_FILE(2), nullptr);
  EXPECT_STREQ(FILELIST_FILE(2)->name, "tmpfile     ");
  EXPECT_EQ(FILELIST_FILE(3), nullptr);
}

TEST_F(DirList, MissingDirectoryKeepsTheOldList) {
  Touch("A");
  ASSERT_EQ(SETARCHIVE(Dir().c_str()), 1);
  EXPECT_EQ(SETARCHIVE((Dir() + "/none").c_str()), 0);
  EXPECT_EQ(FILELIST_FILE_COUNT(), 1);
  EXPECT_EQ(ISARCHIVEEXIST((Dir() + "   ").c_str()), 1);
  EXPECT_EQ(ISARCHIVEEXIST((Dir() + "/none").c_str()), 0);
  EXPECT_EQ(ISARCHIVEEXIST("    "), 1);  // blank: the current directory
}

// The rows run in order: the first deletes the file, so the unpadded "ONE" after it finds nothing
// left to delete.
TEST_F(DirList, DeleteRemovesOnlyAPlainNameInTheArchivePath) {
  Touch("ONE");
  std::snprintf(DATADISK, sizeof DATADISK, "%-64s", Dir().c_str());
  const struct { const char *name; int result; } cases[] = {
      {"ONE         ", 0}, {"ONE", -1}, {"../x", -1}, {"..", -1}, {"", -1}};
  for (const auto &c : cases) EXPECT_EQ(DELETE_CURRENT_FILE(c.name, 0), c.result) << c.name;
  EXPECT_FALSE(File_Exists(Dir() + "/ONE"));
}

// Trailing blanks are dropped from the name before the directory is made. The result 1 does not
// only mean that it exists: a missing parent and a blank name give it too.
TEST_F(DirList, MakeDirectoryReportsExistingOnes) {
  const std::string made = Dir() + "/NEW";
  EXPECT_EQ(MAKE_DIRECTORY((made + "    ").c_str()), 0);
  EXPECT_TRUE(File_Exists(made));
  EXPECT_EQ(MAKE_DIRECTORY(made.c_str()), 1);
  EXPECT_EQ(MAKE_DIRECTORY((Dir() + "/no/such").c_str()), 1);
  EXPECT_EQ(MAKE_DIRECTORY("   "), 1);
}

}  // namespace
