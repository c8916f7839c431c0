// The GET/SAVE/PROGRAM menu; it owns the codeplug image while it is open
// (module LOADSAVE).
#include <cstdio>
#include <new>

#include "transfer/menus.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

static constexpr int LOAD_SAVE_BAR = 2;  // READ, GET, SAVE, PROGRAM, HISTORY
static constexpr int LOAD_SAVE_HELP = 3000;

static const char *const Load_Save_Lines[11] = {
    "GET/SAVE/PROGRAM MENU",
    "F1  - HELP",
    "F2  - READ Data From Radio Codeplug (Requires RIB)",
    "F3  - GET Codeplug Data From Archive Disk File",
    "F4  -",
    "F5  -",
    "F6  -",
    "F7  - SAVE Codeplug Data To Archive File Disk",
    "F8  - PROGRAM Data Into Radio Codeplug (Requires RIB)",
    "F9  - Radio Programming History",
    "F10 - EXIT/Return To MAIN Menu",
};

void LOAD_SAVE(int bar) {
  ASSIGN_F3_KEYS();
  char saved_path[81];
  ENTERMENU(saved_path, ":GET/SAVE/PROG", LOAD_SAVE_BAR);
  UINT8 *image = new (std::nothrow) UINT8[PROM_SIZE];
  if (image == nullptr) {
    MEMORY_ERROR(LOAD_SAVE_BAR);
    KEYIN = Quit;
  }
  while (KEYIN != Quit) {
    for (int i = 0; i < 11; ++i) KEY_DEF[i] = Load_Save_Lines[i];
    WRITE_KEY_DESCR();
    switch (KEYIN) {
      case F1:
      case Help:
        HELPREAD(LOAD_SAVE_HELP, LOAD_SAVE_BAR);
        break;
      case F2:
        std::snprintf(STATUSLINE[0], sizeof STATUSLINE[0], "%s", "*** Reading Radio, Please Wait! ***");
        STATUSLINE[1][0] = '\0';
        WRITESTATUS(0, 0, -1);
        Read_EEPROM(LOAD_SAVE_BAR, image);
        break;
      case F3:
        Load_EEPROM_Disk(LOAD_SAVE_BAR, image);
        break;
      case F7:
        SAVE_EEPROM_DISK(LOAD_SAVE_BAR, image);
        break;
      case F8:
        Program_EEPROM(LOAD_SAVE_BAR, image);
        break;
      case F9:
        RADIO_HISTORY(LOAD_SAVE_BAR);
        break;
      case F10:
      case ESC:
        EXITROUTINE();
        break;
      default:
        WRITESTATUS(0, 0, 7);
        INVALIDALERT();
        break;
    }
  }
  delete[] image;
  ASSIGNFUNCTIONS();
  EXITMENU(saved_path, bar);
}
