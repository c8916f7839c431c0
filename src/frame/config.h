// The PC configuration: paths, the interface box's port, and its file.
#pragma once
#include "platform/types.h"

extern char DATADISK[66];
extern char BACKUPDISK[66];
extern char PLOXDISK[66];
extern char RPTRDISK[66];
extern UINT16 RIB_PORT;
extern SINT16 MODEM_PORT;

int READINSTALLDATA();
int SAVEINSTALLDATA();
void DEFAULTINSTALL(int mode);
void PROGRAMMER_CONFIGURE(int bar);
void SCREEN_COLORS_CONFIGURE(int bar);
void INSTALL_CRITICAL_ERR_HANDLER();

// The configuration record and its file (ZPK415.CFG in the current directory).
inline constexpr int INSTALL_RECORD_SIZE = 223;
void CONFIG_FILE_NAME(char *out, int size);
int READ_INSTALL_RECORD(UINT8 rec[INSTALL_RECORD_SIZE]);  // 0 when a whole record was read
void BUILD_INSTALL_RECORD(UINT8 rec[INSTALL_RECORD_SIZE]);  // from the current settings

// Archive path check of the configuration screen: *err 0 accepted, 2 refused
// ("Invalid Path."), -1 no such directory ("Path Does Not Exist.").
void Check_Path(int *err, char *path);


// Two colours the colour setup edits; nothing else reads them, and the
// configuration record's fields of similar name are not filled from them.
extern SINT16 selected_text_color;
extern SINT16 popup_backgrd_color;
