// The PC configuration: paths, the interface box's port, and its file.
#pragma once
#include "platform/types.h"

// 0 when the file was read (damaged fields take their defaults), else
// CFG_MISSING (no whole record: a first run) or CFG_UNREADABLE.
int READINSTALLDATA();
inline constexpr int CFG_MISSING = 1;
inline constexpr int CFG_UNREADABLE = 2;
// The status the last READINSTALLDATA left for the user (values replaced,
// file unreadable), or 0; SHOW_CONFIG_FILE_NOTE shows it once.
extern int CONFIG_FILE_NOTE;
void SHOW_CONFIG_FILE_NOTE();
int SAVEINSTALLDATA();
void DEFAULTINSTALL(int mode);
void PROGRAMMER_CONFIGURE(int bar);
void SCREEN_COLORS_CONFIGURE(int bar);
void INSTALL_CRITICAL_ERR_HANDLER();

// The configuration record and its file (ZPK415.CFG in the current directory).
inline constexpr int INSTALL_RECORD_SIZE = 223;
// What a configuration file may be and still be read (its record is 223 bytes).
inline constexpr SINT32 CONFIG_FILE_LIMIT = 64 * 1024;
void CONFIG_FILE_NAME(char *out, int size);
int READ_INSTALL_RECORD(UINT8 rec[INSTALL_RECORD_SIZE]);  // 0 when a whole record was read, else as READINSTALLDATA
void BUILD_INSTALL_RECORD(UINT8 rec[INSTALL_RECORD_SIZE]);  // from the current settings
// From the saved file only (1 when there is none): the archive path, and the
// colour roles.
inline constexpr int CFG_PATH_SIZE = 65;
int SAVED_ARCHIVE_PATH(char out[CFG_PATH_SIZE + 1]);
int READ_SAVED_COLOURS();

// Archive path check of the configuration screen: *err 0 accepted, 2 refused
// ("Invalid Path."), -1 no such directory ("Path Does Not Exist.").
void Check_Path(int *err, char *path);


// Two colours the colour setup edits; nothing else reads them, and the
// configuration record's fields of similar name are not filled from them.
extern SINT16 selected_text_color;
extern SINT16 popup_backgrd_color;
