// The check before programming on the screen: a codeplug with values the
// radio cannot use lists them (CODEPLUG CHECK) before anything is written;
// F2 programs it anyway, F10 goes back.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "codeplug/check.h"
#include "transfer/transfer.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/runner.h"

namespace {

constexpr int PAGE = 9, WIDTH = 78;  // rows 7 to 15 of the work area, its whole width

// The technician's answer on the screen now open; set afresh by every check.
bool Program_Anyway = false;

void Problem_Line(int record, char *out) {
  char line[FORM_TEXT_SIZE];
  CHECK_LINE(record, line, WIDTH + 1);
  std::snprintf(out, FORM_TEXT_SIZE, "%-*s", WIDTH, line);
}

void Opened(screen_state &s) {
  s.records = CHECK_RESULT.count < CHECK_MAX ? CHECK_RESULT.count : CHECK_MAX;
}

// The lines drawn, the status lines say what they are.
void Decipher(screen_state &s) {
  LIST_LOAD(s);
  WRITESTATUS(0, 0, ST_CHECK_PROBLEMS);
}

void Anyway(screen_state &) {
  Program_Anyway = true;
  EXITROUTINE();
}

void Page_Up(screen_state &s) { LIST_TURN(s, -1); }
void Page_Down(screen_state &s) { LIST_TURN(s, 1); }

const field_row FIELDS[] = {
    // label                       col row dots width kind   edit   upper msg                        help                 value layout
    {"CODEPLUG CHECK",              33, 2, 0, 0, display_only, false, true, MSG_CHECK_PROGRAM_ANYWAY, HELP_CHECK_PROBLEMS, {}, vert_line},
    {"Record: Field = Value: Why",   1, 5, 0, 0, display_only, false, true, MSG_CHECK_PROGRAM_ANYWAY, HELP_CHECK_PROBLEMS, {}, vert_line},
};

const list_def PROBLEMS = {
    .page_size = PAGE, .x = 1, .y = 7, .column_step = 0, .rows = PAGE, .width = WIDTH,
    .msg = MSG_CHECK_PROGRAM_ANYWAY, .row_text = Problem_Line, .page_counter = true,
};

const screen_key KEYS[] = {
    {F2, Anyway}, {PgUp, Page_Up}, {PgDn, Page_Down},
};

const screen_def CHECK_SCREEN = {
    .path = ":CHECK",
    .bar = BAR_CHECK_PROBLEMS,
    .help_page = HELP_CHECK_PROBLEMS,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = static_cast<int>(std::size(FIELDS)),
    .unknown_key_status = ST_INVALID_KEY,
    .on_no_memory = MEMORY_INSUFFICIENT,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .list = &PROBLEMS,
    .opened = Opened,
    .decipher = Decipher,
    .inc_edit = nullptr,
};

}  // namespace

int PROGRAM_CHECK_ACCEPTED(int bar) {
  if (CHECK_CODEPLUG() == 0) return 1;
  Program_Anyway = false;
  RUN_SCREEN(CHECK_SCREEN, bar);
  return Program_Anyway ? 1 : 0;
}
