// zpk415-codeplug report: a printed report of the PRINT menus from an image
// or archive file, to standard output.  The report is printed by the
// program's own report frame to a file printer, so the text is the one the
// PRINT menu prints, page headings included.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codeplug/codec.h"
#include "frame/globals.h"
#include "platform/console.h"
#include "reports/reports.h"
#include "exit_codes.h"
#include "tool.h"
#include "platform/printer.h"
#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/printer.h"

struct report_kind_row {
  const char *name;
  const report_def *report;
};
static const report_kind_row REPORT_KINDS[] = {
    {"radio-wide", &RADIO_WIDE_REPORT},     {"conventional-wide", &CONV_WIDE_REPORT},
    {"phone", &PHONE_REPORT},               {"scan", &SCAN_REPORT},
    {"zone-channels", &ZONECHAN_REPORT},    {"conventional-personality", &CONV_PERS_REPORT},
    {"trunked-personality", &TRUNK_PERS_REPORT}, {"trunking-system", &TRUNK_SYSTEM_REPORT},
    {"call-list", &CALL_LIST_REPORT},
};

static const report_def *Report_Named(const std::string &name) {
  for (const report_kind_row &row : REPORT_KINDS)
    if (name == row.name) return row.report;
  return nullptr;
}

static std::string Kind_Names() {
  std::string names;
  for (const report_kind_row &row : REPORT_KINDS) names += std::string(names.empty() ? "" : ", ") + row.name;
  return names;
}

// Prints into a file of our own (the report frame's file printer), then hands
// the pages on to standard output.
int CMD_REPORT(int argc, char **argv) {
  if (argc != 2) return Usage("report takes a kind and a file");
  const report_def *report = Report_Named(argv[0]);
  if (report == nullptr) return Usage(("unknown report " + std::string(argv[0]) + "; the kinds: " + Kind_Names()).c_str());
  if (!Model_File_Ready()) return EXIT_FILE;
  prom_array_type image;
  if (!Unpacked(argv[1], image)) return EXIT_FILE;
  char spool[] = "/tmp/zpk415-report-XXXXXX";
  const int fd = mkstemp(spool);
  if (fd < 0) {
    std::fprintf(stderr, "%s: cannot make a file to print into: %s\n", Me, std::strerror(errno));
    return EXIT_FILE;
  }
  close(fd);
  setenv("ZPK415_PRINTER", spool, 1);
  PRINTER_USE_BACKEND(nullptr);
  CONSOLE_USE_NONE();  // the frame's screen is never shown
  ASSIGNFUNCTIONS();
  SET_RELEASE_IDENTITY();  // the headings name the release as the menu's do
  RUN_REPORT(*report, BAR_MAIN);
  const bool printed = PRN_ERR == 0;
  std::FILE *in = std::fopen(spool, "rb");
  bool copied = in != nullptr;
  if (in != nullptr) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) copied = std::fwrite(buffer, 1, n, stdout) == n && copied;
    std::fclose(in);
  }
  unlink(spool);
  if (!printed || !copied || std::fflush(stdout) != 0) {
    char reason[160];
    if (!printed && PRINTER_FAILURE_REASON(reason, sizeof reason))
      std::fprintf(stderr, "%s: the report could not be printed: %s\n", Me, reason);
    else
      std::fprintf(stderr, "%s: the report could not be printed\n", Me);
    return EXIT_FILE;
  }
  return EXIT_OK;
}
