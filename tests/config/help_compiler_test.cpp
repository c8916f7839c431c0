// The help compiler: the bytes it writes for a small source, and the
// sources it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config_fixture.h"

using HelpCompiler = ConfigFixture;

static const std::string TOOL = std::string(ZPK_BUILD_DIR) + "/tools/help/zpk_helpc";

// Runs the compiler on `source`; its exit status, with its messages in *errors.
static int Compile(const std::string &source, std::string *errors) {
  WRITE_TEXT("help.txt", source);
  int rc = std::system((TOOL + " -o OUT.HLP help.txt 2> errors.txt").c_str());
  *errors = READ_TEXT("errors.txt");
  return rc;
}

TEST_F(HelpCompiler, WritesHeaderDirectoryAndPages) {
  if (!std::filesystem::exists(TOOL)) GTEST_SKIP() << "the help compiler is not built";
  std::string errors;
  // Page 20: one screen cut short by "." counts as 15 lines, then 1 more.
  ASSERT_EQ(Compile("@@ a comment\n@@ 20 second\nfirst screen\n.\nnext   \n\n\n@@ 10 first\nline one\n", &errors), 0)
      << errors;
  auto bytes = READ_FILE("OUT.HLP");
  std::string file(bytes.begin(), bytes.end());
  std::string header = "00044"
                       "0001000004401"
                       "0002000005316"
                       "9999900007300";
  EXPECT_EQ(file, header + "line one\nfirst screen\n.\nnext\n");
}

TEST_F(HelpCompiler, RefusesSourcesTheViewerCouldNotShow) {
  if (!std::filesystem::exists(TOOL)) GTEST_SKIP() << "the help compiler is not built";
  struct row {
    std::string source, complaint;
  };
  std::string many;
  for (int k = 0; k < 226; k++) many += "line\n";
  std::string fifteen;
  for (int k = 0; k < 15; k++) fifteen += "line\n";
  const row rows[] = {
      {"@@ 10 a\nx\n@@ 10 again\ny\n", "already defined"},
      {"@@ 10 a\n" + std::string(79, 'x') + "\n", "longer than 78"},
      {"@@ 10 a\n...dots\n", "would end the screen"},
      {"text before any page\n", "outside a page"},
      {"@@ 10 a\ntab\there\n", "printable ASCII"},
      {"@@ 10 a\n\n\n", "is empty"},
      {"@@ 10 a\n" + many, "too long"},
      // The viewer would show an empty screen for these dots.
      {"@@ 10 a\n.\nx\n", "empty screen"},
      {"@@ 10 a\n" + fifteen + ".\nx\n", "empty screen"},
      {"@@ 10 a\nx\n.\n.\ny\n", "empty screen"},
      {"@@ 123456 a\nx\n", "out of range"},
  };
  for (const row &r : rows) {
    std::string errors;
    std::filesystem::remove("OUT.HLP");
    EXPECT_NE(Compile(r.source, &errors), 0) << r.complaint;
    EXPECT_NE(errors.find(r.complaint), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists("OUT.HLP")) << "no help file from a refused source";
  }
}
