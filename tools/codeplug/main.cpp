// zpk415-codeplug: makes, decodes and normalises codeplug images from the
// shell, on the program's own codec.
//
// Exit status: 0 success, 1 a codeplug or file error, 2 a usage error.
#include <cerrno>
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
#include "ui/message_texts.h"

#include <vector>

static const char USAGE[] =
    "usage: zpk415-codeplug COMMAND ...\n"
    "\n"
    "  new --model MODEL --serial SERIAL [--size BYTES] [--sample] OUT\n"
    "        write a factory-fresh codeplug image for MODEL (a model number of\n"
    "        ZPK415.MDF) with serial number SERIAL (1 to 10 letters and digits);\n"
    "        BYTES is\n"
    "        the radio's codeplug size, from what the fresh codeplug takes (721) to\n"
    "        2688 (default 2688); --sample fills it as a radio in service might be:\n"
    "        conventional personalities with tones and codes, a trunking system and\n"
    "        personality (trunked models), two zones, a scan list, a phone list\n"
    "        (keypad models)\n"
    "  dump FILE\n"
    "        decode an image or archive and print every block and field, one a line\n"
    "  repack IN OUT\n"
    "        decode an image or archive and pack it again into an image\n"
    "  archive [--force] IMAGE OUT\n"
    "        write IMAGE as an archive file (as SAVE writes it); an image the\n"
    "        program could not read is refused unless --force is given\n"
    "  extract ARCHIVE OUT\n"
    "        write the image held in an archive file\n"
    "  models\n"
    "        list the model numbers and product lines of ZPK415.MDF\n"
    "  diff A B\n"
    "        the fields that differ between two images or archives, one a line\n"
    "        (exit status 1 when they differ)\n"
    "  check FILE\n"
    "        every value of an image or archive that its radio cannot use, one a\n"
    "        line (record, field, value, why); exit status 1 when there is one\n"
    "  read --port DEV [--image] OUT\n"
    "        read the radio on serial device DEV into an archive (or an image)\n"
    "  program --port DEV [--backup-dir DIR] [--force-model] [--force] IN\n"
    "        program IN into the radio: IN is checked first as check does and a\n"
    "        problem refuses it (--force programs it anyway), the radio's codeplug\n"
    "        is saved in DIR first\n"
    "        (default ./backups), the model must match, every block is tried up\n"
    "        to 3 times more, and the radio is read back and compared\n"
    "  report KIND FILE\n"
    "        a printed report of the PRINT menus, as text on standard output; KIND:\n"
    "        radio-wide conventional-wide phone scan zone-channels call-list\n"
    "        conventional-personality trunked-personality trunking-system\n"
    "  export FILE [OUT]\n"
    "        the codeplug as a text file (YAML), every record and field named as\n"
    "        the screens name them; to standard output without OUT\n"
    "  import TEXT [--onto BASE] OUT\n"
    "        apply a text onto BASE (default: the factory codeplug of the text's\n"
    "        model) through the screens' value rules and write the image OUT;\n"
    "        every refused value is listed as TEXT:LINE: record.field: value: reason\n"
    "        and nothing is written\n"
    "  --help, --version\n"
    "\n"
    "ZPK415.MDF is found in the current directory, else beside this program.\n"
    "Images are files of 3188 bytes (shorter files are read as erased beyond their end);\n"
    "archive files are recognised by their header.\n";

const char *Me = "zpk415-codeplug";
static const char TOOLS_VERSION[] = "R01.00.01";

int Usage(const char *why) {
  if (why != nullptr) std::fprintf(stderr, "%s: %s\n", Me, why);
  std::fprintf(stderr, "%s", USAGE);
  return 2;
}

// Without a screen: a checksum failure is refused, a refusal to pack is said
// on standard error.
static int Refuse_Checksum() { return 0; }
static void Say_Refusal() { std::fprintf(stderr, "%s: the codeplug does not fit the radio's memory\n", Me); }

// A whole input file (at most `limit` bytes and one more, to tell a longer
// file); the system's reason on failure.
static int Read_Whole(const char *path, std::vector<UINT8> &file, size_t limit) {
  std::FILE *f = std::fopen(path, "rb");
  if (f == nullptr) {
    std::fprintf(stderr, "%s: cannot open %s: %s\n", Me, path, std::strerror(errno));
    return 0;
  }
  file.assign(limit + 1, 0);
  const size_t n = std::fread(file.data(), 1, file.size(), f);
  const int failed = std::ferror(f) != 0 ? errno : 0;
  std::fclose(f);
  file.resize(n);
  if (failed != 0) {
    std::fprintf(stderr, "%s: cannot read %s: %s\n", Me, path, std::strerror(failed));
    return 0;
  }
  return 1;
}

// A file that begins as an archive does (a valid header check and the
// identification text) is one, even when it is cut short or damaged.
static bool Looks_Like_Archive(const std::vector<UINT8> &file) {
  return file.size() >= static_cast<size_t>(ARCHIVE_HEADER_SIZE + ARCHIVE_ID_MATCH) &&
         file[4] == computeOneByteChecksum(file.data(), 4) &&
         std::memcmp(file.data() + ARCHIVE_HEADER_SIZE, ARCHIVE_ID_TEXT, ARCHIVE_ID_MATCH) == 0;
}

// The image of an archive file, or with `images_too` of an image file.  One
// reader, so every command says the same of the same file.
static int Read_Codeplug_File(const char *path, prom_array_type image, bool images_too) {
  std::vector<UINT8> file;
  if (!Read_Whole(path, file, ARCHIVE_MAX_FILE)) return 0;
  if (file.empty()) {
    std::fprintf(stderr, "%s: %s: empty file\n", Me, path);
    return 0;
  }
  std::memset(image, 0xFF, PROM_SIZE);
  const int status = file.size() > static_cast<size_t>(ARCHIVE_MAX_FILE)
                         ? ST_NOT_AN_ARCHIVE
                         : ARCHIVE_DECODE(file.data(), static_cast<long>(file.size()), image, nullptr);
  if (status == 0) return 1;
  if (!images_too || Looks_Like_Archive(file)) {
    std::fprintf(stderr, "%s: %s: %s\n", Me, path,
                 status == ST_CANNOT_READ_FILE ? "cannot be read as an archive (cut short)" : "not a valid archive");
    return 0;
  }
  if (file.size() > static_cast<size_t>(PROM_SIZE)) {
    std::fprintf(stderr, "%s: %s: neither an archive nor an image (longer than 3188 bytes)\n", Me, path);
    return 0;
  }
  std::memset(image, 0xFF, PROM_SIZE);
  std::memcpy(image, file.data(), file.size());
  return 1;
}

int Read_Image(const char *path, prom_array_type image) { return Read_Codeplug_File(path, image, true); }

// Output files are written as the program writes its own: to a temporary
// file beside them, made durable and renamed over the old one, so a failure
// leaves the old file whole (and a read-only one is not replaced).
int Write_File(const char *path, const UINT8 *data, size_t n) {
  if (FILE_SAVE_ATOMIC(path, data, static_cast<SINT32>(n)) == 0) return 1;
  std::fprintf(stderr, "%s: cannot write %s: %s\n", Me, path, std::strerror(FILE_LAST_ERRNO()));
  return 0;
}

static int Write_Image(const char *path, const prom_array_type image) { return Write_File(path, image, PROM_SIZE); }

static int Unpacks(const char *path, prom_array_type image);

int Unpacked(const char *path, prom_array_type image) {
  if (!Read_Image(path, image)) return 0;
  return Unpacks(path, image);
}

static int Unpacks(const char *path, prom_array_type image) {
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

// What a serial number holds: letters and digits, 1 to its field's 10.
static bool Serial_Number_Text(const char *serial) {
  const size_t n = std::strlen(serial);
  if (n == 0 || n > 10) return false;
  for (size_t i = 0; i < n; ++i) {
    const char c = serial[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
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
  if (!Serial_Number_Text(serial)) return Usage("the serial number has 1 to 10 characters, letters and digits only");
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
  // --force archives an image as it is, damaged or not.
  const bool force = argc >= 1 && std::strcmp(argv[0], "--force") == 0;
  if (force) {
    --argc;
    ++argv;
  }
  if (argc != 2) return Usage("archive takes [--force] IMAGE and OUT");
  prom_array_type image;
  if (!Read_Image(argv[0], image)) return 1;
  if (!force) {
    // An archive the program would refuse to load is not written.
    prom_array_type checked;
    std::memcpy(checked, image, PROM_SIZE);
    if (!Model_File_Ready() || !Unpacks(argv[0], checked)) {
      std::fprintf(stderr, "%s: not archived (--force archives it as it is)\n", Me);
      return 1;
    }
  }
  std::vector<UINT8> file;
  ARCHIVE_ENCODE(image, ARCHIVE_SAVE_LAST, file);
  return Write_File(argv[1], file.data(), file.size()) ? 0 : 1;
}

static int Cmd_Extract(int argc, char **argv) {
  if (argc != 2) return Usage("extract takes ARCHIVE and OUT");
  prom_array_type image;
  if (!Read_Codeplug_File(argv[0], image, false)) return 1;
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
  if (cmd == "--version") {
    std::printf("%s %s\n", Me, TOOLS_VERSION);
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
  } else if (cmd == "check") {
    rc = CMD_CHECK(argc - 2, argv + 2);
  } else if (cmd == "diff") {
    rc = CMD_DIFF(argc - 2, argv + 2);
  } else if (cmd == "read") {
    rc = CMD_READ(argc - 2, argv + 2);
  } else if (cmd == "program") {
    rc = CMD_PROGRAM(argc - 2, argv + 2);
  } else if (cmd == "export") {
    rc = CMD_EXPORT(argc - 2, argv + 2);
  } else if (cmd == "import") {
    rc = CMD_IMPORT(argc - 2, argv + 2);
  } else if (cmd == "report") {
    rc = CMD_REPORT(argc - 2, argv + 2);
  } else {
    rc = Usage(("unknown command " + cmd).c_str());
  }
  RELEASE_GLOBAL_POINTERS();
  return rc;
}
