// The application's menus: MAIN and the menus that only dispatch (SETUP,
// FILE MAINTENANCE, SERVICE, CHANGE/VIEW and PRINT), each a definition run
// by the one menu runner.
#include "frame/menus.h"

#include "codeplug/codec.h"
#include "editors/editors.h"
#include "frame/config.h"
#include "radio/commands.h"
#include "reports/reports.h"
#include "service/identify.h"
#include "service/service.h"
#include "transfer/menus.h"
#include "ui/help_pages.h"
#include "ui/menu.h"
#include "ui/messages.h"

// Gives ARCHIVE_MAINTENANCE the one-int shape of a key action, so it can stand in FILE_MENU's F5
// slot.
static void Delete_Archive(int bar) { ARCHIVE_MAINTENANCE(bar, 1, "ZPK415.DBF"); }

// Gate for PRINT_MENU. Only RDB_empty is turned away, so a codeplug in state RDB_changed can be
// printed too. The key that closes the warning is not looked at: the answer is false either way.
static bool Codeplug_Read() {
  if (RDB_STATUS != RDB_empty) return true;
  POPWARN(POP_READ_BEFORE_PRINT, BUTTONS_CONTINUE, BAR_CHANGE_PRINT);
  return false;
}

static void Reset_Radio() { ZP_RESET_RADIO(); }

// Each alignment menu opens only for a radio that answers who it is: a
// technician learns at once that the radio is not there.  A blank board
// passes with its warning (its screens then refuse it).
static bool Radio_Answers() {
  // The outcome is taken from KEYIN, not from a return value, so nothing that reads a key may come
  // between this call and the test.
  TEST_RADIO(BAR_SERVICE, 1);
  return KEYIN != F10;
}

// Labels and actions are both indexed by function key number, with slot 0 unused: F7 shows label 7
// and runs SCREEN_COLORS_CONFIGURE, the eighth in its list. Keep the nullptr fillers, or later
// actions shift to the wrong key. Actions left off the end are null as well.
static const menu_def SETUP_MENU = {
    ":SETUP", "SETUP COMPUTER CONFIGURATION MENU", BAR_SETUP, ASSIGN_F9_KEYS, HELP_SETUP_MENU,
    {nullptr, "F1  - HELP", "F2  -", "F3  - PC CONFIGURATION:  Drives, Paths, Ports, Etc.", "F4  -", "F5  -",
     "F6  -", "F7  - SCREEN Color Configuration", "F8  -", "F9  -", "F10 - EXIT, Return To Main Menu"},
    {nullptr, nullptr, nullptr, PROGRAMMER_CONFIGURE, nullptr, nullptr, nullptr, SCREEN_COLORS_CONFIGURE},
    nullptr, true, false, nullptr};

static const menu_def FILE_MENU = {
    ":FILE MAINT", "FILE MAINTENANCE MENU", BAR_FILE_MAINT, ASSIGN_F6_KEYS, HELP_FILE_MAINT_MENU,
    {nullptr, "F1  - HELP", "F2  - Create Directory Path", "F3  - ", "F4  - ", "F5  - Delete Archive File",
     "F6  - ", "F7  - ", "F8  - ", "F9  - ", "F10 - EXIT"},
    {nullptr, nullptr, ARCHIVE_MAKE_PATH, nullptr, nullptr, Delete_Archive},
    nullptr, false, false, nullptr};

static const menu_def SERVICE_MENU = {
    ":SERVICE", "SERVICE MENU", BAR_SERVICE, nullptr, HELP_SERVICE_MENU,
    {nullptr, "F1  - HELP", "F2  - Transmitter Alignments", "F3  - Receiver Alignments",
     "F4  - Signalling Alignments", "F5  - ", "F6  - ", "F7  - ", "F8  - ", "F9  - ",
     "F10 - EXIT, Return To MAIN Menu"},
    {nullptr, nullptr, TX_ALIGN, RX_ALIGN, SIG_ALIGN},
    Radio_Answers, false, false, Reset_Radio};

// No gate here: the check for an empty codeplug is in Change_Entry, so a direct call of EDITRADIO
// skips it.
static const menu_def CHANGE_MENU = {
    ":CHG/VIEW", "CHANGE/VIEW CODEPLUG MENU", BAR_CHANGE_PRINT, ASSIGN_F4_KEYS, HELP_CHANGE_MENU,
    {nullptr, "F1  - HELP", "F2  - ", "F3  - Radio Wide Buttons, Scan, Phone",
     "F4  - Trunking Systems, Personalities, Options", "F5  - ",
     "F6  - Conventional Systems, Personalities, Options", "F7  - ", "F8  - Zone/Channel Assignment", "F9  - ",
     "F10 - EXIT, Return to Main Menu"},
    {nullptr, nullptr, nullptr, RADIO_CONFIGURATION, TRUNK_CONFIGURATION, nullptr, CONV_CONFIGURATION, nullptr,
     ZONECHAN_ASSIGN},
    nullptr, false, false, nullptr};

// Carries its own gate, so MAIN can name PRINT directly, without an entry function like
// Change_Entry.
static const menu_def PRINT_MENU = {
    ":PRINT", "PRINT MENU", BAR_CHANGE_PRINT, ASSIGN_F4_KEYS, HELP_PRINT_MENU,
    {nullptr, "F1  - HELP", "F2  - ", "F3  - Radio Wide Buttons, Scan, Phone",
     "F4  - Trunking Systems, Personalities, Options", "F5  - ",
     "F6  - Conventional Systems, Personalities, Options", "F7  - ", "F8  - Zone/Channel Assignment", "F9  - ",
     "F10 - EXIT/Return To MAIN Menu"},
    {nullptr, nullptr, nullptr, PRINT_RAD_CONFIG_MENU, PRINT_TRUNK_MENU, nullptr, PRINT_CONV_MENU, nullptr,
     PRINT_ZONECHAN},
    Codeplug_Read, false, true, nullptr};

void OTHER(int bar) { RUN_MENU(SETUP_MENU, bar); }
void ARCHIVE_MENU(int bar) { RUN_MENU(FILE_MENU, bar); }
void SERVICE(int bar) { RUN_MENU(SERVICE_MENU, bar); }
void EDITRADIO(int bar) { RUN_MENU(CHANGE_MENU, bar); }
void PRINT(int bar) { RUN_MENU(PRINT_MENU, bar); }

// Entering SERVICE discards the codeplug in memory.
static void Service_Entry(int bar) {
  if (RDB_STATUS != RDB_empty) POPWARN(POP_CHANGES_LOST, BUTTONS_CONTINUE_QUIT, bar);
  // With an empty codeplug no box opens, and KEYIN must still hold the F2 that chose this entry in
  // MAIN. Moved to another key, the entry would return here without opening SERVICE.
  if (KEYIN != F2) return;
  SERVICE(bar);
  // Set only after SERVICE returns, so declining the warning keeps the codeplug. From here
  // CHANGE/VIEW and PRINT refuse while the status stays RDB_empty.
  RDB_STATUS = RDB_empty;
}

static void Change_Entry(int bar) {
  if (RDB_STATUS == RDB_empty)
    POPWARN(POP_READ_BEFORE_CHANGE, BUTTONS_ABORT, bar);
  else
    EDITRADIO(bar);
}

static bool Leaving_Confirmed() {
  // F10 means leave here, whereas Service_Entry goes on only with F2. KBD_READ gives F10 once the
  // program is asked to end, so this question does not hold up the way out.
  POPWARN(RDB_STATUS == RDB_changed ? POP_CHANGES_LOST : POP_EXIT_TO_DOS, BUTTONS_CONTINUE_QUIT, BAR_MAIN);
  return KEYIN == F10;
}

// What reading ZPK415.CFG found wrong is said once, on the first menu.
static bool Show_Config_Note() {
  SHOW_CONFIG_FILE_NOTE();
  return true;
}

static const menu_def MAIN_MENU_DEF = {
    "MAIN", "MAIN MENU", BAR_MAIN, nullptr, HELP_MAIN_MENU,
    {nullptr, "F1  - HELP", "F2  - SERVICE Radio Alignment",
     "F3  - GET/SAVE/PROGRAM Codeplug Data From/To Disk/Codeplug", "F4  - CHANGE/VIEW Create Radio Codeplug Data",
     "F5  - PRINT Codeplug Data", "F6  - FILE Maintenance", "F7  -", "F8  -", "F9  - SETUP Computer Configuration",
     "F10 - EXIT Radio Programmer Program, Return to DOS"},
    {nullptr, nullptr, Service_Entry, LOAD_SAVE, Change_Entry, PRINT, ARCHIVE_MENU, nullptr, nullptr, OTHER},
    nullptr, false, false, nullptr, Show_Config_Note, Leaving_Confirmed, true};

// There is no caller's bar to restore, so MAIN passes its own.
void MAIN_MENU_LOOP() { RUN_MENU(MAIN_MENU_DEF, BAR_MAIN); }
