// Running a report definition in the report frame.
#include <new>

#include "reports/report_def.h"
#include "reports/report_frame.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/printer.h"

void ADD_SECTION(report_doc &doc, const char *title, section_builder build, int part, int flags) {
  if (doc.count >= MAX_SECTIONS) return;
  doc.section[doc.count++] = report_section{title, build, part, flags};
}

static void Print_Text(const std::string &text) {
  for (char c : text) {
    if (c == '\n')
      PRINTCRLF(1);
    else
      PRINTACHAR(static_cast<unsigned char>(c));
  }
}

// A later section is checked only while nothing has failed: a check sets
// PRN_ERR afresh and would forget an F10 or a failure of an earlier section.
static void Print_Sections(const report_doc &doc) {
  for (int i = 0; i < doc.count; ++i) {
    const report_section &s = doc.section[i];
    if (PRN_ERR != 0) return;
    if (i > 0 && (s.flags & SECTION_OWN_CHECK) && !PRINTERREADY()) return;
    report_text lines;
    try {
      s.build(lines, s.part);
    } catch (const std::bad_alloc &) {
      POPWARN(POP_NO_MEMORY, BUTTONS_CONTINUE, BAR_HELP_EXIT);
      PRN_ERR = PRN_NO_WORK_AREA;
      return;
    }
    if (s.flags & SECTION_LINE_BEFORE) PRINTCRLF(1);
    PRINTHEADING(s.title, nullptr, 1);
    Print_Text(lines.text);
    PRINTFOOTING();
  }
}

void RUN_REPORT(const report_def &report, int menu) {
  char saved_path[MENU_PATH_SIZE];
  ENTERMENU(saved_path, report.path, BAR_HELP_EXIT);
  report_doc doc;
  report.plan(doc);
  if (PRINTERREADY()) Print_Sections(doc);
  int status = PRINTCOMPLETE(menu);
  EXITMENU(saved_path, menu);
  // The menu's frame empties the status line; the outcome stays in sight.
  PRINTOUTCOME(status);
}

std::vector<report_page> REPORT_PAGES(const report_def &report) {
  report_doc doc;
  report.plan(doc);
  std::vector<report_page> pages;
  for (int i = 0; i < doc.count; ++i) {
    report_text lines;
    doc.section[i].build(lines, doc.section[i].part);
    pages.push_back({doc.section[i].title, lines.text});
  }
  return pages;
}
