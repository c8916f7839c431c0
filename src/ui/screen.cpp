// Screen primitives on the 80x25 video memory: the current window and
// attribute, cursor, fast writes that wrap and scroll inside the window, the
// stack of pop-up regions, the main screen outline and the beep.
#include "ui/screen.h"

#include <algorithm>
#include <cstring>

#include "platform/console.h"

SINT16 TEXT_COLOR = 14, BACK_COLOR = 1, HIGH_COLOR = 15, STATUS_COLOR = 15, MESSAGE_COLOR = 15,
       HEADER_COLOR = 11, ERROR_COLOR = 15, OUTLINE_COLOR = 12;

const char *HEADER_MODEL = "";
const char *HEADER_MODEL_NO = "";

UINT16 X1 = 0, Y1 = 0, X2 = SCREEN_COLS - 1, Y2 = SCREEN_ROWS - 1;
UINT8 ATTR = 0x07;

// Start-up display state, put back by REST_ATTR.
static bool Cur_Shown = true;
static int Cur_Row = 0, Cur_Col = 0;
static UINT8 Cur_Char = ' ', Cur_Attr = 0x07;

// Pop-up regions nest (a critical error over a warning over help), so each
// POP_UP keeps what its region covered, with the window and the cursor, on a
// stack that POP_DOWN takes back from.
struct pop_save_record {
  video_cell cells[SCREEN_ROWS * SCREEN_COLS];  // the region, row by row
  int x1, y1, wid, ht;
  UINT16 x1_win, y1_win, x2_win, y2_win;
  int row, col;
  bool shown;
};
static pop_save_record POP_STACK[POP_DEPTH];
static int Pop_Level = 0;  // regions open; past POP_DEPTH nothing more is kept

// Set when a write filled the window's bottom-right cell: the scroll waits
// for the next character, so that text ending exactly at the edge (a path
// of 39 characters, a 38-character status) stays where it was written.
static bool Scroll_Pending = false;

struct window_def {
  int x1, y1, x2, y2;  // 1-based, inclusive
};
// Predefined windows by number; 0 marks numbers not in use.
static const window_def WINDOWS[11] = {
    {0, 0, 0, 0},
    {42, 4, 79, 5},    // 1 status lines
    {42, 2, 79, 3},    // 2 message lines
    {2, 3, 40, 4},     // 3 model line
    {2, 4, 40, 5},     // 4 menu path line
    {0, 0, 0, 0},      {0, 0, 0, 0}, {0, 0, 0, 0},
    {1, 23, 80, 25},   // 8 function-key bar
    {2, 7, 79, 21},    // 9 work area
    {1, 1, 80, 25},    // 10 whole screen
};

static bool On_Screen(int row, int col) {
  return row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS;
}

static void Put_Cell(int row, int col, UINT8 ch, UINT8 attr) {
  if (On_Screen(row, col)) VIDEO_RAM[row][col] = video_cell{ch, attr};
}

static void Fill_Rect(int x1, int y1, int x2, int y2, UINT8 attr) {
  for (int r = y1; r <= y2; ++r)
    for (int c = x1; c <= x2; ++c) Put_Cell(r, c, ' ', attr);
}

void WINDOW(int n) {
  if (n < 1 || n > 10 || WINDOWS[n].x1 == 0) return;
  DEF_WINDOW(WINDOWS[n].x1, WINDOWS[n].y1, WINDOWS[n].x2, WINDOWS[n].y2);
  GOTOXY(1, 1);
}

void DEF_WINDOW(int x1, int y1, int x2, int y2) {
  Scroll_Pending = false;
  X1 = static_cast<UINT16>(x1 - 1);
  Y1 = static_cast<UINT16>(y1 - 1);
  X2 = static_cast<UINT16>(x2 - 1);
  Y2 = static_cast<UINT16>(y2 - 1);
}

void GOTOXY(int x, int y) {
  Scroll_Pending = false;
  VIDEO_SET_CURSOR(Y1 + y - 1, X1 + x - 1);
}

int WHERECURSOR() { return (VIDEO_CURSOR_ROW() << 8) | (VIDEO_CURSOR_COL() & 0xFF); }

void CLRSCR() {
  Fill_Rect(X1, Y1, X2, Y2, ATTR);
  GOTOXY(1, 1);
}

void BORDER() { VIDEO_SET_BORDER(static_cast<UINT8>((ATTR >> 4) & 0x07)); }

void CURSORONOFF(int on) { VIDEO_SHOW_CURSOR(on != 0); }

int MONOCHROME() { return VIDEO_MONOCHROME() ? 1 : 0; }

void COLOR(int fg, int bg) {
  fg &= 31;
  int blink = fg >= 16 ? 1 : 0;
  int intensity = (fg & 8) ? 1 : 0;
  ATTR = static_cast<UINT8>(blink * 128 + (bg & 7) * 16 + intensity * 8 + fg % 8);
}

void NORMALVIDEO() { COLOR(TEXT_COLOR, BACK_COLOR); }
void HIGHVIDEO() { COLOR(HIGH_COLOR, BACK_COLOR); }
void INVERSEVIDEO() { COLOR(0, 7); }

static void Scroll_Window() {
  for (int r = Y1; r < Y2; ++r)
    for (int c = X1; c <= X2; ++c)
      if (On_Screen(r + 1, c) && On_Screen(r, c)) VIDEO_RAM[r][c] = VIDEO_RAM[r + 1][c];
  Fill_Rect(X1, Y2, X2, Y2, ATTR);
}

// Move the cursor past the cell just written: wrap at the window's right
// column, scroll the window when leaving its bottom row.
static void Advance_Cursor() {
  int row = VIDEO_CURSOR_ROW(), col = VIDEO_CURSOR_COL();
  if (col == X2 || col >= SCREEN_COLS - 1) {
    col = X1;
    if (row >= Y2) {
      Scroll_Pending = true;
      row = Y2;
    } else {
      ++row;
    }
  } else {
    ++col;
  }
  VIDEO_SET_CURSOR(row, col);
}

// keep_attr: console-style output that leaves the cells' attributes alone.
static void Write_Text(const char *s, bool keep_attr) {
  if (s == nullptr) return;
  for (; *s != '\0' && *s != '\n'; ++s) {
    if (Scroll_Pending) {
      Scroll_Window();
      Scroll_Pending = false;
    }
    int row = VIDEO_CURSOR_ROW(), col = VIDEO_CURSOR_COL();
    if (On_Screen(row, col)) {
      VIDEO_RAM[row][col].ch = static_cast<UINT8>(*s);
      if (!keep_attr) VIDEO_RAM[row][col].attr = ATTR;
    }
    Advance_Cursor();
  }
}

static void New_Line() {
  int row = VIDEO_CURSOR_ROW();
  if (Scroll_Pending || row >= Y2) {
    Scroll_Window();  // a pending wrap and the new line are one scroll
    Scroll_Pending = false;
    VIDEO_SET_CURSOR(Y2, X1);
  } else {
    VIDEO_SET_CURSOR(row + 1, X1);
  }
}

void WRITEFAST(const char *s) { Write_Text(s, false); }

void WRITEFASTLN(const char *s) {
  if (s == nullptr) return;
  Write_Text(s, false);
  New_Line();
}

void WRITECONSOLE(const char *s) { Write_Text(s, true); }

void POP_UP(int x1, int y1, int x2, int y2) {
  const int wid = std::min(x2 - x1 < 1 ? 1 : x2 - x1, SCREEN_COLS);
  const int ht = std::min(y2 - y1 < 1 ? 1 : y2 - y1, SCREEN_ROWS);
  if (Pop_Level < POP_DEPTH) {
    pop_save_record &s = POP_STACK[Pop_Level];
    s = pop_save_record{{}, x1, y1, wid, ht, X1, Y1, X2, Y2, VIDEO_CURSOR_ROW(), VIDEO_CURSOR_COL(), VIDEO_CURSOR_SHOWN()};
    int k = 0;
    for (int r = 0; r < ht; ++r)
      for (int c = 0; c < wid; ++c, ++k)
        s.cells[k] = On_Screen(y1 + r, x1 + c) ? VIDEO_RAM[y1 + r][x1 + c] : video_cell{' ', ATTR};
  }
  ++Pop_Level;
  DEF_WINDOW(x1 + 1, y1 + 1, x1 + wid, y1 + ht);
  CLRSCR();
}

void POP_DOWN() {
  if (Pop_Level == 0) return;
  --Pop_Level;
  if (Pop_Level >= POP_DEPTH) return;  // nothing was kept for it
  const pop_save_record &s = POP_STACK[Pop_Level];
  int k = 0;
  for (int r = 0; r < s.ht; ++r)
    for (int c = 0; c < s.wid; ++c, ++k)
      if (On_Screen(s.y1 + r, s.x1 + c)) VIDEO_RAM[s.y1 + r][s.x1 + c] = s.cells[k];
  X1 = s.x1_win;
  Y1 = s.y1_win;
  X2 = s.x2_win;
  Y2 = s.y2_win;
  Scroll_Pending = false;
  VIDEO_SET_CURSOR(s.row, s.col);
  VIDEO_SHOW_CURSOR(s.shown);
}

int POP_LEVEL() { return Pop_Level; }

// One frame row: left corner, horizontal run, right corner, attributes kept.
static void Frame_Row(int row, int x1, int x2, UINT8 left, UINT8 mid, UINT8 right) {
  for (int c = x1; c < x2; ++c) {
    UINT8 ch = c == x1 ? left : c == x2 - 1 ? right : mid;
    if (On_Screen(row, c)) VIDEO_RAM[row][c].ch = ch;
  }
}

void POP_WINDOW(int x1, int y1, int x2, int y2) {
  POP_UP(x1, y1, x2, y2);
  COLOR(ERROR_COLOR, BACK_COLOR);
  Frame_Row(y1, x1, x2, 0xDA, 0xC4, 0xBF);
  for (int r = y1 + 1; r <= y2 - 2; ++r) {
    if (On_Screen(r, x1)) VIDEO_RAM[r][x1].ch = 0xB3;
    if (On_Screen(r, x2 - 1)) VIDEO_RAM[r][x2 - 1].ch = 0xB3;
  }
  Frame_Row(y2 - 1, x1, x2, 0xC0, 0xC4, 0xD9);
  DEF_WINDOW(x1 + 2, y1 + 2, x2 - 1, y2 - 1);
  CLRSCR();
}

void OUTLINE() {
  WINDOW(10);
  COLOR(OUTLINE_COLOR, BACK_COLOR);
  for (int c = 0; c < SCREEN_COLS; ++c) {
    UINT8 top = c == 0 ? 0xC9 : c == 79 ? 0xBB : c == 40 ? 0xCB : 0xCD;
    UINT8 mid = c == 0 ? 0xCC : c == 79 ? 0xB9 : c == 40 ? 0xCA : 0xCD;
    UINT8 low = c == 0 ? 0xD3 : c == 79 ? 0xBD : 0xC4;
    Put_Cell(0, c, top, ATTR);
    Put_Cell(5, c, mid, ATTR);
    Put_Cell(21, c, low, ATTR);
  }
  for (int r = 1; r <= 20; ++r) {
    if (r == 5) continue;
    Put_Cell(r, 0, 0xBA, ATTR);
    Put_Cell(r, 79, 0xBA, ATTR);
    if (r < 5) Put_Cell(r, 40, 0xBA, ATTR);
  }
  COLOR(HEADER_COLOR, BACK_COLOR);
  GOTOXY(2, 2);
  WRITEFAST("HALVOREN CORVANE                       ");
  WINDOW(10);
}

void WRITEMODEL() {
  WINDOW(3);
  COLOR(HEADER_COLOR, BACK_COLOR);
  CLRSCR();
  WRITEFAST(HEADER_MODEL);
  GOTOXY(16, 1);
  WRITEFAST("Model: ");
  WRITEFAST(HEADER_MODEL_NO);
  COLOR(TEXT_COLOR, BACK_COLOR);
  WINDOW(9);
}

void GET_ATTR() {
  CONSOLE_OPEN();
  Cur_Row = VIDEO_CURSOR_ROW();
  Cur_Col = VIDEO_CURSOR_COL();
  Cur_Shown = VIDEO_CURSOR_SHOWN();
  if (On_Screen(Cur_Row, Cur_Col)) {
    Cur_Char = VIDEO_RAM[Cur_Row][Cur_Col].ch;
    Cur_Attr = VIDEO_RAM[Cur_Row][Cur_Col].attr;
  }
}

void REST_ATTR() {
  VIDEO_SET_CURSOR(Cur_Row, Cur_Col);
  Fill_Rect(0, 0, SCREEN_COLS - 1, SCREEN_ROWS - 1, Cur_Attr);
  VIDEO_SET_CURSOR(0, 0);
  VIDEO_SET_BORDER(static_cast<UINT8>((Cur_Attr >> 4) & 0x07));
  VIDEO_SHOW_CURSOR(Cur_Shown);
  CONSOLE_CLOSE();  // the terminal as it was found
}

// The scan code of an extended key waits here for the second READKEY.
static int Pending_Scan = -1;

int KEYPRESSED() { return (Pending_Scan >= 0 || KBD_WAITING()) ? 1 : 0; }

void READKEY(char *c) {
  char got;
  if (Pending_Scan >= 0) {
    got = static_cast<char>(Pending_Scan);
    Pending_Scan = -1;
  } else {
    UINT16 key = KBD_READ();
    got = static_cast<char>(key & 0xFF);
    if (got == 0) Pending_Scan = (key >> 8) & 0xFF;
  }
  if (c != nullptr) *c = got;
}

UINT16 BUFFERCHECK() { return KBD_WAITING() ? KBD_READ() : 0; }

void BUFFERCLEAR() {
  for (int i = 0; i < 15; ++i) BUFFERCHECK();
}

void INVALIDALERT() { SPEAKER_BEEP(); }
