// A printed report as a definition: its path element and the sections the
// database in memory gives it.  Each section is a page: the heading with the
// radio's identity and the section's title, its lines, a form feed.  A
// section's lines are built only when it is about to print.
#pragma once
#include <string>
#include <vector>

#include "reports/report_text.h"

inline constexpr int SECTION_OWN_CHECK = 1;    // the printer is checked again before it
inline constexpr int SECTION_LINE_BEFORE = 2;  // an extra line end before its heading

typedef void (*section_builder)(report_text &out, int part);
struct report_section {
  const char *title;
  section_builder build;
  int part;   // which page of a report that prints the same builder more than once
  int flags;
};

inline constexpr int MAX_SECTIONS = 8;
struct report_doc {
  report_section section[MAX_SECTIONS];
  int count = 0;
};
void ADD_SECTION(report_doc &doc, const char *title, section_builder build, int part = 0, int flags = 0);

struct report_def {
  const char *path;                  // path element while it prints
  void (*plan)(report_doc &doc);     // its sections
};

// Prints the report through the frame (printer check, headings, footings,
// completion) and returns to bar `menu` with the completion status kept on
// the status line.
void RUN_REPORT(const report_def &report, int menu);

// The report's pages without a printer: title and lines of each section.
struct report_page {
  std::string title, text;
};
std::vector<report_page> REPORT_PAGES(const report_def &report);
