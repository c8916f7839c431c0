// The tables of numbered texts behind WRITEMESSAGE, WRITESTATUS and POPWARN,
// and the names of their entries.  Each name carries its number (the index
// in its table, message_texts.cpp) and, in the comment, the start of its text.
#pragma once

inline constexpr int MESSAGE_COUNT = 67;
inline constexpr int STATUS_COUNT = 73;
inline constexpr int POP_COUNT = 86;

struct half_line_pair {
  const char *line1, *line2;
};
struct pop_lines {
  const char *line[4];
};

extern const half_line_pair MESSAGE_TEXTS[MESSAGE_COUNT + 1];
extern const half_line_pair STATUS_TEXTS[STATUS_COUNT + 1];
extern const pop_lines POP_TEXTS[POP_COUNT];

// Messages: WRITEMESSAGE(n), GET_MESSAGE(n, ...), a form field's msgindex;
// MESSAGE_TEXTS[n].
enum message_no : int {
  MSG_NONE_SHOWN = -9999,            // PREV_MSG after ENTERMENU: the next message is drawn whatever it is
  MSG_KEEP = -2,                     // a field's message: the message lines stay as they are
  MSG_AS_SET = -1,                   // show MESSAGELINE as it stands (kept or written by the caller)
  MSG_CLEAR = 0,                     // empty the message lines
  MSG_SELECT_FKEY = 1,               // "Select Function Key F1 - F10."
  MSG_F10_PREVIOUS_MENU = 2,         // "Press F10 To Return To Previous Menu."
  MSG_F2_CONTINUE = 3,               // "Press F2 To Continue."
  MSG_F10_ABORT = 4,                 // "Press F10 To Abort."
  MSG_ARROWS_ENABLE = 5,             // "Use UP / DOWN Arrows To Enable/Disable."
  MSG_ARROWS_ADJUST = 6,             // "Use UP / DOWN Arrows To Adjust Value."
  MSG_ARROWS_TYPE = 7,               // "Use UP / DOWN Arrows To Select Type."
  MSG_ARROWS_SELECT = 8,             // "Use UP / DOWN Arrows To Select."
  MSG_SERVICE_MANUAL = 9,            // "Refer To Service Manual For Complete" / " Alignment Procedure."
  MSG_READING_RADIO = 10,            // "Reading Radio" / "Please wait ..."
  MSG_ENTER_VALUE = 11,              // "Enter Value."
  MSG_ENTER_HZ = 12,                 // "Enter Frequency In Hz."
  MSG_ENTER_PATH = 13,               // "Enter Path."
  MSG_VIEW_ONLY = 14,                // "View Only. Field May NOT Be Changed."
  MSG_ENTER_MODEL = 15,              // "Enter Radio Model Number." / " Press F1 (HELP) For Model # List."
  MSG_ENTER_SERIAL = 16,             // "Enter Radio Serial Number Directly."
  MSG_ENTER_NEXT_FIELD = 17,         // "Press Enter To Move To Next Field."
  MSG_F8_AGAIN_PROGRAM = 18,         // "Press F8 AGAIN To Program Radio."
  MSG_F2_DELETE = 19,                // "Press F2 to delele"
  MSG_ENTER_MHZ_48 = 20,             // "Enter Frequency In MHz.  Ex:  48.2000"
  MSG_ENTER_MHZ_159 = 21,            // "Enter Frequency In MHz.  Ex:  159.4200"
  MSG_ENTER_MHZ_451 = 22,            // "Enter Frequency In MHz.  Ex:  451.6500"
  MSG_ENTER_MHZ_860 = 23,            // "Enter Frequency In MHz.  Ex:  860.9625"
  MSG_ENTER_MHZ_896 = 24,            // "Enter Frequency In MHz.  Ex:  896.0125"
  MSG_ENTER_CT = 25,                 // "Enter CT Frequency In Hz.   Ex:  192.8" / " or Enter CT Code Directly  Ex ...
  MSG_ENTER_DCS = 26,                // "Enter DCS Code.  Ex:  031"
  MSG_ENTER_NAME_8 = 27,             // "Enter NAME (1-8 Characters)." / " Ex: DISPATCH"
  MSG_ENTER_NAME_11 = 28,            // "Enter NAME (1-11 Characters)." / " Ex: DISPATCH 01"
  MSG_F2_RETRY_F10_ABORT = 29,       // "Press F2 To Retry Or" / " Press F10 To Abort."
  MSG_ENTER_HOME_MODE = 30,          // "Enter HOME Mode."
  MSG_ENTER_MODE = 31,               // "Enter MODE #."
  MSG_ENTER_CHANNEL = 32,            // "Enter CHANNEL #."
  MSG_HELP_KEYS = 33,                // "Use PgUp / PgDn To View Help." / " Press F10 To Return To Menu."
  MSG_NOT_WHILE_KEYED = 34,          // "Function Not Available While Keyed."
  MSG_ENTER_FLEET_ID = 35,           // "Enter Trunking FLEET ID.  Ex:  12A"
  MSG_ENTER_SYSTEM_ID = 36,          // "Enter Trunking SYSTEM ID.  Ex:  153B"
  MSG_ENTER_INDIVIDUAL_ID_30B = 37,  // "Enter Trunking INDIVIDUAL ID." / " Ex:  30B"
  MSG_ENTER_INDIVIDUAL_ID_130B = 38, // "Enter Trunking INDIVIDUAL ID." / " Ex:  130B"
  MSG_ENTER_SIZECODE = 39,           // "Enter SIZECODE: A-K, M, O, or Q."
  MSG_ENTER_DECIMAL_ID = 40,         // "Enter DECIMAL ID.  Ex:  040400"
  MSG_ENTER_HZ_105 = 41,             // "Enter Frequency In Hz.  Ex:  105.88"
  MSG_ENTER_SUBFLEET = 42,           // "Enter Trunking SUBFLEET.  Ex:"
  MSG_ENTER_TALKGROUP = 43,          // "Enter Trunking TALKGROUP.  Ex:"
  MSG_ENTER_CALL_ID = 44,            // "Enter Trunking CALL ID."
  MSG_MODE_NAMES_DISABLED = 45,      // "MODE Names Are Disabled." / " Refer To Radio-Wide Configuration."
  MSG_MASTER_TOT_DISABLED = 46,      // "Master TOT Is Disabled." / " Refer To Radio-Wide Configuration."
  MSG_FSK_DISABLED = 47,             // "FSK Signalling Is Disabled." / " Refer To Conventional Configuration."
  MSG_PHONE_DISABLED_CONV = 48,      // "PHONE Is Disabled." / " Refer To Conventional Configuration."
  MSG_PHONE_DISABLED_PERS = 49,      // "PHONE Is Disabled." / " Refer To Personality Configuration."
  MSG_ENTER_FSK_UNIT_ID = 50,        // "Enter FSK UNIT ID.  Ex:  14782"
  MSG_ENTER_FSK_GROUP_ID = 51,       // "Enter FSK GROUP ID.  Ex:  43"
  MSG_ENTER_FSK_FLEET_ID = 52,       // "Enter FSK FLEET ID.  Ex:  3"
  MSG_PROGRAMMING_RADIO = 53,        // "Programming Radio" / "Please wait ..."
  MSG_PLACEHOLDER_54 = 54,           // " Message 54"
  MSG_ENTER_PHONE_NUMBER = 55,       // "Enter Phone Number (16 Digit Max)." / " Use \"P\" For Pause.  Ex:  9P5551234"
  MSG_F8_PROGRAM_TARGET = 56,        // "Press F8 To Program TARGET Radio" / " or F10 To Return To GET/SAVE Menu."
  MSG_ENTER_CUSTOMER = 57,           // "Enter OPTIONAL Customer Name or ID;" / " Press F8 To Save File."
  MSG_SELECT_ZONE = 58,              // " Enter or Scroll to Select Zone."
  MSG_SELECT_CHANNEL = 59,           // " Enter or Scroll to Select Channel."
  MSG_NOT_FOR_CSQ = 60,              // "Not Applicable For CSQ Mode."
  MSG_MASTER_OVERRIDE_DISABLED = 61, // "Master Override Is Disabled." / " Refer To Radio-Wide Configuration."
  MSG_SELECT_FILE = 62,              // "Press Enter to Select File Name." / "Press F8 to Load Codeplug File."
  MSG_ENTER_ARCHIVE_NAME = 63,       // "Enter the Archive filename." / "Press F8 to Save Codeplug Data."
  MSG_PLACEHOLDER_64 = 64,           // " Message 64"
  MSG_PLACEHOLDER_65 = 65,           // " Message 65"
  MSG_CHECK_PROGRAM_ANYWAY = 66,     // "Press F2 To Program It Anyway, Or" / "F10 To Go Back Without Programming."
  MSG_VERIFYING_RADIO = 67,          // "Verifying Radio" / "Please wait ..."
};

// Status texts: WRITESTATUS(blink, delay, n), STATUS_MESSAGE, GET_STATUS(n, ...);
// STATUS_TEXTS[n].
enum status_no : int {
  ST_NONE_SHOWN = -9999,        // PREV_STATUS after ENTERMENU: the next status is drawn whatever it is
  ST_SKIP = -2,                 // STATUS_MESSAGE: leave the status lines alone
  ST_AS_SET = -1,               // show STATUSLINE as it stands (written by the caller)
  ST_CLEAR = 0,                 // empty the status lines
  ST_ACCESSING_BUS = 1,         // "Accessing Serial Bus."
  ST_PLEASE_WAIT = 2,           // "Please Wait ..."
  ST_INIT_MEMORY = 3,           // "Initializing Memory.  Please Wait."
  ST_VALIDATING = 4,            // "Validating Codeplug Data." / "Please Wait ..."
  ST_ARROWS_CHANGE = 5,         // "Use UP / DOWN Arrows To Change Value."
  ST_USE_FKEYS = 6,             // "Use Function Keys For Selection."
  ST_INVALID_KEY = 7,           // "Key Not Defined.  See Menu Below."
  ST_IN_SEQUENCE = 8,           // "Replacement Procedures Must Be" / " Performed In Sequence."
  ST_NO_HELP_FILE = 9,          // "Help File Not Found."
  ST_KEY_BEFORE_ADJUST = 10,    // "Transmitter Must Be Keyed Before" / " Adjusting Value."
  ST_DEKEY_BEFORE_PROGRAM = 11, // "Transmitter Must Be De-Keyed Before" / " Programming New Value."
  ST_AT_MINIMUM = 12,           // "Adjustment At MINIMUM Value."
  ST_AT_MAXIMUM = 13,           // "Adjustment At MAXIMUM Value."
  ST_BLANK_RX_FREQ = 14,        // "Blank RECEIVE Frequencies Not Allowed."
  ST_OUTSIDE_MODEL_RANGE = 15,  // "Value Outside Range For This Model." / " Please Refer To Service Manual."
  ST_OUT_OF_RANGE = 16,         // "Value Out Of Range."
  ST_SET_TO_MAX = 17,           // "Value Out Of Range.  Set To MAX."
  ST_SET_TO_MIN = 18,           // "Value Out Of Range.  Set To MIN."
  ST_NOT_FOR_MODEL = 19,        // "Not Available For This Model;" / " Please Refer To Catalog Sheet."
  ST_INVALID_ENTRY = 20,        // "Not A Valid Entry."
  ST_INVALID_CODE = 21,         // "Not A Valid Code."
  ST_CONV_ONLY_MODEL = 22,      // "Conventional-Only Model."
  ST_TRUNK_ONLY_MODEL = 23,     // "Trunking-Only Model."
  ST_NO_HELP = 24,              // "No HELP Available."
  ST_READING_ARCHIVE = 25,      // "Reading Codeplug From Archive Disk."
  ST_SAVING_ARCHIVE = 26,       // "Saving Data To Archive Disk."
  ST_NO_PATH = 27,              // "Path Does Not Exist."
  ST_NO_ARCHIVE_FILE = 28,      // "Archive File Not Found."
  ST_SN_NOT_IN_ARCHIVE = 29,    // "S/N Not In Archive."
  ST_SN_IN_ARCHIVE = 30,        // "S/N Already In Archive."
  ST_ARCHIVE_READ = 31,         // "Archive File Read Successfully."
  ST_ARCHIVE_WRITTEN = 32,      // "Archive File Write Successfully"
  ST_RADIO_OK = 33,             // "Radio Communications OK."
  ST_RADIO_FAILED = 34,         // "Radio Communications Failed."
  ST_NO_TRUNK_SYSTEM = 35,      // "No Trunking SYSTEM Has Been Defined."
  ST_NO_TRUNK_PERS = 36,        // "No Trunking PERSONALITY Has Been" / " Defined."
  ST_OUT_OF_MEMORY = 37,        // "Computer out of memory"
  ST_NO_MORE_DELETES = 38,      // "Additional Deletes Not Allowed."
  ST_NO_MORE_INSERTS = 39,      // "Additional Inserts Not Allowed."
  ST_PRINTING = 40,             // "Printing. Please Wait."
  ST_PRINT_COMPLETE = 41,       // "Print Complete."
  ST_PRINTER_NO_PAPER = 42,     // "Printer Out of Paper. Print Aborted."
  ST_PRINTER_NOT_READY = 43,    // "Printer Not Ready."
  ST_PRINT_ABORTED = 44,        // "Print Aborted."
  ST_BUS_TIMEOUT = 45,          // "Serial Bus Failure: Bus Timeout."
  ST_BUS_LOCKED = 46,           // "Serial Bus Failure: Busy Line Locked."
  ST_BUS_POWER_FAULT = 47,      // "Serial Bus Failure: Power Fault."
  ST_BUS_PROTOCOL = 48,         // "Serial Bus Failure: Protocol Error."
  ST_BUS_FAILURE = 49,          // "Serial Bus Failure."
  ST_VERIFYING_SCAN = 50,       // "Verifying Scan Entry" / "Please Wait ..."
  ST_SCAN_DISABLED = 51,        // "SCAN Not Enabled."
  ST_SCAN_OPERATOR_SELECT = 52, // "SCAN Configured For Operator Select." / " Mode Slave List Not Allowed."
  ST_CANNOT_READ_FILE = 53,     // "ERROR: Cannot Read File. "
  ST_NOT_AN_ARCHIVE = 54,       // "ERROR : This file is not a valid" / "archive."
  ST_PHONE_DISABLED = 55,       // "PHONE Is Disabled."
  ST_CANNOT_WRITE_FILE = 56,    // "ERROR: Cannot Write to File. "
  ST_NO_NEXT_VALUE = 57,        // "No Next Value."
  ST_SPLITS_CONSUMED = 58,      // "Previous splits have consumed all" / "valid channels."
  ST_PLACEHOLDER_59 = 59,       // "Status 59"
  ST_OUTSIDE_NORMAL_RANGE = 60, // "Value Outside NORMAL Operating Range" / " For This Model."
  ST_INVALID_MODE = 61,         // "Not A Valid Mode."
  ST_ANNOUNCEMENT_GROUP = 62,   // "This is an Announcement Group," / "Not A Valid Scanlist entry!"
  ST_RANGE_851_869 = 63,        // "Valid Range is 851.01250-869.98750MHz."
  ST_RANGE_0_FFE = 64,          // "Invalid Entry!" / "Valid Range is 0 to FFE."
  ST_PLACEHOLDER_65 = 65,       // "Status 65"
  ST_PLACEHOLDER_66 = 66,       // "Status 66"
  ST_PLACEHOLDER_67 = 67,       // "Status 67"
  ST_PLACEHOLDER_68 = 68,       // "Status 68"
  ST_POWER_NOT_READ = 69,       // "Power Values Not Read From Radio:" / "Nothing Can Be Sent Or Stored."
  ST_CONFIG_VALUES_REPLACED = 70,  // "Config File Held Bad Values: Defaults" / "Used. F8 On SETUP Saves Them."
  ST_CONFIG_UNREADABLE = 71,    // "Config File Could Not Be Read:" / "Defaults In Use. File Left As Is."
  ST_LIST_CUT = 72,             // "More Than 65535 Names: The First" / "65535 In Order Are Listed."
  ST_CHECK_PROBLEMS = 73,       // "The Radio Cannot Use These Values." / "Nothing Has Been Written To It."
};

// Pop-up warnings: POPWARN(n, buttons, bar), ASSIGN_POPWARNING_STRINGS(n, ...);
// POP_TEXTS[n], four lines each (empty lines left out here).
enum popup_no : int {
  POP_NO_MEMORY = 0,                  // "You Do Not Have Enough Memory" / "To Run This Application"
  POP_NO_SIGNALLING_SYSTEM = 1,       // "No Compatible Signalling" / "   System is Defined."
  POP_OPERATION_WAS_ABORTED = 2,      // "Operation Was Aborted"
  POP_LOSE_RADIO_DATA = 3,            // "If continue, you will lose data" / "retrieved from radio."
  POP_CREATE_NEW_ARCHIVE = 4,         // "Archive File Does NOT exist" / "Continue to Create New File" / "Exit to ...
  POP_BOARD_INITIALIZED = 5,          // "!!!! INITIALIZED BOARD !!!!!!." / "MUST have BLANK board to" / "continue."
  POP_NO_HELP_FILE = 6,               // "Help File Cannot Be Found" / "Insert Help Disk" / "Press F2 to Continue"
  POP_CONNECT_RADIO = 7,              // "Radio MUST Be Connected" / "And Powered Up To Continue" / "With This Pro ...
  POP_UNPACK_CHECKSUM = 8,            // "ERROR:" / "Invalid Checksum on Unpack" / "From Data Source"
  POP_UNUSED_9 = 9,                   // (not used)
  POP_UNUSED_10 = 10,                 // (not used)
  POP_READ_MASTER_FIRST = 11,         // "Master Codeplug Data" / "Must be Read First."
  POP_NOTHING_TO_SAVE = 12,           // "No Codeplug Data To Save"
  POP_CHANGES_LOST = 13,              // "!!!   WARNING   !!!" / "Codeplug Modifications Have NOT Been" / "PROGRAM ...
  POP_F2_COMPLETE_PROGRAMMING = 14,   // "Press F2 to Complete Radio" / "Programming"
  POP_NOTHING_TO_PROGRAM = 15,        // "No Codeplug Data To Program"
  POP_EMERGENCY_SWITCH = 16,          // "!!!   WARNING   !!!" / "Close Emergency Switch or Radio will" / "transmi ...
  POP_CVN_IRREVERSIBLE = 17,          // "     Earlier CVN versions will be" / "     unusable. This is IRREVERSABL ...
  POP_UNUSED_18 = 18,                 // (not used)
  POP_DELETE_REFERENCED_WARNING = 19, // "WARNING" / "This may be referenced by other fields." / "Deleting may cau ...
  POP_OLD_PROGRAMMER_UNUSABLE = 20,   // "  !!!!!! WARNING !!!!!" / "You will NO LONGER be able to use" / "EARLIER ...
  POP_READ_BEFORE_CHANGE = 21,        // "A CodePlug Must Be READ" / "Via GET/SAVE Function" / "Before CHANGE/VIEW."
  POP_NO_CONV_MODES_ALLOWED = 22,     // "This Model Does Not Allow" / "Conventional Modes."
  POP_EXIT_TO_DOS = 23,               // "Press F10  to Exit to DOS or" / "Press F2 to Continue."
  POP_NO_CONV_MODES = 24,             // "No Conventional Modes" / "Press F2 to CREATE a Mode"
  POP_NOT_SAVED = 25,                 // "New Values Have Not Been Saved"
  POP_WRONG_COMP_ADDERS = 26,         // "Wrong Compensation Adder Values" / "Must Readjust Compensation Adders"
  POP_EXCESSIVE_POWER = 27,           // "!!! WARNING !!!','EXCESSIVE POWER INCREASE !" / "Transmitter Operation A ...
  POP_WARP_UPDATE_DELAY = 28,         // "The Radio Updates Warp Values" / "Every 10 Seconds,Therefore" / "The Mea ...
  POP_READ_BEFORE_PRINT = 29,         // "A CodePlug Must Be READ" / "Via GET/SAVE Function" / "Before Printing."
  POP_DELETE_REFERENCED = 30,         // "This may be referenced by other fields." / "Deleting may cause the radio ...
  POP_OPTION_BOARD_QUERY = 31,        // "Is an internal option board" / "installed in your radio?"
  POP_LOSE_RETRIEVED_DATA = 32,       // "If continue, you will lose retrieved" / "data from radio."
  POP_ACCESSORY_NOT_DTMF = 33,        // "External Accessory is" / "NOT compatible with DTMF"
  POP_NO_TUNING_AFFECTED = 34,        // "No Tuning Is Affected By" / "Replacing This Part."
  POP_CALIBRATION_COMPLETE = 35,      // "Radio Calibration Is Complete!"
  POP_ARCHIVE_ADVICE = 36,            // "This Information Should Be Archived" / "Using The GET/SAVE Menu."
  POP_CALIBRATION_INCOMPLETE = 37,    // "Radio Calibration is NOT Complete"
  POP_ERASE_SCAN_LIST = 38,           // "This Will Erase Scan List On this" / "ALL Modes with this scan list number!"
  POP_TOT_EXPIRED = 39,               // "Time Out Timer Expired." / "Radio Dekeyed,"
  POP_VOICE_SELCALL_FSK = 40,         // "Voice Selcall" / "Not Allowed" / "with FSK-1200"
  POP_GROUP_ID_BLANKED = 41,          // "Since the group id is LONGER" / "than the individual id" / "it will be b ...
  POP_SIGNALLING_IN_USE = 42,         // "Cannot change signalling type" / "because it is used by a call block" / ...
  POP_DELETE_SIGNALLING_REFS = 43,    // "Delete ALL references (personality" / "entries) to this signalling syste ...
  POP_BUS_ERROR = 44,                 // "Serial Bus Error"
  POP_NOT_PROGRAMMED = 45,            // "Radio Not Programmed"
  POP_OPERATION_ABORTED = 46,         // "Operation Aborted"
  POP_CONNECT_RADIO_2 = 47,           // "Radio MUST Be Connected" / "And Powered Up To Continue" / "With This Pro ...
  POP_BOARD_NOT_INITIALIZED = 48,     // "A Replacement Logic Board Must Be" / "Initialized." / "See Service Manua ...
  POP_RADIO_CODEPLUG_ERROR = 49,      // "An Error Has Been Detected in Radio" / "Code Plug.  Replace Logic Board" ...
  POP_MODEL_UNSUPPORTED = 50,         // "Model NOT Supported."
  POP_SOFTWARE_UNSUPPORTED = 51,      // "The Version Of Software In Your Radio" / "Is NOT Supported. You May NOT ...
  POP_CONFIG_REGISTER_CORRUPT = 52,   // "Microprocessor Configuration Register" / "Is Corrupted. Replace Logic Bo ...
  POP_REENTER_DATA = 53,              // "Unable to Process Entered Data" / "Please Enter Data Again"
  POP_NO_TRUNK_CLONING = 54,          // "Sorry, Trunked Radios" / "Can Not be Cloned."
  POP_ADD_PHONE_REPERTOIRE = 55,      // "F2 = ADD Phone Repertoire." / "  Earlier CVN versions will be" / "  unus ...
  POP_NOT_SUPPORTED = 56,             // "Function Not Supported" / "For This Model."
  POP_CALIBRATED_ARCHIVE = 57,        // "Radio Calibration Is Complete!" / "This Information Should Be Archived" ...
  POP_BUS_ERROR_NOT_PROGRAMMED = 58,  // "Serial Bus Error" / "Radio Not Programmed" / "Operation Aborted"
  POP_READ_BEFORE_VIEW = 59,          // "A CodePlug Must Be READ" / "Via GET/SAVE Function" / "Before VIEW."
  POP_READ_SITE_FILE = 60,            // "A Site File Must Be READ" / "Via Site Maintenance" / "Function Before VIEW."
  POP_NO_SITE_DATA = 61,              // "No Site Data To Save"
  POP_NO_LTR_MODES = 62,              // "No Ltr Trunked Modes" / "Press F2 to CREATE a Mode"
  POP_INVALID_SITE_BLOCK = 63,        // "Invalid Site Block Number." / "Check Each Ltr Trunking " / "Mode Before ...
  POP_INVALID_SITE_ACCESS_BLOCK = 64, // "Invalid Site Access Block" / "Number. Check Each Ltr Trunking" / "Mode B ...
  POP_DELETE_SITE_BLOCK_REFS = 65,    // "Delete All References to" / "This Site Block or INVALID" / "    Data May ...
  POP_DELETE_SITE_ACCESS_REFS = 66,   // "Delete All References to" / "This Site Access Block or" / "INVALID Data ...
  POP_CLONE_TARGET_SWITCHED = 67,     // "CANNOT Continue Cloning Procedure !!!" / "A serial number comparison ind ...
  POP_PRODUCT_LINE_MISMATCH = 68,     // "Product Line MISMATCH!" / "Operation Was Aborted."
  POP_MODEL_MISMATCH = 69,            // "Model Number MISMATCH!" / "Operation Was Aborted."
  POP_CODEPLUG_VERSION_MISMATCH = 70, // "Codeplug Version MISMATCH!" / "Operation Was Aborted."
  POP_SCAN_ZONE_REFERENCED = 71,      // "This Record is being Reference by the" / "Scan List Zone Field (F4/F3/F5 ...
  POP_SCAN_LIST_NEEDS_ENTRY = 72,     // "A scan list MUST contain at least" / "one non-priority entry !!! Fix" / ...
  POP_ONLY_SCAN_CHANNELS = 73,        // "Cannot have ONLY scan" / "channels in radio. This" / "channel will remai ...
  POP_SYSTEM_ID_LOST = 74,            // "Original System ID may be lost" / "if changed."
  POP_WRONG_MDF = 75,                 // "Wrong .MDF file!" / "Copy .MDF file from" / "original CVN disk."
  POP_KEYPAD_QUERY = 76,              // "Is a keypad installed in your radio?" / "If not, you will loose valuable ...
  POP_FEATURE_NOT_AVAILABLE = 77,     // "This feature is not available" / "for this model!"
  POP_EIGHT_TX_FREQS = 78,            // "  !!!!!! WARNING !!!!!" / "Only 8 Unique Transmit Frequencies" / "Are Al ...
  POP_HOME_REVERT_SCAN = 79,          // "A home revert mode is set" / "to another scan channel !!! " / "Fix home ...
  POP_CONFIRM_DELETE = 80,            // "       Are You Sure ?       " / "  Press F2 to Delete , or   " / " ...
  POP_PERSONALITY_REFERENCED = 81,    // "This Record is being Referenced by the" / "   Personality Number Field ( ...
  POP_ZONE_CHANNEL_REFERENCED = 82,   // "This Record is being Referenced by the" / "   Zone Channel Field (F4/F8) ...
  POP_PARTLY_WRITTEN = 83,            // "!!!   WARNING   !!!" / "The Radio Now Holds A Partly Written" / ...
  POP_CLONE_NEXT_RADIO = 84,          // "Radio Cloned And Verified." / "Connect The Next Radio And Press F2," / ...
  POP_ALIGNMENT_DIFFERS = 85,         // "The Radio's Alignment Differs From" / "The Codeplug's.  Keep The Radio's" / ...
};
