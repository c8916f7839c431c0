// Reading and programming the radio's codeplug, and the pieces the transfer
// screens share (progress scale, screen text helpers, identity texts).
#pragma once
#include "codeplug/codec.h"
#include "platform/types.h"

inline constexpr int CP_SIZE_INVALID = 0x28;    // the radio reports size 0 (or more than the image)
inline constexpr int CP_SERIAL_MISMATCH = 0x1E;
inline constexpr int CP_TOO_BIG = 0x29;         // the packed codeplug does not fit the radio
inline constexpr int CP_WRITE_REFUSED = 0x2A;   // the radio refused a block write
inline constexpr int CP_STOPPED = 0x2B;         // stopped after a block when asked (the radio reset)
inline constexpr int CP_VERIFY_FAILED = 0x2C;   // read back, the radio does not hold what was written

// Bytes of one block read or written.
extern UINT16 READ_BLOCK_SIZE, WRITE_BLOCK_SIZE;

// What a block transfer tells while it runs: the screens draw the progress
// scale, the command-line tool a line on standard error.  Null entries say
// nothing.  `programming` is 1 for a write, 0 for a read.
struct transfer_progress_record {
  void (*begin)(int total, int programming);
  void (*block)(int block, int total, int programming);
  // Block `block` failed with bus error `code` and is tried again (attempt 1..).
  void (*retry)(int block, int attempt, int code);
  // Asked after each block: true stops the transfer there, the radio reset,
  // with CP_STOPPED.  Null: a transfer always runs to its end (the screens
  // finish a programming even when the program is asked to end).
  bool (*stop)() = nullptr;
};
extern transfer_progress_record TRANSFER_PROGRESS;
// The screens' progress: the scale and the block counter of the work area.
extern const transfer_progress_record SCREEN_TRANSFER_PROGRESS;
// How often a block whose exchange failed is tried again before the transfer
// fails with its bus error: 0 for the screens (a failure ends at once).
extern int TRANSFER_RETRIES;

// Cells of the progress scale already filled.
extern int BLOCK_COUNT;

// F2 READ: identify, read and unpack; the outcome is RDB_STATUS and the pop-ups.
void Read_EEPROM(int bar, prom_array_type image);
// The model file is there and valid; otherwise its pop-up is shown and 0
// returned.  Asked before a codeplug is read from the radio or an archive.
int MODEL_FILE_READY(int bar);
int UPLOAD(prom_array_type image, int *status);
// The check before a codeplug in memory is written to a radio: 1 when it
// has no problem, or when the technician, shown its problems, chose F2
// PROGRAM ANYWAY; 0 when they went back (F10).  Nothing is written here.
int PROGRAM_CHECK_ACCEPTED(int bar);
// F8 PROGRAM: stamp, pack, check and write the radio.  Only a programming
// that succeeded leaves its stamp in the database.
void Program_EEPROM(int bar, prom_array_type image);
// Writes the image as the last PACK left it; a codeplug longer than the
// radio (PACKED_SIZE) is refused with CP_TOO_BIG before any write, and a
// block the radio refuses ends it with CP_WRITE_REFUSED.  *written (when
// given) is the number of blocks the radio may have stored.
int DOWNLOAD(prom_array_type image, int *status, int *written = nullptr);
// After warning 14 was answered with F2: stamp, pack and write the
// database, with the pop-ups of a failure; 0 on success (the database then
// unpacked from what the radio holds), else the status.  A failure gives
// back the database as it was, stamp included.
int PROGRAM_CONFIRMED(prom_array_type image);
// Image bytes [offset, offset + count) read from the radio into `image` at
// the same offset, in a few frames; 0 or the bus error.
int READ_SPAN(UINT8 *image, int offset, int count);
// Bytes a programming of a radio of `size` bytes writes (whole blocks).
int WRITTEN_EXTENT(int size);
// Reads the radio back and compares it with `written`: 0, a bus or size
// status, or CP_VERIFY_FAILED with the first image offset that differs in
// *differs_at and the byte the radio holds there in *held (when given).
int READ_BACK_VERIFY(const prom_array_type written, int *differs_at = nullptr, UINT8 *held = nullptr);
// Sets the database's programming source (2) and date from the time of day.
void STAMP_PROGRAMMING();
// What a programming writes: the database stamped and packed into the image
// (erased first); PACK's code (0 success).
int PACK_STAMPED(prom_array_type image);

void DISPLAY_SCALE();
void INCREMENT_SCALE(int done, int total);

// Text at a work-area position (1-based), and a number with "%3d".
void TRANSFER_WRITE_AT(int x, int y, const char *text);
void TRANSFER_WRITE_NUMBER(int x, int y, int value);
// A screen title with a rule of `rule` horizontal-line characters under it.
void TRANSFER_TITLE(int x, int y, const char *title, int rule);

// PROG_DATE as ten digits YYMMDDhhmm, and the name of PROG_SRC.
void PROG_DATE_TEXT(char out[11]);
const char *PROG_SRC_TEXT();
