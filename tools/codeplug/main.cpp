// zpk415-codeplug: makes, decodes and normalises codeplug images from the
// shell, on the program's own codec.
//
// Exit status: the table of exit_codes.h, the same for every command.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codeplug/blocks.h"
#include "codeplug/factory.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "codeplug/codec.h"
#include "codeplug_file.h"
#include "dump.h"
#include "exit_codes.h"
#include "tool.h"
#include "platform/files.h"
#include "transfer/archive.h"
#include "ui/message_texts.h"

#include <vector>

// Runs one command per process. main looks the name up in COMMANDS, remembers the row for usage
// errors, sets up the shared globals and the codec's reporter, and calls the row's function with
// the arguments after the name; what that returns is the exit status. Input files pass through
// Read_Whole and the shared decoder, and Unpacked goes on to fill the global database that dump,
// repack and diff work from. The commands here that unpack call Model_File_Ready first. The
// helpers print their own failure, so callers just return a status.
const char *Me = "zpk415-codeplug";
static const char TOOLS_VERSION[] = "R01.00.01";

static const char USAGE_TAIL[] =
    "ZPK415.MDF is found in the current directory, beside this program, then in\n"
    "../share/zpk415 from it.\n"
    "Images are files of 3188 bytes (shorter files are read as erased beyond their end);\n"
    "archive files are recognised by their header.\n";

// Without a screen: a checksum failure is refused, a refusal to pack is said
// on standard error.
static int Refuse_Checksum() { return 0; }
static void Say_Refusal() { std::fprintf(stderr, "%s: the codeplug does not fit the radio's memory\n", Me); }

// A whole input file (at most `limit` bytes and one more, to tell a longer
// file); the system's reason on failure.
// Only a regular file is read: a FIFO would block and a device such as
// /dev/zero never end.
static int Read_Whole(const char *path, std::vector<UINT8> &file, size_t limit) {
  const int fd = FILE_OPEN_DATA(path, INT32_MAX);
  if (fd < 0) {
    std::fprintf(stderr, "%s: cannot open %s: %s\n", Me, path, FILE_ERROR_TEXT(FILE_LAST_ERRNO()));
    return 0;
  }
  // One byte more than the limit, so that a longer file fills the buffer and arrives with a size
  // above the limit, instead of being cut to one that seems to fit.
  file.assign(limit + 1, 0);
  const SINT32 n = FILE_READ(fd, file.data(), static_cast<SINT32>(file.size()));
  // The error number is fetched before FILE_CLOSE, which may replace it with its own.
  const int failed = n < 0 ? FILE_LAST_ERRNO() : 0;
  FILE_CLOSE(fd);
  // Shrinks the buffer to what was really read. An empty file is not a failure here: it gives an
  // empty vector and is left for the decoder to judge.
  file.resize(n < 0 ? 0 : static_cast<size_t>(n));
  if (failed != 0) {
    std::fprintf(stderr, "%s: cannot read %s: %s\n", Me, path, FILE_ERROR_TEXT(failed));
    return 0;
  }
  return 1;
}

// The image of an archive file, or with `images_too` of an image file.  One
// reader, so every command says the same of the same file.
static int Read_Codeplug_File(const char *path, prom_array_type image, bool images_too) {
  std::vector<UINT8> file;
  if (!Read_Whole(path, file, ARCHIVE_MAX_FILE)) return 0;
  // The text is null for the two good verdicts, archive and image, so a null here means success
  // and anything else is the reason to print.
  const char *problem = CODEPLUG_FILE_PROBLEM(DECODE_CODEPLUG_FILE(file, image, images_too));
  if (problem == nullptr) return 1;
  std::fprintf(stderr, "%s: %s: %s\n", Me, path, problem);
  return 0;
}

// Accepts both kinds of file; Cmd_Extract calls the reader below this with false instead, to
// insist on an archive.
int Read_Image(const char *path, prom_array_type image) { return Read_Codeplug_File(path, image, true); }

// Output files are written as the program writes its own: to a temporary
// file beside them, made durable and renamed over the old one, so a failure
// leaves the old file whole (and a read-only one is not replaced).
int Write_File(const char *path, const UINT8 *data, size_t n) {
  // FILE_SAVE_ATOMIC gives 0 for success, while the helpers here give 1, so the result is turned
  // round. The size is narrowed to SINT32 and must fit it.
  if (FILE_SAVE_ATOMIC(path, data, static_cast<SINT32>(n)) == 0) return 1;
  std::fprintf(stderr, "%s: cannot write %s: %s\n", Me, path, FILE_ERROR_TEXT(FILE_LAST_ERRNO()));
  return 0;
}

// Writes all PROM_SIZE bytes, even when the image came from a shorter file and its end is only
// erased fill.
static int Write_Image(const char *path, const prom_array_type image) { return Write_File(path, image, PROM_SIZE); }

static int Unpacks(const char *path, prom_array_type image);

// On success the image holds the file's bytes and the global database has been filled from them. A
// second call replaces that database.
int Unpacked(const char *path, prom_array_type image) {
  if (!Read_Image(path, image)) return 0;
  return Unpacks(path, image);
}

// Kept apart from the reading because Cmd_Archive already has the image and wants only this check.
// path serves the message alone; no file is opened here.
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
  // Fetched before the check only so that the message can name the file.
  MDF_PATH(path, sizeof path);
  // 0 means usable, a negative result that the file was not found, and any other that it was found
  // but is not valid.
  int check = CHECK_MDF();
  if (check == 0) return 1;
  std::fprintf(stderr, "%s: %s: %s\n", Me, path, check < 0 ? "model definition file not found" : "not a valid model definition file");
  return 0;
}

// Checks go from cheap to costly: the arguments first, then the model file, then the model itself,
// and the output is written last, so a refused command leaves no file behind.
static int Cmd_New(int argc, char **argv) {
  const char *model = nullptr, *serial = nullptr, *out = nullptr;
  int size = FACTORY_DEFAULT_SIZE;
  bool sample = false;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--sample") {
      sample = true;
    } else if ((a == "--model" || a == "--serial" || a == "--size") && i + 1 < argc) {
      // Takes the next argument as the value whatever it looks like. An option standing last has
      // no value, fails the test above and falls through to the "unknown or incomplete" message.
      // If an option is repeated, the last one counts.
      const char *v = argv[++i];
      if (a == "--model") model = v;
      if (a == "--serial") serial = v;
      if (a == "--size") {
        char *end;
        long n = std::strtol(v, &end, 10);
        // The lower bound is exclusive and the upper inclusive. "2688" passes; "2688x" leaves end
        // on the x and is refused; an empty value gives 0 and fails the lower bound; a number too
        // large for long comes back as the largest long and fails the upper one. So the cast below
        // loses nothing.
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
  if (!SERIAL_NUMBER_TEXT(serial)) return Usage("the serial number has 1 to 10 characters, letters and digits only");
  if (std::strlen(model) != 16) return Usage("a model number has 16 characters");
  if (!Model_File_Ready()) return EXIT_FILE;
  // Only a result of 1 counts as found. An unknown model is treated as a mistake on the command
  // line, hence EXIT_USAGE and not EXIT_FILE.
  if (FIND_MODEL(model) != 1) {
    std::fprintf(stderr, "%s: model %s is not in the model definition file\n", Me, model);
    return EXIT_USAGE;
  }
  prom_array_type image;
  // Both builders take the same arguments, so the flag only selects the function. How much the
  // codeplug takes is known only once it is built, which is why PACKED_SIZE is compared with size
  // after this call.
  if ((sample ? FACTORY_SAMPLE_IMAGE : FACTORY_IMAGE)(MODELS, serial, size, image) != 0) return EXIT_FILE;
  // A radio whose memory is smaller than its codeplug could never be read whole.
  if (PACKED_SIZE > size) return Usage(("--size must be " + std::to_string(PACKED_SIZE) + " to 2688").c_str());
  return Write_Image(out, image) ? EXIT_OK : EXIT_FILE;
}

static int Cmd_Dump(int argc, char **argv) {
  if (argc != 1) return Usage("dump needs one FILE");
  if (!Model_File_Ready()) return EXIT_FILE;
  prom_array_type image;
  if (!Unpacked(argv[0], image)) return EXIT_FILE;
  DUMP_DATABASE(stdout);
  // Output to a file or pipe is buffered, so a full disk may show only when the buffer is emptied;
  // without this check the command could report success for a cut dump.
  return std::fflush(stdout) == 0 ? EXIT_OK : EXIT_FILE;
}

static int Cmd_Repack(int argc, char **argv) {
  if (argc != 2) return Usage("repack needs IN and OUT");
  if (!Model_File_Ready()) return EXIT_FILE;
  prom_array_type image;
  if (!Unpacked(argv[0], image)) return EXIT_FILE;
  int error;
  // Packs the database that Unpacked filled, into the same buffer the input image was in. A
  // refusal for lack of room is reported through Say_Refusal.
  if (PACK(image, &error) != 0) return EXIT_FILE;
  // The input was read whole and closed long before this, so IN and OUT may be the same path.
  return Write_Image(argv[1], image) ? EXIT_OK : EXIT_FILE;
}

static int Cmd_Archive(int argc, char **argv) {
  // --force archives an image as it is, damaged or not.
  const bool force = argc >= 1 && std::strcmp(argv[0], "--force") == 0;
  // Dropping the flag moves the two paths to argv[0] and argv[1] in both cases. --force is
  // recognised only as the first argument; elsewhere it counts as a path.
  if (force) {
    --argc;
    ++argv;
  }
  if (argc != 2) return Usage("archive takes [--force] IMAGE and OUT");
  prom_array_type image;
  if (!Read_Image(argv[0], image)) return EXIT_FILE;
  if (!force) {
    // An archive the program would refuse to load is not written.
    prom_array_type checked;
    // The check works on a copy because UNPACK is handed a writable array, and the archive must
    // hold the bytes exactly as they were read.
    std::memcpy(checked, image, PROM_SIZE);
    // The model file is tested first, and the unpacking is skipped if it is not ready. With
    // --force neither is needed.
    if (!Model_File_Ready() || !Unpacks(argv[0], checked)) {
      std::fprintf(stderr, "%s: not archived (--force archives it as it is)\n", Me);
      return EXIT_FILE;
    }
  }
  std::vector<UINT8> file;
  ARCHIVE_ENCODE(image, ARCHIVE_SAVE_LAST, file);
  return Write_File(argv[1], file.data(), file.size()) ? EXIT_OK : EXIT_FILE;
}

static int Cmd_Extract(int argc, char **argv) {
  if (argc != 2) return Usage("extract takes ARCHIVE and OUT");
  prom_array_type image;
  // With false, a plain image is refused. The image is not unpacked, so this command works without
  // a model file and does not judge the codeplug's contents.
  if (!Read_Codeplug_File(argv[0], image, false)) return EXIT_FILE;
  return Write_Image(argv[1], image) ? EXIT_OK : EXIT_FILE;
}

static int Cmd_Models(int argc, char **) {
  if (argc != 0) return Usage("models takes no arguments");
  if (!Model_File_Ready()) return EXIT_FILE;
  new_model_record m;
  int r;
  // MDF_READ_RECORD gives 1 for a record; 0 ends the list and a negative result is a failure. r is
  // declared outside the loop because the return below must tell these two endings apart.
  for (int i = 0; (r = MDF_READ_RECORD(i, m)) == 1; ++i) {
    // The model file is data a site may replace: its texts are shown escaped.
    char kind[80];
    MDF_KIND_WORDS(m.flag, kind, sizeof kind);
    // The escaped strings are temporaries that live until the end of this statement, so their
    // c_str() pointers must not be kept beyond the printf.
    std::printf("%s  %-16s  %9.5f-%9.5f MHz  flags 0x%04X  %s\n", ESCAPED_TEXT(m.model, 16).c_str(),
                ESCAPED_TEXT(m.product_line, 16).c_str(), m.min_freq, m.max_freq, m.flag, kind);
  }
  return r < 0 ? EXIT_FILE : EXIT_OK;
}

// One row a command: its name, its arguments and what it does, as the usage
// shows them, and the function that runs it.
static const command_row COMMANDS[] = {
    {"new", "--model MODEL --serial SERIAL [--size BYTES] [--sample] OUT",
     "write a factory-fresh codeplug image for MODEL (a model number of\n"
     "ZPK415.MDF) with serial number SERIAL (1 to 10 letters and digits);\n"
     "BYTES is the radio's codeplug size, from what the fresh codeplug takes\n"
     "(721) to 2688 (default 2688); --sample fills it as a radio in service\n"
     "might be: conventional personalities with tones and codes, a trunking\n"
     "system and personality (trunked models), two zones, a scan list, a\n"
     "phone list (keypad models)",
     Cmd_New},
    {"dump", "FILE", "decode an image or archive and print every block and field, one a line", Cmd_Dump},
    {"repack", "IN OUT", "decode an image or archive and pack it again into an image", Cmd_Repack},
    {"archive", "[--force] IMAGE OUT",
     "write IMAGE as an archive file (as SAVE writes it); an image the\n"
     "program could not read is refused unless --force is given",
     Cmd_Archive},
    {"extract", "ARCHIVE OUT", "write the image held in an archive file", Cmd_Extract},
    {"models", "",
     "list the model numbers of ZPK415.MDF: product line, frequency range,\n"
     "capability flags and the model's kind in words",
     Cmd_Models},
    {"diff", "A B",
     "the fields that differ between two images or archives, one a line\n"
     "(exit status 1 when they differ)",
     CMD_DIFF},
    {"check", "FILE",
     "every value of an image or archive that its radio cannot use, one a\n"
     "line (record, field, value, why); exit status 1 when there is one",
     CMD_CHECK},
    {"read", "--port DEV [--image] OUT", "read the radio on serial device DEV into an archive (or an image)", CMD_READ},
    {"program", "--port DEV [--backup-dir DIR] [--force-model] [--with-alignment] [--force] IN",
     "program IN into the radio: IN is checked first as check does and a\n"
     "problem refuses it (--force programs it anyway; its alignment is checked\n"
     "only with --with-alignment), the radio's serial number and model must\n"
     "be IN's (checked first), its codeplug is saved in DIR (default\n"
     "./backups) under the serial number it reports, it keeps its own\n"
     "alignment unless --with-alignment, every block is tried up to 3 times\n"
     "more, and the radio is read back and compared",
     CMD_PROGRAM},
    {"clone", "--from TEMPLATE --port DEV [--port DEV ...] [--ids FILE] [--backup-dir DIR]",
     "program TEMPLATE into the radio on every port at once; each radio\n"
     "must be of the template's product line, model and codeplug version,\n"
     "is backed up first and keeps its serial number, model number,\n"
     "codeplug size, radio_hw block (alignment) and individual IDs; FILE\n"
     "gives trunked radios their IDs (lines: SERIAL, ID, ID ... in\n"
     "personality order); a line per radio, a summary table, and exit\n"
     "status 1 naming the radios that were not cloned",
     CMD_CLONE},
    {"report", "KIND FILE",
     "a printed report of the PRINT menus, as text on standard output; KIND:\n"
     "radio-wide conventional-wide phone scan zone-channels call-list\n"
     "conventional-personality trunked-personality trunking-system",
     CMD_REPORT},
    {"export", "FILE [OUT]",
     "the codeplug as a text file (YAML), every record and field named as\n"
     "the screens name them; to standard output without OUT",
     CMD_EXPORT},
    {"import", "TEXT [--onto BASE] OUT",
     "apply a text onto BASE (default: the factory codeplug of the text's\n"
     "model) through the screens' value rules and write the image OUT; every\n"
     "refused value is listed as TEXT:LINE: record.field: value: reason and\n"
     "nothing is written",
     CMD_IMPORT},
};

// The command being run, whose usage a usage error shows; none before one is chosen.
static const command_row *Current_Command = nullptr;

static void Print_Command(std::FILE *to, const command_row &c, const char *before) {
  // The space is left out for a command without arguments, such as models, so its line has no
  // trailing blank.
  std::fprintf(to, "%s%s%s%s\n", before, c.name, c.synopsis[0] != '\0' ? " " : "", c.synopsis);
  // The description's lines, indented under it.
  for (const char *line = c.description; *line != '\0';) {
    const char *end = std::strchr(line, '\n');
    const int n = static_cast<int>(end != nullptr ? end - line : std::strlen(line));
    std::fprintf(to, "        %.*s\n", n, line);
    // Steps over the newline if there was one. For "ab\ncd" the first pass moves 3 characters on
    // and the second 2, onto the terminating zero, which ends the loop; stepping past it would
    // read beyond the string.
    line += n + (end != nullptr ? 1 : 0);
  }
}

// With a null row every command is listed; with a row only that one is shown. The stream is a
// parameter because asked-for help goes to standard output and a usage error to standard error.
static void Print_Usage(std::FILE *to, const command_row *only) {
  if (only != nullptr) {
    std::fprintf(to, "usage: %s ", Me);
    Print_Command(to, *only, "");
  } else {
    std::fprintf(to, "usage: %s COMMAND ...   (COMMAND --help: its own usage)\n\n", Me);
    for (const command_row &c : COMMANDS) Print_Command(to, c, "  ");
    std::fprintf(to, "  --help, --version\n");
  }
  std::fprintf(to, "\n%s", USAGE_TAIL);
}

// Returns EXIT_USAGE so that a command can refuse its arguments in one return statement. A null
// reason prints the usage alone, as when the tool is started without arguments.
int Usage(const char *why) {
  if (why != nullptr) std::fprintf(stderr, "%s: %s\n", Me, why);
  Print_Usage(stderr, Current_Command);
  return EXIT_USAGE;
}

// Matches the whole name, without abbreviations. The row returned lies in the static table, so the
// pointer stays valid for the whole run.
static const command_row *Command_Named(const std::string &name) {
  for (const command_row &c : COMMANDS)
    if (name == c.name) return &c;
  return nullptr;
}

// Looks at every argument, even one standing where an option's value belongs: "new --model --help"
// shows the help.
static bool Asks_For_Help(int argc, char **argv) {
  for (int i = 0; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

int main(int argc, char **argv) {
  if (argc < 2) return Usage(nullptr);
  std::string cmd = argv[1];
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    // "help COMMAND" is COMMAND's usage.
    Print_Usage(stdout, argc > 2 ? Command_Named(argv[2]) : nullptr);
    // The exit codes are added only to help that was asked for. "help" with an unknown name finds
    // no row and so shows the full usage, still with EXIT_OK.
    PRINT_EXIT_CODES(stdout);
    return EXIT_OK;
  }
  if (cmd == "--version") {
    std::printf("%s %s\n", Me, TOOLS_VERSION);
    return EXIT_OK;
  }
  const command_row *command = Command_Named(cmd);
  if (command == nullptr) return Usage(("unknown command " + cmd).c_str());
  // Must be set before the command runs, since Usage reads it to show just this command's usage.
  // Until here it is null, so an unknown command gets the full list.
  Current_Command = command;
  // Answered before the globals are set up, so help needs neither files nor valid arguments.
  if (Asks_For_Help(argc - 2, argv + 2)) {
    Print_Usage(stdout, command);
    PRINT_EXIT_CODES(stdout);
    return EXIT_OK;
  }
  // The order matters: the global pointers come first, and both calls must precede the command,
  // which works on the shared database and files.
  MAKE_GLOBAL_POINTERS();
  INSTALL_FILENAMES();
  // Checksum failures are answered with 0 and a codeplug that does not fit is reported in words;
  // the third entry is left null.
  CODEC_REPORTER = codec_reporter{Refuse_Checksum, Say_Refusal, nullptr};
  // The command sees its own first argument as argv[0], not its name, and argc counts only what
  // follows the name.
  const int rc = command->run(argc - 2, argv + 2);
  // The status is kept in rc so that the release happens whether the command succeeded or failed.
  // A command must therefore return its status and not leave through exit().
  RELEASE_GLOBAL_POINTERS();
  return rc;
}
