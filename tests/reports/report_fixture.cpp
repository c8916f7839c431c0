/*
 * Loads a test codeplug by packing a filled database into an image and unpacking it again, so the
 * reports read what unpacking yields, and cuts report pages into lines. Each page helper builds
 * the report anew from the current database.
 */
#include "report_fixture.h"

#include <sstream>

#include "codeplug/identity.h"
#include "support/toolkit.h"

void Reports::SetUp() {
  RESET_UI();
  Codeplug::SetUp();
}

void Reports::TearDown() { Codeplug::TearDown(); }

void Reports::Load(const char *model_no) {
  RICH_DATABASE(model_no);
  PACK_INTO(image);
  ASSERT_EQ(UNPACK_CODE(image), 0);
  RDB_STATUS = RDB_loaded;
}

std::vector<std::string> PAGE_LINES(const report_def &report, int page) {
  std::vector<report_page> pages = REPORT_PAGES(report);
  std::vector<std::string> lines;
  // A page past the last gives no lines, which LINE then shows as "(no line)".
  if (page >= static_cast<int>(pages.size())) return lines;
  std::istringstream in(pages[static_cast<size_t>(page)].text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int PAGE_COUNT(const report_def &report) { return static_cast<int>(REPORT_PAGES(report).size()); }

std::string LINE(const std::vector<std::string> &lines, size_t n) { return n < lines.size() ? lines[n] : "(no line)"; }
