// The menus that only dispatch: SETUP, FILE MAINTENANCE, SERVICE,
// CHANGE/VIEW and PRINT.  Each is a row of the table below run by one loop.
#include <cstring>

#include "frame/config.h"
#include "frame/globals.h"
#include "radio/commands.h"
#include "transfer/menus.h"
#include "ui/entries.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

// Function type for the menu keys. The argument is the bar number of the menu that makes the call,
// not of that menu's own caller, so a screen opened from a menu knows which bar to put back.
typedef void (*menu_entry)(int bar);

// One dispatching menu as pure data: Run_Menu holds the control flow, so a new menu needs a row of
// this type and a one-line public function. The initialisers below are positional, so a field
// added or moved here must be matched in every table.
struct menu_def {
  const char *path;        // path element
  const char *title;
  // Bar number within the set that load_set installs; it goes to ENTERMENU, to help and to every
  // entry.
  int own_bar;
  void (*load_set)();      // the menu's own bar set, or null for the main set
  int help_page;
  // Index 0 stays null because Run_Menu puts the title in that slot of KEY_DEF.
  const char *lines[11];   // F1 to F10 at 1 to 10
  // Slots 1 and 10 are not reached, since F1 and F10 are handled before the table is consulted.
  // Trailing slots left out of an initialiser become null, which makes those keys undefined.
  menu_entry entries[11];  // by key number; null: key not defined here
  bool (*may_enter)();     // asked before every entry; null: always
  bool reload_after;       // reload its set and redraw its bar after help and entries
  bool clear_after;        // clear the work area after each entry
  // Runs once after the loop ends, while the menu's own bar set is still loaded; null means
  // nothing to do.
  void (*on_leave)();
};

// Adapter: a table entry receives only the bar, so the further arguments of ARCHIVE_MAINTENANCE
// are fixed here.
static void Delete_Archive(int bar) { ARCHIVE_MAINTENANCE(bar, 1, "ZPK415.DBF"); }

// Alignment screens need the radio identified and in test mode first.
static bool Radio_Ready() {
  // The 6 is the same bar number as own_bar in SERVICE_MENU; change them together.
  TEST_RADIO(6, 1);
  // The outcome is taken from the global KEYIN, not from a return value, so no other key read may
  // come between the call and this test. F10 refuses the entry.
  return KEYIN != F10;
}

// Guard for the PRINT entries: any RDB_STATUS other than RDB_empty lets the entry run. Otherwise
// pop-up 29 tells the user to read a codeplug before printing, and the entry is skipped. The 8
// matches own_bar in PRINT_MENU.
static bool Codeplug_Read() {
  if (RDB_STATUS != RDB_empty) return true;
  POPWARN(29, 0, 8);
  return false;
}

// Leave hook of the SERVICE menu. It runs on every way out of that menu, even when no alignment
// screen was opened.
static void Reset_Radio() { ZP_RESET_RADIO(); }

// Only F3 and F7 lead anywhere; the other F-key lines without a text answer with the undefined-key
// status. This is the one table with reload_after set, so its bar set is loaded again and its bar
// redrawn after help and after each entry.
static const menu_def SETUP_MENU = {
    ":SETUP", "SETUP COMPUTER CONFIGURATION MENU", 2, ASSIGN_F9_KEYS, 9001,
    {nullptr, "F1  - HELP", "F2  -", "F3  - PC CONFIGURATION:  Drives, Paths, Ports, Etc.", "F4  -", "F5  -",
     "F6  -", "F7  - SCREEN Color Configuration", "F8  -", "F9  -", "F10 - EXIT, Return To Main Menu"},
    {nullptr, nullptr, nullptr, PROGRAMMER_CONFIGURE, nullptr, nullptr, nullptr, SCREEN_COLORS_CONFIGURE},
    nullptr, true, false, nullptr};

// F2 and F5 are the live entries. The menu has no guard and no leave hook, so they open whatever
// the state of the radio or codeplug.
static const menu_def FILE_MENU = {
    ":FILE MAINT", "FILE MAINTENANCE MENU", 11, ASSIGN_F6_KEYS, 6000,
    {nullptr, "F1  - HELP", "F2  - Create Directory Path", "F3  - ", "F4  - ", "F5  - Delete Archive File",
     "F6  - ", "F7  - ", "F8  - ", "F9  - ", "F10 - EXIT"},
    {nullptr, nullptr, ARCHIVE_MAKE_PATH, nullptr, nullptr, Delete_Archive},
    nullptr, false, false, nullptr};

// Uses the main bar set, so load_set is null and no set is loaded on entry or restored on exit.
// Radio_Ready is asked again before each of F2 to F4, not once for the whole menu.
static const menu_def SERVICE_MENU = {
    ":SERVICE", "SERVICE MENU", 6, nullptr, 2000,
    {nullptr, "F1  - HELP", "F2  - Transmitter Alignments", "F3  - Receiver Alignments",
     "F4  - Signalling Alignments", "F5  - ", "F6  - ", "F7  - ", "F8  - ", "F9  - ",
     "F10 - EXIT, Return To MAIN Menu"},
    {nullptr, nullptr, TX_ALIGN, RX_ALIGN, SIG_ALIGN},
    Radio_Ready, false, false, Reset_Radio};

// Shares its bar set, bar number and key layout (F3, F4, F6, F8) with PRINT_MENU. No guard stands
// here, so any check for a loaded codeplug is left to the entries themselves.
static const menu_def CHANGE_MENU = {
    ":CHG/VIEW", "CHANGE/VIEW CODEPLUG MENU", 8, ASSIGN_F4_KEYS, 4000,
    {nullptr, "F1  - HELP", "F2  - ", "F3  - Radio Wide Buttons, Scan, Phone",
     "F4  - Trunking Systems, Personalities, Options", "F5  - ",
     "F6  - Conventional Systems, Personalities, Options", "F7  - ", "F8  - Zone/Channel Assignment", "F9  - ",
     "F10 - EXIT, Return to Main Menu"},
    {nullptr, nullptr, nullptr, RADIO_CONFIGURATION, TRUNK_CONFIGURATION, nullptr, CONV_CONFIGURATION, nullptr,
     ZONECHAN_ASSIGN},
    nullptr, false, false, nullptr};

// Codeplug_Read guards every entry. With clear_after set the work area is cleared after the key is
// handled, including when the guard refused and only the warning was shown.
static const menu_def PRINT_MENU = {
    ":PRINT", "PRINT MENU", 8, ASSIGN_F4_KEYS, 5000,
    {nullptr, "F1  - HELP", "F2  - ", "F3  - Radio Wide Buttons, Scan, Phone",
     "F4  - Trunking Systems, Personalities, Options", "F5  - ",
     "F6  - Conventional Systems, Personalities, Options", "F7  - ", "F8  - Zone/Channel Assignment", "F9  - ",
     "F10 - EXIT/Return To MAIN Menu"},
    {nullptr, nullptr, nullptr, PRINT_RAD_CONFIG_MENU, PRINT_TRUNK_MENU, nullptr, PRINT_CONV_MENU, nullptr,
     PRINT_ZONECHAN},
    Codeplug_Read, false, true, nullptr};

// Puts back the menu's bars after a screen that may have loaded another set. The set must be
// loaded before the bar is drawn, because the bar number selects within the loaded set. A menu on
// the main set returns at once, without a redraw.
static void Own_Bars(const menu_def &m) {
  if (m.load_set == nullptr) return;
  m.load_set();
  WRITEFUNCTIONKEYS(m.own_bar);
}

// Runs one menu from its table row until KEYIN is Quit. Each pass fills KEY_DEF, shows the lines
// and then acts on KEYIN: help, exit, a table entry or the undefined-key status. There is a single
// way out, at the bottom, so the leave hook, the main bar set and the caller's path and bar are
// dealt with on every exit. Menus can nest, since the saved path is local to each call.
static void Run_Menu(const menu_def &m, int bar) {
  char saved_path[MENU_PATH_SIZE];
  // The set is loaded before ENTERMENU is given own_bar, so that the number refers to this menu's
  // set.
  if (m.load_set != nullptr) m.load_set();
  ENTERMENU(saved_path, m.path, m.own_bar);
  // Tested before the first display too: if KEYIN is still Quit after ENTERMENU, the menu closes
  // without being shown.
  while (KEYIN != Quit) {
    // KEY_DEF is one global table that other menus fill as well, so it is set again on each pass
    // and not just once on entry. Only pointers are copied, so the texts must outlive the menu, as
    // string literals do.
    KEY_DEF[0] = m.title;
    for (int i = 1; i <= 10; ++i) KEY_DEF[i] = m.lines[i];
    WRITE_KEY_DESCR();
    // Relies on F1 to F10 being consecutive in KeyValue. F3 gives F3 - F1 + 1 = 3, which picks
    // lines[3] and entries[3]; any key outside the range gives 0, which is no entry.
    int fkey = (KEYIN >= F1 && KEYIN <= F10) ? KEYIN - F1 + 1 : 0;
    if (KEYIN == F1 || KEYIN == Help) {
      HELPREAD(m.help_page, m.own_bar);
      if (m.reload_after) Own_Bars(m);
    } else if (KEYIN == F10 || KEYIN == ESC) {
      // There is no break here: the loop goes back to its test and ends only if KEYIN is Quit by
      // then.
      EXITROUTINE();
    } else if (fkey != 0 && m.entries[fkey] != nullptr) {
      // A refusal skips just the entry; the clearing and bar reload below still take place.
      if (m.may_enter == nullptr || m.may_enter()) m.entries[fkey](m.own_bar);
      if (m.clear_after) CLRSCR();
      if (m.reload_after) Own_Bars(m);
    } else {
      // Reached by function keys with a null entry and by all other keys, such as arrows. Status 7
      // is "Key Not Defined.  See Menu Below.", and the menu carries on.
      WRITESTATUS(0, 0, 7);
      INVALIDALERT();
    }
  }
  // The order matters: the hook runs first, then the main set comes back, and only then does
  // EXITMENU get the caller's bar.
  if (m.on_leave != nullptr) m.on_leave();
  // Needed only when the menu loaded a set of its own. It always brings back the main set, so a
  // caller that uses another set must reload its own.
  if (m.load_set != nullptr) ASSIGNFUNCTIONS();
  EXITMENU(saved_path, bar);
}

// Public entries of the five menus. Each takes the bar of its caller, which is handed to EXITMENU
// when the menu is left.
void OTHER(int bar) { Run_Menu(SETUP_MENU, bar); }
void ARCHIVE_MENU(int bar) { Run_Menu(FILE_MENU, bar); }
void SERVICE(int bar) { Run_Menu(SERVICE_MENU, bar); }
void EDITRADIO(int bar) { Run_Menu(CHANGE_MENU, bar); }
void PRINT(int bar) { Run_Menu(PRINT_MENU, bar); }
