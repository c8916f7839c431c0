// Process-wide state owned by the program entry: the release identity and
// the state of the radio database.
#pragma once
#include "platform/types.h"

enum RDB_status_type : SINT16 { RDB_none = 0, RDB_empty = 1, RDB_loaded = 2, RDB_changed = 3 };
extern RDB_status_type RDB_STATUS;

extern char VERSION_NO[13];
extern char DISK_SN[19];
extern char RLSE_DATE[11];
extern char RADIO_NAME[51];
extern char ROOT_FILENAME[10];
extern SINT16 LANGUAGE;
extern UINT16 READ_BLOCK_SIZE, WRITE_BLOCK_SIZE;

void MAIN_MENU();
int MAIN();
