// Archive codeplug files: a 9-byte header, an identification block and the
// codeplug image through the program's reversible scrambler.
#pragma once
#include <vector>

#include "codeplug/codec.h"
#include "platform/types.h"

inline constexpr int ARCHIVE_HEADER_SIZE = 9;   // time (4), check (1), length (4)
inline constexpr int ARCHIVE_ID_SIZE = 256;     // identification text, then zeros
inline constexpr int ARCHIVE_ID_TEXT_SIZE = 66;
inline constexpr int ARCHIVE_ID_MATCH = 40;     // how much of the text marks a scrambled file
inline constexpr int ARCHIVE_SAVE_LAST = 2688;  // the save procedure writes image bytes 0..2688
inline constexpr int SCRAMBLE_HEADER_SIZE = 9;
inline constexpr int SCRAMBLE_MAX(int n) { return SCRAMBLE_HEADER_SIZE + 2 * (n + 1); }

// The largest file an archive can be: header, block, every byte escaped, and
// the one trailing byte accepted.
inline constexpr int ARCHIVE_MAX_FILE = ARCHIVE_HEADER_SIZE + ARCHIVE_ID_SIZE + SCRAMBLE_MAX(PROM_SIZE - 1) + 1;

extern const char ARCHIVE_ID_TEXT[ARCHIVE_ID_TEXT_SIZE + 1];

// Free bytes on the file system holding `dir`, -1 when it cannot be had.
// A seam so that the too-little-space path can be driven in tests.
extern long long (*ARCHIVE_DISK_FREE)(const char *dir);

// Seconds since 1 January 1970 of the PC's time of day.
UINT32 ARCHIVE_TIME_NOW();

// Writes image bytes 0..n as an archive at `path`; 0 success, 1 failure.
// The old file at `path`, if any, is replaced only by a complete new one.
int WRITE_CODEPLUG(const prom_array_type image, const char *path, int n);
// Reads an archive (or the older plain form) into the image, erased (0xFF)
// past the file's data; 0 success, 1 failure with its status text shown
// (28 when the file is not there, 53 when it cannot be opened or read, 54
// when it is not an archive).  The image is untouched on failure.
int READ_CODEPLUG(prom_array_type image, const char *path);

// The same on a whole file in memory, without a screen (for tools): 0 with
// the image filled as above (and *plain, when given, the number of bytes the
// file held), else the status text that tells why (ST_CANNOT_READ_FILE,
// ST_NOT_AN_ARCHIVE).
int ARCHIVE_DECODE(const UINT8 *file, long size, prom_array_type image, int *plain);
// The archive file for image bytes 0..n, stamped with the time of day.
void ARCHIVE_ENCODE(const prom_array_type image, int n, std::vector<UINT8> &file);

// Scrambles data bytes 0..n into out (at most SCRAMBLE_MAX(n) bytes); returns
// the bytes written.  ENCRYPTARRAY seeds from the time of day.
int ENCRYPTARRAY(const UINT8 *data, int n, UINT8 *out);
int ENCRYPTARRAY_SEEDED(const UINT8 *data, int n, UINT8 *out, UINT8 seed);
int ENCRYPTCHAR(UINT8 byte, int first, UINT8 *out);
// Descrambles in place; returns the number of plain bytes produced.
int decryptArray(UINT8 *data, int length);
int DECRYPT(UINT8 byte, UINT8 *out, int first);

void packInteger(UINT8 *buffer, int count, UINT32 value);
UINT32 UNPACKINTEGER(const UINT8 *bytes, int count);
UINT8 computeOneByteChecksum(const UINT8 *bytes, int count);
