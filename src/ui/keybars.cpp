// The five bar sets.  Each bar is a list of labels under the key numbers of
// the number row; a loader builds its lines and points only the slots it owns
// at them, so the slots of the previous set that it does not name stay.
#include "ui/keybars.h"

#include <cstring>
#include <utility>

#include "ui/menu.h"

// Turns tables of key labels into pairs of fixed-width text lines and publishes them through
// FUNCTIONLINE, which is shared by every loader and holds pointers, not text. A loader hands its
// table to Build_Bar, which collects and sorts one bar's labels, has Lay_Out place them under the
// key numbers, then sets slots k and k + 30. ASSIGNFUNCTIONS clears all slots first, so it has to
// run before the other loaders, which write over its bars. The pointers stay valid because each
// loader keeps its lines in static storage.
const char *FUNCTIONLINE[60];
int (*BAR_NARROW_SQUELCH)() = nullptr;

// Visible columns in a line; buffers are one longer for the terminator.
static constexpr int LINE_LEN = 79;
// The spacing here and KEY_COLUMN must agree: F2 starts at column 10 counted from 0, for instance,
// and labels are centred from that figure. Moving a key name means changing both.
static const char NUMBER_ROW[] =
    " F1       F2       F3      F4      F5      F6      F7      F8      F9      F10 ";

// One key's two-line label. A line without text must be "" and not null, because Lay_Out takes the
// length of both strings.
struct bar_label {
  int key;  // 1 to 10; 0 ends the list
  const char *upper, *lower;
};
// One bar before layout. Label entries left out of a table are zero-initialized, and Build_Bar
// skips them by their key of 0, so their null texts are never read. A bar that sets help_exit must
// not list keys 1 and 10 itself, or they would appear twice.
struct bar_def {
  int bar;
  bool help_exit;  // F1 HELP and F10 EXIT are added
  bar_label labels[8];
};

// BAR_MAIN is absent because ASSIGNFUNCTIONS assigns its lines directly. The order of rows does
// not matter, since each carries its own slot number.
static const bar_def MAIN_BARS[] = {
    {BAR_TX_ALIGN, true,
     {{2, "REF", "OSC"}, {3, "TX", "PWR"}, {4, "DEV", "BAL"}, {5, "DEV", "LIMIT"}, {6, "REF", "ATTEN"}}},
    {BAR_PRINT_ARCHIVE, false,
     {{1, "HELP", ""}, {2, "CHANGE", "ARCHIVE"}, {8, "PRINT", "ARCHIVE"}, {10, "ABORT", ""}}},
    {BAR_HELP_EXIT, true, {}},
    {BAR_SERVICE, true, {{2, "TX", "ALIGN"}, {3, "RX", "ALIGN"}, {4, "SIGNAL", "ALIGN"}}},
    {BAR_SIG_ALIGN, true, {{2, "DTMF", "ALIGN"}, {3, "HIGH", "SPEED"}}},
    {BAR_DEV_WARP_POWER, true, {{3, "DEVIATION", "SET"}, {5, "REF OSC", "WARP"}, {7, "TX", "POWER"}}},
    {BAR_RX_ALIGN, true, {{3, "AUDIO", ""}}},  // F4 SQUELCH added by the loader
    {BAR_ALIGN_PTT_PROGRAM, true, {{6, "TOGGLE", "PTT"}, {8, "PROGRAM", "VALUE"}}},
    {BAR_ALIGN_PTT, true, {{6, "TOGGLE", "PTT"}}},
    {BAR_ALIGN_PROGRAM, true, {{8, "PROGRAM", "VALUE"}}},
    {BAR_CALIBRATE, true,
     {{2, "REF XTAL", "DATA"}, {3, "TX", "POWER"}, {4, "WARP", "FREQ"}, {5, "CAL", "POWER"}, {6, "CAL", "DEV"},
      {7, "CAL", "CT"}, {8, "CAL", "DCS"}}},
    {BAR_PROGRAM_RADIO, true, {{8, "PROGRAM", "RADIO"}}},
    {BAR_MODE_STEP, true, {{3, "PREVIOUS", "MODE"}, {4, "NEXT", "MODE"}, {5, "PRINT", "SCREEN"}}},
    {BAR_PRINT_SCREEN, true, {{5, "PRINT", "SCREEN"}}},
    {BAR_MODE_SUMMARIES, true, {{2, "RADIO", "SUMMARY"}, {4, "MODE", "SUMMARY"}, {5, "MODE", "FULL"}}},
    {BAR_SUMMARIES_ALL, true,
     {{2, "RADIO", "CONFIG"}, {4, "PHONE", "SUMMARY"}, {5, "ALIGN", "SUMMARY"}, {6, "ARCHIVE", "FILE"},
      {7, "SIGNAL", "SUMMARY"}, {9, "CALL", "SUMMARY"}}},
    {BAR_POWER_CAL, true, {{2, "TX", "POWER"}, {3, "CAL", "POWER"}}},
    {BAR_SUMMARIES_SIGNAL, true,
     {{2, "RADIO", "CONFIG"}, {5, "ALIGN", "SUMMARY"}, {6, "ARCHIVE", "FILE"}, {7, "SIGNAL", "SUMMARY"}}},
    {BAR_SUMMARIES, true, {{2, "RADIO", "CONFIG"}, {5, "ALIGN", "SUMMARY"}, {6, "ARCHIVE", "FILE"}}},
    {BAR_SUMMARIES_PHONE, true,
     {{2, "RADIO", "CONFIG"}, {4, "PHONE", "SUMMARY"}, {5, "ALIGN", "SUMMARY"}, {6, "ARCHIVE", "FILE"},
      {7, "SIGNAL", "SUMMARY"}}},
    {BAR_SUMMARIES_CALL, true,
     {{2, "RADIO", "CONFIG"}, {5, "ALIGN", "SUMMARY"}, {6, "ARCHIVE", "FILE"}, {7, "SIGNAL", "SUMMARY"},
      {9, "CALL", "SUMMARY"}}},
};

// Slot numbers are reused between sets: BAR_LOAD_SAVE is 2, so loading this table replaces
// BAR_TX_ALIGN until the main set is loaded again.
static const bar_def F3_BARS[] = {
    {BAR_LOAD_SAVE, true,
     {{2, "READ", "RADIO"}, {3, "GET", "ARCHIVE"}, {5, "CLONE", "RADIOS"}, {7, "SAVE", "ARCHIVE"}, {8, "PROGRAM", "RADIO"},
      {9, "VIEW", "HISTORY"}}},
    {BAR_GET_FILE, true, {{2, "CHANGE", "ARCHIVE"}, {5, "DELETE", "SELECTED"}, {8, "GET", "ARCHIVE"}}},
    {BAR_TRANSFER, true, {}},
    {BAR_SERIAL_SAVE_PROGRAM, true, {{2, "READ", "SER NUM"}, {7, "SAVE", "FILE"}, {8, "PROGRAM", "RADIO"}}},
    {BAR_SAVE_FILE, true, {{2, "CHANGE", "ARCHIVE"}, {8, "SAVE", "ARCHIVE"}}},
    {BAR_CLONE, true, {{8, "PROGRAM", "TARGET"}}},
    {BAR_CHECK_PROBLEMS, true, {{2, "PROGRAM", "ANYWAY"}}},
};

// Fills slots 6 to 29 without a gap, so of the main set only bars 1 to 5 remain usable after it is
// loaded.
static const bar_def F4_BARS[] = {
    {BAR_CONTROL_CHANNELS, true, {{2, "ADD", "CHAN"}, {3, "PREV", "SYS"}, {4, "NEXT", "SYS"}, {5, "DELETE", "CHAN"}}},
    {BAR_LIST_ENTRIES, true,
     {{3, "PREVIOUS", "ENTRY"}, {4, "NEXT", "ENTRY"}, {5, "PRINT", "SCREEN"}, {6, "VIEW", "LIST"},
      {7, "DELETE", "ENTRY"}, {8, "ADD", "ENTRY"}}},
    {BAR_CHANGE_PRINT, true,
     {{3, "RADIO", "CONFIG"}, {4, "TRUNK", "DATA"}, {6, "CONV", "DATA"}, {8, "ZONE/CHN", "ASSIGN"}}},
    {BAR_RADIO_WIDE, true, {{2, "RADIO", "OPTIONS"}, {4, "PHONE", "OPTIONS"}, {5, "SCAN", "OPTIONS"}}},
    {BAR_ZONES, true, {{2, "ADD", "ZONE"}, {3, "PREV", "ZONE"}, {4, "NEXT", "ZONE"}, {5, "DELETE", "ZONE"}}},
    {BAR_PHONE_OPTIONS, true, {{9, "PHONE", "LISTS"}}},
    {BAR_PHONE_LIST, true, {{2, "ADD", "NUMBER"}, {5, "DELETE", "NUMBER"}}},
    {BAR_SCAN_LIST, true, {{5, "DELETE", "MEMBER"}, {9, "SCAN", "OPTIONS"}}},
    {BAR_TRUNKING, true, {{3, "TRUNK", "SYS"}, {4, "TRUNK", "PERS"}, {5, "TRUNK", "ID LIST"}}},
    {BAR_TRUNK_SYSTEMS_CC, true,
     {{2, "ADD", "SYSTEM"}, {3, "PREV", "SYSTEM"}, {4, "NEXT", "SYSTEM"}, {5, "DELETE", "SYSTEM"},
      {6, "CONTROL", "CHANNEL"}, {9, "MORE", "OPTIONS"}}},
    {BAR_EDIT_HELP_EXIT, true, {}},
    {BAR_SCAN_NUMBERS, true, {{5, "DELETE", "NUMBER"}, {9, "SCAN", "OPTIONS"}}},
    {BAR_TRUNK_PRINT, true, {{3, "TRUNK", "SYS"}, {4, "TRUNK", "PERS"}, {5, "TRUNK", "ID LIST"}}},
    {BAR_TRUNK_SYSTEMS, true,
     {{2, "ADD", "SYSTEM"}, {3, "PREV", "SYSTEM"}, {4, "NEXT", "SYSTEM"}, {5, "DELETE", "SYSTEM"}}},
    {BAR_CONTROL_CHANNELS_ASSIGN, true,
     {{2, "ADD", "CHAN"}, {3, "PREV", "SYS"}, {4, "NEXT", "SYS"}, {5, "DELETE", "CHAN"}, {9, "CHAN", "ASSIGN"}}},
    {BAR_SYSTEM_STEP, true, {{3, "PREV", "SYS"}, {4, "NEXT", "SYS"}}},
    {BAR_TRUNK_PERS, true,
     {{2, "ADD", "PERS"}, {3, "PREV", "PERS"}, {4, "NEXT", "PERS"}, {5, "DELETE", "PERS"}, {7, "TALK", "GROUPS"},
      {9, "MORE", "OPTIONS"}}},
    {BAR_TRUNK_PERS_WAC, true,
     {{2, "ADD", "PERS"}, {3, "PREV", "PERS"}, {4, "NEXT", "PERS"}, {5, "DELETE", "PERS"}, {6, "WAC", "ASEL"},
      {7, "TALK", "GROUPS"}, {9, "MORE", "OPTIONS"}}},
    {BAR_TALKGROUPS, true, {{2, "ADD", "TLK GP"}, {5, "DELETE", "TLK GP"}}},
    {BAR_PERS_STEP, true, {{3, "PREV", "PERS"}, {4, "NEXT", "PERS"}}},
    {BAR_CALL_LIST, true, {{2, "ADD", "CALL ID"}, {5, "DELETE", "CALL ID"}}},
    {BAR_CONVENTIONAL, true, {{2, "CONV", "WIDE OPT"}, {3, "CONV", "PERS"}}},
    {BAR_CONV_PERS, true,
     {{2, "ADD", "PERS"}, {3, "PREV", "PERS"}, {4, "NEXT", "PERS"}, {5, "DELETE", "PERS"}, {9, "MORE", "OPTIONS"}}},
    {BAR_ZONE_CHANNELS, true,
     {{2, "ADD", "ZONE"}, {3, "PREV", "ZONE"}, {4, "NEXT", "ZONE"}, {5, "DELETE", "ZONE"}, {6, "ADD", "CHAN"},
      {7, "DELETE", "CHAN"}}},
};

// Takes slots 5 and 11 to 14 only; the rest keep whatever was loaded before, which may be another
// set's bars if ASSIGNFUNCTIONS did not run in between.
static const bar_def F6_BARS[] = {
    {BAR_CREATE_PATH, true, {{2, "CREATE", "DIRECTORY PATH"}}},
    {BAR_FILE_MAINT, true, {{2, "CREATE", "DIRECTORY"}, {5, "DELETE", "FILE"}}},
    {BAR_DELETE_ARCHIVE, true, {{2, "CHANGE", "ARCHIVE"}, {5, "DELETE", "FILE"}}},
    {BAR_RESTORE_FILE, true, {{3, "CHANGE", "SOURCE"}, {4, "CHANGE", "TARGET"}, {7, "RESTORE", "FILE"}}},
    {BAR_UPDATE_FILE, true, {{3, "CHANGE", "SOURCE"}, {4, "CHANGE", "TARGET"}, {7, "UPDATE", "FILE"}}},
};

// Slots 1 and 10 also belong to this set, but ASSIGN_F9_KEYS fills them by hand.
static const bar_def F9_BARS[] = {
    {BAR_SETUP, true, {{3, "CONFIGURE", "PC"}, {7, "SCREEN", "COLORS"}}},
    {BAR_PC_CONFIG, true, {{6, "COMM", "TEST"}, {8, "SAVE", ""}}},
    {BAR_SCREEN_COLORS, true, {{7, "DEFAULT", "COLORS"}, {8, "SAVE", ""}}},
};

// Column of each key's name in the number row (F10 is three wide).
static const int KEY_COLUMN[11] = {0, 1, 10, 19, 27, 35, 43, 51, 59, 67, 75};

// Write each label centred under its key, a blank apart from the one before.
static void Lay_Out(char *line, const bar_label *labels, int count, bool upper) {
  std::memset(line, ' ', LINE_LEN);
  line[LINE_LEN] = '\0';
  // First column the next label may use. It also stops a long label under F1 from starting left of
  // column 0.
  int free_from = 0;
  for (int i = 0; i < count; ++i) {
    const char *text = upper ? labels[i].upper : labels[i].lower;
    int len = static_cast<int>(std::strlen(text));
    // An empty text reserves no room, so on the lower line, where HELP is blank, "DIRECTORY PATH"
    // under F2 can start at column 4.
    if (len == 0) continue;
    int col = KEY_COLUMN[labels[i].key], width = labels[i].key == 10 ? 3 : 2;
    // Doubling the column keeps the halving to the end. "ARCHIVE" under F2 gives (20 + 2 - 7) / 2
    // = 7, an odd remainder shifting the text left.
    int start = (2 * col + width - len) / 2;
    // Pushes a label right when its neighbour is too close. "SUMMARY" under F4 covers columns 24
    // to 30 and sets free_from to 32, exactly where "SUMMARY" under F5 starts, so seven letters on
    // adjacent keys just fit.
    if (start < free_from) start = free_from;
    // Applied last, so staying inside the buffer wins over the blank between labels. "ABORT" under
    // F10 starts at 74 and ends exactly at the edge.
    if (start + len > LINE_LEN) start = LINE_LEN - len;
    std::memcpy(line + start, text, static_cast<size_t>(len));
    free_from = start + len + 1;
  }
}

// Builds both lines of one bar and publishes them. def.bar must be at most 29, as bar + 30 indexes
// the 60 slots, and lines must outlive the call because FUNCTIONLINE keeps pointers into it.
static void Build_Bar(const bar_def &def, const bar_label *extra, char (*lines)[LINE_LEN + 1]) {
  // At most 11 entries are used: HELP, eight from the table, one extra and EXIT.
  bar_label all[12];
  int count = 0;
  if (def.help_exit) all[count++] = {1, "HELP", ""};
  for (const bar_label &l : def.labels)
    if (l.key != 0) all[count++] = l;
  if (extra != nullptr) all[count++] = *extra;
  if (def.help_exit) all[count++] = {10, "EXIT", ""};
  // Labels in key order so that the spacing rule works left to right.
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && all[j - 1].key > all[j].key; --j) std::swap(all[j - 1], all[j]);
  // The two lines are spaced independently, so a wide upper label does not move the lower one.
  Lay_Out(lines[def.bar], all, count, true);
  Lay_Out(lines[def.bar + 30], all, count, false);
  FUNCTIONLINE[def.bar] = lines[def.bar];
  FUNCTIONLINE[def.bar + 30] = lines[def.bar + 30];
}

// N is deduced from the table, so adding a row needs no count changed.
template <size_t N>
static void Load_Set(const bar_def (&defs)[N], char (*lines)[LINE_LEN + 1]) {
  for (const bar_def &def : defs) Build_Bar(def, nullptr, lines);
}

// Loads the main set and drops all others by clearing every slot, which leaves slots without a
// main bar, such as 20, null. Calling it again rewrites the same static buffers in place.
void ASSIGNFUNCTIONS() {
  static char lines[60][LINE_LEN + 1];
  for (const char *&slot : FUNCTIONLINE) slot = nullptr;
  FUNCTIONLINE[BAR_KEY_NUMBERS] = NUMBER_ROW;
  // These two lines are spaced by hand and do not pass through Lay_Out, so they must be realigned
  // by hand if the number row changes.
  FUNCTIONLINE[BAR_MAIN] = "HELP   SERVICE    GET    CHANGE   PRINT   FILE                    SETUP    EXIT";
  FUNCTIONLINE[BAR_MAIN + 30] = "                  SAVE    VIEW            MAINT                          TO DOS";
  // The squelch label follows the band plan of the codeplug in memory.
  const bool narrow = BAR_NARROW_SQUELCH != nullptr && BAR_NARROW_SQUELCH() != 0;
  // The band plan is asked once per load; after it changes, the label stays as it was until this
  // function runs again. A local is enough here, since Lay_Out copies the text.
  bar_label squelch{4, "SQUELCH", narrow ? "12.5KHz" : "25KHz"};
  for (const bar_def &def : MAIN_BARS) {
    Build_Bar(def, def.bar == BAR_RX_ALIGN ? &squelch : nullptr, lines);
  }
}

void ASSIGN_F3_KEYS() {
  // A separate buffer from the main set's, so main bars in slots this set does not name keep their
  // text.
  static char lines[60][LINE_LEN + 1];
  Load_Set(F3_BARS, lines);
}

void ASSIGN_F4_KEYS() {
  static char lines[60][LINE_LEN + 1];
  Load_Set(F4_BARS, lines);
}

void ASSIGN_F6_KEYS() {
  static char lines[60][LINE_LEN + 1];
  Load_Set(F6_BARS, lines);
}

void ASSIGN_F9_KEYS() {
  static char lines[60][LINE_LEN + 1];
  Load_Set(F9_BARS, lines);
  // Slot 1 doubles as a bar here, so its lower line is set to null to draw empty.
  FUNCTIONLINE[BAR_KEY_NUMBERS] = NUMBER_ROW;
  FUNCTIONLINE[BAR_KEY_NUMBERS + 30] = nullptr;
  // F9_BARS has no bar 10, so its buffers are still free. Only 79 characters are filled; the
  // terminator is the zero that static storage starts with.
  std::memset(lines[BAR_EMPTY], ' ', LINE_LEN);
  std::memset(lines[BAR_EMPTY + 30], ' ', LINE_LEN);
  // Replaces the zone bar that ASSIGN_F4_KEYS may have left in slot 10.
  FUNCTIONLINE[BAR_EMPTY] = lines[BAR_EMPTY];
  FUNCTIONLINE[BAR_EMPTY + 30] = lines[BAR_EMPTY + 30];
}
