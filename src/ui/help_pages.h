// Names of the help pages the program opens (HELPREAD, a menu's or a form
// field's help_page), and the list of all of them.  Each menu has a thousand
// block of its own; a field's page has the general page of its screen at the
// number rounded down to a multiple of 10 (Part 2.5).  The pages themselves
// are in data/help.
#pragma once

enum help_page_no : int {
  HELP_NONE = 0,                // a field without a page of its own

  HELP_MAIN_MENU = 1000,        // main menu
  HELP_KEYBOARD = 1300,         // the keyboard page (F2 in the viewer)
  HELP_OTHER = 1901,            // the "other" page with the release data (F9 in the viewer)

  HELP_SERVICE_MENU = 2000,     // SERVICE menu
  HELP_TX_ALIGN_MENU = 2200,    // transmitter alignment menu
  HELP_REF_OSC = 2220,          // reference oscillator screen
  HELP_REF_OSC_VALUE = 2221,    // reference oscillator: new value
  HELP_TX_POWER_HIGH = 2231,    // transmit power: high-level value
  HELP_TX_POWER_LOW = 2233,     // transmit power: low-level value
  HELP_DEV_BALANCE = 2241,      // deviation balance: new value
  HELP_DEV_LIMIT = 2251,        // deviation limit: new value
  HELP_DEV_REFERENCE = 2261,    // deviation limit reference: new value
  HELP_RX_ALIGN_MENU = 2300,    // receiver alignment menu
  HELP_RATED_AUDIO = 2331,      // rated audio: new value
  HELP_SQUELCH = 2341,          // squelch attenuator: new value
  HELP_SIG_ALIGN_MENU = 2400,   // signalling alignment menu
  HELP_DTMF = 2421,             // DTMF deviation: new value
  HELP_HIGH_SPEED = 2431,       // high-speed data deviation: new value

  HELP_LOAD_SAVE_MENU = 3000,   // GET/SAVE/PROGRAM menu
  HELP_GET_FILE = 3300,         // GET screen
  HELP_SAVE_FILE = 3700,        // SAVE screen
  HELP_HISTORY = 3900,          // programming history screen

  HELP_CHANGE_MENU = 4000,      // CHANGE/VIEW menu
  HELP_PRINT_MENU = 5000,       // PRINT menu

  HELP_RADIO_WIDE_MENU = 4300,  // RADIO WIDE CONFIGURATION menu
  HELP_TRUNKING_MENU = 4400,    // TRUNKING menu
  HELP_CONVENTIONAL_MENU = 4600, // CONVENTIONAL menu

  // RADIO WIDE OPTIONS, by field.
  HELP_RW_PWRUP_ALERT = 4321, HELP_RW_PWRUP_LED = 4322, HELP_RW_TX_CHIRP = 4323, HELP_RW_RX_CHIRP = 4324,
  HELP_RW_ALERT_INTERVAL = 4325, HELP_RW_LB_LED = 4326, HELP_RW_LIGHT_ALERT = 4327, HELP_RW_AUTO_LIGHT = 4328,
  HELP_RW_BACKLIGHT_TIMER = 4329, HELP_RW_SWITCHES = 4330, HELP_RW_WRAP_ALERT = 4331, HELP_RW_WRAP_AROUND = 4332,
  HELP_RW_SOFT_POWER_DOWN = 4333, HELP_RW_DIAG_MODE = 4334, HELP_RW_TALKAROUND = 4335, HELP_RW_PROLONG = 4336,

  // CONVENTIONAL RADIO WIDE OPTIONS, by field.
  HELP_CW_SCREEN = 4620, HELP_CW_MONITOR_TYPE = 4621, HELP_CW_LATCH_TONE = 4622, HELP_CW_LATCH_TIME = 4623,
  HELP_CW_QUICK_KEY = 4624,

  // CONVENTIONAL PERSONALITY and its OPTIONS, by field.
  HELP_CP_NUMBER = 4631, HELP_CP_RX_ONLY = 4632, HELP_CP_TALKAROUND = 4633, HELP_CP_TOT = 4634,
  HELP_CP_HOT_KEYPAD = 4635, HELP_CP_TG_SCAN = 4636, HELP_CP_AUTO_SCAN = 4637, HELP_CP_RX_FREQ = 4638,
  HELP_CP_TX_FREQ = 4639, HELP_CP_TONE = 4641, HELP_CP_TONE_CODE = 4642, HELP_CP_DCS = 4643, HELP_CP_SQUELCH = 4644,
  HELP_CP_TX_POWER = 4661, HELP_CP_BUSY_LED = 4662, HELP_CP_MUTE_TYPE = 4663, HELP_CP_REV_BURST = 4664,
  HELP_CP_EMPHASIS = 4665, HELP_CP_TX_DEV = 4666, HELP_CP_DTMF = 4667, HELP_CP_INVERT = 4668, HELP_CP_SMART_PTT = 4669,

  HELP_FILE_MAINT_MENU = 6000,  // FILE MAINTENANCE menu
  HELP_CREATE_PATH = 6210,      // create-directory screen
  HELP_DELETE_ARCHIVE = 6500,   // delete-archive screen

  HELP_SETUP_MENU = 9001,       // SETUP menu
  HELP_PC_PATH = 9311,          // PC configuration: archive path
  HELP_PC_BACKUP = 9312,        // PC configuration: backup path (carried, not shown)
  HELP_PC_PLOX = 9313,          // PC configuration: PLOX path (carried, not shown)
  HELP_PC_RIB_PORT = 9314,      // PC configuration: RIB port

  // The colour screen's fields in their order on the screen: field k has
  // page HELP_COLOR_MONITOR + k.
  HELP_COLOR_MONITOR = 9711,    // MONITOR TYPE
  HELP_COLOR_TEXT = 9712,       // TEXT
  HELP_COLOR_STATUS = 9713,     // STATUS TEXT
  HELP_COLOR_MESSAGE = 9714,    // MESSAGE TEXT
  HELP_COLOR_HIGHLIGHT = 9715,  // HIGHLIGHT
  HELP_COLOR_BACKGROUND = 9716, // BACKGROUND
  HELP_COLOR_FRAME = 9717,      // FRAME
  HELP_COLOR_SELECTED = 9718,   // SELECTED TEXT
  HELP_COLOR_POPUP = 9719,      // POPUP BACKGROUND

  HELP_PRINT_RADIO_WIDE = 5300, // radio-wide feature print menu
  HELP_PRINT_TRUNKING = 5400,   // trunking print menu
  HELP_PRINT_CONV = 5600,       // conventional print menu
};

// Every page above (HELP_NONE is no page): the built help file has each of
// them and its general page.
inline constexpr help_page_no HELP_PAGES[] = {
    HELP_MAIN_MENU, HELP_KEYBOARD, HELP_OTHER,
    HELP_SERVICE_MENU, HELP_TX_ALIGN_MENU, HELP_REF_OSC, HELP_REF_OSC_VALUE, HELP_TX_POWER_HIGH, HELP_TX_POWER_LOW,
    HELP_DEV_BALANCE, HELP_DEV_LIMIT, HELP_DEV_REFERENCE, HELP_RX_ALIGN_MENU, HELP_RATED_AUDIO, HELP_SQUELCH,
    HELP_SIG_ALIGN_MENU, HELP_DTMF, HELP_HIGH_SPEED,
    HELP_LOAD_SAVE_MENU, HELP_GET_FILE, HELP_SAVE_FILE, HELP_HISTORY,
    HELP_CHANGE_MENU,
    HELP_PRINT_MENU,
    HELP_FILE_MAINT_MENU, HELP_CREATE_PATH, HELP_DELETE_ARCHIVE,
    HELP_SETUP_MENU, HELP_PC_PATH, HELP_PC_BACKUP, HELP_PC_PLOX, HELP_PC_RIB_PORT,
    HELP_COLOR_MONITOR, HELP_COLOR_TEXT, HELP_COLOR_STATUS, HELP_COLOR_MESSAGE, HELP_COLOR_HIGHLIGHT,
    HELP_COLOR_BACKGROUND, HELP_COLOR_FRAME, HELP_COLOR_SELECTED, HELP_COLOR_POPUP,
    HELP_PRINT_RADIO_WIDE, HELP_PRINT_TRUNKING, HELP_PRINT_CONV,
    HELP_RADIO_WIDE_MENU, HELP_TRUNKING_MENU, HELP_CONVENTIONAL_MENU,
    HELP_RW_PWRUP_ALERT, HELP_RW_PWRUP_LED, HELP_RW_TX_CHIRP, HELP_RW_RX_CHIRP, HELP_RW_ALERT_INTERVAL,
    HELP_RW_LB_LED, HELP_RW_LIGHT_ALERT, HELP_RW_AUTO_LIGHT, HELP_RW_BACKLIGHT_TIMER, HELP_RW_SWITCHES,
    HELP_RW_WRAP_ALERT, HELP_RW_WRAP_AROUND, HELP_RW_SOFT_POWER_DOWN, HELP_RW_DIAG_MODE, HELP_RW_TALKAROUND,
    HELP_RW_PROLONG,
    HELP_CW_SCREEN, HELP_CW_MONITOR_TYPE, HELP_CW_LATCH_TONE, HELP_CW_LATCH_TIME, HELP_CW_QUICK_KEY,
    HELP_CP_NUMBER, HELP_CP_RX_ONLY, HELP_CP_TALKAROUND, HELP_CP_TOT, HELP_CP_HOT_KEYPAD, HELP_CP_TG_SCAN,
    HELP_CP_AUTO_SCAN, HELP_CP_RX_FREQ, HELP_CP_TX_FREQ, HELP_CP_TONE, HELP_CP_TONE_CODE, HELP_CP_DCS,
    HELP_CP_SQUELCH, HELP_CP_TX_POWER, HELP_CP_BUSY_LED, HELP_CP_MUTE_TYPE, HELP_CP_REV_BURST, HELP_CP_EMPHASIS,
    HELP_CP_TX_DEV, HELP_CP_DTMF, HELP_CP_INVERT, HELP_CP_SMART_PTT,
};
