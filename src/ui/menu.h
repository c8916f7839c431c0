// Logical keys, key reading, the menu frame, the menu path and the
// function-key bars.
#pragma once
#include "platform/types.h"

enum KeyValue : SINT16 {
  Up, Down, Right, Left, Ins, Del, Quit, Return, OpSel, Next, Copys, Jump, Help, Move,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  UpMore, DownMore, Nothing, TabRight, TabLeft, ESC, Home, PgUp, PgDn
};

extern KeyValue KEYIN;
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

// Dispatcher menus; `bar` is the caller's bar to restore on exit.
void OTHER(int bar);
void ARCHIVE_MENU(int bar);
void SERVICE(int bar);
void EDITRADIO(int bar);
void PRINT(int bar);

// A caller's copy of MENU_PATH for ENTERMENU/EXITMENU: the whole path fits.
inline constexpr int MENU_PATH_SIZE = 81;
