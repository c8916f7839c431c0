// The function-key bars: bar k (1 to 29) is drawn from FUNCTIONLINE[k] (upper
// label line) and FUNCTIONLINE[k + 30] (lower); FUNCTIONLINE[1] is the
// key-number row drawn above every bar.  A null line draws as empty.
#pragma once

extern const char *FUNCTIONLINE[60];

// Whether the squelch key of the receiver bar says "12.5KHz" (1) or
// "25KHz": the band plan of the codeplug in memory, asked of the program
// when the main set is loaded (null: "25KHz").
extern int (*BAR_NARROW_SQUELCH)();

// Names of the bars, for WRITEFUNCTIONKEYS, ENTERMENU, EXITMENU, HELPREAD,
// POPWARN and every `bar` a screen hands on.  What a number shows depends on
// the bar set loaded last (keybars.cpp): ASSIGNFUNCTIONS loads the main set,
// and ASSIGN_F3_KEYS, ASSIGN_F4_KEYS, ASSIGN_F6_KEYS and ASSIGN_F9_KEYS each
// put their own bars over it, so a slot that a set does not fill shows the
// main set's bar.  The tag in brackets names the set (the viewer's own bar is
// [help], bars the same in every set [any]); then the screen or menu it
// belongs to and the labels besides F1 HELP and F10 EXIT.
enum bar_no : int {
  BAR_NONE = 0,                     // [any] no bar: the key-number row only
  BAR_KEY_NUMBERS = 1,              // [any] the key-number row, in the bar's place as well

  // The main set (ASSIGNFUNCTIONS).
  BAR_TX_ALIGN = 2,                 // [main] TX alignment menu: REF OSC, TX PWR, DEV BAL, DEV LIMIT, REF ATTEN
  BAR_MAIN = 3,                     // [main] main menu: SERVICE, GET SAVE, CHANGE VIEW, PRINT, FILE MAINT, SETUP
  BAR_PRINT_ARCHIVE = 4,            // [main] F2 CHANGE ARCHIVE, F8 PRINT ARCHIVE, F10 ABORT (no F1 HELP)
  BAR_HELP_EXIT = 5,                // [main] HELP and EXIT only: the reports
  BAR_SERVICE = 6,                  // [main] SERVICE menu: TX ALIGN, RX ALIGN, SIGNAL ALIGN
  BAR_SIG_ALIGN = 7,                // [main] signalling alignment menu: DTMF ALIGN, HIGH SPEED
  BAR_DEV_WARP_POWER = 8,           // [main] DEVIATION SET, REF OSC WARP, TX POWER
  BAR_RX_ALIGN = 9,                 // [main] RX alignment menu: AUDIO, SQUELCH 12.5KHz or 25KHz
  BAR_EMPTY = 10,                   // [main] no labels, in the SETUP set too; in the F4 set slot 10 is BAR_ZONES
  BAR_ALIGN_PTT_PROGRAM = 11,       // [main] transmit and signalling alignment screens: TOGGLE PTT, PROGRAM VALUE
  BAR_ALIGN_PTT = 12,               // [main] TOGGLE PTT
  BAR_ALIGN_PROGRAM = 13,           // [main] receiver alignment screens: PROGRAM VALUE
  BAR_CALIBRATE = 14,               // [main] REF XTAL DATA, TX POWER, WARP FREQ, CAL POWER, CAL DEV, CAL CT, CAL DCS
  BAR_PROGRAM_RADIO = 15,           // [main] PROGRAM RADIO
  BAR_MODE_STEP = 21,               // [main] PREVIOUS MODE, NEXT MODE, PRINT SCREEN
  BAR_PRINT_SCREEN = 22,            // [main] PRINT SCREEN
  BAR_MODE_SUMMARIES = 23,          // [main] RADIO SUMMARY, MODE SUMMARY, MODE FULL
  BAR_SUMMARIES_ALL = 24,           // [main] RADIO CONFIG, PHONE, ALIGN, ARCHIVE FILE, SIGNAL and CALL SUMMARY
  BAR_POWER_CAL = 25,               // [main] TX POWER, CAL POWER
  BAR_SUMMARIES_SIGNAL = 26,        // [main] RADIO CONFIG, ALIGN SUMMARY, ARCHIVE FILE, SIGNAL SUMMARY
  BAR_SUMMARIES = 27,               // [main] RADIO CONFIG, ALIGN SUMMARY, ARCHIVE FILE
  BAR_SUMMARIES_PHONE = 28,         // [main] RADIO CONFIG, PHONE, ALIGN SUMMARY, ARCHIVE FILE, SIGNAL SUMMARY
  BAR_SUMMARIES_CALL = 29,          // [main] RADIO CONFIG, ALIGN SUMMARY, ARCHIVE FILE, SIGNAL and CALL SUMMARY

  // The help viewer's bar: HELPREAD lends itself slot 20 while it is open.
  BAR_HELP = 20,                    // [help] MORE HELP, KEYBOARD HELP, PRINT HELP, OTHER HELP, EXIT HELP

  // The GET/SAVE/PROGRAM set (ASSIGN_F3_KEYS).
  BAR_LOAD_SAVE = 2,                // [F3] GET/SAVE/PROGRAM menu: READ RADIO, GET, CLONE, SAVE, PROGRAM RADIO, VIEW HISTORY
  BAR_GET_FILE = 4,                 // [F3] GET screen: CHANGE ARCHIVE, DELETE SELECTED, GET ARCHIVE
  BAR_TRANSFER = 5,                 // [F3] HELP and EXIT only: read, program, history
  BAR_SERIAL_SAVE_PROGRAM = 7,      // [F3] READ SER NUM, SAVE FILE, PROGRAM RADIO
  BAR_SAVE_FILE = 8,                // [F3] SAVE screen: CHANGE ARCHIVE, SAVE ARCHIVE
  BAR_CLONE = 9,                    // [F3] CLONE screen: PROGRAM TARGET
  BAR_CHECK_PROBLEMS = 11,          // [F3] the codeplug's problems before programming: PROGRAM ANYWAY

  // The CHANGE/VIEW and PRINT set (ASSIGN_F4_KEYS).
  BAR_CONTROL_CHANNELS = 6,         // [F4] ADD CHAN, PREV SYS, NEXT SYS, DELETE CHAN
  BAR_LIST_ENTRIES = 7,             // [F4] PREVIOUS, NEXT, PRINT SCREEN, VIEW LIST, DELETE and ADD ENTRY
  BAR_CHANGE_PRINT = 8,             // [F4] CHANGE/VIEW and PRINT menus: RADIO CONFIG, TRUNK DATA, CONV DATA, ZONE/CHN
  BAR_RADIO_WIDE = 9,               // [F4] radio-wide menus: RADIO OPTIONS, PHONE OPTIONS, SCAN OPTIONS
  BAR_ZONES = 10,                   // [F4] ADD ZONE, PREV ZONE, NEXT ZONE, DELETE ZONE
  BAR_PHONE_OPTIONS = 11,           // [F4] phone options: PHONE LISTS
  BAR_PHONE_LIST = 12,              // [F4] phone list: ADD NUMBER, DELETE NUMBER
  BAR_SCAN_LIST = 13,               // [F4] scan list: DELETE MEMBER, SCAN OPTIONS
  BAR_TRUNKING = 14,                // [F4] trunking menu: TRUNK SYS, TRUNK PERS, TRUNK ID LIST
  BAR_TRUNK_SYSTEMS_CC = 15,        // [F4] ADD, PREV, NEXT, DELETE SYSTEM, CONTROL CHANNEL, MORE OPTIONS
  BAR_EDIT_HELP_EXIT = 16,          // [F4] HELP and EXIT only
  BAR_SCAN_NUMBERS = 17,            // [F4] DELETE NUMBER, SCAN OPTIONS
  BAR_TRUNK_PRINT = 18,             // [F4] trunking print menu: TRUNK SYS, TRUNK PERS, TRUNK ID LIST
  BAR_TRUNK_SYSTEMS = 19,           // [F4] ADD, PREV, NEXT, DELETE SYSTEM
  BAR_CONTROL_CHANNELS_ASSIGN = 20, // [F4] ADD CHAN, PREV SYS, NEXT SYS, DELETE CHAN, CHAN ASSIGN
  BAR_SYSTEM_STEP = 21,             // [F4] PREV SYS, NEXT SYS
  BAR_TRUNK_PERS = 22,              // [F4] ADD, PREV, NEXT, DELETE PERS, TALK GROUPS, MORE OPTIONS
  BAR_TRUNK_PERS_WAC = 23,          // [F4] as BAR_TRUNK_PERS with WAC ASEL
  BAR_TALKGROUPS = 24,              // [F4] ADD TLK GP, DELETE TLK GP
  BAR_PERS_STEP = 25,               // [F4] PREV PERS, NEXT PERS
  BAR_CALL_LIST = 26,               // [F4] trunking call list: ADD CALL ID, DELETE CALL ID
  BAR_CONVENTIONAL = 27,            // [F4] conventional menus: CONV WIDE OPT, CONV PERS
  BAR_CONV_PERS = 28,               // [F4] ADD, PREV, NEXT, DELETE PERS, MORE OPTIONS
  BAR_ZONE_CHANNELS = 29,           // [F4] ADD, PREV, NEXT, DELETE ZONE, ADD CHAN, DELETE CHAN

  // The FILE MAINTENANCE set (ASSIGN_F6_KEYS).
  BAR_CREATE_PATH = 5,              // [F6] create-directory screen: CREATE DIRECTORY PATH
  BAR_FILE_MAINT = 11,              // [F6] FILE MAINTENANCE menu: CREATE DIRECTORY, DELETE FILE
  BAR_DELETE_ARCHIVE = 12,          // [F6] delete-archive screen: CHANGE ARCHIVE, DELETE FILE
  BAR_RESTORE_FILE = 13,            // [F6] CHANGE SOURCE, CHANGE TARGET, RESTORE FILE
  BAR_UPDATE_FILE = 14,             // [F6] CHANGE SOURCE, CHANGE TARGET, UPDATE FILE

  // The SETUP set (ASSIGN_F9_KEYS); its slots 1 and 10 are BAR_KEY_NUMBERS
  // and BAR_EMPTY.
  BAR_SETUP = 2,                    // [F9] SETUP menu: CONFIGURE PC, SCREEN COLORS
  BAR_PC_CONFIG = 4,                // [F9] PC configuration screen: COMM TEST, SAVE
  BAR_SCREEN_COLORS = 5,            // [F9] colour screen: DEFAULT COLORS, SAVE
};
