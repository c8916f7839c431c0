#include "codeplug/mdf.h"

#include <cstdio>
#include <cstring>

#include "codeplug/identity.h"
#include "platform/datafile.h"
#include "platform/files.h"

new_model_record MODELS;

static char Mdf_Fixed_Path[512];

void INSTALL_FILENAMES() { std::snprintf(ROOT_FILENAME, sizeof ROOT_FILENAME, "%s", "ZPK415"); }

void SET_RADIO_NAME() { std::snprintf(RADIO_NAME, sizeof RADIO_NAME, "%s", "ZPK415"); }

void MDF_SET_PATH(const char *path) {
  std::snprintf(Mdf_Fixed_Path, sizeof Mdf_Fixed_Path, "%s", path != nullptr ? path : "");
}

void MDF_PATH(char *out, int size) {
  if (Mdf_Fixed_Path[0] != '\0') {
    std::snprintf(out, static_cast<size_t>(size), "%s", Mdf_Fixed_Path);
    return;
  }
  char name[32];
  // The fixed name serves callers that come here before INSTALL_FILENAMES.
  std::snprintf(name, sizeof name, "%s.MDF", ROOT_FILENAME[0] != '\0' ? ROOT_FILENAME : "ZPK415");
  FIND_DATA_FILE(name, out, size);
}

// Through the program's file layer, so a device or medium fault shows the
// critical-error box before the lookup fails.  Only a regular file of a
// model file's size: a FIFO or /dev/zero in its place would never end.
static inline constexpr SINT32 MDF_FILE_LIMIT = 1 << 20;
static int Open_Mdf() {
  char path[512];
  MDF_PATH(path, sizeof path);
  return FILE_OPEN_DATA(path, MDF_FILE_LIMIT);
}

static bool Read_Exactly(int f, UINT8 *buf, int n) { return FILE_READ(f, buf, n) == n; }

int CHECK_MDF() {
  int f = Open_Mdf();
  if (f < 0) return -1;
  UINT16 sum = 0;
  UINT8 piece[256];
  SINT32 n;
  while ((n = FILE_READ(f, piece, sizeof piece)) > 0) {
    for (SINT32 i = 0; i < n; ++i) sum = static_cast<UINT16>(sum + piece[i]);
  }
  FILE_CLOSE(f);
  // A byte sum of 0x12BF gives 0xED41, whose low byte 0x41 is right. Wrapping of the 16-bit sum
  // does no harm, as only the low byte counts.
  int check = (0x10000 - sum) & 0xFF;
  return check == MDF_CHECK_CONSTANT ? 0 : 1;
}

// Opens the file and reads its header; a record size other than ours is
// refused rather than read into the fixed record.
static int Open_With_Header(header_record &h) {
  int f = Open_Mdf();
  if (f < 0) return -1;
  UINT8 raw[MDF_HEADER_SIZE];
  if (!Read_Exactly(f, raw, sizeof raw)) {
    FILE_CLOSE(f);
    return -1;
  }
  MDF_GET_HEADER(raw, h);
  if (h.size != MDF_RECORD_SIZE || h.offset < 0 || FILE_SEEK(f, h.offset, SEEK_SET) < 0) {
    FILE_CLOSE(f);
    return -1;
  }
  // The caller now owns the open file and must close it.
  return f;
}

int FIND_MODEL(const char *model_no) {
  header_record h;
  int f = Open_With_Header(h);
  if (f < 0) return -1;
  for (int i = 0; i < h.count; ++i) {
    UINT8 raw[MDF_RECORD_SIZE];
    if (!Read_Exactly(f, raw, sizeof raw)) {
      FILE_CLOSE(f);
      return -1;
    }
    // The model number follows the 17-byte product line. Comparing the raw bytes first leaves
    // MODELS untouched until a record matches.
    if (std::strncmp(reinterpret_cast<const char *>(raw + 17), model_no, 16) == 0) {
      MDF_GET_RECORD(raw, MODELS);
      FILE_CLOSE(f);
      return 1;
    }
  }
  FILE_CLOSE(f);
  return 0;
}

int MDF_READ_RECORD(int index, new_model_record &r) {
  header_record h;
  int f = Open_With_Header(h);
  if (f < 0) return -1;
  int result = 0;
  if (index >= 0 && index < h.count) {
    UINT8 raw[MDF_RECORD_SIZE];
    // With records from position 8, index 2 starts at 8 + 2 * 53 = 114.
    const long at = static_cast<long>(h.offset) + static_cast<long>(index) * MDF_RECORD_SIZE;
    if (at > 0x7FFFFFFF || FILE_SEEK(f, static_cast<SINT32>(at), SEEK_SET) < 0 || !Read_Exactly(f, raw, sizeof raw)) {
      result = -1;
    } else {
      MDF_GET_RECORD(raw, r);
      result = 1;
    }
  }
  FILE_CLOSE(f);
  return result;
}

int DECODE_MODEL_NO_BYTES(const char *model_no) {
  // `model_no` must not point at MODEL_NO, which is emptied before the search. After a failure the
  // other identity variables keep their earlier values.
  MODEL_NO[0] = '\0';
  int found = FIND_MODEL(model_no);
  if (found != 1) return found;
  std::memcpy(MODEL_NO, MODELS.model, 16);
  MODEL_NO[16] = '\0';
  std::memcpy(MODEL, MODELS.product_line, 16);
  MODEL[16] = '\0';
  MAX_FREQ = MODELS.max_freq;
  MIN_FREQ = MODELS.min_freq;
  RADIO_FEATURE = MODELS.flag;
  return 1;
}

void MDF_KIND_WORDS(UINT16 flag, char *out, int size) {
  const bool conventional = (flag & MDF_FLAG_CONVENTIONAL) != 0, trunked = (flag & MDF_FLAG_TRUNKED) != 0;
  const char *system = conventional && trunked ? "conventional and trunked"
                       : trunked               ? "trunked"
                       : conventional          ? "conventional"
                                               : "neither conventional nor trunked";
  std::snprintf(out, static_cast<size_t>(size), "%s, %s, %s", system,
                (flag & MDF_FLAG_KEYPAD) != 0 ? "keypad" : "no keypad",
                (flag & MDF_FLAG_OTHER_BAND) != 0 ? "other band" : "800 MHz band");
}
