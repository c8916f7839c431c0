// The program entry: release identity, start-up, the title screen, the main
// menu with its guards on the radio database, and shutdown.
#include <cstdio>
#include <cstring>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "frame/menus.h"
#include "frame/reporters.h"
#include "radio/timing.h"
#include "transfer/transfer.h"
#include "transfer/menus.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

// Release code at offset 18, disk serial field at offset 25.
static const char RELEASE_MARKER[] = "zxzxzxzxzxzxzxzxz R010001$$$$$$";
static const char RELEASE_MARKER_COPY[] = "zxzxzxzxzxzxzxzxz R010001$$$$$$";

// " R01.00.01": the code's characters laid into "    .  .  " from position
// 1, stepping over the points.
static void Make_Version(const char *code, char *out) {
  std::strcpy(out, "    .  .  ");
  int at = 1;
  for (int i = 0; i < 7 && code[i] != '\0'; ++i) {
    if (out[at] == '.') ++at;
    out[at++] = code[i];
  }
  out[at] = '\0';
}

static const char RELEASE_DATE[] = "22-Nov-96";

const char *PROGRAM_VERSION() {
  static char text[40];
  char version[16];
  Make_Version(RELEASE_MARKER_COPY + 18, version);
  std::snprintf(text, sizeof text, "%s, %s", version + 1, RELEASE_DATE);
  return text;
}

void SET_RELEASE_IDENTITY() {
  std::snprintf(DISK_SN, sizeof DISK_SN, "%.5s", RELEASE_MARKER + 25);
  std::snprintf(RLSE_DATE, sizeof RLSE_DATE, "%s", RELEASE_DATE);
  std::snprintf(RADIO_NAME, sizeof RADIO_NAME, "%s", "ZPK415");
  Make_Version(RELEASE_MARKER_COPY + 18, VERSION_NO);
}

int MAIN() {
  SET_RELEASE_IDENTITY();
  MODEL_NO[0] = '\0';
  MODEL[0] = '\0';
  READ_BLOCK_SIZE = 16;
  WRITE_BLOCK_SIZE = 16;
  MAIN_MENU();
  return 0;
}

struct banner_line {
  int row, col;  // 1-based; col 0 centres the text
  const char *text;
};

// The title banner, rows 2 to 20; row 6 from column 37 and row 17 carry the
// radio name, the version and the release date.
static const banner_line BANNER[] = {
    {2, 11, "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
             "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"},
    {4, 0, "TWO-WAY RADIO  SERVICE  AND  PROGRAMMING"},
    {6, 23, "Radio family:"},
    {8, 11, "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
             "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"},
    {10, 0, "(   (   (   \x1E   )   )   )"},
    {11, 0, "\xB3"},
    {12, 0, "\xDA\xC4\xC4\xC1\xC4\xC4\xBF"},
    {13, 0, "\xB3 \xFE \xFE \xB3"},
    {14, 0, "\xC0\xC4\xC4\xC4\xC4\xC4\xD9"},
    {15, 11, "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
              "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"},
    {20, 11, "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
              "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"},
};

static void Write_At(int col, int row, const char *text) {
  GOTOXY(col, row);
  WRITECONSOLE(text);
}

void DRAWWINGS() {
  for (const banner_line &line : BANNER) {
    int col = line.col != 0 ? line.col : 41 - static_cast<int>(std::strlen(line.text)) / 2;
    Write_At(col, line.row, line.text);
  }
  Write_At(37, 6, RADIO_NAME);
  char version[32];
  std::snprintf(version, sizeof version, "VERSION: %s", VERSION_NO);
  Write_At(19, 17, version);
  Write_At(48, 17, RLSE_DATE);
  Write_At(30, 21, "Press Any Key To Continue");
  BUFFERCLEAR();
  char c;
  READKEY(&c);
  if (c == 0) READKEY(&c);  // the scan code of an extended key
  CLRSCR();
}

void MAIN_MENU() {
  std::snprintf(ROOT_FILENAME, sizeof ROOT_FILENAME, "%s", "ZPK415");
  GET_ATTR();
  RIB_PORT = 1;
  RADIO_SW_VER[0] = '\0';
  CODEPLUG_VER = 0;
  SERIAL_NO[0] = '\0';
  SETBAUD(9600, 3);
  ASSIGNFUNCTIONS();
  CURSORONOFF(0);
  INSTALL_CRITICAL_ERR_HANDLER();
  INSTALL_SCREEN_REPORTERS();
  LANGUAGE = 1;
  DEFAULTINSTALL(0);
  // A file that is there but cannot be read is not a first run: the
  // defaults stand, the user is told, and the file is left alone.
  if (READINSTALLDATA() == CFG_MISSING) {
    // First run: begin with the PC configuration; the defaults stand.
    COLOR(TEXT_COLOR, BACK_COLOR);
    CLRSCR();
    BORDER();
    OUTLINE();
    OTHER(BAR_MAIN);
  }
  SETBAUD(9600, 3);  // the configuration may have moved the interface box

  WINDOW(10);
  COLOR(TEXT_COLOR, BACK_COLOR);
  CLRSCR();
  BORDER();
  DRAWWINGS();

  for (int i = 0; i < 2; ++i) STATUSLINE[i][0] = MESSAGELINE[i][0] = '\0';
  RDB_STATUS = RDB_empty;
  CLRSCR();
  COLOR(TEXT_COLOR, BACK_COLOR);
  OUTLINE();

  bool ok = MAKE_GLOBAL_POINTERS() != 0;
  if (!ok) {
    MEMORY_ERROR(BAR_MAIN);
  } else {
    MENU_PATH[0] = '\0';
    ASSIGNFUNCTIONS();
    MAIN_MENU_LOOP();
  }

  RELEASE_GLOBAL_POINTERS();
  WINDOW(10);
  COLOR(TEXT_COLOR, BACK_COLOR);
  CLRSCR();
  RESETBAUD();
  CURSORONOFF(1);
  REST_ATTR();
}
