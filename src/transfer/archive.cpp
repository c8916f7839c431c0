// Archive codeplug files (module ARCHIVE): header, scrambler, write and read.
#include "transfer/archive.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "ui/keybars.h"
#include "ui/messages.h"

const char ARCHIVE_ID_TEXT[ARCHIVE_ID_TEXT_SIZE + 1] =
    "HALVOREN ZPK415 Service and Programming Software: archive codeplug";
static_assert(sizeof(ARCHIVE_ID_TEXT) == ARCHIVE_ID_TEXT_SIZE + 1);

// Generator g' = g * MULTIPLIER + INCREMENT (mod 256): full period, so every
// byte value comes up within 256 draws.
static constexpr UINT8 SCRAMBLE_MULTIPLIER = 141;
static constexpr UINT8 SCRAMBLE_INCREMENT = 83;
// Stands for an escaped 26 (SUB); an escaped 27 (ESC) is followed by a filler.
static constexpr UINT8 SCRAMBLE_MARKER = 0xA5;
static constexpr UINT8 SUB_CODE = 26, ESC_CODE = 27;

// The per-byte steps carry the generator and the key from one call to the next.
struct scrambler_record {
  UINT8 g;
  UINT8 k;
  UINT8 header[SCRAMBLE_HEADER_SIZE];
  int count;    // bytes seen by the descrambler
  bool escape;  // the previous byte was an unconsumed ESC
};
static scrambler_record Scrambler;

static UINT8 Next_Random() {
  Scrambler.g = static_cast<UINT8>(Scrambler.g * SCRAMBLE_MULTIPLIER + SCRAMBLE_INCREMENT);
  return Scrambler.g;
}

static void Start_Key(const UINT8 *header) {
  Scrambler.g = static_cast<UINT8>(header[5] + header[6] - header[8]);
  Scrambler.k = Next_Random();
}

static int Encrypt_Char(UINT8 byte, int first, UINT8 seed, UINT8 *out) {
  int n = 0;
  if (first) {
    Scrambler.g = seed;
    for (int i = 0; i < SCRAMBLE_HEADER_SIZE; ++i) out[i] = Next_Random();
    out[5] = Next_Random();
    out[6] = Next_Random();
    out[8] = Next_Random();
    Start_Key(out);
    n = SCRAMBLE_HEADER_SIZE;
  }
  UINT8 x = byte ^ Scrambler.k;
  if (x == SUB_CODE || x == ESC_CODE) {
    out[n++] = ESC_CODE;
    if (x == ESC_CODE) {
      const UINT8 kept = Scrambler.g;
      do x = Next_Random();
      while (x == SUB_CODE || x == ESC_CODE || x == SCRAMBLE_MARKER);
      Scrambler.g = kept;
    } else {
      x = SCRAMBLE_MARKER;
    }
  }
  out[n++] = x;
  Scrambler.k = static_cast<UINT8>(Scrambler.k + byte + Next_Random());
  return n;
}

UINT32 ARCHIVE_TIME_NOW() {
  const clock_time t = CLOCK_NOW();
  // Days from the civil date (proleptic Gregorian), counted from 1970-01-01.
  const int y = t.year - (t.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (t.month + 9) % 12;
  const int doy = (153 * mp + 2) / 5 + t.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long long days = static_cast<long long>(era) * 146097 + doe - 719468;
  return static_cast<UINT32>(days * 86400 + t.hour * 3600 + t.minute * 60 + t.second);
}

int ENCRYPTCHAR(UINT8 byte, int first, UINT8 *out) {
  return Encrypt_Char(byte, first, static_cast<UINT8>(ARCHIVE_TIME_NOW() & 0xFF), out);
}

int ENCRYPTARRAY_SEEDED(const UINT8 *data, int n, UINT8 *out, UINT8 seed) {
  int w = 0;
  for (int i = 0; i <= n; ++i) w += Encrypt_Char(data[i], i == 0, seed, out + w);
  return w;
}

int ENCRYPTARRAY(const UINT8 *data, int n, UINT8 *out) {
  return ENCRYPTARRAY_SEEDED(data, n, out, static_cast<UINT8>(ARCHIVE_TIME_NOW() & 0xFF));
}

int DECRYPT(UINT8 byte, UINT8 *out, int first) {
  if (first) {
    Scrambler.count = 0;
    Scrambler.escape = false;
  }
  if (Scrambler.count < SCRAMBLE_HEADER_SIZE) {
    Scrambler.header[Scrambler.count++] = byte;
    if (Scrambler.count == SCRAMBLE_HEADER_SIZE) Start_Key(Scrambler.header);
    return 0;
  }
  UINT8 v = byte;
  if (Scrambler.escape) {
    v = byte == SCRAMBLE_MARKER ? SUB_CODE : ESC_CODE;
    Scrambler.escape = false;
  } else if (byte == ESC_CODE) {
    Scrambler.escape = true;
    return 0;
  }
  const UINT8 plain = v ^ Scrambler.k;
  Scrambler.k = static_cast<UINT8>(Scrambler.k + plain + Next_Random());
  *out = plain;
  return 1;
}

int decryptArray(UINT8 *data, int length) {
  int produced = 0;
  for (int i = 0; i < length; ++i) {
    UINT8 plain;
    // The output position never passes the input position, so in place is safe.
    if (DECRYPT(data[i], &plain, i == 0)) data[produced++] = plain;
  }
  return produced;
}

void packInteger(UINT8 *buffer, int count, UINT32 value) {
  for (int i = count - 1; i >= 0; --i) {
    buffer[i] = static_cast<UINT8>(value & 0xFF);
    value >>= 8;
  }
}

UINT32 UNPACKINTEGER(const UINT8 *bytes, int count) {
  UINT32 value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

UINT8 computeOneByteChecksum(const UINT8 *bytes, int count) {
  unsigned sum = 0xAB;
  for (int i = 0; i < count; ++i) sum += bytes[i];
  return static_cast<UINT8>(sum & 0xFF);
}

long long (*ARCHIVE_DISK_FREE)(const char *dir) = DISK_FREE_BYTES;

// The whole file in memory: header, identification block, scrambled image.
static std::vector<UINT8> Build_Archive(const prom_array_type image, int n) {
  std::vector<UINT8> file(ARCHIVE_HEADER_SIZE + ARCHIVE_ID_SIZE + SCRAMBLE_MAX(n), 0);
  const UINT32 now = ARCHIVE_TIME_NOW();
  for (int i = 0; i < 4; ++i) file[i] = static_cast<UINT8>(now >> (8 * i));  // little-endian
  file[4] = computeOneByteChecksum(file.data(), 4);
  std::memcpy(&file[ARCHIVE_HEADER_SIZE], ARCHIVE_ID_TEXT, ARCHIVE_ID_TEXT_SIZE);
  const int w = ENCRYPTARRAY(image, n, &file[ARCHIVE_HEADER_SIZE + ARCHIVE_ID_SIZE]);
  packInteger(&file[5], 4, static_cast<UINT32>(ARCHIVE_ID_SIZE + w));
  file.resize(static_cast<size_t>(ARCHIVE_HEADER_SIZE + ARCHIVE_ID_SIZE + w));
  return file;
}

static void Show_Disk_Full() {
  POPWARNING("!!!   WARNING   !!!", "Not Enough Space On The Archive Disk.",
             "The Archive File Was Not Written.", nullptr, BUTTONS_CONTINUE, BAR_NONE);
}

int WRITE_CODEPLUG(const prom_array_type image, const char *path, int n) {
  if (n < 0 || n >= PROM_SIZE || path == nullptr || *path == '\0') return 1;
  const char *slash = std::strrchr(path, '/');
  if (slash != nullptr && slash[1] == '\0') return 1;
  const std::string dir = slash == nullptr ? "." : std::string(path, slash == path ? 1 : slash - path);
  if (!DIR_EXISTS(dir.c_str())) return 1;

  const long long free_bytes = ARCHIVE_DISK_FREE(dir.c_str());
  if (free_bytes >= 0 && free_bytes < static_cast<long long>(n) + 50) {
    Show_Disk_Full();
    return 1;
  }
  // The new archive replaces the old one only once it is whole on disk.
  const std::vector<UINT8> file = Build_Archive(image, n);
  if (FILE_SAVE_ATOMIC(path, file.data(), static_cast<SINT32>(file.size())) != 0) {
    if (FILE_LAST_ERRNO() == ENOSPC) Show_Disk_Full();
    return 1;
  }
  return 0;
}

int ARCHIVE_DECODE(const UINT8 *file, long size, prom_array_type image, int *plain) {
  if (size < 5) return ST_CANNOT_READ_FILE;
  if (file[4] != computeOneByteChecksum(file, 4)) return ST_NOT_AN_ARCHIVE;
  if (size < ARCHIVE_HEADER_SIZE) return ST_CANNOT_READ_FILE;
  const long long length = UNPACKINTEGER(file + 5, 4);
  if (size != length + ARCHIVE_HEADER_SIZE && size != length + ARCHIVE_HEADER_SIZE + 1) return ST_NOT_AN_ARCHIVE;
  // The identification text decides the form; a file shorter than the block
  // cannot be scrambled and is the older plain form.
  const bool scrambled = length >= ARCHIVE_ID_SIZE &&
                         std::memcmp(file + ARCHIVE_HEADER_SIZE, ARCHIVE_ID_TEXT, ARCHIVE_ID_MATCH) == 0;
  const UINT8 *data = file + ARCHIVE_HEADER_SIZE + (scrambled ? ARCHIVE_ID_SIZE : 0);
  const long long data_length = scrambled ? length - ARCHIVE_ID_SIZE : length;
  // Data that cannot fit the image is refused rather than cut.
  if (data_length > (scrambled ? SCRAMBLE_MAX(PROM_SIZE - 1) : PROM_SIZE)) return ST_NOT_AN_ARCHIVE;
  std::vector<UINT8> bytes(data, data + data_length);
  int count = static_cast<int>(bytes.size());
  if (scrambled) count = decryptArray(bytes.data(), count);
  if (count == 0 || count > PROM_SIZE) return ST_NOT_AN_ARCHIVE;
  // Past the file's data the image is erased memory, so a short codeplug
  // fails its unpack instead of borrowing the blocks of the one before.
  std::memcpy(image, bytes.data(), static_cast<size_t>(count));
  std::memset(image + count, 0xFF, static_cast<size_t>(PROM_SIZE - count));
  if (plain != nullptr) *plain = count;
  return 0;
}

void ARCHIVE_ENCODE(const prom_array_type image, int n, std::vector<UINT8> &file) { file = Build_Archive(image, n); }

static int Read_Fail(int handle, int status) {
  FILE_CLOSE(handle);
  WRITESTATUS(0, 0, status);
  return 1;
}

int READ_CODEPLUG(prom_array_type image, const char *path) {
  WRITESTATUS(0, 0, ST_READING_ARCHIVE);
  // Only a regular file: a FIFO or a device under an archive's name would
  // block or never end.  No archive is larger than ARCHIVE_MAX_FILE.
  const int fd = FILE_OPEN_DATA(path, ARCHIVE_MAX_FILE);
  if (fd < 0) {
    // Gone since it was listed, or not ours to read: said, not left at
    // "Reading Codeplug From Archive Disk." as if still at work.
    const int err = FILE_LAST_ERRNO();
    WRITESTATUS(0, 0, err == ENOENT ? ST_NO_ARCHIVE_FILE : err == EFBIG ? ST_NOT_AN_ARCHIVE : ST_CANNOT_READ_FILE);
    return 1;
  }
  const SINT32 size = FILE_SIZE(fd);
  // No archive is larger: header, block, every byte escaped, a trailing byte.
  if (size < 0 || size > ARCHIVE_MAX_FILE) return Read_Fail(fd, ST_NOT_AN_ARCHIVE);
  std::vector<UINT8> file(static_cast<size_t>(size));
  SINT32 got = 0;
  while (got < size) {
    const SINT32 r = FILE_READ(fd, file.data() + got, size - got);
    if (r <= 0) break;
    got += r;
  }
  if (got != size) return Read_Fail(fd, ST_CANNOT_READ_FILE);
  FILE_CLOSE(fd);
  const int status = ARCHIVE_DECODE(file.data(), size, image, nullptr);
  if (status != 0) {
    WRITESTATUS(0, 0, status);
    return 1;
  }
  return 0;
}
