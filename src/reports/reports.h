// The PRINT entries and the printed reports.  Each entry takes the calling
// menu's bar; each report's sections are built by a function from the radio
// database to its lines, so the text can be had without a printer.
#pragma once
#include "codeplug/blocks.h"
#include "reports/report_def.h"

// The sub-menus of the PRINT menu, and the zone channel report it prints.
void PRINT_RAD_CONFIG_MENU(int bar);
void PRINT_TRUNK_MENU(int bar);
void PRINT_CONV_MENU(int bar);
void PRINT_ZONECHAN(int bar);

// The reports, each printed through the report frame and returning to `bar`.
void PRINT_RADIO_WIDE_CONFIG(int bar);
void PRINT_CONV_RADIO_WIDE(int bar);
void PRINT_PHONE(int bar);
void PRINT_SCAN_OPTIONS(int bar);
void PRINT_CONV_PERSONALITY(int bar);
void PRINT_TRUNK_PERSONALITY(int bar);   // other-band trunking radios
void PRINT_TRUNK8_PERSONALITY(int bar);  // 800 MHz radios
void PRINT_TRUNK_SYSTEM(int bar);
void PRINT_TRUNK_CALL_LIST(int bar);

// The definitions the entries print.
extern const report_def RADIO_WIDE_REPORT, CONV_WIDE_REPORT, PHONE_REPORT, SCAN_REPORT, ZONECHAN_REPORT,
    CONV_PERS_REPORT, TRUNK_PERS_REPORT, TRUNK_SYSTEM_REPORT, CALL_LIST_REPORT;

// Section builders (part: the page of a report that prints one builder more
// than once).  The scan options put out-of-range values right in the
// database as they print them.
void RADIO_WIDE_LINES(report_text &t, int part);
void CONV_WIDE_LINES(report_text &t, int part);
void PHONE_OPTIONS_LINES(report_text &t, int part);
void PHONE_LIST_LINES(report_text &t, int part);
void SCAN_LIST_LINES(report_text &t, int part);
void SCAN_OPTIONS_LINES(report_text &t, int part);
void ZONECHAN_LINES(report_text &t, int part);
void CONV_PERS_LINES(report_text &t, int part);
void CONV_PERS_OPTION_LINES(report_text &t, int part);
void TRUNK_PERS_LINES(report_text &t, int part);
void TRUNK_TALKGROUP_LINES(report_text &t, int part);
void TRUNK_PERS_OPTION_LINES(report_text &t, int part);
void WAC_FAILSOFT_LINES(report_text &t, int part);
int WAC_FAILSOFT_PAGES();
void TRUNK_SYSTEM_LINES(report_text &t, int part);
void TRUNK_SYSTEM_OPTION_LINES(report_text &t, int part);
void CONTROL_CHANNEL_LINES(report_text &t, int part);
void CHANNEL_ASSIGN_LINES(report_text &t, int part);
void CALL_LIST_LINES(report_text &t, int part);

// A phone number as printed (16 characters) and a call ID (up to 6 digits).
void PHONE_NUMBER_TEXT(const phone_struct &p, char out[17]);
void CALL_ID_TEXT(const trunk_call &c, char out[7]);
