// Arbitrary bytes as the model definition file: the check value, the model
// look-up and the record listing must stay inside their buffers, end, and
// answer with their own result codes.  The reader takes a path, so each
// input is written to a scratch file first.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "platform/headless.h"

static char Path[64];

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  HEADLESS_OPEN();
  std::snprintf(Path, sizeof Path, "/tmp/fuzz_mdf.%ld", static_cast<long>(getpid()));
  std::atexit([] { unlink(Path); });
  MDF_SET_PATH(Path);
  return 0;
}

static void Expect(bool holds) {
  if (!holds) __builtin_trap();
}

// Look a model number up both ways; a model found must come back as a
// terminated string of at most 16 characters.
static void Look_Up(const char *model_no) {
  const int found = FIND_MODEL(model_no);
  Expect(found >= -1 && found <= 1);
  const int decoded = DECODE_MODEL_NO_BYTES(model_no);
  Expect(decoded == found);
  if (decoded == 1) {
    Expect(std::strlen(MODEL_NO) <= 16);
    Expect(std::strlen(MODEL) <= 16);
    Expect(std::strncmp(MODEL_NO, model_no, 16) == 0);
  } else {
    Expect(MODEL_NO[0] == '\0');
  }
}

// Sixteen bytes of the input at `at`, as a model number would be read from
// a radio; blanks where the input ends.
static void Model_At(const UINT8 *data, size_t size, size_t at, char out[17]) {
  for (size_t i = 0; i < 16; ++i) out[i] = at + i < size ? static_cast<char>(data[at + i]) : ' ';
  out[16] = '\0';
}

extern "C" int LLVMFuzzerTestOneInput(const UINT8 *data, size_t size) {
  std::FILE *f = std::fopen(Path, "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  const int check = CHECK_MDF();
  Expect(check == 0 || check == 1);

  Look_Up("Z415VH1C4N0AA001");
  char model[17];
  Model_At(data, size, MDF_HEADER_SIZE + 17, model);  // the first record's model, where records usually start
  Look_Up(model);
  if (size >= static_cast<size_t>(MDF_HEADER_SIZE)) {
    header_record h;
    MDF_GET_HEADER(data, h);
    if (h.offset >= 0) {
      Model_At(data, size, static_cast<size_t>(h.offset) + 17, model);  // where the header says they start
      Look_Up(model);
    }
    // The records a listing would show, the last one announced included.
    const int last = h.count > 0 ? h.count - 1 : 0;
    const int indexes[] = {-1, 0, 1, last, last + 1};
    for (int index : indexes) {
      new_model_record r;
      const int got = MDF_READ_RECORD(index, r);
      Expect(got >= -1 && got <= 1);
      Expect(index >= 0 || got != 1);
    }
  }
  return 0;
}
