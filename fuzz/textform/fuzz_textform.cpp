// libFuzzer target for the text form.  An input whose second byte is the
// radio information block's type is a codeplug image: when it unpacks, its
// text applied onto it must change nothing (so the tool writes it back byte
// for byte).  Applied onto the factory codeplug of its model, when every
// value passes the rules, it gives a codeplug whose text T2 is the text
// itself once the rules rounded what they round (a fuzzed frequency off its
// raster): T2 applied onto the factory codeplug again gives T2.
// Any other input is a text: applied onto the factory codeplug of the model
// it names, it must never crash, and what it gives, once packed, must read
// back, pass the check before programming, and export to a text that
// changes nothing when applied again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/check.h"
#include "codeplug/codec.h"
#include "codeplug/factory.h"
#include "codeplug/mdf.h"
#include "textform/textform.h"

static int Accept_Checksum() { return 1; }  // the technician's F2: go on with more of the codeplug
static void No_Notice() {}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  MDF_SET_PATH(ZPK_MDF_PATH);
  MAKE_GLOBAL_POINTERS();
  CODEC_REPORTER = codec_reporter{Accept_Checksum, No_Notice, nullptr};
  return 0;
}

// The factory codeplug of the radio a text names (as the tool makes it
// when no base is given), unpacked.
static bool Factory(const std::string &text, prom_array_type image) {
  std::vector<text_error> errors;
  std::string model, serial;
  int size;
  if (!TEXT_IDENTITY(text, model, serial, &size, errors)) return false;
  if (model.empty()) model = "Z415VH2T4K0AA001";
  if (FIND_MODEL(model.c_str()) != 1) return false;
  if (size <= FACTORY_INTERNAL_SIZE || size > CODEPLUG_END) size = FACTORY_DEFAULT_SIZE;
  std::memset(image, 0xFF, PROM_SIZE);
  if (FACTORY_IMAGE(MODELS, serial.empty() ? "0" : serial.c_str(), size, image) != 0) return false;
  int error;
  return UNPACK(image, &error) == 0;
}

static bool Imports(const std::string &text, bool *changed) {
  std::vector<text_error> errors;
  return TEXT_IMPORT(text, errors, changed) == 1;
}

// A codeplug the import gave: packs, reads back, and its own text is a
// fixed point.
static void Check_Result(prom_array_type image) {
  int error;
  if (CHECK_CODEPLUG() != 0) __builtin_trap();  // the factory codeplug passes it, and so must every change
  if (PACK(image, &error) != 0) __builtin_trap();
  CODEC_REPORTER.accept_bad_checksum = nullptr;  // what was packed has every checksum right
  const int unpacked = UNPACK(image, &error);
  CODEC_REPORTER.accept_bad_checksum = Accept_Checksum;
  if (unpacked != 0) __builtin_trap();
  const std::string text = TEXT_EXPORT();
  bool changed = true;
  if (!Imports(text, &changed) || changed) __builtin_trap();
}

static void Image_Input(const uint8_t *data, size_t size) {
  static prom_array_type image;
  std::memset(image, 0xFF, sizeof image);
  std::memcpy(image, data, size < sizeof image ? size : sizeof image);
  int error;
  if (UNPACK(image, &error) != 0) return;
  const std::string text = TEXT_EXPORT();
  bool changed = true;
  if (!Imports(text, &changed) || changed) __builtin_trap();

  static prom_array_type base;
  if (!Factory(text, base)) return;
  if (!Imports(text, &changed)) return;  // a value the screens would refuse
  if (PACK(base, &error) != 0) __builtin_trap();
  if (UNPACK(base, &error) != 0) __builtin_trap();
  const std::string rounded = TEXT_EXPORT();
  if (!Factory(rounded, base) || !Imports(rounded, &changed)) __builtin_trap();
  if (PACK(base, &error) != 0 || UNPACK(base, &error) != 0 || TEXT_EXPORT() != rounded) __builtin_trap();
}

static void Text_Input(const uint8_t *data, size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  static prom_array_type image;
  if (!Factory(text, image)) return;
  bool changed;
  if (!Imports(text, &changed) || !changed) return;
  Check_Result(image);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size >= 2 && data[1] == T_RADIO_INFO) {
    Image_Input(data, size);
  } else if (size <= 64 * 1024) {
    Text_Input(data, size);
  }
  return 0;
}
