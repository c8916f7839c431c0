// The GET/SAVE/PROGRAM menu; it owns the codeplug image while it is open
// (module LOADSAVE).
#include <cstdio>
#include <new>

#include "transfer/menus.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/help_pages.h"
#include "ui/menu.h"
#include "ui/messages.h"


// The image exists only while the menu is open.
static UINT8 *Image = nullptr;

// The nothrow form turns a failed allocation into a null pointer, which is reported here and
// returned as false. The bytes start out uninitialised.
static bool Allocate_Image() {
  Image = new (std::nothrow) UINT8[PROM_SIZE];
  if (Image == nullptr) MEMORY_ERROR(BAR_LOAD_SAVE);
  return Image != nullptr;
}

// Clearing the pointer makes a second release harmless, since delete[] accepts null.
static void Release_Image() {
  delete[] Image;
  Image = nullptr;
}

static void Read_Radio(int bar) {
  WRITESTATUS_TEXT(0, 0, "*** Reading Radio, Please Wait! ***");
  Read_EEPROM(bar, Image);
}

// The GET screen only borrows the image: it holds the pointer until its screen ends, so the buffer
// must outlive that call.
static void Get_Archive(int bar) { Load_EEPROM_Disk(bar, Image); }
static void Save_Archive(int bar) { SAVE_EEPROM_DISK(bar, Image); }
static void Clone_Radios(int bar) { CLONE_CODEPLUG(bar, Image); }

// Programming repacks the database over the image, so bytes left by an earlier read are not what
// is sent.
static void Program_Radio(int bar) { Program_EEPROM(bar, Image); }

// Texts and handlers both go by function key number, with slot 0 empty: Clone_Radios is at index
// 5, for F5.
static const menu_def LOAD_SAVE_MENU = {
    ":GET/SAVE/PROG", "GET/SAVE/PROGRAM MENU", BAR_LOAD_SAVE, ASSIGN_F3_KEYS, HELP_LOAD_SAVE_MENU,
    {nullptr, "F1  - HELP", "F2  - READ Data From Radio Codeplug (Requires RIB)",
     "F3  - GET Codeplug Data From Archive Disk File", "F4  -",
     "F5  - CLONE Codeplug Into Other Radios (Requires RIB)", "F6  -",
     "F7  - SAVE Codeplug Data To Archive File Disk", "F8  - PROGRAM Data Into Radio Codeplug (Requires RIB)",
     "F9  - Radio Programming History", "F10 - EXIT/Return To MAIN Menu"},
    {nullptr, nullptr, Read_Radio, Get_Archive, nullptr, Clone_Radios, nullptr, Save_Archive, Program_Radio,
     RADIO_HISTORY},
    nullptr, false, false, Release_Image, Allocate_Image};

void LOAD_SAVE(int bar) { RUN_MENU(LOAD_SAVE_MENU, bar); }
