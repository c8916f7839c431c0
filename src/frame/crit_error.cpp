// The critical-error box over the failing file or printer request.
#include "frame/crit_error.h"

#include <cstdio>
#include <cstring>

#include "frame/config.h"
#include "platform/console.h"
#include "ui/menu.h"
#include "ui/screen.h"

// The request's fault as GET_EXTENDED_ERROR last stored it. The SINT16 globals below are widened
// copies, and the box prints those.
err_block_type ERRBLOCK;
SINT16 ERROR_CODE, ERROR_CLASS, ACTION, LOCUS;
SINT16 F10_flag, F2_flag, F8_flag, F4_flag, System_Fail;

// One line buffer for the whole box. MAKE_LINE appends to it and leaves it empty, so each line
// starts clean.
static char err_string[80];

// The texts of rows 6 to 8 for the faults the box explains in words; a null
// first row means the error-record lines instead.
struct crit_text_row {
  // Compared with ERROR_CODE; a code without an entry here gets the error-record lines.
  int code;
  const char *row6, *row7, *row8;
};
static const crit_text_row Crit_Texts[] = {
    {19, "Attempt to Write to WRITE PROTECTED Disk !!", "Remove Write Protect Tab And Re-Insert Disk Into", "Disk Drive. "},
    {21, "Disk Drive Not Ready !!", "Insert Disk Into Appropriate Disk Drive.", "Retry Operation When Ready"},
    {25, "Head Seek Error !!", "", "Retry Operation When Ready"},
    {26, "Unknown Disk Type !!", "Insert a FORMATTED Disk Into Disk Drive.", "Retry Operation When Ready"},
    {27, "Sector Not Found !!", "Insert a FORMATTED Disk Into Disk Drive.", "Retry Operation When Ready"},
    {28, "Printer Out Of Paper !!", "Load Paper into Printer.", "Retry Operation When Ready"},
};

// Box corners, 0-based absolute: the same place and frame as the toolkit's
// framed pop-up.  It can open over another box (the help viewer printing),
// which the pop-up stack keeps.
enum : int { BOX_X1 = 14, BOX_Y1 = 9, BOX_X2 = 66, BOX_Y2 = 20 };

// Writes straight to video memory at 0-based absolute coordinates, past the window, in the current
// ATTR, so COLOR must come first.
static void Put_Cell(int row, int col, UINT8 ch) { VIDEO_RAM[row][col] = video_cell{ch, ATTR}; }

// BOX_X2 and BOX_Y2 are exclusive: the box fills columns 14 to 65 and rows 9 to 19. The window set
// at the end lies inside the frame, so CLRSCR leaves the border standing and MAKE_LINE counts its
// rows from there.
static void Open_Box() {
  POP_UP(BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
  COLOR(HIGH_COLOR, 4);
  for (int row = BOX_Y1; row < BOX_Y2; row++) {
    for (int col = BOX_X1; col < BOX_X2; col++) Put_Cell(row, col, ' ');
  }
  for (int col = BOX_X1 + 1; col < BOX_X2 - 1; col++) {
    Put_Cell(BOX_Y1, col, 0xC4);
    Put_Cell(BOX_Y2 - 1, col, 0xC4);
  }
  for (int row = BOX_Y1 + 1; row < BOX_Y2 - 1; row++) {
    Put_Cell(row, BOX_X1, 0xB3);
    Put_Cell(row, BOX_X2 - 1, 0xB3);
  }
  Put_Cell(BOX_Y1, BOX_X1, 0xDA);
  Put_Cell(BOX_Y1, BOX_X2 - 1, 0xBF);
  Put_Cell(BOX_Y2 - 1, BOX_X1, 0xC0);
  Put_Cell(BOX_Y2 - 1, BOX_X2 - 1, 0xD9);
  DEF_WINDOW(BOX_X1 + 2, BOX_Y1 + 2, BOX_X2 - 1, BOX_Y2 - 1);
  CLRSCR();
}

// Class, action and locus pass through 8 bits and are then sign-extended, so 255 is shown as -1.
void GET_EXTENDED_ERROR(const crit_error_info &info) {
  ERRBLOCK.code = static_cast<UINT16>(info.code);
  ERRBLOCK.cls = static_cast<UINT8>(info.cls);
  ERRBLOCK.action = static_cast<UINT8>(info.action);
  ERRBLOCK.locus = static_cast<UINT8>(info.locus);
  ERROR_CODE = static_cast<SINT16>(ERRBLOCK.code);
  ERROR_CLASS = static_cast<SINT8>(ERRBLOCK.cls);
  ACTION = static_cast<SINT8>(ERRBLOCK.action);
  LOCUS = static_cast<SINT8>(ERRBLOCK.locus);
}

// Appends text to what buffer already holds, writes the result centred on column 26 and empties
// buffer. The buffer must be terminated and at least 80 bytes long. "Error Code - " with "21" is
// 15 characters, so it starts at column 26 - 7 = 19.
void MAKE_LINE(int row, char *buffer, const char *text) {
  std::strncat(buffer, text, 79 - std::strlen(buffer));
  GOTOXY(26 - static_cast<int>(std::strlen(buffer)) / 2, row);
  WRITEFAST(buffer);
  buffer[0] = '\0';
}

static void Number_Line(int row, const char *label, int value) {
  char number[30];
  std::snprintf(number, sizeof number, "%d", value);
  std::snprintf(err_string, sizeof err_string, "%s", label);
  MAKE_LINE(row, err_string, number);
}

// Row 2 goes over the arrow line the handler has already drawn.
static void Error_Record_Lines() {
  MAKE_LINE(2, err_string, "Record The Error Code, Class, & Locus And");
  MAKE_LINE(3, err_string, "Contact KSD Asia Service Center");
  Number_Line(6, "Error Class - ", ERROR_CLASS);
  Number_Line(7, "Recommended Action - ", ACTION);
  Number_Line(8, "Locus - ", LOCUS);
}

void CRITICAL_ERROR_HANDLER(const crit_error_info &info) {
  GET_EXTENDED_ERROR(info);
  // F10_flag alone is set again below, so F10 is the one key that closes the box.
  F2_flag = F4_flag = F8_flag = F10_flag = System_Fail = 0;

  // Open_Box changes ATTR; the interrupted screen needs its own back afterwards.
  const UINT8 kept_attr = ATTR;
  Open_Box();
  err_string[0] = '\0';
  MAKE_LINE(1, err_string, "A System Error Has Been Encountered");
  MAKE_LINE(2, err_string, "  <----------------------------------->  ");
  Number_Line(4, "Error Code - ", ERROR_CODE);

  const crit_text_row *text = nullptr;
  for (const auto &row : Crit_Texts) {
    if (row.code == ERROR_CODE) text = &row;
  }
  if (text != nullptr) {
    MAKE_LINE(6, err_string, text->row6);
    MAKE_LINE(7, err_string, text->row7);
    MAKE_LINE(8, err_string, text->row8);
  } else {
    if (ERROR_CODE == 31) {
      System_Fail = 1;
      // Padded to 35 characters, the length of the heading already on row 1, so it covers that
      // heading completely.
      MAKE_LINE(1, err_string, "     General System Failure !!     ");
    }
    Error_Record_Lines();
  }
  MAKE_LINE(9, err_string, "Press F10 to Abort Operation");
  F10_flag = 1;

  for (;;) {
    READKEYIN(&KEYIN, 7);
    if (KEYIN == F10 && F10_flag) break;
    INVALIDALERT();
    KEYIN = Nothing;
  }
  POP_DOWN();
  ATTR = kept_attr;
  VIDEO_PRESENT();
  // Clears the F10 that closed the box, so the screen underneath does not take it as its own key.
  KEYIN = Nothing;
}

// MAIN_MENU calls this before READINSTALLDATA, so the hook is already in place when the
// configuration file is read.
void INSTALL_CRITICAL_ERR_HANDLER() { FILE_SET_CRITICAL_HOOK(CRITICAL_ERROR_HANDLER); }
