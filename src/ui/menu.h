// Logical keys, key reading, the menu frame, the menu path and the
// function-key bars.
#pragma once
#include "platform/types.h"
#include "ui/keybars.h"

enum KeyValue : SINT16 {
  Up, Down, Right, Left, Ins, Del, Quit, Return, OpSel, Next, Copys, Jump, Help, Move,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  UpMore, DownMore, Nothing, TabRight, TabLeft, ESC, Home, PgUp, PgDn
};

extern KeyValue KEYIN;

// Where a key of the key table means something.
enum key_uses_type : int { KEYS_MENU = 1, KEYS_FIELD_END = 2, KEYS_READ_ONLY_END = 4 };
// The logical key of an ordinary (character code) or extended (scan code)
// key, when it has a meaning in one of `uses`.
bool KEY_OF(bool extended, int code, int uses, KeyValue *key);
typedef const char *Key_def_type[11];
extern Key_def_type KEY_DEF;
extern char MENU_PATH[81];
extern SINT16 TO_MAIN;

void READKEYIN(KeyValue *key, int mode);
void ENTERMENU(char *save_path, const char *name, int bar);
void EXITMENU(const char *saved_path, int bar);
void EXITROUTINE();
void WRITE_KEY_DESCR();
void WRITEFUNCTIONKEYS(int bar);
void WRITE_PATH();
void ASSIGNFUNCTIONS();
void ASSIGN_F3_KEYS();
void ASSIGN_F4_KEYS();
void ASSIGN_F6_KEYS();
void ASSIGN_F9_KEYS();

// A menu screen: ten function-key lines, each key's entry, and what the
// menu does around them.  Entries take the menu's own bar.
typedef void (*menu_entry)(int bar);
struct menu_def {
  const char *path;        // path element
  const char *title;
  int own_bar;
  void (*load_set)();      // the menu's own bar set, or null for the main set
  int help_page;
  const char *lines[11];   // F1 to F10 at 1 to 10
  menu_entry entries[11];  // by key number; null: key not defined here
  bool (*may_enter)();     // asked before every entry; null: always
  bool reload_after;       // reload its set and redraw its bar after help and entries
  bool clear_after;        // clear the work area after each entry
  void (*on_leave)() = nullptr;
  bool (*on_open)() = nullptr;     // after ENTERMENU; false leaves at once
  bool (*may_leave)() = nullptr;     // asked on F10 and ESC; null: always
  bool root = false;             // the main menu: ESC from below ends at it
};
// Runs the menu until it is left; `bar` is the caller's bar to restore.
void RUN_MENU(const menu_def &m, int bar);

// A caller's copy of MENU_PATH for ENTERMENU/EXITMENU: the whole path fits.
inline constexpr int MENU_PATH_SIZE = 81;
