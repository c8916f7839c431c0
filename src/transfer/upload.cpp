// Reading the radio's codeplug into the image (module READCP).
#include <algorithm>
#include <cstring>

#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "codeplug/codec.h"
#include "radio/commands.h"
#include "transfer/transfer.h"
#include "ui/menu.h"
#include "ui/messages.h"

int READ_BLOCKS(prom_array_type image, int size, transfer_kind kind) {
  // What this radio does not send is erased memory, never the blocks of the
  // codeplug read or loaded before: a short codeplug must fail its unpack.
  std::memset(image, 0xFF, PROM_SIZE);
  const int total = size / READ_BLOCK_SIZE;
  const transfer_progress_record &p = TRANSFER_PROGRESS;
  if (p.begin != nullptr) p.begin(total, kind);
  ZP_TESTMODE_REQ(0, 2);
  int offset = 0;
  bool stopped = false;
  do {
    const int block = offset / READ_BLOCK_SIZE + 1;
    if (p.block != nullptr) p.block(block, total, kind);
    const int count = std::min<int>(READ_BLOCK_SIZE, PROM_SIZE - offset);
    TRANSFER_TRY_BLOCK(block, [&] { READ_CP_BLOCK(static_cast<UINT16>(offset), static_cast<UINT16>(count)); });
    if (ERRCODE == 0) std::memcpy(image + offset, INOUTARRAY, static_cast<size_t>(count));
    offset += READ_BLOCK_SIZE;
    stopped = ERRCODE == 0 && offset < size && p.stop != nullptr && p.stop();
  } while (ERRCODE == 0 && !stopped && offset < size);
  // The failing block's error is the outcome; the reset that follows must
  // not turn a half-read image into a success.
  const int transfer_error = stopped ? CP_STOPPED : ERRCODE;
  READ_CP_COMPLETE();
  ZP_RESET_RADIO();
  return transfer_error != 0 ? transfer_error : ERRCODE;
}

int UPLOAD(prom_array_type image, int *status) {
  *status = 0;
  const UINT16 size = GET_CP_SIZE();
  if (ERRCODE != 0) return *status = ERRCODE;
  // A size beyond the image cannot be read into it.
  if (size == 0 || size > PROM_SIZE) return *status = CP_SIZE_INVALID;
  return *status = READ_BLOCKS(image, size, TRANSFER_READ);
}

int MODEL_FILE_READY(int bar) {
  const int mdf = CHECK_MDF();
  if (mdf == -1) POPMDF();
  if (mdf == 1) POPWARN(POP_WRONG_MDF, BUTTONS_ABORT, bar);
  return mdf == 0 ? 1 : 0;
}

void Read_EEPROM(int bar, prom_array_type image) {
  if (!MODEL_FILE_READY(bar)) return;
  if (RDB_STATUS == RDB_changed) {
    POPWARN(POP_CHANGES_LOST, BUTTONS_CONTINUE_ABORT, bar);
    if (KEYIN != F2) return;
  }
  char saved_path[81];
  ENTERMENU(saved_path, ":READ RADIO", BAR_TRANSFER);
  TRANSFER_TITLE(30, 2, "READ RADIO CODEPLUG", 19);
  WRITEMESSAGE(MSG_READING_RADIO);
  READ_RADIO_SOFTWARE();  // a silent radio fails the size request the same way
  int status = 0;
  UPLOAD(image, &status);
  if (status == 0) {
    WRITESTATUS(0, 0, ST_VALIDATING);
    // The archive name belongs to the codeplug in memory: unpacking proposes
    // this radio's own name.
    ARCHIVE_FILENAME[0] = '\0';
    UNPACK(image, &status);
    WRITESTATUS(0, 0, ST_CLEAR);
  }
  if (status != 0) POPERROR(status, BAR_TRANSFER);
  EXITMENU(saved_path, bar);
}
