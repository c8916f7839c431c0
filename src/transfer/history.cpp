// The programming history screen (module CVNHIST).
#include <cstdio>
#include <iterator>

#include "codeplug/identity.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/help_pages.h"
#include "ui/runner.h"


static void Version_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%04d", CODEPLUG_VER); }
static void Date_Text(char *out) { PROG_DATE_TEXT(out); }
// Padded to the longest name ("No Source"): a shorter one drawn over a
// longer one must not leave its end showing.
static void Source_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%-9s", PROG_SRC_TEXT()); }

static const field_row HISTORY_FIELDS[] = {
    // label                  col row dots width kind         edit   upper  msg  help
    {"PROGRAMMING HISTORY",    30, 3,  0,  0,  display_only, false, true, MSG_ARROWS_ENABLE, HELP_NONE, {}},
    {"Model Number",           23, 6, 24, 16,  display_only, false, true, MSG_ARROWS_ENABLE, HELP_NONE, {MODEL_NO}},
    {"Serial Number",          23, 7, 24, 10,  display_only, false, true, MSG_ARROWS_ENABLE, HELP_NONE, {SERIAL_NO}},
    {"Radio Codeplug Version", 23, 8, 24,  4,  display_only, false, true, MSG_ARROWS_ENABLE, HELP_NONE, {nullptr, Version_Text}},
    {"Programmed Date",        23, 9, 24, 10,  display_only, false, true, MSG_ARROWS_ENABLE, HELP_NONE, {nullptr, Date_Text}},
    {"Program Source",         23, 10, 24, 0,  display_only, false, true, MSG_ARROWS_ENABLE, HELP_NONE, {nullptr, Source_Text}},
};

static const screen_def HISTORY_SCREEN = {
    .path = ":HISTORY",
    .bar = BAR_TRANSFER,
    .help_page = HELP_HISTORY,
    .fields = HISTORY_FIELDS,
    .field_count = static_cast<int>(std::size(HISTORY_FIELDS)),
    .unknown_key_status = ST_INVALID_ENTRY,
};

void RADIO_HISTORY(int bar) { RUN_SCREEN(HISTORY_SCREEN, bar); }
