// The PRINT sub-menus and the report definitions their keys print.
#include "codeplug/blocks.h"
#include "reports/reports.h"
#include "reports/trunk_freq.h"
#include "ui/help_pages.h"
#include "ui/menu.h"

// ---- the reports -------------------------------------------------------

static void Radio_Wide_Plan(report_doc &d) { ADD_SECTION(d, "MAIN:PRINT:FEATURES:RADIO OPTIONS", RADIO_WIDE_LINES); }
static void Conv_Wide_Plan(report_doc &d) {
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:CONV:WIDE OPTIONS", CONV_WIDE_LINES);
}
// Both flags are separate bits, so the second section's 2 | 1 = 3 asks for the extra line end and
// for a printer check of its own.
static void Phone_Plan(report_doc &d) {
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:PHONE LISTS", PHONE_OPTIONS_LINES, 0, SECTION_LINE_BEFORE);
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:PHONE LISTS", PHONE_LIST_LINES, 0, SECTION_LINE_BEFORE | SECTION_OWN_CHECK);
}
static void Scan_Plan(report_doc &d) {
  // Planning changes nothing in the database. SCAN_OPTIONS_LINES corrects it, but only when its
  // lines are built, just before its page prints.
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:SCAN LISTS", SCAN_LIST_LINES);
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:SCAN LISTS", SCAN_OPTIONS_LINES, 0, SECTION_OWN_CHECK);
}
static void Zonechan_Plan(report_doc &d) { ADD_SECTION(d, "MAIN:PRINT:ZONE/CHANNELS", ZONECHAN_LINES); }
static void Conv_Pers_Plan(report_doc &d) {
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:CONV:PERS", CONV_PERS_LINES);
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:CONV:PERS", CONV_PERS_OPTION_LINES, 0, SECTION_OWN_CHECK);
}
// One printer check, at the start, for every page of the personality.
static void Trunk_Pers_Plan(report_doc &d) {
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:TRUNKING:PERS", TRUNK_PERS_LINES);
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:TRUNKING:PERS:TLK GRP", TRUNK_TALKGROUP_LINES);
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:TRUNKING:PERS:OPT", TRUNK_PERS_OPTION_LINES);
  // The page number, from 0, goes to the builder as its part, so one builder makes each page.
  // Three sections are already in the plan, so MAX_SECTIONS (8) leaves room for five of these; a
  // count of 0 adds none.
  for (int page = 0; page < WAC_FAILSOFT_PAGES(); ++page)
    ADD_SECTION(d, "MAIN:PRINT:FEATURES:TRUNKING:PERS:WAC FS", WAC_FAILSOFT_LINES, page);
}
static void Trunk_System_Plan(report_doc &d) {
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:TRUNKING:SYS", TRUNK_SYSTEM_LINES);
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:TRUNKING:SYS:OPT", TRUNK_SYSTEM_OPTION_LINES, 0, SECTION_OWN_CHECK);
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:TRUNKING:SYS", CONTROL_CHANNEL_LINES, 0, SECTION_OWN_CHECK);
  // This page is planned only where RADIO_OBT() holds. It has no SECTION_OWN_CHECK, so no new
  // printer check is asked for between it and the control channel page.
  if (RADIO_OBT()) ADD_SECTION(d, "MAIN:PRINT:FEATURES:TRUNKING:CHAN ASSIGN", CHANNEL_ASSIGN_LINES);
}
static void Call_List_Plan(report_doc &d) {
  ADD_SECTION(d, "MAIN:PRINT:FEATURES:TRUNKING:CALL LIST", CALL_LIST_LINES);
}

// A const object at file scope is private to its file by default. The extern declarations in
// reports.h give these definitions external linkage, so that include must stay.
const report_def RADIO_WIDE_REPORT = {":RADIO OPTIONS", Radio_Wide_Plan};
const report_def CONV_WIDE_REPORT = {":CONV:WIDE OPTIONS", Conv_Wide_Plan};
const report_def PHONE_REPORT = {":RADIO OPTIONS", Phone_Plan};
const report_def SCAN_REPORT = {":SCAN LISTS", Scan_Plan};
const report_def ZONECHAN_REPORT = {"ZONE CHANNELS", Zonechan_Plan};
const report_def CONV_PERS_REPORT = {":CONV:PERS", Conv_Pers_Plan};
const report_def TRUNK_PERS_REPORT = {":TRUNKING:PERS", Trunk_Pers_Plan};
const report_def TRUNK_SYSTEM_REPORT = {":TRUNKING:SYS", Trunk_System_Plan};
const report_def CALL_LIST_REPORT = {":TRUNKING:CALL LIST", Call_List_Plan};

// These entries share the one signature that the menu tables below store as key actions. The bar
// goes straight on to RUN_REPORT, which returns to it when the run ends.
void PRINT_RADIO_WIDE_CONFIG(int bar) { RUN_REPORT(RADIO_WIDE_REPORT, bar); }
void PRINT_CONV_RADIO_WIDE(int bar) { RUN_REPORT(CONV_WIDE_REPORT, bar); }
void PRINT_PHONE(int bar) { RUN_REPORT(PHONE_REPORT, bar); }
void PRINT_SCAN_OPTIONS(int bar) { RUN_REPORT(SCAN_REPORT, bar); }
void PRINT_ZONECHAN(int bar) { RUN_REPORT(ZONECHAN_REPORT, bar); }
void PRINT_CONV_PERSONALITY(int bar) { RUN_REPORT(CONV_PERS_REPORT, bar); }
// The two forms differ in their lines only; the builders follow the radio.
void PRINT_TRUNK_PERSONALITY(int bar) { RUN_REPORT(TRUNK_PERS_REPORT, bar); }
void PRINT_TRUNK8_PERSONALITY(int bar) { RUN_REPORT(TRUNK_PERS_REPORT, bar); }
void PRINT_TRUNK_SYSTEM(int bar) { RUN_REPORT(TRUNK_SYSTEM_REPORT, bar); }
void PRINT_TRUNK_CALL_LIST(int bar) { RUN_REPORT(CALL_LIST_REPORT, bar); }

// ---- the sub-menus -----------------------------------------------------
// Their bars are in the set the PRINT menu loaded; they keep it when they
// leave, so the PRINT menu's own bar is still right.

static void Print_Trunk_Pers(int bar) {
  // The choice is made when the key is pressed, because the menu table is constant. Both branches
  // run TRUNK_PERS_REPORT.
  if (RADIO_OBT())
    PRINT_TRUNK_PERSONALITY(bar);
  else
    PRINT_TRUNK8_PERSONALITY(bar);
}

// Labels and actions are indexed by function key number, so entry 0 of both is unused and
// PRINT_PHONE at index 4 belongs to F4. Actions left off the end of the list are null. A new
// report needs its label and its action at the same index.
static const menu_def RAD_CONFIG_PRINT_MENU = {
    ":FEATURE", "RADIO WIDE FEATURE PRINT MENU", BAR_RADIO_WIDE, nullptr, HELP_PRINT_RADIO_WIDE,
    {nullptr, "F1  - HELP", "F2  - Radio Wide Options", "F3  - ", "F4  - Phone Options and Lists",
     "F5  - Scan Lists and Options", "F6  - ", "F7  - ", "F8  - ", "F9  - ", "F10 -EXIT/Return to Print Menu"},
    {nullptr, nullptr, PRINT_RADIO_WIDE_CONFIG, nullptr, PRINT_PHONE, PRINT_SCAN_OPTIONS},
    nullptr, false, true, nullptr};

static const menu_def CONV_PRINT_MENU = {
    ":CONV", "CONVENTIONAL PRINT MENU", BAR_CONVENTIONAL, nullptr, HELP_PRINT_CONV,
    {nullptr, "F1  - HELP", "F2  - Conventional Radio Wide Configuration", "F3  - Conventional Personalities, Options",
     "F4  - ", "F5  - ", "F6  - ", "F7  - ", "F8  - ", "F9  - ", "F10 -EXIT/ Return to Print Menu"},
    {nullptr, nullptr, PRINT_CONV_RADIO_WIDE, PRINT_CONV_PERSONALITY},
    nullptr, false, true, nullptr};

// F2 has no report here. Its null action must stay, or the three reports would each move down one
// key. F4 goes through Print_Trunk_Pers and not straight to a report, so that the form follows the
// radio.
static const menu_def TRUNK_PRINT_MENU = {
    ":TRUNKING", "TRUNKING PRINT MENU", BAR_TRUNK_PRINT, nullptr, HELP_PRINT_TRUNKING,
    {nullptr, "F1  - HELP", "F2  - ", "F3  - Trunking Systems: System ID, Control Channel, etc.",
     "F4  - Trunking Personality:  Talk Groups.", "F5  - Trunking Call List Data", "F6  - ", "F7  - ", "F8  - ",
     "F9  - ", "F10 -EXIT/ Return to Print Menu"},
    {nullptr, nullptr, nullptr, PRINT_TRUNK_SYSTEM, Print_Trunk_Pers, PRINT_TRUNK_CALL_LIST},
    nullptr, false, true, nullptr};

// The bar passed in is the calling menu's; the sub-menu's own bar is in its table.
void PRINT_RAD_CONFIG_MENU(int bar) { RUN_MENU(RAD_CONFIG_PRINT_MENU, bar); }
void PRINT_CONV_MENU(int bar) { RUN_MENU(CONV_PRINT_MENU, bar); }
void PRINT_TRUNK_MENU(int bar) { RUN_MENU(TRUNK_PRINT_MENU, bar); }
