// The numbered texts: messages (message lines), status texts (status lines)
// and pop-up warnings.  Screens refer to them by the names of their numbers
// (message_texts.h).
#include "ui/message_texts.h"

// Messages 1 to 65; entry 0 is the empty message.
const half_line_pair MESSAGE_TEXTS[MESSAGE_COUNT + 1] = {
    {"", ""},  // 0
    {"Select Function Key F1 - F10.", ""},  // 1
    {"Press F10 To Return To Previous Menu.", ""},  // 2
    {"Press F2 To Continue.", ""},  // 3
    {"Press F10 To Abort.", ""},  // 4
    {"Use UP / DOWN Arrows To Enable/Disable.", ""},  // 5
    {"Use UP / DOWN Arrows To Adjust Value.", ""},  // 6
    {"Use UP / DOWN Arrows To Select Type.", ""},  // 7
    {"Use UP / DOWN Arrows To Select.", ""},  // 8
    {"Refer To Service Manual For Complete", " Alignment Procedure."},  // 9
    {"Reading Radio", "Please wait ..."},  // 10
    {"Enter Value.", ""},  // 11
    {"Enter Frequency In Hz.", ""},  // 12
    {"Enter Path.", ""},  // 13
    {"View Only. Field May NOT Be Changed.", ""},  // 14
    {"Enter Radio Model Number.", " Press F1 (HELP) For Model # List."},  // 15
    {"Enter Radio Serial Number Directly.", ""},  // 16
    {"Press Enter To Move To Next Field.", ""},  // 17
    {"Press F8 AGAIN To Program Radio.", ""},  // 18
    {"Press F2 to delele", ""},  // 19
    {"Enter Frequency In MHz.  Ex:  48.2000", ""},  // 20
    {"Enter Frequency In MHz.  Ex:  159.4200", ""},  // 21
    {"Enter Frequency In MHz.  Ex:  451.6500", ""},  // 22
    {"Enter Frequency In MHz.  Ex:  860.9625", ""},  // 23
    {"Enter Frequency In MHz.  Ex:  896.0125", ""},  // 24
    {"Enter CT Frequency In Hz.   Ex:  192.8", " or Enter CT Code Directly  Ex:  7A"},  // 25
    {"Enter DCS Code.  Ex:  031", ""},  // 26
    {"Enter NAME (1-8 Characters).", " Ex: DISPATCH"},  // 27
    {"Enter NAME (1-11 Characters).", " Ex: DISPATCH 01"},  // 28
    {"Press F2 To Retry Or", " Press F10 To Abort."},  // 29
    {"Enter HOME Mode.", ""},  // 30
    {"Enter MODE #.", ""},  // 31
    {"Enter CHANNEL #.", ""},  // 32
    {"Use PgUp / PgDn To View Help.", " Press F10 To Return To Menu."},  // 33
    {"Function Not Available While Keyed.", ""},  // 34
    {"Enter Trunking FLEET ID.  Ex:  12A", ""},  // 35
    {"Enter Trunking SYSTEM ID.  Ex:  153B", ""},  // 36
    {"Enter Trunking INDIVIDUAL ID.", " Ex:  30B"},  // 37
    {"Enter Trunking INDIVIDUAL ID.", " Ex:  130B"},  // 38
    {"Enter SIZECODE: A-K, M, O, or Q.", ""},  // 39
    {"Enter DECIMAL ID.  Ex:  040400", ""},  // 40
    {"Enter Frequency In Hz.  Ex:  105.88", ""},  // 41
    {"Enter Trunking SUBFLEET.  Ex:", ""},  // 42
    {"Enter Trunking TALKGROUP.  Ex:", ""},  // 43
    {"Enter Trunking CALL ID.", ""},  // 44
    {"MODE Names Are Disabled.", " Refer To Radio-Wide Configuration."},  // 45
    {"Master TOT Is Disabled.", " Refer To Radio-Wide Configuration."},  // 46
    {"FSK Signalling Is Disabled.", " Refer To Conventional Configuration."},  // 47
    {"PHONE Is Disabled.", " Refer To Conventional Configuration."},  // 48
    {"PHONE Is Disabled.", " Refer To Personality Configuration."},  // 49
    {"Enter FSK UNIT ID.  Ex:  14782", ""},  // 50
    {"Enter FSK GROUP ID.  Ex:  43", ""},  // 51
    {"Enter FSK FLEET ID.  Ex:  3", ""},  // 52
    {"Programming Radio", "Please wait ..."},  // 53
    {" Message 54", ""},  // 54
    {"Enter Phone Number (16 Digit Max).", " Use \"P\" For Pause.  Ex:  9P5551234"},  // 55
    {"Press F8 To Program TARGET Radio", " or F10 To Return To GET/SAVE Menu."},  // 56
    {"Enter OPTIONAL Customer Name or ID;", " Press F8 To Save File."},  // 57
    {" Enter or Scroll to Select Zone.", ""},  // 58
    {" Enter or Scroll to Select Channel.", ""},  // 59
    {"Not Applicable For CSQ Mode.", ""},  // 60
    {"Master Override Is Disabled.", " Refer To Radio-Wide Configuration."},  // 61
    {"Press Enter to Select File Name.", "Press F8 to Load Codeplug File."},  // 62
    {"Enter the Archive filename.", "Press F8 to Save Codeplug Data."},  // 63
    {" Message 64", ""},  // 64
    {" Message 65", ""},  // 65
    {"Press F2 To Program It Anyway, Or", "F10 To Go Back Without Programming."},  // 66
    {"Verifying Radio", "Please wait ..."},  // 67
};

// Status texts 1 to 69; entry 0 is the empty status.
const half_line_pair STATUS_TEXTS[STATUS_COUNT + 1] = {
    {"", ""},  // 0
    {"Accessing Serial Bus.", ""},  // 1
    {"Please Wait ...", ""},  // 2
    {"Initializing Memory.  Please Wait.", ""},  // 3
    {"Validating Codeplug Data.", "Please Wait ..."},  // 4
    {"Use UP / DOWN Arrows To Change Value.", ""},  // 5
    {"Use Function Keys For Selection.", ""},  // 6
    {"Key Not Defined.  See Menu Below.", ""},  // 7
    {"Replacement Procedures Must Be", " Performed In Sequence."},  // 8
    {"Help File Not Found.", ""},  // 9
    {"Transmitter Must Be Keyed Before", " Adjusting Value."},  // 10
    {"Transmitter Must Be De-Keyed Before", " Programming New Value."},  // 11
    {"Adjustment At MINIMUM Value.", ""},  // 12
    {"Adjustment At MAXIMUM Value.", ""},  // 13
    {"Blank RECEIVE Frequencies Not Allowed.", ""},  // 14
    {"Value Outside Range For This Model.", " Please Refer To Service Manual."},  // 15
    {"Value Out Of Range.", ""},  // 16
    {"Value Out Of Range.  Set To MAX.", ""},  // 17
    {"Value Out Of Range.  Set To MIN.", ""},  // 18
    {"Not Available For This Model;", " Please Refer To Catalog Sheet."},  // 19
    {"Not A Valid Entry.", ""},  // 20
    {"Not A Valid Code.", ""},  // 21
    {"Conventional-Only Model.", ""},  // 22
    {"Trunking-Only Model.", ""},  // 23
    {"No HELP Available.", ""},  // 24
    {"Reading Codeplug From Archive Disk.", ""},  // 25
    {"Saving Data To Archive Disk.", ""},  // 26
    {"Path Does Not Exist.", ""},  // 27
    {"Archive File Not Found.", ""},  // 28
    {"S/N Not In Archive.", ""},  // 29
    {"S/N Already In Archive.", ""},  // 30
    {"Archive File Read Successfully.", ""},  // 31
    {"Archive File Write Successfully", ""},  // 32
    {"Radio Communications OK.", ""},  // 33
    {"Radio Communications Failed.", ""},  // 34
    {"No Trunking SYSTEM Has Been Defined.", ""},  // 35
    {"No Trunking PERSONALITY Has Been", " Defined."},  // 36
    {"Computer out of memory", ""},  // 37
    {"Additional Deletes Not Allowed.", ""},  // 38
    {"Additional Inserts Not Allowed.", ""},  // 39
    {"Printing. Please Wait.", ""},  // 40
    {"Print Complete.", ""},  // 41
    {"Printer Out of Paper. Print Aborted.", ""},  // 42
    {"Printer Not Ready.", ""},  // 43
    {"Print Aborted.", ""},  // 44
    {"Serial Bus Failure: Bus Timeout.", ""},  // 45
    {"Serial Bus Failure: Busy Line Locked.", ""},  // 46
    {"Serial Bus Failure: Power Fault.", ""},  // 47
    {"Serial Bus Failure: Protocol Error.", ""},  // 48
    {"Serial Bus Failure.", ""},  // 49
    {"Verifying Scan Entry", "Please Wait ..."},  // 50
    {"SCAN Not Enabled.", ""},  // 51
    {"SCAN Configured For Operator Select.", " Mode Slave List Not Allowed."},  // 52
    {"ERROR: Cannot Read File. ", ""},  // 53
    {"ERROR : This file is not a valid", "archive."},  // 54
    {"PHONE Is Disabled.", ""},  // 55
    {"ERROR: Cannot Write to File. ", ""},  // 56
    {"No Next Value.", ""},  // 57
    {"Previous splits have consumed all", "valid channels."},  // 58
    {"Status 59", ""},  // 59
    {"Value Outside NORMAL Operating Range", " For This Model."},  // 60
    {"Not A Valid Mode.", ""},  // 61
    {"This is an Announcement Group,", "Not A Valid Scanlist entry!"},  // 62
    {"Valid Range is 851.01250-869.98750MHz.", ""},  // 63
    {"Invalid Entry!", "Valid Range is 0 to FFE."},  // 64
    {"Status 65", ""},  // 65
    {"Status 66", ""},  // 66
    {"Status 67", ""},  // 67
    {"Status 68", ""},  // 68
    {"Power Values Not Read From Radio:", "Nothing Can Be Sent Or Stored."},  // 69
    {"Config File Held Bad Values: Defaults", "Used. F8 On SETUP Saves Them."},  // 70
    {"Config File Could Not Be Read:", "Defaults In Use. File Left As Is."},  // 71
    {"More Than 65535 Names: The First", "65535 In Order Are Listed."},  // 72
    {"The Radio Cannot Use These Values.", "Nothing Has Been Written To It."},  // 73
};

// Pop-up warnings 0 to 85, four lines each; 9, 10 and 18 are not used.
const pop_lines POP_TEXTS[POP_COUNT] = {
    {"You Do Not Have Enough Memory", "To Run This Application", "", ""},  // 0
    {"No Compatible Signalling", "   System is Defined.", "", ""},  // 1
    {"Operation Was Aborted", "", "", ""},  // 2
    {"If continue, you will lose data", "retrieved from radio.", "", ""},  // 3
    {"Archive File Does NOT exist", "Continue to Create New File", "Exit to Abort", ""},  // 4
    {"!!!! INITIALIZED BOARD !!!!!!.", "MUST have BLANK board to", "continue.", ""},  // 5
    {"Help File Cannot Be Found", "Insert Help Disk", "Press F2 to Continue", ""},  // 6
    {"Radio MUST Be Connected", "And Powered Up To Continue", "With This Procedure.", ""},  // 7
    {"ERROR:", "Invalid Checksum on Unpack", "From Data Source", ""},  // 8
    {"", "", "", ""},  // 9 not used
    {"", "", "", ""},  // 10 not used
    {"Master Codeplug Data", "Must be Read First.", "", ""},  // 11
    {"No Codeplug Data To Save", "", "", ""},  // 12
    {"!!!   WARNING   !!!", "Codeplug Modifications Have NOT Been", "PROGRAMMED or SAVED and Will Be Lost", ""},  // 13
    {"Press F2 to Complete Radio", "Programming", "", ""},  // 14
    {"No Codeplug Data To Program", "", "", ""},  // 15
    {"!!!   WARNING   !!!", "Close Emergency Switch or Radio will", "transmit immediately after being", "programmed"},  // 16
    {"     Earlier CVN versions will be", "     unusable. This is IRREVERSABLE !!!.", "", ""},  // 17
    {"", "", "", ""},  // 18 not used
    {"WARNING", "This may be referenced by other fields.", "Deleting may cause the radio to work", "improperly if this is not corrected."},  // 19
    {"  !!!!!! WARNING !!!!!", "You will NO LONGER be able to use", "EARLIER version of the field", "programmer !!!!!!!!"},  // 20
    {"A CodePlug Must Be READ", "Via GET/SAVE Function", "Before CHANGE/VIEW.", ""},  // 21
    {"This Model Does Not Allow", "Conventional Modes.", "", ""},  // 22
    {"Press F10  to Exit to DOS or", "Press F2 to Continue.", "", ""},  // 23
    {"No Conventional Modes", "Press F2 to CREATE a Mode", "", ""},  // 24
    {"New Values Have Not Been Saved", "", "", ""},  // 25
    {"Wrong Compensation Adder Values", "Must Readjust Compensation Adders", "", ""},  // 26
    {"!!! WARNING !!!','EXCESSIVE POWER INCREASE !", "Transmitter Operation Above Rated Power.", "Levels May Damage Power Amplifier.", ""},  // 27
    {"The Radio Updates Warp Values", "Every 10 Seconds,Therefore", "The Measured Frequency Will", "Not Reflect Changes Immediately"},  // 28
    {"A CodePlug Must Be READ", "Via GET/SAVE Function", "Before Printing.", ""},  // 29
    {"This may be referenced by other fields.", "Deleting may cause the radio to work", "improperly if this is not corrected.", ""},  // 30
    {"Is an internal option board", "installed in your radio?", "", ""},  // 31
    {"If continue, you will lose retrieved", "data from radio.", "", ""},  // 32
    {"External Accessory is", "NOT compatible with DTMF", "", ""},  // 33
    {"No Tuning Is Affected By", "Replacing This Part.", "", ""},  // 34
    {"Radio Calibration Is Complete!", "", "", ""},  // 35
    {"This Information Should Be Archived", "Using The GET/SAVE Menu.", "", ""},  // 36
    {"Radio Calibration is NOT Complete", "", "", ""},  // 37
    {"This Will Erase Scan List On this", "ALL Modes with this scan list number!", "", ""},  // 38
    {"Time Out Timer Expired.", "", "Radio Dekeyed,", ""},  // 39
    {"Voice Selcall", "Not Allowed", "with FSK-1200", ""},  // 40
    {"Since the group id is LONGER", "than the individual id", "it will be blanked out.", ""},  // 41
    {"Cannot change signalling type", "because it is used by a call block", "or by the phone repertoire.", ""},  // 42
    {"Delete ALL references (personality", "entries) to this signalling system", "or INVALID data may appear.", ""},  // 43
    {"Serial Bus Error", "", "", ""},  // 44
    {"Radio Not Programmed", "", "", ""},  // 45
    {"Operation Aborted", "", "", ""},  // 46
    {"Radio MUST Be Connected", "And Powered Up To Continue", "With This Procedure.", ""},  // 47
    {"A Replacement Logic Board Must Be", "Initialized.", "See Service Manual Procedures.", ""},  // 48
    {"An Error Has Been Detected in Radio", "Code Plug.  Replace Logic Board", "Per Service Manual Procedures.", ""},  // 49
    {"Model NOT Supported.", "", "", ""},  // 50
    {"The Version Of Software In Your Radio", "Is NOT Supported. You May NOT Proceed.", "Contact HALVOREN Partsdesk", "For Current CORVANE."},  // 51
    {"Microprocessor Configuration Register", "Is Corrupted. Replace Logic Board", "Per Service Manual Procedures.", ""},  // 52
    {"Unable to Process Entered Data", "Please Enter Data Again", "", ""},  // 53
    {"Sorry, Trunked Radios", "Can Not be Cloned.", "", ""},  // 54
    {"F2 = ADD Phone Repertoire.", "  Earlier CVN versions will be", "  unusable. This is IRREVERSABLE !!!.", "F10 = Do NOT ADD Phone Repertoire."},  // 55
    {"Function Not Supported", "For This Model.", "", ""},  // 56
    {"Radio Calibration Is Complete!", "This Information Should Be Archived", "Using the GET/SAVE Menu.", ""},  // 57
    {"Serial Bus Error", "Radio Not Programmed", "Operation Aborted", ""},  // 58
    {"A CodePlug Must Be READ", "Via GET/SAVE Function", "Before VIEW.", ""},  // 59
    {"A Site File Must Be READ", "Via Site Maintenance", "Function Before VIEW.", ""},  // 60
    {"No Site Data To Save", "", "", ""},  // 61
    {"No Ltr Trunked Modes", "Press F2 to CREATE a Mode", "", ""},  // 62
    {"Invalid Site Block Number.", "Check Each Ltr Trunking ", "Mode Before Proceeding.", ""},  // 63
    {"Invalid Site Access Block", "Number. Check Each Ltr Trunking", "Mode Before Proceeding.", ""},  // 64
    {"Delete All References to", "This Site Block or INVALID", "    Data May Appear.", ""},  // 65
    {"Delete All References to", "This Site Access Block or", "INVALID Data May Appear.", ""},  // 66
    {"CANNOT Continue Cloning Procedure !!!", "A serial number comparison indicates that", "the target radio has been switched out.", "Please restart the procedure."},  // 67
    {"Product Line MISMATCH!", "Operation Was Aborted.", "", ""},  // 68
    {"Model Number MISMATCH!", "Operation Was Aborted.", "", ""},  // 69
    {"Codeplug Version MISMATCH!", "Operation Was Aborted.", "", ""},  // 70
    {"This Record is being Reference by the", "Scan List Zone Field (F4/F3/F5)", "and cannot be deleted", "Change the listed field and try again."},  // 71
    {"A scan list MUST contain at least", "one non-priority entry !!! Fix", "scan list BEFORE continuing.", ""},  // 72
    {"Cannot have ONLY scan", "channels in radio. This", "channel will remain as is.", ""},  // 73
    {"Original System ID may be lost", "if changed.", "", ""},  // 74
    {"Wrong .MDF file!", "Copy .MDF file from", "original CVN disk.", ""},  // 75
    {"Is a keypad installed in your radio?", "If not, you will loose valuable", "codeplug space that can be used for", "other features!"},  // 76
    {"This feature is not available", "for this model!", "", ""},  // 77
    {"  !!!!!! WARNING !!!!!", "Only 8 Unique Transmit Frequencies", "Are Allowed for This Model. You must", "Re-enter Transmit Frequencies"},  // 78
    {"A home revert mode is set", "to another scan channel !!! ", "Fix home revert mode", " BEFORE continuing."},  // 79
    {"       Are You Sure ?       ", "  Press F2 to Delete , or   ", "       F10 to Cancel.       ", ""},  // 80
    {"This Record is being Referenced by the", "   Personality Number Field (F4/F8)   ", "        and cannot be deleted.        ", "Change the listed field and try again."},  // 81
    {"This Record is being Referenced by the", "   Zone Channel Field (F4/F8)   ", "        and cannot be deleted.        ", "Change the listed field and try again."},  // 82
    {"!!!   WARNING   !!!", "The Radio Now Holds A Partly Written", "Codeplug.  Program It Again (F8)", "Before The Radio Is Used."},  // 83
    {"Radio Cloned And Verified.", "Connect The Next Radio And Press F2,", "Or F10 When Done.", ""},  // 84
    {"The Radio's Alignment Differs From", "The Codeplug's.  Keep The Radio's", "Alignment (F2), Or Write The", "Codeplug's (F10)?"},  // 85
};

static_assert(MSG_VERIFYING_RADIO == MESSAGE_COUNT, "every message is named");
static_assert(ST_CHECK_PROBLEMS == STATUS_COUNT, "every status text is named");
static_assert(POP_ALIGNMENT_DIFFERS == POP_COUNT - 1, "every pop-up warning is named");
