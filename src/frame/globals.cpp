// Process-wide state owned by the program entry.
#include "frame/globals.h"

RDB_status_type RDB_STATUS = RDB_empty;

char VERSION_NO[13];
char DISK_SN[19];
char RLSE_DATE[11];
char RADIO_NAME[51];
char ROOT_FILENAME[10];
SINT16 LANGUAGE = 1;
UINT16 READ_BLOCK_SIZE = 16, WRITE_BLOCK_SIZE = 16;
