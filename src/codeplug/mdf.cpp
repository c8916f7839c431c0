#include "codeplug/mdf.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "codeplug/identity.h"
#include "frame/globals.h"
#include "platform/datafile.h"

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
  std::snprintf(name, sizeof name, "%s.MDF", ROOT_FILENAME[0] != '\0' ? ROOT_FILENAME : "ZPK415");
  FIND_DATA_FILE(name, out, size);
}

static std::FILE *Open_Mdf() {
  char path[512];
  MDF_PATH(path, sizeof path);
  return std::fopen(path, "rb");
}

int CHECK_MDF() {
  std::FILE *f = Open_Mdf();
  if (f == nullptr) return -1;
  UINT16 sum = 0;
  UINT8 piece[256];
  size_t n;
  while ((n = std::fread(piece, 1, sizeof piece, f)) > 0) {
    for (size_t i = 0; i < n; ++i) sum = static_cast<UINT16>(sum + piece[i]);
  }
  std::fclose(f);
  int check = (0x10000 - sum) & 0xFF;
  return check == MDF_CHECK_CONSTANT ? 0 : 1;
}

// Opens the file and reads its header; a record size other than ours is
// refused rather than read into the fixed record.
static std::FILE *Open_With_Header(header_record &h) {
  std::FILE *f = Open_Mdf();
  if (f == nullptr) return nullptr;
  UINT8 raw[MDF_HEADER_SIZE];
  if (std::fread(raw, 1, sizeof raw, f) != sizeof raw) {
    std::fclose(f);
    return nullptr;
  }
  MDF_GET_HEADER(raw, h);
  if (h.size != MDF_RECORD_SIZE || h.offset < 0 || std::fseek(f, h.offset, SEEK_SET) != 0) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}

int FIND_MODEL(const char *model_no) {
  header_record h;
  std::FILE *f = Open_With_Header(h);
  if (f == nullptr) return -1;
  for (int i = 0; i < h.count; ++i) {
    UINT8 raw[MDF_RECORD_SIZE];
    if (std::fread(raw, 1, sizeof raw, f) != sizeof raw) {
      std::fclose(f);
      return -1;
    }
    if (std::strncmp(reinterpret_cast<const char *>(raw + 17), model_no, 16) == 0) {
      MDF_GET_RECORD(raw, MODELS);
      std::fclose(f);
      return 1;
    }
  }
  std::fclose(f);
  return 0;
}

int MDF_READ_RECORD(int index, new_model_record &r) {
  header_record h;
  std::FILE *f = Open_With_Header(h);
  if (f == nullptr) return -1;
  int result = 0;
  if (index >= 0 && index < h.count) {
    UINT8 raw[MDF_RECORD_SIZE];
    if (std::fseek(f, static_cast<long>(h.offset) + static_cast<long>(index) * MDF_RECORD_SIZE, SEEK_SET) != 0 ||
        std::fread(raw, 1, sizeof raw, f) != sizeof raw) {
      result = -1;
    } else {
      MDF_GET_RECORD(raw, r);
      result = 1;
    }
  }
  std::fclose(f);
  return result;
}

int DECODE_MODEL_NO_BYTES(const char *model_no) {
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
