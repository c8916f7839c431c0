// The help viewer: pages of the help file shown over the work area, 15 lines
// to a screen, with paging, the general, keyboard and "other" pages, and
// printing.
#include "ui/help.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "platform/datafile.h"
#include "platform/files.h"
#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

SINT16 PANEL_NUM = 0;
help_globals_record HELP_GLOBALS;
help_page_printer HELP_PRINTER = nullptr;

inline constexpr int HELP_SCREEN_LINES = 15;
inline constexpr int HELP_MAX_SCREENS = 15;
inline constexpr int HELP_LINE_MAX = 254;
inline constexpr int HELP_WIDTH = 78;  // the work area

static const char *const HELP_BAR_UPPER =
    "MORE   KEYBOARD                  PRINT                           OTHER     EXIT ";
static const char *const HELP_BAR_LOWER =
    "HELP     HELP                     HELP                            HELP     HELP";

// Where each screen of the current page begins and ends in the file.
struct scrn_brk {
  SINT16 flag;
  SINT32 prv_indx, nxt_indx;
  SINT16 lnfds;
};

static int HANDLE = -1;
static SINT32 STRT_NXT_PG = 0;  // where the next screen begins
static SINT32 Page_End = 0;     // where the page's text ends
static SINT16 LINECNT = 0;
static SINT16 TOT_LN = 0;
static SINT16 SCRN = 0;
static scrn_brk PG_REC[HELP_MAX_SCREENS + 1];
static SINT16 other_hlp = 0;

// The page's text, read whole when the page is found; offsets into it are
// file offsets minus Page_Start.
static char Page_Text[HELP_SCREEN_LINES * HELP_MAX_SCREENS * (HELP_LINE_MAX + 1)];
static SINT32 Page_Start = 0;
static SINT32 Page_Length = 0;

void PAGE_X_OF_N(int x, int n) {
  UINT8 kept = ATTR;
  WINDOW(4);
  COLOR(STATUS_COLOR, BACK_COLOR);
  GOTOXY(1, 1);
  char text[32];
  std::snprintf(text, sizeof text, "Page %2d of %2d", x, n);
  WRITEFAST(text);
  ATTR = kept;
  WINDOW(9);
}

static void CLEAR_ARRAY() {
  std::memset(PG_REC, 0, sizeof PG_REC);
  SCRN = 0;
  TOT_LN = 0;
}

static void Close_Help() {
  if (HANDLE >= 0) FILE_CLOSE(HANDLE);
  HANDLE = -1;
}

// Reads `n` ASCII digits; -1 when they are not all digits.
static SINT32 Digits(const char *p, int n) {
  SINT32 v = 0;
  for (int k = 0; k < n; k++) {
    if (p[k] < '0' || p[k] > '9') return -1;
    v = v * 10 + (p[k] - '0');
  }
  return v;
}

// The header length, or -1 when the file does not begin with one.
static SINT32 READ_HDR_LGTH() {
  char text[5];
  if (FILE_SEEK(HANDLE, 0, SEEK_SET) != 0 || FILE_READ(HANDLE, text, 5) != 5) return -1;
  SINT32 length = Digits(text, 5);
  return length >= 5 ? length : -1;
}

// Finds the page in the directory and reads its text; 0 when it is not
// there (or its entry cannot be used).
static int FIND_PAGE(int *page, SINT32 header_length) {
  char entry[13];
  SINT32 at = 5;
  bool found = false;
  SINT32 offset = 0;
  while (at + 13 <= header_length && FILE_READ(HANDLE, entry, 13) == 13) {
    at += 13;
    if (found) {
      Page_End = Digits(entry + 5, 6);
      break;
    }
    if (Digits(entry, 5) == *page) {
      found = true;
      offset = Digits(entry + 5, 6);
      LINECNT = static_cast<SINT16>(Digits(entry + 11, 2));
      // The last page runs to the end of the file.
      Page_End = FILE_SIZE(HANDLE);
    }
  }
  if (!found || offset < header_length || LINECNT < 0 || Page_End < offset) return 0;
  SINT32 length = Page_End - offset;
  if (length > static_cast<SINT32>(sizeof Page_Text)) length = sizeof Page_Text;
  if (FILE_SEEK(HANDLE, offset, SEEK_SET) != offset) return 0;
  Page_Length = FILE_READ(HANDLE, Page_Text, length);
  if (Page_Length < 0) return 0;
  Page_Start = offset;
  Page_End = offset + Page_Length;
  STRT_NXT_PG = offset;
  return 1;
}

// The page's screens by its line count, at least the one that is shown (a
// damaged count of 0 would read "Page  1 of  0" and leave nothing to print).
static int Screen_Count() {
  int n = (LINECNT + HELP_SCREEN_LINES - 1) / HELP_SCREEN_LINES;
  return n > 0 ? n : 1;
}

static void Put_At(int col, int row, const char *text) {
  GOTOXY(col, row);
  WRITEFAST(text);
}

// The release and the radio in memory, over the first screen of page 1901.
static void PRINT_HELP_GLOBALS() {
  const help_globals_record &g = HELP_GLOBALS;
  const auto text = [](const char *s) { return s != nullptr ? s : ""; };
  char panel[32];
  Put_At(22, 5, text(g.disk_sn));
  Put_At(22, 6, text(g.version_no));
  Put_At(22, 7, text(g.rlse_date));
  Put_At(60, 3, text(g.model_no));
  Put_At(60, 4, text(g.serial_no));
  Put_At(60, 5, text(g.radio_sw_ver));
  std::snprintf(panel, sizeof panel, "Panel $........%03d", PANEL_NUM);
  Put_At(45, 6, panel);
  Put_At(60, 7, g.t800_model != nullptr && *g.t800_model ? "800" : "   ");
}

// Shows the screen that begins at STRT_NXT_PG as screen number `number`.
static void Show_Screen(int number) {
  WINDOW(9);
  NORMALVIDEO();
  CLRSCR();
  SINT32 pos = STRT_NXT_PG;
  int shown = 0;
  while (pos < Page_End && shown < HELP_SCREEN_LINES) {
    const char *line = Page_Text + (pos - Page_Start);
    const char *stop = static_cast<const char *>(std::memchr(line, '\n', static_cast<size_t>(Page_End - pos)));
    SINT32 length = stop ? static_cast<SINT32>(stop - line) : Page_End - pos;
    pos += length + (stop ? 1 : 0);
    if (length > 0 && line[0] == '.') break;  // ends this screen early, not shown
    char text[HELP_WIDTH + 1];
    int n = 0;
    for (; n < length && n < HELP_WIDTH && line[n] != '\r'; n++) text[n] = line[n];
    text[n] = '\0';
    shown++;
    Put_At(1, shown, text);
  }
  if (number <= HELP_MAX_SCREENS) {
    PG_REC[number] = scrn_brk{1, STRT_NXT_PG, pos, static_cast<SINT16>(shown)};
  }
  SCRN = static_cast<SINT16>(number);
  TOT_LN = static_cast<SINT16>(TOT_LN + shown);
  STRT_NXT_PG = pos;
  if (other_hlp && number == 1) PRINT_HELP_GLOBALS();
  PAGE_X_OF_N(number, Screen_Count());
}

static void SHOME() {
  CLEAR_ARRAY();
  STRT_NXT_PG = Page_Start;
  Show_Screen(1);
}

static void PAGE_DOWN() {
  // The next screen, when the page has more text.
  if (STRT_NXT_PG < Page_End && SCRN < HELP_MAX_SCREENS) Show_Screen(SCRN + 1);
}

static void PAGE_UP() {
  if (SCRN <= 1) return;
  STRT_NXT_PG = PG_REC[SCRN - 1].prv_indx;
  Show_Screen(SCRN - 1);
}

static int Show_For_Print(int screen) {
  if (screen == 1) STRT_NXT_PG = Page_Start;
  if (STRT_NXT_PG >= Page_End) return 0;
  Show_Screen(screen);
  return 1;
}

static int Page_Has_More() { return STRT_NXT_PG < Page_End ? 1 : 0; }

// The printer walks the page's screens; the current screen is shown again
// afterwards.
static void Print_Page(int bar) {
  if (HELP_PRINTER == nullptr) {
    INVALIDALERT();
    return;
  }
  int current = SCRN;
  HELP_PRINTER(help_print_source{Screen_Count(), Show_For_Print, Page_Has_More}, bar);
  STRT_NXT_PG = Page_Start;
  for (int s = 1; s <= current; s++) Show_Screen(s);
}

static KeyValue READ_HELP(int *page, int bar) {
  char path[512];
  FIND_DATA_FILE(HELP_FILE_NAME, path, sizeof path);
  // The directory numbers reach 999999; a FIFO or a device is never read.
  HANDLE = FILE_OPEN_DATA(path, HELP_FILE_LIMIT);
  if (HANDLE < 0) return Jump;
  SINT32 header_length = READ_HDR_LGTH();
  if (header_length < 0) {
    WRITESTATUS(1, 1, ST_NO_HELP);
    Close_Help();
    return F10;
  }
  if (!FIND_PAGE(page, header_length)) {
    Close_Help();
    WRITESTATUS(0, 0, ST_NO_HELP);
    return Nothing;
  }
  Close_Help();  // the page's text is held; nothing more is read

  other_hlp = *page == HELP_OTHER ? 1 : 0;
  WRITEMESSAGE(MSG_HELP_KEYS);
  WRITESTATUS(0, 0, ST_CLEAR);
  WINDOW(9);
  CLRSCR();
  SHOME();

  for (;;) {
    char c = 0;
    READKEY(&c);
    NOTICE_SEEN();
    if (c != 0) {
      INVALIDALERT();
      continue;
    }
    char scan = 0;
    READKEY(&scan);
    switch (static_cast<UINT8>(scan)) {
      case 0x51: PAGE_DOWN(); break;
      case 0x49: PAGE_UP(); break;
      case 0x47: SHOME(); break;
      case 0x3B: return Help;
      case 0x54: return F1;
      case 0x3C: return F2;
      case 0x43: return F9;
      case 0x44: return F10;
      case 0x3F: Print_Page(bar); break;
      default: INVALIDALERT(); break;
    }
  }
}

void HELPREAD(int page, int bar) {
  int general = page / 10 * 10;
  // Bar 20 is lent to the viewer; the caller may use a bar of that number
  // from another set, which it gets back on leaving.
  const char *kept_upper = FUNCTIONLINE[BAR_HELP];
  const char *kept_lower = FUNCTIONLINE[BAR_HELP + 30];
  FUNCTIONLINE[BAR_HELP] = HELP_BAR_UPPER;
  FUNCTIONLINE[BAR_HELP + 30] = HELP_BAR_LOWER;
  BlockOfhalfLines kept_messages;
  std::memcpy(kept_messages, MESSAGELINE, sizeof kept_messages);
  bool opened_with_help = KEYIN == Help;

  char path_buffer[MENU_PATH_SIZE];
  POP_UP(1, 6, 79, 21);
  WINDOW(9);
  COLOR(TEXT_COLOR, BACK_COLOR);
  ENTERMENU(path_buffer, ":HELP", BAR_HELP);
  WRITESTATUS(1, 0, ST_PLEASE_WAIT);

  int current = opened_with_help ? general : page;
  KeyValue key = READ_HELP(&current, BAR_HELP);
  KEYIN = Nothing;
  while (KEYIN != Quit) {
    switch (key) {
      case Help: current = general; break;
      case F1: current = page; break;
      case F2: current = HELP_KEYBOARD; break;
      case F9: current = HELP_OTHER; break;
      case Jump:
        POPWARN(POP_NO_HELP_FILE, BUTTONS_CONTINUE_ABORT, BAR_HELP);
        if (KEYIN == F10) {
          EXITROUTINE();
          continue;
        }
        break;
      case F10:
      case ESC:
        KEYIN = key;
        EXITROUTINE();
        continue;
      default:
        INVALIDALERT();
        READKEYIN(&KEYIN, 7);
        key = KEYIN;
        continue;
    }
    key = READ_HELP(&current, BAR_HELP);
  }

  FUNCTIONLINE[BAR_HELP] = kept_upper;
  FUNCTIONLINE[BAR_HELP + 30] = kept_lower;
  EXITMENU(path_buffer, bar);
  WRITEMODEL();  // the page counter shared its row
  DEF_WINDOW(2, 7, 79, 21);
  POP_DOWN();
  std::memcpy(MESSAGELINE, kept_messages, sizeof kept_messages);
  WRITEMESSAGE(MSG_AS_SET);
}
