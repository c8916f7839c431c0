// The terminal backend (ncursesw): the only code that talks to the terminal.
// Video memory is compared with what the terminal last got, and only the
// cells that changed are sent, when the program waits.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include <clocale>
#include <langinfo.h>
#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <deque>
#include <poll.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/termmap.h"

static SCREEN *Screen = nullptr;
static int Colours = 0;                 // 16, 8 or 0 (monochrome)
static terminal_glyphs Glyphs = GLYPHS_UNICODE;
static video_cell Shown[SCREEN_ROWS][SCREEN_COLS];
static bool Shown_Valid = false;        // false: send every cell next time
static int Shown_Cursor_Row = -1, Shown_Cursor_Col = -1, Shown_Cursor_Vis = -1;
static bool Too_Small = false;
static std::deque<UINT16> Pending;      // keys read from the terminal, not yet taken

static const char TOO_SMALL_TEXT[] = "Please enlarge the terminal to at least 80 x 25";

static void Show_Too_Small() {
  erase();
  char size[48];
  std::snprintf(size, sizeof size, "(it is %d x %d now)", COLS, LINES);
  // Wrapped by curses on a narrow terminal, which is still readable.
  mvaddstr(0, 0, TOO_SMALL_TEXT);
  addstr(" ");
  addstr(size);
  refresh();
}

static void Check_Size() {
  bool small = LINES < SCREEN_ROWS || COLS < SCREEN_COLS;
  if (small) {
    Show_Too_Small();
  } else {
    clear();  // the next present repaints every cell
  }
  Too_Small = small;
  Shown_Valid = false;
  Shown_Cursor_Row = Shown_Cursor_Vis = -1;
}

static void Put_Cell(int row, int col, video_cell cell) {
  terminal_style s = TERMINAL_STYLE(cell.attr, Colours);
  attr_t a = A_NORMAL;
  if (s.bold) a |= A_BOLD;
  if (s.blink) a |= A_BLINK;
  if (s.reverse) a |= A_REVERSE;
  if (s.underline) a |= A_UNDERLINE;
  // Not every terminal hides text: a hidden cell is sent as a blank.
  const UINT8 ch = s.invisible ? static_cast<UINT8>(' ') : cell.ch;
  // The bottom-right cell cannot advance the cursor; curses still stores it.
  if (Glyphs != GLYPHS_UNICODE) {
    const terminal_glyph g = TERMINAL_GLYPH(ch);
    const chtype shown = Glyphs == GLYPHS_ACS && g.acs != 0 ? NCURSES_ACS(g.acs) : static_cast<chtype>(static_cast<unsigned char>(g.ascii));
    mvaddch(row, col, shown | a | static_cast<chtype>(COLOR_PAIR(s.pair)));
    return;
  }
  wchar_t text[2] = {static_cast<wchar_t>(CP437_UNICODE[ch]), 0};
  cchar_t cc;
  setcchar(&cc, text, a, static_cast<short>(s.pair), nullptr);
  mvadd_wch(row, col, &cc);
}

// Unicode where the locale can show it; else the terminal's alternate
// character set for lines and blocks; else plain ASCII.
static terminal_glyphs Choose_Glyphs() {
  const char *codeset = nl_langinfo(CODESET);
  if (codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0)) return GLYPHS_UNICODE;
  const char *acsc = tigetstr("acsc");
  const char *smacs = tigetstr("smacs");
  auto usable = [](const char *cap) { return cap != nullptr && cap != reinterpret_cast<char *>(-1) && cap[0] != '\0'; };
  return usable(acsc) && usable(smacs) ? GLYPHS_ACS : GLYPHS_ASCII;
}

static bool Fetch_Key(int wait_ms);
// The last Fetch_Key read something from the terminal (a key or not), so
// curses may hold more of what came with it.
static bool Fetched_Input = false;

// A terminal that hung up (its window closed, the session dropped) reads
// nothing more: the program then goes on without it, as after SIGHUP.
static bool Console_Gone() {
  if (SIGNALS_TERMINAL_IS_LOST()) return true;
  pollfd p{STDIN_FILENO, POLLIN, 0};
  if (poll(&p, 1, 0) != 1 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0) return false;
  SIGNALS_TERMINAL_LOST();
  return true;
}

// Input that came while the program was busy is taken now (keys are queued
// as typed), so a resize is seen at the next screen update even while a
// transfer runs and reads no keys.
static void Take_Pending_Input() {
  static bool taking = false;  // a resize redraws through here again
  if (taking) return;
  taking = true;
  for (int i = 0; i < 64 && Fetch_Key(0); ++i) {
  }
  taking = false;
}

static void Terminal_Present() {
  // Nothing is written to a terminal that is gone: a write there could
  // only fail, or wait for a reader that will never come.
  if (Screen == nullptr || Console_Gone()) return;
  Take_Pending_Input();
  if (Too_Small) return;
  bool changed = false;
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    for (int col = 0; col < SCREEN_COLS; ++col) {
      video_cell cell = VIDEO_RAM[row][col];
      if (Shown_Valid && Shown[row][col].ch == cell.ch && Shown[row][col].attr == cell.attr) continue;
      Put_Cell(row, col, cell);
      Shown[row][col] = cell;
      changed = true;
    }
  }
  Shown_Valid = true;
  int row = VIDEO_CURSOR_ROW(), col = VIDEO_CURSOR_COL();
  if (row < 0 || row >= SCREEN_ROWS || col < 0 || col >= SCREEN_COLS) row = col = 0;
  int vis = VIDEO_CURSOR_SHOWN() ? 1 : 0;
  if (vis != Shown_Cursor_Vis) {
    curs_set(vis);
    Shown_Cursor_Vis = vis;
    changed = true;
  }
  if (changed || row != Shown_Cursor_Row || col != Shown_Cursor_Col) {
    move(row, col);
    Shown_Cursor_Row = row;
    Shown_Cursor_Col = col;
    refresh();
  }
}

// Reads what the terminal has within `wait_ms` (0: only what is there) and
// queues the keys it gives; false when nothing came.
static bool Fetch_Key(int wait_ms) {
  timeout(wait_ms);
  wint_t ch = 0;
  int got = get_wch(&ch);
  Fetched_Input = got != ERR;
  if (got == ERR) {
    Console_Gone();
    return false;
  }
  bool is_key = got == KEY_CODE_YES;
  if (is_key && ch == KEY_RESIZE) {
    Check_Size();
    Terminal_Present();
    return false;
  }
  const terminal_input first{is_key, static_cast<int>(ch)};
  terminal_input next{};
  bool has_next = false;
  if (TERMINAL_STARTS_ALT(first)) {
    // Esc alone, or Alt+digit sent as Esc and the digit at once.
    timeout(0);
    wint_t after = 0;
    const int got_next = get_wch(&after);
    has_next = got_next != ERR;
    next = terminal_input{got_next == KEY_CODE_YES, static_cast<int>(after)};
  }
  UINT16 pairs[2];
  const int n = TERMINAL_DECODE_KEY(first, has_next ? &next : nullptr, pairs);
  for (int i = 0; i < n; ++i) Pending.push_back(pairs[i]);
  return n > 0;
}

// While the terminal is too small the screen cannot be seen: keys typed
// blind are dropped rather than acted on.
static bool Take_Visible_Key() {
  if (Too_Small) Pending.clear();
  return !Pending.empty();
}

// A poll never waits: the printer looks at the keyboard once per character.
static bool Terminal_Key_Waiting() {
  if (Pending.empty()) Fetch_Key(0);
  return Take_Visible_Key();
}

// Sleeps until the terminal has input or a signal comes (a termination
// request, a resize): nothing else falls due while the program waits for a
// key, so an idle program does not wake.  The termination signals are held
// back from the check to the wait, so one cannot slip in between.  False
// when the terminal has gone: nobody is there to type.
static bool Wait_For_Input() {
  sigset_t held, before;
  SIGNALS_TERMINATION_SET(&held);
  sigprocmask(SIG_BLOCK, &held, &before);
  bool there = true;
  if (!CONSOLE_TERMINATING()) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (ppoll(&p, 1, nullptr, &before) == 1 && (p.revents & POLLIN) == 0) there = false;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return there;
}

static int Terminal_Key_Read() {
  while (!Take_Visible_Key()) {
    if (CONSOLE_TERMINATING() || Console_Gone()) return -1;
    Fetch_Key(0);
    if (Fetched_Input) continue;
    if (!Wait_For_Input()) {
      Console_Gone();  // marks the terminal lost when it hung up
      return -1;
    }
  }
  UINT16 key = Pending.front();
  Pending.pop_front();
  return key;
}

static void Terminal_Beep() {
  if (Screen != nullptr && !SIGNALS_TERMINAL_IS_LOST()) beep();
}
static bool Terminal_Monochrome() { return Colours == 0; }
static void Terminal_Give_Up() { SIGNALS_EMERGENCY_EXIT(1); }

const console_backend TERMINAL_BACKEND = {
    "terminal", Terminal_Present, Terminal_Key_Waiting, Terminal_Key_Read,
    Terminal_Beep, Terminal_Monochrome, Terminal_Give_Up,
};

static void Start_Colours() {
  const char *no_color = std::getenv("NO_COLOR");
  Colours = 0;
  if ((no_color != nullptr && no_color[0] != '\0') || !has_colors()) return;
  start_color();
  if (COLORS >= 16 && COLOR_PAIRS >= 129) {
    Colours = 16;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 65) {
    Colours = 8;
  } else {
    return;
  }
  for (int attr = 0; attr < 128; ++attr) {
    terminal_style s = TERMINAL_STYLE(static_cast<UINT8>(attr), Colours);
    init_pair(static_cast<short>(s.pair), static_cast<short>(s.fg), static_cast<short>(s.bg));
  }
}

// The bytes that put the screen back when there is no time for curses:
// normal attributes, visible cursor, keypad off, main screen.
static void Reset_Sequence(char *out, std::size_t size) {
  static const char *const CAPS[] = {"sgr0", "cnorm", "rmkx", "rmcup"};
  out[0] = '\0';
  for (const char *cap : CAPS) {
    char *s = tigetstr(cap);
    if (s == nullptr || s == reinterpret_cast<char *>(-1)) continue;
    if (std::strlen(out) + std::strlen(s) < size) std::strcat(out, s);
  }
  if (out[0] == '\0') std::snprintf(out, size, "\033[0m\033[?25h\033[?1049l");
}

int TERMINAL_OPEN() {
  if (Screen != nullptr) return 1;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "zpk415: needs a terminal (standard input and output)\n");
    return 0;
  }
  termios found{};
  tcgetattr(STDOUT_FILENO, &found);
  std::setlocale(LC_ALL, "");
  Screen = newterm(nullptr, stdout, stdin);
  if (Screen == nullptr) {
    std::fprintf(stderr, "zpk415: cannot use this terminal (TERM=%s)\n",
                 std::getenv("TERM") != nullptr ? std::getenv("TERM") : "");
    return 0;
  }
  set_term(Screen);
  raw();  // Ctrl-C, Ctrl-Z and Ctrl-\ are keys, not signals
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(25);
  Start_Colours();
  Glyphs = Choose_Glyphs();
  char reset[256];
  Reset_Sequence(reset, sizeof reset);
  SIGNALS_INSTALL(STDOUT_FILENO, found, reset);
  Pending.clear();
  Shown_Valid = false;
  Too_Small = false;
  Check_Size();
  return 1;
}

void TERMINAL_CLOSE() {
  if (Screen == nullptr) return;
  // A terminal that is gone has nothing to be given back.
  if (!SIGNALS_TERMINAL_IS_LOST()) {
    curs_set(1);
    endwin();
  }
  delscreen(Screen);
  Screen = nullptr;
  SIGNALS_REMOVE();
  Pending.clear();
}
