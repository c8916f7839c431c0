// Telling archive files from images, and taking the image out.
#include "codeplug_file.h"

#include <cstring>

#include "transfer/archive.h"
#include "ui/message_texts.h"

// A file that begins as an archive does (a valid header check and the
// identification text) is one, even when it is cut short or damaged.
static bool Looks_Like_Archive(const std::vector<UINT8> &file) {
  return file.size() >= static_cast<size_t>(ARCHIVE_HEADER_SIZE + ARCHIVE_ID_MATCH) &&
         file[4] == computeOneByteChecksum(file.data(), 4) &&
         std::memcmp(file.data() + ARCHIVE_HEADER_SIZE, ARCHIVE_ID_TEXT, ARCHIVE_ID_MATCH) == 0;
}

codeplug_file_verdict DECODE_CODEPLUG_FILE(const std::vector<UINT8> &file, prom_array_type image, bool images_too) {
  if (file.empty()) return CODEPLUG_FILE_EMPTY;
  std::memset(image, 0xFF, PROM_SIZE);
  const int status = file.size() > static_cast<size_t>(ARCHIVE_MAX_FILE)
                         ? ST_NOT_AN_ARCHIVE
                         : ARCHIVE_DECODE(file.data(), static_cast<long>(file.size()), image, nullptr);
  if (status == 0) return CODEPLUG_FILE_ARCHIVE;
  if (!images_too || Looks_Like_Archive(file))
    return status == ST_CANNOT_READ_FILE ? CODEPLUG_FILE_CUT_ARCHIVE : CODEPLUG_FILE_BAD_ARCHIVE;
  if (file.size() > static_cast<size_t>(PROM_SIZE)) return CODEPLUG_FILE_TOO_LONG;
  std::memset(image, 0xFF, PROM_SIZE);
  std::memcpy(image, file.data(), file.size());
  return CODEPLUG_FILE_IMAGE;
}

const char *CODEPLUG_FILE_PROBLEM(codeplug_file_verdict verdict) {
  switch (verdict) {
    case CODEPLUG_FILE_EMPTY: return "empty file";
    case CODEPLUG_FILE_CUT_ARCHIVE: return "cannot be read as an archive (cut short)";
    case CODEPLUG_FILE_BAD_ARCHIVE: return "not a valid archive";
    case CODEPLUG_FILE_TOO_LONG: return "neither an archive nor an image (longer than 3188 bytes)";
    default: return nullptr;
  }
}
