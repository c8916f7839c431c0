// A file given to zpk415-codeplug: any bytes.  It is told apart as an
// archive (by its header, also when damaged) or an image, and what unpacks
// is dumped as dump prints it: every line of printable ASCII only, so that
// nothing from a file reaches a terminal as a control sequence.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "codeplug/codec.h"
#include "codeplug/mdf.h"
#include "codeplug_file.h"
#include "dump.h"

static void Expect(bool holds) {
  if (!holds) __builtin_trap();
}

static int Refuse_Checksum() { return 0; }  // as the tool does
static void No_Notice() {}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  MDF_SET_PATH(ZPK_MDF_PATH);
  MAKE_GLOBAL_POINTERS();
  CODEC_REPORTER = codec_reporter{Refuse_Checksum, No_Notice, nullptr};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const UINT8 *data, size_t size) {
  const std::vector<UINT8> file(data, data + size);
  static prom_array_type image;
  for (bool images_too : {true, false}) {
    const codeplug_file_verdict verdict = DECODE_CODEPLUG_FILE(file, image, images_too);
    const bool good = verdict == CODEPLUG_FILE_ARCHIVE || verdict == CODEPLUG_FILE_IMAGE;
    Expect(good == (CODEPLUG_FILE_PROBLEM(verdict) == nullptr));
    Expect(images_too || verdict != CODEPLUG_FILE_IMAGE);
    if (!good) continue;
    int error = 0;
    if (UNPACK(image, &error) != 0) continue;
    char *text = nullptr;
    size_t length = 0;
    std::FILE *out = open_memstream(&text, &length);
    if (out == nullptr) return 0;
    DUMP_DATABASE(out);
    std::fclose(out);
    for (size_t i = 0; i < length; ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      Expect(c == '\n' || (c >= 0x20 && c < 0x7F));
    }
    std::free(text);
  }
  return 0;
}
