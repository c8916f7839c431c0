// zpk415-codeplug: makes, decodes and normalises codeplug images from the
// shell, on the program's own codec.
//
// Exit status: 0 success, 1 a codeplug or file error, 2 a usage error.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codeplug/blocks.h"
#include "codeplug/factory.h"
#include "codeplug/mdf.h"
#include "codeplug/codec.h"
#include "dump.h"
#include "tool.h"
#include "platform/files.h"
#include "transfer/archive.h"

#include <vector>

static const char USAGE[] =
    "usage: zpk415-codeplug COMMAND ...\n"
    "\n"
    "  new --model MODEL --serial SERIAL [--size BYTES] [--sample] OUT\n"
    "        write a factory-fresh codeplug image for MODEL (a model number of\n"
    "        ZPK415.MDF) with serial number SERIAL (up to 10 characters); BYTES is\n"
    "        the radio's codeplug size, from what the fresh codeplug takes (721) to\n"
    "        2688 (default 2688); --sample fills it as a radio in service might be:\n"
    "        conventional personalities with tones and codes, a trunking system and\n"
    "        personality (trunked models), two zones, a scan list, a phone list\n"
    "        (keypad models)\n"
    "  dump FILE\n"
    "        decode an image or archive and print every block and field, one a line\n"
    "  repack IN OUT\n"
    "        decode an image or archive and pack it again into an image\n"
    "  archive IMAGE OUT\n"
    "        write IMAGE as an archive file (as SAVE writes it)\n"
    "  extract ARCHIVE OUT\n"
    "        write the image held in an archive file\n"
    "  models\n"
    "        list the model numbers and product lines of ZPK415.MDF\n"
    "  diff A B\n"
    "        the fields that differ between two images or archives, one a line\n"
    "        (exit status 1 when they differ)\n"
    "  read --port DEV [--image] OUT\n"
    "        read the radio on serial device DEV into an archive (or an image)\n"
    "  program --port DEV [--backup-dir DIR] [--force-model] IN\n"
    "        program IN into the radio: the radio's codeplug is saved in DIR first\n"
    "        (default ./backups), the model must match, every block is tried up\n"
    "        to 3 times more, and the radio is read back and compared\n"
    "  report KIND FILE\n"
    "        a printed report of the PRINT menus, as text on standard output; KIND:\n"
    "        radio-wide conventional-wide phone scan zone-channels call-list\n"
    "        conventional-personality trunked-personality trunking-system\n"
    "\n"
    "ZPK415.MDF is found in the current directory, else beside this program.\n"
    "Images are files of 3188 bytes (shorter files are read as erased beyond their end);\n"
    "archive files are recognised by their header.\n";

const char *Me = "zpk415-codeplug";

int Usage(const char *why) {
  if (why != nullptr) std::fprintf(stderr, "%s: %s\n", Me, why);
  std::fprintf(stderr, "%s", USAGE);
  return 2;
}

// Without a screen: a checksum failure is refused, a refusal to pack is said
// on standard error.
static int Refuse_Checksum() { return 0; }
static void Say_Refusal() { std::fprintf(stderr, "%s: the codeplug does not fit the radio's memory\n", Me); }

// An image file, or an archive file (recognised by its header) whose image
// is taken out of it.
int Read_Image(const char *path, prom_array_type image) {
  std::FILE *f = std::fopen(path, "rb");
  if (f == nullptr) {
    std::fprintf(stderr, "%s: cannot open %s\n", Me, path);
    return 0;
  }
  std::vector<UINT8> file(ARCHIVE_MAX_FILE + 1);
  size_t n = std::fread(file.data(), 1, file.size(), f);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || n == 0) {
    std::fprintf(stderr, "%s: %s: %s\n", Me, path, failed ? "read error" : "empty file");
    return 0;
  }
  std::memset(image, 0xFF, PROM_SIZE);
  if (n <= static_cast<size_t>(ARCHIVE_MAX_FILE) && ARCHIVE_DECODE(file.data(), static_cast<long>(n), image, nullptr) == 0)
    return 1;
  if (n > static_cast<size_t>(PROM_SIZE)) {
    std::fprintf(stderr, "%s: %s: neither an archive nor an image (longer than 3188 bytes)\n", Me, path);
    return 0;
  }
  std::memset(image, 0xFF, PROM_SIZE);
  std::memcpy(image, file.data(), n);
  return 1;
}

// Output files are written as the program writes its own: to a temporary
// file beside them, made durable and renamed over the old one, so a failure
// leaves the old file whole (and a read-only one is not replaced).
int Write_File(const char *path, const UINT8 *data, size_t n) {
  if (FILE_SAVE_ATOMIC(path, data, static_cast<SINT32>(n)) == 0) return 1;
  std::fprintf(stderr, "%s: cannot write %s: %s\n", Me, path, std::strerror(FILE_LAST_ERRNO()));
  return 0;
}

static int Write_Image(const char *path, const prom_array_type image) { return Write_File(path, image, PROM_SIZE); }

int Unpacked(const char *path, prom_array_type image) {
  if (!Read_Image(path, image)) return 0;
  int error;
  if (UNPACK(image, &error) != 0) {
    std::fprintf(stderr, "%s: %s: unpack error 0x%04X: %s\n", Me, path, error, CP_CODE_TEXT(error));
    return 0;
  }
  return 1;
}

int Model_File_Ready() {
  char path[512];
  MDF_PATH(path, sizeof path);
  int check = CHECK_MDF();
  if (check == 0) return 1;
  std::fprintf(stderr, "%s: %s: %s\n", Me, path, check < 0 ? "model definition file not found" : "not a valid model definition file");
  return 0;
}

static int Cmd_New(int argc, char **argv) {
  const char *model = nullptr, *serial = nullptr, *out = nullptr;
  int size = FACTORY_DEFAULT_SIZE;
  bool sample = false;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--sample") {
      sample = true;
    } else if ((a == "--model" || a == "--serial" || a == "--size") && i + 1 < argc) {
      const char *v = argv[++i];
      if (a == "--model") model = v;
      if (a == "--serial") serial = v;
      if (a == "--size") {
        char *end;
        long n = std::strtol(v, &end, 10);
        if (*end != '\0' || n <= FACTORY_INTERNAL_SIZE || n > CODEPLUG_END) return Usage("--size must be 721 to 2688");
        size = static_cast<int>(n);
      }
    } else if (a.rfind("--", 0) == 0) {
      return Usage(("unknown or incomplete option " + a).c_str());
    } else if (out == nullptr) {
      out = argv[i];
    } else {
      return Usage("more than one output file");
    }
  }
  if (model == nullptr || serial == nullptr || out == nullptr) return Usage("new needs --model, --serial and OUT");
  if (std::strlen(serial) == 0 || std::strlen(serial) > 10) return Usage("the serial number has 1 to 10 characters");
  if (std::strlen(model) != 16) return Usage("a model number has 16 characters");
  if (!Model_File_Ready()) return 1;
  if (FIND_MODEL(model) != 1) {
    std::fprintf(stderr, "%s: model %s is not in the model definition file\n", Me, model);
    return 1;
  }
  prom_array_type image;
  if ((sample ? FACTORY_SAMPLE_IMAGE : FACTORY_IMAGE)(MODELS, serial, size, image) != 0) return 1;
  // A radio whose memory is smaller than its codeplug could never be read whole.
  if (PACKED_SIZE > size) return Usage(("--size must be " + std::to_string(PACKED_SIZE) + " to 2688").c_str());
  return Write_Image(out, image) ? 0 : 1;
}

static int Cmd_Dump(int argc, char **argv) {
  if (argc != 1) return Usage("dump needs one FILE");
  if (!Model_File_Ready()) return 1;
  prom_array_type image;
  if (!Unpacked(argv[0], image)) return 1;
  DUMP_DATABASE(stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

static int Cmd_Repack(int argc, char **argv) {
  if (argc != 2) return Usage("repack needs IN and OUT");
  if (!Model_File_Ready()) return 1;
  prom_array_type image;
  if (!Unpacked(argv[0], image)) return 1;
  int error;
  if (PACK(image, &error) != 0) return 1;
  return Write_Image(argv[1], image) ? 0 : 1;
}

static int Cmd_Archive(int argc, char **argv) {
  if (argc != 2) return Usage("archive takes IMAGE and OUT");
  prom_array_type image;
  if (!Read_Image(argv[0], image)) return 1;
  std::vector<UINT8> file;
  ARCHIVE_ENCODE(image, ARCHIVE_SAVE_LAST, file);
  return Write_File(argv[1], file.data(), file.size()) ? 0 : 1;
}

static int Cmd_Extract(int argc, char **argv) {
  if (argc != 2) return Usage("extract takes ARCHIVE and OUT");
  std::FILE *f = std::fopen(argv[0], "rb");
  if (f == nullptr) {
    std::fprintf(stderr, "%s: cannot open %s\n", Me, argv[0]);
    return 1;
  }
  std::vector<UINT8> file(ARCHIVE_MAX_FILE + 1);
  size_t n = std::fread(file.data(), 1, file.size(), f);
  std::fclose(f);
  prom_array_type image;
  std::memset(image, 0xFF, PROM_SIZE);
  const int status = n > static_cast<size_t>(ARCHIVE_MAX_FILE) ? 54 : ARCHIVE_DECODE(file.data(), static_cast<long>(n), image, nullptr);
  if (status != 0) {
    std::fprintf(stderr, "%s: %s: %s\n", Me, argv[0], status == 53 ? "cannot be read as an archive" : "not a valid archive");
    return 1;
  }
  return Write_Image(argv[1], image) ? 0 : 1;
}

static int Cmd_Models(int argc, char **) {
  if (argc != 0) return Usage("models takes no arguments");
  if (!Model_File_Ready()) return 1;
  new_model_record m;
  int r;
  for (int i = 0; (r = MDF_READ_RECORD(i, m)) == 1; ++i) {
    std::printf("%.16s  %-16.16s  %9.5f-%9.5f MHz  flags 0x%04X\n", m.model, m.product_line, m.min_freq, m.max_freq, m.flag);
  }
  return r < 0 ? 1 : 0;
}

int main(int argc, char **argv) {
  if (argc < 2) return Usage(nullptr);
  std::string cmd = argv[1];
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    std::printf("%s", USAGE);
    return 0;
  }
  MAKE_GLOBAL_POINTERS();
  INSTALL_FILENAMES();
  CODEC_REPORTER = codec_reporter{Refuse_Checksum, Say_Refusal, nullptr};
  int rc;
  if (cmd == "new") {
    rc = Cmd_New(argc - 2, argv + 2);
  } else if (cmd == "dump") {
    rc = Cmd_Dump(argc - 2, argv + 2);
  } else if (cmd == "repack") {
    rc = Cmd_Repack(argc - 2, argv + 2);
  } else if (cmd == "archive") {
    rc = Cmd_Archive(argc - 2, argv + 2);
  } else if (cmd == "extract") {
    rc = Cmd_Extract(argc - 2, argv + 2);
  } else if (cmd == "models") {
    rc = Cmd_Models(argc - 2, argv + 2);
  } else if (cmd == "diff") {
    rc = CMD_DIFF(argc - 2, argv + 2);
  } else if (cmd == "read") {
    rc = CMD_READ(argc - 2, argv + 2);
  } else if (cmd == "program") {
    rc = CMD_PROGRAM(argc - 2, argv + 2);
  } else if (cmd == "report") {
    rc = CMD_REPORT(argc - 2, argv + 2);
  } else {
    rc = Usage(("unknown command " + cmd).c_str());
  }
  RELEASE_GLOBAL_POINTERS();
  return rc;
}
