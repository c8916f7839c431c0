// Key reading and the menu frame: entering and leaving menus, the path line,
// drawing a menu from KEY_DEF and drawing a function-key bar.
#include "ui/menu.h"

#include <cstdio>
#include <cstring>

#include "ui/help.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/screen.h"

// Runs the menus: RUN_MENU copies a menu's lines into KEY_DEF, WRITE_KEY_DESCR draws them and
// waits for a key, and RUN_MENU acts on what arrives in KEYIN. ENTERMENU and EXITMENU must be
// paired, the first saving MENU_PATH and the second restoring it. KEYIN and TO_MAIN carry the way
// out: Quit ends the current loop, and with TO_MAIN set it survives EXITMENU and ends the menus
// above too, up to one marked root.
KeyValue KEYIN = Nothing;
Key_def_type KEY_DEF;
char MENU_PATH[81];
SINT16 TO_MAIN = 0;

// Every key the program knows, by character code (ordinary) or scan code
// (extended), and where it means something: on a menu or screen waiting for
// a key, as a key that ends the editing of a field, or only on a field that
// cannot be typed into (where 8 and 2 step like Up and Down).
struct key_row {
  bool extended;
  int code;
  KeyValue key;
  // A bit mask of KEYS_ values; a row matches when it shares a bit with the use asked for.
  int uses;
};
static const key_row KEY_TABLE[] = {
    {false, 9, TabRight, KEYS_MENU | KEYS_FIELD_END},
    {false, 13, Return, KEYS_MENU | KEYS_FIELD_END},
    {false, 27, ESC, KEYS_MENU | KEYS_FIELD_END},
    {false, '2', DownMore, KEYS_MENU | KEYS_READ_ONLY_END},
    {false, '8', UpMore, KEYS_MENU | KEYS_READ_ONLY_END},
    {true, 13, Return, KEYS_FIELD_END},
    {true, 15, TabLeft, KEYS_MENU | KEYS_FIELD_END},
    {true, 27, ESC, KEYS_MENU},
    {true, 59, F1, KEYS_MENU | KEYS_FIELD_END},
    {true, 60, F2, KEYS_MENU | KEYS_FIELD_END},
    {true, 61, F3, KEYS_MENU | KEYS_FIELD_END},
    {true, 62, F4, KEYS_MENU | KEYS_FIELD_END},
    {true, 63, F5, KEYS_MENU | KEYS_FIELD_END},
    {true, 64, F6, KEYS_MENU | KEYS_FIELD_END},
    {true, 65, F7, KEYS_MENU | KEYS_FIELD_END},
    {true, 66, F8, KEYS_MENU | KEYS_FIELD_END},
    {true, 67, F9, KEYS_MENU | KEYS_FIELD_END},
    {true, 68, F10, KEYS_MENU | KEYS_FIELD_END},
    {true, 71, Home, KEYS_FIELD_END},
    {true, 72, Up, KEYS_MENU | KEYS_FIELD_END},
    {true, 160, Up, KEYS_MENU},
    {true, 73, PgUp, KEYS_MENU | KEYS_FIELD_END},
    {true, 75, Left, KEYS_MENU},  // in a field: the cursor
    {true, 77, Right, KEYS_MENU},
    {true, 80, Down, KEYS_MENU | KEYS_FIELD_END},
    {true, 164, Down, KEYS_MENU},
    {true, 81, PgDn, KEYS_MENU | KEYS_FIELD_END},
    {true, 84, Help, KEYS_MENU | KEYS_FIELD_END},
    {true, 93, OpSel, KEYS_MENU},
};

// Rows for another use are passed over: '8' is UpMore for KEYS_MENU but no match for
// KEYS_FIELD_END. On false, *key is left unchanged.
bool KEY_OF(bool extended, int code, int uses, KeyValue *key) {
  for (const key_row &row : KEY_TABLE)
    if (row.extended == extended && row.code == code && (row.uses & uses) != 0) {
      *key = row.key;
      return true;
    }
  return false;
}

void READKEYIN(KeyValue *key, int mode) {
  (void)mode;  // 7 is the only mode in use
  BUFFERCLEAR();
  for (;;) {
    char c;
    READKEY(&c);
    const bool extended = c == 0;
    if (extended) READKEY(&c);
    KeyValue got = Nothing;
    NOTICE_SEEN();
    if (KEY_OF(extended, static_cast<UINT8>(c), KEYS_MENU, &got)) {
      *key = got;
      return;
    }
    INVALIDALERT();
  }
}

void WRITE_PATH() {
  WINDOW(4);
  UINT8 kept = ATTR;
  COLOR(STATUS_COLOR, BACK_COLOR);
  CLRSCR();
  GOTOXY(1, 2);
  size_t len = std::strlen(MENU_PATH);
  // A path of 50 characters is drawn from offset 11, its last 39.
  WRITEFAST(len <= 39 ? MENU_PATH : MENU_PATH + (len - 39));  // its tail when too long
  ATTR = kept;
  WINDOW(9);
}

void WRITEFUNCTIONKEYS(int bar) {
  WINDOW(8);
  UINT8 kept = ATTR;
  INVERSEVIDEO();
  CLRSCR();
  WRITEFAST(FUNCTIONLINE[BAR_KEY_NUMBERS]);
  // Any other number, such as BAR_NONE, leaves the number row alone; 29 is the limit because bar +
  // 30 must stay below 60.
  if (bar >= 1 && bar <= 29) {
    GOTOXY(1, 2);
    WRITEFAST(FUNCTIONLINE[bar]);
    GOTOXY(1, 3);
    WRITEFAST(FUNCTIONLINE[bar + 30]);
  }
  ATTR = kept;
  WINDOW(9);
}

// save_path must have room for all of MENU_PATH, up to 81 bytes. A name starting with ':' is
// appended, so "MAIN" and ":SERVICE" give "MAIN:SERVICE"; another name replaces the path, and null
// keeps it. Overlong paths are cut.
void ENTERMENU(char *save_path, const char *name, int bar) {
  TO_MAIN = 0;
  STATUSLINE[0][0] = STATUSLINE[1][0] = '\0';
  if (save_path != nullptr) std::memcpy(save_path, MENU_PATH, std::strlen(MENU_PATH) + 1);
  if (name != nullptr) {
    if (name[0] == ':') {
      size_t len = std::strlen(MENU_PATH);
      std::snprintf(MENU_PATH + len, sizeof MENU_PATH - len, "%s", name);
    } else {
      std::snprintf(MENU_PATH, sizeof MENU_PATH, "%s", name);
    }
  }
  WRITESTATUS(0, 0, ST_CLEAR);
  WRITE_PATH();
  WRITEFUNCTIONKEYS(bar);
  WRITEMODEL();
  KEYIN = Nothing;
  COLOR(TEXT_COLOR, BACK_COLOR);
  CLRSCR();
  PREV_STATUS = ST_NONE_SHOWN;
  PREV_MSG = MSG_NONE_SHOWN;
}

void EXITMENU(const char *saved_path, int bar) {
  WRITEFUNCTIONKEYS(bar);
  if (saved_path != nullptr) std::snprintf(MENU_PATH, sizeof MENU_PATH, "%s", saved_path);
  WRITE_PATH();
  WRITESTATUS(0, 0, ST_CLEAR);
  WRITEMESSAGE(MSG_CLEAR);
  // After ESC the Quit stays, so the calling menu's loop ends as well; after F10 the caller
  // carries on.
  if (!TO_MAIN) KEYIN = Nothing;
  COLOR(TEXT_COLOR, BACK_COLOR);
  CLRSCR();
}

// F10 and ESC both end the menu, but ESC alone sets TO_MAIN.
void EXITROUTINE() {
  CLRSCR();
  if (KEYIN == ESC) TO_MAIN = 1;
  KEYIN = Quit;
}

void WRITE_KEY_DESCR() {
  WINDOW(9);
  if (KEY_DEF[0] == nullptr) KEY_DEF[0] = "Menu With No Name";
  // Replaces whatever line the menu supplied for F1.
  KEY_DEF[1] = "F1  - HELP";
  int len = static_cast<int>(std::strlen(KEY_DEF[0]));
  // A title of 12 characters starts at column 34, and the rule below it has the same length.
  int col = 40 - len / 2;
  GOTOXY(col, 2);
  WRITEFAST(KEY_DEF[0]);
  GOTOXY(col, 3);
  for (int i = 0; i < len; ++i) WRITEFAST("\xC4");
  for (int i = 1; i <= 10; ++i) {
    if (KEY_DEF[i] == nullptr) continue;
    GOTOXY(8, i + 4);
    WRITEFAST(KEY_DEF[i]);
  }
  WRITEMESSAGE(MSG_SELECT_FKEY);
  READKEYIN(&KEYIN, 7);
  // The table is used up by one drawing, so it must be filled again before the next call, as
  // RUN_MENU does on every turn.
  for (const char *&entry : KEY_DEF) entry = nullptr;
}

// A menu below that loads its own set ends with ASSIGNFUNCTIONS, which drops this menu's bars;
// this loads and redraws them.
static void Own_Bars(const menu_def &m) {
  if (m.load_set == nullptr) return;
  m.load_set();
  WRITEFUNCTIONKEYS(m.own_bar);
}

void RUN_MENU(const menu_def &m, int bar) {
  char saved_path[MENU_PATH_SIZE];
  if (m.load_set != nullptr) m.load_set();
  ENTERMENU(saved_path, m.path, m.own_bar);
  // Must follow ENTERMENU, which resets KEYIN. A refusal skips the loop, but on_leave and EXITMENU
  // still run.
  if (m.on_open != nullptr && !m.on_open()) KEYIN = Quit;
  while (KEYIN != Quit) {
    KEY_DEF[0] = m.title;
    for (int i = 1; i <= 10; ++i) KEY_DEF[i] = m.lines[i];
    WRITE_KEY_DESCR();
    // Relies on F1 to F10 being consecutive values: F3 gives 3.
    int fkey = (KEYIN >= F1 && KEYIN <= F10) ? KEYIN - F1 + 1 : 0;
    if (KEYIN == F1 || KEYIN == Help) {
      HELPREAD(m.help_page, m.own_bar);
      if (m.reload_after) Own_Bars(m);
    } else if (KEYIN == F10 || KEYIN == ESC) {
      // When leaving is refused, KEYIN is not Quit and the menu is drawn again.
      if (m.may_leave == nullptr || m.may_leave()) {
        EXITROUTINE();
        break;
      }
    } else if (fkey != 0 && m.entries[fkey] != nullptr) {
      if (m.may_enter == nullptr || m.may_enter()) m.entries[fkey](m.own_bar);
      if (m.clear_after) CLRSCR();
      if (m.reload_after) Own_Bars(m);
    } else {
      WRITESTATUS(0, 0, ST_INVALID_KEY);
      INVALIDALERT();
    }
    if (m.root) KEYIN = Nothing;  // a menu below left with ESC ends here
  }
  if (m.on_leave != nullptr) m.on_leave();
  // Before EXITMENU, so that the caller's bar is drawn from the main set.
  if (m.load_set != nullptr) ASSIGNFUNCTIONS();
  EXITMENU(saved_path, bar);
}
