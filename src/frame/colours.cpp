// The screen colour setup (SETUP F7): the monitor type and the colour of
// each colour role, the whole screen redrawn in the new colours at once.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "frame/config.h"
#include "ui/help_pages.h"
#include "ui/messages.h"
#include "ui/runner.h"
#include "ui/screen.h"

SINT16 selected_text_color = 0;
SINT16 popup_backgrd_color = 0;

static SINT16 B_and_W = 0;

static const char *const COLOUR_NAMES[] = {
    "     Black", "      Blue", "     Green", "      Cyan", "       Red", "   Magenta",
    "     Brown", "   Lt Gray", "   Dk Gray", "   Lt Blue", "  Lt Green", "   Lt Cyan",
    "    Lt Red", "Lt Magenta", "    Yellow", "     White",
};
enum : int { ROW_COLOR = 16, ROW_MONOCHROME = 17 };

// The nine fields: the monitor type, then the colour each sets and its range.
static const field_row COLOUR_FIELDS[] = {
    // label              col row dots width kind      edit   upper msg help
    {"MONITOR TYPE",       4, 5, 27, 10, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_COLOR_MONITOR, {}},
    {"TEXT",               5, 6, 21, 10, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_COLOR_TEXT, {}},
    {"STATUS TEXT",        5, 7, 21, 10, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_COLOR_STATUS, {}},
    {"MESSAGE TEXT",       5, 8, 21, 10, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_COLOR_MESSAGE, {}},
    {"HIGHLIGHT",          5, 9, 21, 10, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_COLOR_HIGHLIGHT, {}},
    {"BACKGROUND",         5, 10, 21, 10, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_COLOR_BACKGROUND, {}},
    {"FRAME",              5, 11, 21, 10, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_COLOR_FRAME, {}},
    {"SELECTED TEXT",      5, 12, 21, 10, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_COLOR_SELECTED, {}},
    {"POPUP BACKGROUND",   5, 13, 21, 10, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_COLOR_POPUP, {}},
};
inline constexpr int FIELD_COUNT = static_cast<int>(std::size(COLOUR_FIELDS));
struct colour_range_row {
  SINT16 *colour;  // null for the monitor type
  int max;
};
static const colour_range_row COLOUR_RANGES[FIELD_COUNT] = {
    {nullptr, 1},         {&TEXT_COLOR, 15},    {&STATUS_COLOR, 15},         {&MESSAGE_COLOR, 15},
    {&HIGH_COLOR, 15},    {&BACK_COLOR, 7},     {&OUTLINE_COLOR, 15},        {&selected_text_color, 15},
    {&popup_backgrd_color, 15},
};

static void SetUpChoices(screen_state &s) {
  option_rows_type &rows = *s.options;
  std::memset(rows, 0, sizeof rows);
  for (int k = 0; k < 16; k++) std::snprintf(rows[k], OPTION_WIDTH, "%s", COLOUR_NAMES[k]);
  std::snprintf(rows[ROW_COLOR], OPTION_WIDTH, "     Color");
  std::snprintf(rows[ROW_MONOCHROME], OPTION_WIDTH, "Monochrome");
  B_and_W = static_cast<SINT16>(MONOCHROME());
}

// The option row a colour number shows (blink and above are shown by colour).
static const char *Colour_Row(const screen_state &s, int colour) { return (*s.options)[colour & 15]; }

static void SetFields(screen_state &s) {
  Form &monitor = s.form[0];
  std::snprintf(monitor.response, sizeof monitor.response, "%s", (*s.options)[B_and_W ? ROW_MONOCHROME : ROW_COLOR]);
  for (int k = 1; k < FIELD_COUNT; k++) {
    s.form[k].disp_type = B_and_W ? hidden_dis : normal_dis;
    std::snprintf(s.form[k].response, sizeof s.form[k].response, "%s", Colour_Row(s, *COLOUR_RANGES[k].colour));
  }
}

// Value column of a horizontal field: right after its label.
static int Value_X(const Form &f) { return f.x_val + static_cast<int>(std::strlen(f.display)); }

static void DrawInstallScreen(screen_state &s, int field) {
  COLOR(TEXT_COLOR, BACK_COLOR);
  WINDOW(10);
  CLRSCR();
  WRITEMODEL();
  WRITE_PATH();
  WRITEMESSAGE(s.form[field].msgindex);
  OUTLINE();
  WINDOW(9);
  NORMALVIDEO();
  GOTOXY(32, 2);
  WRITEFAST("SCREEN COLORS");
  GOTOXY(32, 3);
  char rule[15];
  std::memset(rule, 0xC4, 14);
  rule[14] = '\0';
  WRITEFAST(rule);
  SCREEN_DRAW(s, 0, FIELD_COUNT - 1, 0);
  GOTOXY(Value_X(s.form[s.current]), s.form[s.current].y_val);
  WRITEFUNCTIONKEYS(BAR_SCREEN_COLORS);
}

static void Draw_All(screen_state &s) { DrawInstallScreen(s, 1); }

static void IncDec(SINT16 *value, int up, int max) {
  int v = *value & 15;
  // A colour from the file beyond the field's range steps back into it.
  if (up) {
    v = v >= max ? 0 : v + 1;
  } else {
    v = v <= 0 || v > max ? max : v - 1;
  }
  *value = static_cast<SINT16>(v);
}

// Back to colour: the colour defaults, then the colours of the saved
// configuration when there is one.  Only the colours: an unsaved path or
// port set on the configuration screen stays as it is.
static void Saved_Colours_Over_Defaults() {
  DEFAULTINSTALL(4);
  READ_SAVED_COLOURS();
}

static void IncEdit(screen_state &s, KeyValue key) {
  const int field = s.current;
  if (field == 0) {
    if (B_and_W) {
      B_and_W = 0;
      Saved_Colours_Over_Defaults();
    } else {
      B_and_W = 1;
      DEFAULTINSTALL(3);
    }
    SetFields(s);
  } else {
    IncDec(COLOUR_RANGES[field].colour, key == Up, COLOUR_RANGES[field].max);
    std::snprintf(s.form[field].response, sizeof s.form[field].response, "%s",
                  Colour_Row(s, *COLOUR_RANGES[field].colour));
  }
  DrawInstallScreen(s, field);
}

static void First_Colour(screen_state &s) {
  s.current = 0;
  SCREEN_NEXT_FIELD(s);
}

static void Defaults(screen_state &s) {
  DEFAULTINSTALL(4);
  B_and_W = 0;
  SetFields(s);
  DrawInstallScreen(s, 1);
}

static void Save(screen_state &s) {
  First_Colour(s);
  GOTOXY(Value_X(s.form[s.current]), s.form[s.current].y_val);
  WRITESTATUS_TEXT(0, 0, SAVEINSTALLDATA() == 0 ? "Saved" : "Config Not Saved");
}

static const screen_key COLOUR_KEYS[] = {{F7, Defaults}, {F8, Save}, {Home, First_Colour}};

static const screen_def COLOUR_SCREEN = {
    .path = ":SCREEN COLORS",
    .bar = BAR_SCREEN_COLORS,
    .help_page = HELP_NONE,
    .fields = COLOUR_FIELDS,
    .field_count = FIELD_COUNT,
    .unknown_key_status = ST_INVALID_KEY,
    .on_no_memory = MEMORY_SILENT,
    .dots = true,
    .keys = COLOUR_KEYS,
    .key_count = static_cast<int>(std::size(COLOUR_KEYS)),
    .option_rows = true,
    .setup = SetUpChoices,
    .decipher = SetFields,
    .draw = Draw_All,
    .inc_edit = IncEdit,
};

void SCREEN_COLORS_CONFIGURE(int bar) { RUN_SCREEN(COLOUR_SCREEN, bar); }
