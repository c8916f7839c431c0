// The help file the build makes: its format, and a page for every help page
// number the program uses.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "ui/help_pages.h"
#include "support/files.h"

namespace {

struct help_entry {
  long offset;
  int lines;
};

// The directory of the built help file, page by page; fails the test when
// the file breaks its format.
std::map<int, help_entry> Read_Directory(std::string *text) {
  *text = READ_TEXT(std::string(ZPK_BUILD_DIR) + "/ZPK415.HLP");
  std::map<int, help_entry> pages;
  if (text->size() < 5) {
    ADD_FAILURE() << "no help file in the build directory";
    return pages;
  }
  size_t header = std::stoul(text->substr(0, 5));
  EXPECT_EQ((header - 5) % 13, 0u);
  for (size_t at = 5; at + 13 <= header; at += 13) {
    std::string entry = text->substr(at, 13);
    EXPECT_EQ(entry.find_first_not_of("0123456789"), std::string::npos) << entry;
    pages[std::stoi(entry.substr(0, 5))] = {std::stol(entry.substr(5, 6)), std::stoi(entry.substr(11, 2))};
  }
  return pages;
}

// Every help page number the Parts give the screens of the program: menus,
// screens and their fields, those not built yet included.  The pages the
// program opens today are named in ui/help_pages.h (HELP_PAGES).
const int PAGES_IN_USE[] = {
    1000, 1300, 1901,                                      // main menu, keyboard, release data
    2000, 2200, 2300, 2400,                                // service menus
    2220, 2221, 2231, 2233, 2241, 2251, 2261, 2331, 2341, 2421, 2431,  // alignment
    3000, 3300, 3700, 3900,                                // get/save/program
    4000, 4300, 4400, 4600,                                // change/view menus
    4321, 4322, 4323, 4324, 4325, 4326, 4327, 4328, 4329, 4331, 4332, 4333, 4334, 4335, 4336,
    4341, 4342, 4343, 4344, 4347, 4348,                    // phone options and lists
    4351, 4352, 4353, 4354, 4355, 4356, 4357, 4358, 4359, 4361, 4362, 4363, 4364, 4371, 4372,
    4431, 4432, 4433, 4434, 4435, 4436, 4437, 4438, 4439,  // trunking systems
    4451, 4452, 4453, 4454, 4455, 4456, 4457, 4458, 4459, 4461, 4462,
    4500, 4501, 4502, 4503, 4504, 4505, 4506, 4507, 4509, 4511, 4512, 4513, 4514, 4519,
    4521, 4531, 4532, 4533, 4534, 4535, 4536, 4591, 4592,
    4620, 4621, 4622, 4623, 4624,                          // conventional
    4631, 4632, 4633, 4634, 4635, 4636, 4637, 4638, 4639, 4641, 4642, 4644,
    4661, 4662, 4663, 4664, 4665, 4666, 4667, 4668, 4669,
    4801, 4804,                                            // zones
    5000, 5300, 5400, 5600,                                // print menus
    6000, 6210, 6500,                                      // file maintenance
    9001, 9311, 9313, 9314,                                // setup
    9711, 9712, 9713, 9714, 9715, 9716, 9717, 9718, 9719,
};

}  // namespace

TEST(HelpFile, EveryPageInUseIsThereWithItsGeneralPage) {
  std::string text;
  auto pages = Read_Directory(&text);
  std::set<int> wanted(std::begin(PAGES_IN_USE), std::end(PAGES_IN_USE));
  for (int page : HELP_PAGES) wanted.insert(page);
  for (int page : wanted) {
    EXPECT_TRUE(pages.count(page)) << "no help page " << page;
    EXPECT_TRUE(pages.count(page / 10 * 10)) << "no general page " << page / 10 * 10 << " for " << page;
  }
}

TEST(HelpFile, PagesFitTheViewer) {
  std::string text;
  auto pages = Read_Directory(&text);
  ASSERT_FALSE(pages.empty());
  long previous = -1;
  for (const auto &[number, entry] : pages) {
    EXPECT_GT(entry.offset, previous) << "page " << number;
    EXPECT_LE(entry.offset, static_cast<long>(text.size())) << "page " << number;
    previous = entry.offset;
    if (number == 99999) continue;  // marks the end of the last page
    EXPECT_GT(entry.lines, 0) << "page " << number;
    EXPECT_LE((entry.lines + 14) / 15, 15) << "page " << number;
    // Every line of the page fits the work area.
    size_t end = text.find("\n", static_cast<size_t>(entry.offset));
    EXPECT_NE(end, std::string::npos);
    EXPECT_LE(end - static_cast<size_t>(entry.offset), 78u) << "page " << number;
  }
  EXPECT_TRUE(pages.count(99999));
  EXPECT_EQ(pages[99999].offset, static_cast<long>(text.size()));
}
