// The three CHANGE/VIEW sub-menus: radio-wide, trunking and conventional.
// Lines and entries that need a keypad radio are left empty without one, so
// their keys count as keys without an entry.
#include "codeplug/blocks.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "ui/help_pages.h"
#include "ui/menu.h"

static const menu_def RADIO_MENU = {
    ":CONFG", "RADIO WIDE CONFIGURATION MENU", BAR_RADIO_WIDE, nullptr, HELP_RADIO_WIDE_MENU,
    {nullptr, "F1  - HELP", "F2  - Radio Wide Options", "F3  - ", "F4  - Phone Options and Lists",
     "F5  - Scan Lists and Options", "F6  - ", "F7  - ", "F8  - ", "F9  - ", "F10 - EXIT, Return to Change/View Menu"},
    {nullptr, nullptr, RADIO_WIDE_CONFIG, nullptr, PHONE_OPTIONS, SCAN_LISTS},
    nullptr, false, true, nullptr};

static const menu_def TRUNK_MENU = {
    ":TRUNKING", "TRUNKING MENU", BAR_TRUNK_PRINT, nullptr, HELP_TRUNKING_MENU,
    {nullptr, "F1  - HELP", "F2  - ", "F3  - Trunking Systems: System ID, Control Channel, etc.",
     "F4  - Trunking Personality:  Talk Groups.", "F5  - Trunking Call List Data", "F6  - ", "F7  - ", "F8  - ",
     "F9  - ", "F10 -EXIT, Return to CHANGE/VIEW Menu"},
    {nullptr, nullptr, nullptr, TRUNK_SYSTEMS, TRUNK_PERSONALITY, TRUNK_CALL_LIST},
    nullptr, false, true, nullptr};

static const menu_def CONV_MENU = {
    ":CONV", "CONVENTIONAL MENU", BAR_CONVENTIONAL, nullptr, HELP_CONVENTIONAL_MENU,
    {nullptr, "F1  - HELP", "F2  - Conventional Radio Wide Configuration", "F3  - Conventional Personalities, Options",
     "F4  - ", "F5  - ", "F6  - ", "F7  - ", "F8  - ", "F9  - ", "F10 -EXIT/ Return to Change/View Menu"},
    {nullptr, nullptr, CONV_RADIO_WIDE, CONV_PERSONALITY},
    nullptr, false, true, nullptr};

// The key's line and entry only on keypad radios.
static void Keypad_Only(menu_def &m, int key) {
  if (KEYPAD_RADIO()) return;
  m.lines[key] = key == 4 ? "F4  - " : "F5  - ";
  m.entries[key] = nullptr;
}

void RADIO_CONFIGURATION(int bar) {
  menu_def m = RADIO_MENU;
  Keypad_Only(m, 4);
  RUN_MENU(m, bar);
}

void TRUNK_CONFIGURATION(int bar) {
  menu_def m = TRUNK_MENU;
  // Radios whose trunking channels are frequency lists, or 800 MHz radios.
  if (!ADB_OBT_SET()) m.entries[4] = TRUNK_PERSONALITY_800;
  Keypad_Only(m, 5);
  RUN_MENU(m, bar);
}

void CONV_CONFIGURATION(int bar) { RUN_MENU(CONV_MENU, bar); }
