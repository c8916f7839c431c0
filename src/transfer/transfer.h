// Reading and programming the radio's codeplug, and the pieces the transfer
// screens share (progress scale, screen text helpers, identity texts).
#pragma once
#include "codeplug/codec.h"
#include "platform/types.h"
#include "radio/flxp.h"
#include "radio/timing.h"

inline constexpr int CP_SIZE_INVALID = 0x28;    // the radio reports size 0 (or more than the image)
inline constexpr int CP_SERIAL_MISMATCH = 0x1E;
inline constexpr int CP_TOO_BIG = 0x29;         // the packed codeplug does not fit the radio
inline constexpr int CP_WRITE_REFUSED = 0x2A;   // the radio refused a block write
inline constexpr int CP_STOPPED = 0x2B;         // stopped after a block when asked (the radio reset)
inline constexpr int CP_VERIFY_FAILED = 0x2C;   // read back, the radio does not hold what was written

// Bytes of one block read or written.
extern UINT16 READ_BLOCK_SIZE, WRITE_BLOCK_SIZE;

// What a block transfer is: a read, a programming, or the read back that
// verifies a programming.
enum transfer_kind : int { TRANSFER_READ = 0, TRANSFER_PROGRAM = 1, TRANSFER_VERIFY = 2 };

// What a block transfer tells while it runs: the screens draw the progress
// scale, the command-line tool a line on standard error.  Null entries say
// nothing.
struct transfer_progress_record {
  void (*begin)(int total, int kind);
  void (*block)(int block, int total, int kind);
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

// One block's exchange (which leaves ERRCODE), tried again up to
// TRANSFER_RETRIES times, each after a longer pause (RETRY_PAUSE); the
// progress record hears of every retry.
template <class Exchange>
void TRANSFER_TRY_BLOCK(int block, Exchange exchange) {
  for (int attempt = 1;; ++attempt) {
    exchange();
    if (ERRCODE == 0 || attempt > TRANSFER_RETRIES) return;
    if (TRANSFER_PROGRESS.retry != nullptr) TRANSFER_PROGRESS.retry(block, attempt, ERRCODE);
    RETRY_PAUSE(attempt);
  }
}

// Cells of the progress scale already filled.
extern int BLOCK_COUNT;

// F2 READ: identify, read and unpack; the outcome is RDB_STATUS and the pop-ups.
void Read_EEPROM(int bar, prom_array_type image);
// The model file is there and valid; otherwise its pop-up is shown and 0
// returned.  Asked before a codeplug is read from the radio or an archive.
int MODEL_FILE_READY(int bar);
int UPLOAD(prom_array_type image, int *status);
// The block loop of a read: `size` bytes from image offset 0 into `image`
// (erased first) in test mode, the radio reset after; the failing block's
// bus error, else the reset's, 0 on success.
int READ_BLOCKS(prom_array_type image, int size, transfer_kind kind);

// After a programming of `blocks` blocks: the radio is read back (as a
// transfer of its own, TRANSFER_VERIFY) and compared with `image`.  0 when
// it holds what was written; CP_VERIFY_FAILED with *difference filled in;
// or the read's bus error.
struct verify_difference {
  int address;       // radio address of the first byte that differs
  UINT8 held, wrote;  // what the radio holds there, and what was written
};
int VERIFY_PROGRAMMING(const prom_array_type image, int blocks, verify_difference *difference);
// The screens verify each programming unless ZPK415_VERIFY is "0".
bool VERIFY_WANTED();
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
