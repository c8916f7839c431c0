// Programming the image into the radio (module PROGCP).
#include <algorithm>
#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/identity.h"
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

int DOWNLOAD(prom_array_type image, int *status) {
  *status = 0;
  const UINT16 size = DETERMINE_EESIZE();
  if (ERRCODE != 0) return *status = ERRCODE;
  if (size == 0 || size > PROM_SIZE) return *status = CP_SIZE_INVALID;
  if (!SERIAL_NOS_MATCH()) return *status = ERRCODE != 0 ? ERRCODE : CP_SERIAL_MISMATCH;
  // Cutting the codeplug at the radio's size would leave it broken.  The
  // packer knows where its last block ends: the image cannot tell, as that
  // block may well end in 0xFF like the erased bytes after it.
  if (PACKED_SIZE > size) return *status = CP_TOO_BIG;

  ERRCODE = 0;
  DISPLAY_SCALE();
  TRANSFER_WRITE_AT(21, 8, "Programming Codeplug Block     of   .");
  const int total = size / WRITE_BLOCK_SIZE;
  TRANSFER_WRITE_NUMBER(55, 8, total);
  ZP_TESTMODE_REQ(0, 2);
  int offset = 0;
  do {
    const int block = offset / WRITE_BLOCK_SIZE + 1;
    TRANSFER_WRITE_NUMBER(48, 8, block);
    const int count = std::min<int>(WRITE_BLOCK_SIZE, PROM_SIZE - offset);
    std::memcpy(INOUTARRAY, image + offset, static_cast<size_t>(count));
    INCREMENT_SCALE(block, total);
    PROGRAM_CP_BLOCK(static_cast<UINT16>(offset), static_cast<UINT16>(count));
    offset += WRITE_BLOCK_SIZE;
  } while (ERRCODE == 0 && offset < size);
  if (ERRCODE != 0) {
    *status = ERRCODE;  // the radio stays in test mode with a partial codeplug
  } else {
    PROGRAM_CP_COMPLETE();
  }
  return *status;
}

static void Show_Too_Big() {
  POPWARNING("The Codeplug Is Larger Than The", "Radio's Codeplug Memory.", "The Radio Was Not Programmed.", nullptr,
             3, TRANSFER_BAR);
}

void Program_EEPROM(int bar, prom_array_type image) {
  if (RDB_STATUS != RDB_loaded && RDB_STATUS != RDB_changed) {
    POPWARN(15, 3, bar);
    return;
  }
  char saved_path[81];
  ENTERMENU(saved_path, ":PROGRAM CODEPLUG", TRANSFER_BAR);
  TRANSFER_TITLE(30, 2, "PROGRAM RADIO CODEPLUG", 19);
  POPWARN(14, 1, TRANSFER_BAR);
  if (KEYIN == F2) {
    const RDB_status_type before = RDB_STATUS;
    WRITESTATUS(0, 0, 4);
    std::memset(image, 0xFF, CODEPLUG_END);
    int status = 0;
    PACK(image, &status);
    WRITESTATUS(0, 0, 0);
    if (status != 0) {
      if (status != CP_TOO_LARGE) POPERROR(status, TRANSFER_BAR);  // a refusal says so itself
    } else {
      WRITEMESSAGE(53);
      DOWNLOAD(image, &status);
      if (status == 0) {
        RDB_STATUS = RDB_loaded;
        UNPACK(image, &status);
        if (status != 0) POPERROR(status, TRANSFER_BAR);
      } else {
        if (status == CP_TOO_BIG)
          Show_Too_Big();
        else
          POPERROR(status, TRANSFER_BAR);
        // The image still holds exactly the packed edits: get them back so
        // that the user can retry or save an archive.
        int unpack_status = 0;
        UNPACK(image, &unpack_status);
        if (unpack_status == 0) RDB_STATUS = before;
      }
    }
  }
  EXITMENU(saved_path, bar);
}
