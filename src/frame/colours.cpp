// The screen colour setup (SETUP F7): the monitor type and the colour of
// each colour role, the whole screen redrawn in the new colours at once.
#include <cstdio>
#include <cstring>
#include <new>

#include "frame/config.h"
#include "ui/form.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

SINT16 selected_text_color = 0;
SINT16 popup_backgrd_color = 0;

static SINT16 B_and_W = 0;

inline constexpr int CHOICE_ROWS = 50;
inline constexpr int CHOICE_WIDTH = 25;
typedef char choice_rows_type[CHOICE_ROWS][CHOICE_WIDTH];

static const char *const COLOUR_NAMES[] = {
    "     Black", "      Blue", "     Green", "      Cyan", "       Red", "   Magenta",
    "     Brown", "   Lt Gray", "   Dk Gray", "   Lt Blue", "  Lt Green", "   Lt Cyan",
    "    Lt Red", "Lt Magenta", "    Yellow", "     White",
};
enum : int { ROW_COLOR = 16, ROW_MONOCHROME = 17 };

inline constexpr int FIELD_COUNT = 9;

// The nine fields: label, dots to, place, the colour they set and its range.
struct colour_field_row {
  const char *label;
  int dots, x, y;
  SINT16 *colour;  // null for the monitor type
  int max;
};
static const colour_field_row FIELD_ROWS[FIELD_COUNT] = {
    {"MONITOR TYPE", 27, 4, 5, nullptr, 1},
    {"TEXT", 21, 5, 6, &TEXT_COLOR, 15},
    {"STATUS TEXT", 21, 5, 7, &STATUS_COLOR, 15},
    {"MESSAGE TEXT", 21, 5, 8, &MESSAGE_COLOR, 15},
    {"HIGHLIGHT", 21, 5, 9, &HIGH_COLOR, 15},
    {"BACKGROUND", 21, 5, 10, &BACK_COLOR, 7},
    {"FRAME", 21, 5, 11, &OUTLINE_COLOR, 15},
    {"SELECTED TEXT", 21, 5, 12, &selected_text_color, 15},
    {"POPUP BACKGROUND", 21, 5, 13, &popup_backgrd_color, 15},
};

static Form *Fields = nullptr;
static choice_rows_type *Choices = nullptr;
static int Current = 0;

static int Allocate_OK() {
  Fields = new (std::nothrow) Form[FORM_COUNT];
  Choices = new (std::nothrow) choice_rows_type[1];
  return Fields != nullptr && Choices != nullptr;
}

static void Release() {
  delete[] Fields;
  delete[] Choices;
  Fields = nullptr;
  Choices = nullptr;
}

static void SetUpChoices() {
  std::memset(*Choices, 0, sizeof *Choices);
  for (int k = 0; k < 16; k++) std::snprintf((*Choices)[k], CHOICE_WIDTH, "%s", COLOUR_NAMES[k]);
  std::snprintf((*Choices)[ROW_COLOR], CHOICE_WIDTH, "     Color");
  std::snprintf((*Choices)[ROW_MONOCHROME], CHOICE_WIDTH, "Monochrome");
}

static void SetDefault() {
  CLEAR_FORM(Fields, FORM_COUNT);
  for (int k = 0; k < FIELD_COUNT; k++) {
    Form &f = Fields[k];
    // Cut at the width: a label is never longer than its dots.
    std::snprintf(f.display, sizeof f.display, "%.*s", FIELD_ROWS[k].dots,
                  PAD_DOTS(FIELD_ROWS[k].label, FIELD_ROWS[k].dots));
    f.x_val = static_cast<SINT16>(FIELD_ROWS[k].x);
    f.y_val = static_cast<SINT16>(FIELD_ROWS[k].y);
    f.disp_type = normal_dis;
    f.uppercase = 1;
    f.edit_enable = 0;
    f.form = horz_dis;
    f.msgindex = 6;
    f.help_page = static_cast<SINT16>(9711 + k);
  }
}

// The option row a colour number shows (blink and above are shown by colour).
static const char *Colour_Row(int colour) { return (*Choices)[colour & 15]; }

static void SetFields() {
  Form &monitor = Fields[0];
  std::snprintf(monitor.response, sizeof monitor.response, "%s",
                (*Choices)[B_and_W ? ROW_MONOCHROME : ROW_COLOR]);
  for (int k = 1; k < FIELD_COUNT; k++) {
    Fields[k].disp_type = B_and_W ? hidden_dis : normal_dis;
    std::snprintf(Fields[k].response, sizeof Fields[k].response, "%s", Colour_Row(*FIELD_ROWS[k].colour));
  }
}

// Value column of a horizontal field: right after its label.
static int Value_X(const Form &f) { return f.x_val + static_cast<int>(std::strlen(f.display)); }

static void DrawInstallScreen(int field) {
  COLOR(TEXT_COLOR, BACK_COLOR);
  WINDOW(10);
  CLRSCR();
  WRITEMODEL();
  WRITE_PATH();
  WRITEMESSAGE(Fields[field].msgindex);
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
  DISPLAY_SCREEN(Fields, 0, FIELD_COUNT - 1, 0);
  PAD_RESPONSE_DOTS(Fields, 0, FIELD_COUNT - 1);
  GOTOXY(Value_X(Fields[Current]), Fields[Current].y_val);
  WRITEFUNCTIONKEYS(5);
}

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
  UINT8 rec[INSTALL_RECORD_SIZE];
  if (READ_INSTALL_RECORD(rec) != 0) return;
  struct { int offset; SINT16 *role; } const roles[] = {
      {2, &STATUS_COLOR}, {4, &OUTLINE_COLOR}, {6, &TEXT_COLOR},  {8, &HEADER_COLOR},
      {10, &MESSAGE_COLOR}, {12, &HIGH_COLOR}, {14, &ERROR_COLOR}, {16, &BACK_COLOR},
  };
  for (const auto &r : roles) *r.role = static_cast<SINT16>(static_cast<UINT16>(rec[r.offset] | (rec[r.offset + 1] << 8)));
}

static void IncEdit(int field, KeyValue key) {
  if (field == 0) {
    if (B_and_W) {
      B_and_W = 0;
      Saved_Colours_Over_Defaults();
    } else {
      B_and_W = 1;
      DEFAULTINSTALL(3);
    }
    SetFields();
  } else {
    IncDec(FIELD_ROWS[field].colour, key == Up, FIELD_ROWS[field].max);
    std::snprintf(Fields[field].response, sizeof Fields[field].response, "%s",
                  Colour_Row(*FIELD_ROWS[field].colour));
  }
  DrawInstallScreen(field);
}

static void Status_Text(const char *text) {
  std::snprintf(STATUSLINE[0], sizeof STATUSLINE[0], "%s", text);
  STATUSLINE[1][0] = '\0';
  WRITESTATUS(0, 0, -1);
}

void SCREEN_COLORS_CONFIGURE(int bar) {
  char path_buffer[MENU_PATH_SIZE];
  ENTERMENU(path_buffer, ":SCREEN COLORS", 5);
  if (Allocate_OK()) {
    B_and_W = static_cast<SINT16>(MONOCHROME());
    SetUpChoices();
    SetDefault();
    SetFields();
    Current = 0;
    DrawInstallScreen(1);
    while (KEYIN != Quit) {
      Form &f = Fields[Current];
      char buffer[FORM_TEXT_SIZE];
      std::snprintf(buffer, sizeof buffer, "%s", f.response);
      if (f.disp_type == normal_dis) EDIT(Fields, Current, &KEYIN, buffer);
      DISPLAY_SCREEN(Fields, Current, Current, 1);
      PAD_RESPONSE_DOTS(Fields, Current, Current);
      switch (KEYIN) {
        case Up:
        case Down: IncEdit(Current, KEYIN); break;
        case Help:
        case F1: HELPREAD(f.help_page, 5); break;
        case F7:
          DEFAULTINSTALL(4);
          B_and_W = 0;
          SetFields();
          DrawInstallScreen(1);
          break;
        case F8:
          Current = 0;
          NEXT_COL(Fields, &Current, FIELD_COUNT);
          GOTOXY(Value_X(Fields[Current]), Fields[Current].y_val);
          Status_Text(SAVEINSTALLDATA() == 0 ? "Saved" : "Config Not Saved");
          break;
        case Return:
        case TabRight: NEXT_COL(Fields, &Current, FIELD_COUNT); break;
        case TabLeft: PREV_COL(Fields, &Current, FIELD_COUNT); break;
        case Home:
          Current = 0;
          NEXT_COL(Fields, &Current, FIELD_COUNT);
          break;
        case F10:
        case ESC: EXITROUTINE(); break;
        default:
          WRITESTATUS(0, 0, 7);
          INVALIDALERT();
          break;
      }
    }
  }
  Release();
  EXITMENU(path_buffer, bar);
}
