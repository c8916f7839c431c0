// Shared set-up of the report tests: the headless console, a scratch
// directory, and the codeplug fixtures' rich databases, packed and unpacked
// again as a read radio would give them.
#pragma once
#include <string>
#include <vector>

#include "fixture.h"
#include "reports/reports.h"
#include "support/scratch_dir.h"

class Reports : public Codeplug {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Load(const char *model_no);

 private:
  scratch_dir dir_{scratch_dir::entered};
};

// The lines of page `page` (from 0) of a report, without the empty text
// before the first line end.
std::vector<std::string> PAGE_LINES(const report_def &report, int page);
int PAGE_COUNT(const report_def &report);
// Line `n` of a page; "(no line)" past its end.
std::string LINE(const std::vector<std::string> &lines, size_t n);
