// The screens of the GET/SAVE/PROGRAM menu and what they do with archives.
#pragma once
#include "codeplug/codec.h"

inline constexpr int ARCHIVE_NAME_SIZE = 13;  // a listed or typed name, 12 characters
inline constexpr int ARCHIVE_PATH_SIZE = 96;  // DATADISK, "/" and a name

// F9: who programmed the codeplug in memory last, and when.
void RADIO_HISTORY(int bar);
// F3: the GET screen, listing the archive directory and loading a file.
void Load_EEPROM_Disk(int bar, prom_array_type image);
// F5: the codeplug in memory cloned into other radios, one after another.
void CLONE_CODEPLUG(int bar, prom_array_type image);
// F7: the SAVE screen.
void SAVE_EEPROM_DISK(int bar, prom_array_type image);

// Loads archive `name` of DATADISK into the image and the database; 0 on
// success (status 31 shown and ARCHIVE_FILENAME set), 1 otherwise.
int LOAD_ARCHIVE(prom_array_type image, const char *name, int bar);
// Packs the database and writes it as archive `name` of DATADISK; 0 on
// success (status 32), 1 otherwise (RDB_STATUS as it was).
int SAVE_ARCHIVE(prom_array_type image, const char *name, int bar);

// Proposes ARCHIVE_FILENAME from SERIAL_NO (ARCHIVE_NAME_FROM_SERIAL) when
// it is empty or still that proposal, raw or partly mended.
void PROPOSE_ARCHIVE_FILENAME();
// The archive directory joined with a file name (both trimmed) into `out`.
void ARCHIVE_FULL_NAME(char *out, int size, const char *name);
// Shows DATADISK after "Archive:" on the first work-area row.
void SHOW_ARCHIVE_PATH();

