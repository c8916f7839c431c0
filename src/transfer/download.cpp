// Programming the image into the radio (module PROGCP).
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "codeplug/keep.h"
#include "codeplug/codec.h"
#include "platform/console.h"
#include "radio/commands.h"
#include "transfer/transfer.h"
#include "ui/menu.h"
#include "ui/messages.h"

static UINT8 Bcd(int value) { return static_cast<UINT8>(((value / 10) % 10) << 4 | (value % 10)); }

void STAMP_PROGRAMMING() {
  const clock_time now = CLOCK_NOW();
  ADB->radio_opt.prog_source = 2;
  const int parts[5] = {now.year % 100, now.month, now.day, now.hour, now.minute};
  for (int i = 0; i < 5; ++i) ADB->radio_opt.last_prg_data[i] = Bcd(parts[i]);
}

// The programming stamp as the database held it before this programming.
struct programming_stamp {
  UINT8 source, date[5];        // radio_opt of the database
  UINT8 shown_source, shown[5];  // PROG_SRC and PROG_DATE
};

static programming_stamp Held_Stamp() {
  programming_stamp s{};
  s.source = ADB->radio_opt.prog_source;
  std::memcpy(s.date, ADB->radio_opt.last_prg_data, 5);
  s.shown_source = PROG_SRC;
  std::memcpy(s.shown, PROG_DATE, 5);
  return s;
}

static void Put_Stamp(const programming_stamp &s) {
  ADB->radio_opt.prog_source = s.source;
  std::memcpy(ADB->radio_opt.last_prg_data, s.date, 5);
  PROG_SRC = s.shown_source;
  std::memcpy(PROG_DATE, s.shown, 5);
}

int DOWNLOAD(prom_array_type image, int *status, int *written) {
  *status = 0;
  if (written != nullptr) *written = 0;
  const UINT16 size = DETERMINE_EESIZE();
  if (ERRCODE != 0) return *status = ERRCODE;
  if (size == 0 || size > PROM_SIZE) return *status = CP_SIZE_INVALID;
  if (!SERIAL_NOS_MATCH()) return *status = ERRCODE != 0 ? ERRCODE : CP_SERIAL_MISMATCH;
  // Cutting the codeplug at the radio's size would leave it broken.  The
  // packer knows where its last block ends: the image cannot tell, as that
  // block may well end in 0xFF like the erased bytes after it.
  if (PACKED_SIZE > size) return *status = CP_TOO_BIG;

  ERRCODE = 0;
  const int total = size / WRITE_BLOCK_SIZE;
  const transfer_progress_record &p = TRANSFER_PROGRESS;
  if (p.begin != nullptr) p.begin(total, TRANSFER_PROGRAM);
  ZP_TESTMODE_REQ(0, 2);
  // Should the program die from here on, standard error still says so.
  char cut_short[128];
  std::snprintf(cut_short, sizeof cut_short,
                "radio %.10s: the programming was cut short: the radio is partly written; program it again before it is used",
                SERIAL_NO);
  CONSOLE_LAST_WORDS(cut_short);
  int offset = 0, sent = 0;
  bool refused = false, stopped = false;
  do {
    const int block = offset / WRITE_BLOCK_SIZE + 1;
    const int count = std::min<int>(WRITE_BLOCK_SIZE, PROM_SIZE - offset);
    if (p.block != nullptr) p.block(block, total, TRANSFER_PROGRAM);
    // Writing a block again is harmless: a lost answer may be retried.
    TRANSFER_TRY_BLOCK(block, [&] {
      std::memcpy(INOUTARRAY, image + offset, static_cast<size_t>(count));
      refused = PROGRAM_CP_BLOCK(static_cast<UINT16>(offset), static_cast<UINT16>(count)) != 0;
    });
    // A block the radio refused was not stored; one whose answer was lost
    // may have been.
    if (!refused) ++sent;
    offset += WRITE_BLOCK_SIZE;
    stopped = ERRCODE == 0 && !refused && offset < size && p.stop != nullptr && p.stop();
  } while (ERRCODE == 0 && !refused && !stopped && offset < size);
  CONSOLE_LAST_WORDS(nullptr);
  if (written != nullptr) *written = sent;
  if (ERRCODE != 0) {
    *status = ERRCODE;
  } else if (refused) {
    *status = CP_WRITE_REFUSED;
  } else if (stopped) {
    *status = CP_STOPPED;
  }
  // A failed programming leaves the radio in test mode, holding what it
  // stored, for the technician to try again; one that is stopped, or fails
  // while the program is being ended, is reset all the same, so that the
  // radio is not left in test mode with nobody there.
  if (*status == 0 || stopped || CONSOLE_TERMINATING()) PROGRAM_CP_COMPLETE();
  return *status;
}

// The first byte the radio holds other than was written, by its address.
static void Show_Verify_Failed(const verify_difference &d) {
  char held[48], wrote[48];
  std::snprintf(held, sizeof held, "The Radio Holds 0x%02X At 0x%04X,", d.held, static_cast<unsigned>(d.address));
  std::snprintf(wrote, sizeof wrote, "Where 0x%02X Was Written.", d.wrote);
  POPWARNING("!!!   VERIFY FAILED   !!!", held, wrote, "The Programming Has Failed.", BUTTONS_ABORT, BAR_TRANSFER);
}

static void Show_Too_Big() {
  POPWARNING("The Codeplug Is Larger Than The", "Radio's Codeplug Memory.", "The Radio Was Not Programmed.", nullptr,
             BUTTONS_ABORT, BAR_TRANSFER);
}

int PACK_STAMPED(prom_array_type image) {
  STAMP_PROGRAMMING();
  std::memset(image, 0xFF, CODEPLUG_END);
  int status = 0;
  PACK(image, &status);
  return status;
}

// A failure gives back the database as it was so that F8 can be tried
// again or the codeplug saved.
int PROGRAM_CONFIRMED(prom_array_type image) {
  const RDB_status_type before = RDB_STATUS;
  const programming_stamp kept = Held_Stamp();
  WRITESTATUS(0, 0, ST_VALIDATING);
  int status = PACK_STAMPED(image);
  WRITESTATUS(0, 0, ST_CLEAR);
  if (status != 0) {
    Put_Stamp(kept);  // PACK refused before it wrote anything
    if (status != CP_TOO_LARGE) POPERROR(status, BAR_TRANSFER);  // a refusal says so itself
    return status;
  }
  WRITEMESSAGE(MSG_PROGRAMMING_RADIO);
  int written = 0;
  DOWNLOAD(image, &status, &written);
  // A radio may acknowledge a block it stored wrong: only the read back
  // tells that it holds this codeplug.  With the program being ended its
  // waits are cut short, the radio's restart among them: then the read back
  // is not made, and standard error says so.
  verify_difference difference{};
  if (status == 0 && VERIFY_WANTED() && CONSOLE_TERMINATING()) {
    char line[160];
    std::snprintf(line, sizeof line, "zpk415: radio %.10s was programmed; it was not read back, as the program was ended",
                  SERIAL_NO);
    CONSOLE_NOTE(line);
  } else if (status == 0 && VERIFY_WANTED()) {
    WRITEMESSAGE(MSG_VERIFYING_RADIO);
    status = VERIFY_PROGRAMMING(image, written, &difference);
  }
  if (status == 0) {
    RDB_STATUS = RDB_loaded;
    UNPACK(image, &status);
    if (status != 0) POPERROR(status, BAR_TRANSFER);
    return status;
  }
  // With the program being ended the screen may be gone: standard error
  // says what became of the radio.
  if (CONSOLE_TERMINATING()) {
    char line[160];
    std::snprintf(line, sizeof line, "zpk415: the programming of radio %.10s %s (error 0x%04X); %s", SERIAL_NO,
                  status == CP_VERIFY_FAILED ? "failed its read back" : "did not finish", status,
                  written > 0 ? "the radio is partly written: program it again before it is used"
                              : "the radio was not changed");
    CONSOLE_NOTE(line);
  }
  if (status == CP_TOO_BIG)
    Show_Too_Big();
  else if (status == CP_VERIFY_FAILED)
    Show_Verify_Failed(difference);
  else
    POPERROR(status, BAR_TRANSFER);
  // Blocks go in order: the radio may now hold the start of this codeplug
  // and the rest of its old one, which can decode cleanly and still be wrong.
  if (written > 0) POPWARN(POP_PARTLY_WRITTEN, BUTTONS_CONTINUE, BAR_TRANSFER);
  // The image still holds exactly the packed edits: get them back so that
  // the user can retry or save an archive.
  int unpack_status = 0;
  UNPACK(image, &unpack_status);
  Put_Stamp(kept);
  // Once the radio was written to, the codeplug in memory is the only whole
  // copy: leaving it unprogrammed and unsaved asks first (warning 13).
  if (unpack_status == 0) RDB_STATUS = written > 0 ? RDB_changed : before;
  return status;
}

// The alignment of the radio on the bus, when it is the codeplug's own
// radio (its serial number, not a blank board's) and its radio_hw block is
// whole; 0, else 1 (a bus error is the programming's to report).
static int Own_Radio_Alignment(radio_hw_config &hw) {
  const char *serial = GET_SERIAL_NO();
  if (serial == nullptr || std::strncmp(serial, SERIAL_NO, 10) != 0) return 1;
  UINT8 block[AT_TRUNK_ID];
  if (READ_SPAN(block, AT_RADIO_HW, AT_TRUNK_ID - AT_RADIO_HW) != 0) return 1;
  return ALIGNMENT_OF_IMAGE(block, hw) != 0 ? 1 : 0;
}

// An archive saved before the radio was last aligned would put the old
// alignment back: the technician is asked which one the radio is to have.
static void Program_Asking_Alignment(prom_array_type image) {
  radio_hw_config radio{};
  const radio_hw_config codeplug = ADBARRAY.radio_hw;
  bool kept = false;
  if (Own_Radio_Alignment(radio) == 0 && ALIGNMENT_DIFFERS(radio, codeplug)) {
    POPWARN(POP_ALIGNMENT_DIFFERS, BUTTONS_KEEP_WRITE, BAR_TRANSFER);
    kept = KEYIN == F2;
    if (kept) KEEP_ALIGNMENT(ADBARRAY, radio);
  }
  // A programming that failed gives back the codeplug as it was.
  if (PROGRAM_CONFIRMED(image) != 0 && kept && (RDB_STATUS == RDB_loaded || RDB_STATUS == RDB_changed))
    KEEP_ALIGNMENT(ADBARRAY, codeplug);
}

void Program_EEPROM(int bar, prom_array_type image) {
  if (RDB_STATUS != RDB_loaded && RDB_STATUS != RDB_changed) {
    POPWARN(POP_NOTHING_TO_PROGRAM, BUTTONS_ABORT, bar);
    return;
  }
  if (!PROGRAM_CHECK_ACCEPTED(bar)) return;
  char saved_path[81];
  ENTERMENU(saved_path, ":PROGRAM CODEPLUG", BAR_TRANSFER);
  TRANSFER_TITLE(30, 2, "PROGRAM RADIO CODEPLUG", 19);
  POPWARN(POP_F2_COMPLETE_PROGRAMMING, BUTTONS_CONTINUE_ABORT, BAR_TRANSFER);
  if (KEYIN == F2) Program_Asking_Alignment(image);
  EXITMENU(saved_path, bar);
}
