// Identity of the codeplug in memory and of the radio it came from, and the
// capabilities of its model.
#pragma once
#include "platform/types.h"

extern char SERIAL_NO[11];
extern UINT16 CODEPLUG_VER;
extern UINT8 PROG_DATE[5];  // packed BCD: YY MM DD hh mm
extern UINT8 PROG_SRC;
extern char ARCHIVE_FILENAME[13];
extern char MODEL_NO[17];
extern char MODEL[17];
extern char RADIO_SW_VER[9];
extern BOOLEAN T800_MODEL;
extern double MIN_FREQ, MAX_FREQ;
extern UINT16 RADIO_FEATURE;
extern int CONV_PERS_INDEX, SYSTEM_INDEX, TRUNK_PERS_INDEX, ZONE_INDEX;

// The program's release, set by the program entry, and the names its files
// and printed pages go by.
extern char VERSION_NO[13];
extern char DISK_SN[19];
extern char RLSE_DATE[11];
extern char RADIO_NAME[51];
extern char ROOT_FILENAME[10];
extern SINT16 LANGUAGE;

// The archive file name proposed for a serial number: its first 8
// characters, ".", its 9th and 10th (the serial read as text, blanks after
// its end).  The serial comes from a radio or a file, so every character but
// a letter, a digit, "-" or "_" becomes "_": the name stays a plain name in
// the archive directory and never hides itself.  An empty serial proposes
// nothing (out is emptied).
void ARCHIVE_NAME_FROM_SERIAL(const char *serial, char out[13]);

// What a serial number given by the user holds: 1 to 10 letters and digits.
int SERIAL_NUMBER_TEXT(const char *serial);
