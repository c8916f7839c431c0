// export and import: the codeplug as a text file, and a text applied back
// onto a codeplug through the screens' value rules.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "codeplug/factory.h"
#include "codeplug/mdf.h"
#include "platform/files.h"
#include "textform/textform.h"
#include "exit_codes.h"
#include "tool.h"

int CMD_EXPORT(int argc, char **argv) {
  if (argc != 1 && argc != 2) return Usage("export takes FILE and [OUT]");
  if (!Model_File_Ready()) return EXIT_FILE;
  prom_array_type image;
  if (!Unpacked(argv[0], image)) return EXIT_FILE;
  const std::string text = TEXT_EXPORT();
  if (argc == 1) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? EXIT_OK : EXIT_FILE;
  }
  return Write_File(argv[1], reinterpret_cast<const UINT8 *>(text.data()), text.size()) ? EXIT_OK : EXIT_FILE;
}

// The whole text file (a codeplug's text is some tens of kilobytes); only a
// regular file, as a FIFO would block and a device never end.
static int Read_Text(const char *path, std::string &text) {
  constexpr SINT32 LIMIT = 4 << 20;
  const int fd = FILE_OPEN_DATA(path, LIMIT);
  if (fd < 0) {
    if (FILE_LAST_ERRNO() == EFBIG)
      std::fprintf(stderr, "%s: %s: too large for a codeplug text\n", Me, path);
    else
      std::fprintf(stderr, "%s: cannot open %s: %s\n", Me, path, FILE_ERROR_TEXT(FILE_LAST_ERRNO()));
    return 0;
  }
  std::vector<char> buf(static_cast<size_t>(LIMIT));
  const SINT32 n = FILE_READ(fd, buf.data(), LIMIT);
  const int failed = n < 0 ? FILE_LAST_ERRNO() : 0;
  FILE_CLOSE(fd);
  if (failed != 0) {
    std::fprintf(stderr, "%s: cannot read %s: %s\n", Me, path, FILE_ERROR_TEXT(failed));
    return 0;
  }
  text.assign(buf.data(), static_cast<size_t>(n));
  return 1;
}

static void Say_Errors(const char *path, const std::vector<text_error> &errors) {
  for (const text_error &e : errors) std::fprintf(stderr, "%s\n", TEXT_ERROR_LINE(path, e).c_str());
}

// The factory codeplug of the text's model, serial number and size.
static int Factory_Base(const char *path, const std::string &text, prom_array_type image) {
  std::vector<text_error> errors;
  std::string model, serial;
  int size;
  if (!TEXT_IDENTITY(text, model, serial, &size, errors)) {
    Say_Errors(path, errors);
    return 0;
  }
  if (model.empty()) {
    std::fprintf(stderr, "%s: %s: names no model (radio_own.identity.model_number); give --onto BASE\n", Me, path);
    return 0;
  }
  if (FIND_MODEL(model.c_str()) != 1) {
    std::fprintf(stderr, "%s: %s: model %s is not in the model definition file\n", Me, path, model.c_str());
    return 0;
  }
  if (size <= FACTORY_INTERNAL_SIZE || size > CODEPLUG_END) size = FACTORY_DEFAULT_SIZE;
  std::memset(image, 0xFF, PROM_SIZE);
  if (FACTORY_IMAGE(MODELS, serial.empty() ? "0" : serial.c_str(), size, image) != 0) return 0;
  int error;
  return UNPACK(image, &error) == 0;
}

int CMD_IMPORT(int argc, char **argv) {
  const char *text_path = nullptr, *base = nullptr, *out = nullptr;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--onto" && i + 1 < argc) {
      base = argv[++i];
    } else if (a.rfind("--", 0) == 0) {
      return Usage(("unknown or incomplete option " + a).c_str());
    } else if (text_path == nullptr) {
      text_path = argv[i];
    } else if (out == nullptr) {
      out = argv[i];
    } else {
      return Usage("import takes TEXT, [--onto BASE] and OUT");
    }
  }
  if (text_path == nullptr || out == nullptr) return Usage("import takes TEXT, [--onto BASE] and OUT");
  if (!Model_File_Ready()) return EXIT_FILE;
  std::string text;
  if (!Read_Text(text_path, text)) return EXIT_FILE;
  prom_array_type image;
  if (base != nullptr ? !Unpacked(base, image) : !Factory_Base(text_path, text, image)) return EXIT_FILE;

  // A text that changes nothing gives the base back byte for byte; any
  // change is packed into the base's image, as PROGRAM packs an edit.
  std::vector<text_error> errors;
  bool changed;
  if (!TEXT_IMPORT(text, errors, &changed)) {
    Say_Errors(text_path, errors);
    std::fprintf(stderr, "%s: %s not written\n", Me, out);
    return EXIT_DIFFER;  // problems found in the text, as check finds them
  }
  if (changed) {
    int error;
    if (PACK(image, &error) != 0) return EXIT_FILE;
  }
  return Write_File(out, image, PROM_SIZE) ? EXIT_OK : EXIT_FILE;
}
