// zpk415-codeplug read and program: the program's own exchange with a radio
// (identification, test mode, 16-byte blocks, reset), from the shell, for
// technicians who look after many radios.  Programming checks the serial
// number and the model first, saves the radio's codeplug, keeps the radio's
// alignment unless told otherwise, retries a block whose answer was lost,
// and reads the radio back to compare.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "codeplug/keep.h"
#include "platform/console.h"
#include "platform/serial.h"
#include "platform/usb_latency.h"
#include "radio/commands.h"
#include "radio/flxp.h"
#include "radio/reporter.h"
#include "dump.h"
#include "exit_codes.h"
#include "platform/files.h"
#include "radio/timing.h"
#include "radio_tool.h"
#include "tool.h"
#include "transfer/archive.h"
#include "transfer/transfer.h"

// Progress on standard error: a line rewritten in place on a terminal, one
// line per transfer otherwise.
struct progress_state {
  bool terminal;
  const char *label;  // starts the retry lines
  const char *what;  // "reading" or "programming"
  std::time_t started;
  int total;
};
static progress_state Progress;

static void Progress_Begin(int total, int kind) {
  static const char *const Kind_Words[] = {"reading", "programming", "verifying"};  // by transfer_kind
  Progress.what = Kind_Words[kind >= TRANSFER_READ && kind <= TRANSFER_VERIFY ? kind : TRANSFER_READ];
  Progress.started = std::time(nullptr);
  Progress.total = total;
}

static void Progress_Block(int block, int total, int) {
  if (!Progress.terminal) return;
  const long elapsed = static_cast<long>(std::time(nullptr) - Progress.started);
  const long left = block > 1 ? elapsed * (total - block + 1) / (block - 1) : 0;
  std::fprintf(stderr, "\r%s: %s block %d of %d, %ld:%02ld left   ", Me, Progress.what, block, total, left / 60,
               left % 60);
  std::fflush(stderr);
}

static void Progress_Retry(int block, int attempt, int code) {
  std::fprintf(stderr, "%s%s: %s: block %d: %s, trying again (%d of %d)\n", Progress.terminal ? "\n" : "", Me,
               Progress.label, block, BUS_ERROR_TEXT(code) ? BUS_ERROR_TEXT(code) : "bus error", attempt, BLOCK_RETRIES);
}

void Progress_End(const char *serial, int status) {
  if (Progress.terminal) std::fprintf(stderr, "\r%*s\r", 60, "");
  if (status == 0) std::fprintf(stderr, "%s: %s: %s %d blocks\n", Me, serial, Progress.what, Progress.total);
}

// The bus error (or transfer status) in words.
std::string Failure_Text(int status) {
  char text[96];
  if (status >= 1 && status <= 12 && BUS_ERROR_TEXT(status) != nullptr)
    std::snprintf(text, sizeof text, "serial bus error%s", BUS_ERROR_TEXT(status));
  else if (status == CP_SIZE_INVALID)
    std::snprintf(text, sizeof text, "the radio reports no usable codeplug size");
  else if (status == CP_SERIAL_MISMATCH)
    std::snprintf(text, sizeof text, "the serial number does not match the radio's");
  else if (status == CP_TOO_BIG)
    std::snprintf(text, sizeof text, "the codeplug is larger than the radio's codeplug memory");
  else if (status == CP_WRITE_REFUSED)
    std::snprintf(text, sizeof text, "the radio refused a write");
  else if (status == CP_VERIFY_FAILED)
    std::snprintf(text, sizeof text, "read back, the radio does not hold what was written");
  else if (status == CP_STOPPED)
    std::snprintf(text, sizeof text, "stopped by a signal after the block in flight; the radio was reset");
  else
    std::snprintf(text, sizeof text, "error 0x%04X: %s", status, CP_CODE_TEXT(status));
  return text;
}

// A port that cannot be used is named with the system's reason, once.
static std::string Port_Reason;
static void Note_Port_Unusable(const char *reason, const char *hint) {
  if (!Port_Reason.empty()) return;
  Port_Reason = reason;
  if (hint != nullptr && hint[0] != '\0') Port_Reason += std::string(" ") + hint;
  std::fprintf(stderr, "%s: %s\n", Me, Port_Reason.c_str());
}

// A USB adapter whose latency timer makes every exchange slow: said once,
// with how to lower it, and the transfer goes on.
static void Note_Slow_Adapter(const char *device, const char *adapter, int ms) {
  char file[128];
  std::snprintf(file, sizeof file, USB_LATENCY_TIMER_FILE, adapter);
  std::fprintf(stderr,
               "%s: %s: the USB adapter's latency timer is %d ms, and every byte sent waits for its echo: the "
               "transfer takes several times as long.  Lower it to 1 ms with \"echo 1 | sudo tee %s\" (the "
               "package's udev rule does so for FTDI adapters when they are plugged in).\n",
               Me, device, ms, file);
}

// SIGINT, SIGTERM and SIGHUP stop a transfer after the block in flight,
// with the radio reset, never in the middle of a frame; a deliberate repeat
// ends the tool at once, the port given back as found.
static bool Stop_Asked() { return CONSOLE_TERMINATING(); }

bool Open_Port(const char *device, const char *label, bool quiet) {
  setenv("ZPK415_COM1", device, 1);
  RIB_PORT = 1;
  CONSOLE_CATCH_TERMINATION();
  RADIO_REPORTER.port_unusable = Note_Port_Unusable;
  RADIO_REPORTER.slow_adapter = Note_Slow_Adapter;
  SETBAUD(9600, 3);
  Progress.terminal = !quiet && isatty(2) != 0;
  Progress.label = label;
  TRANSFER_PROGRESS = transfer_progress_record{Progress_Begin, Progress_Block, Progress_Retry, Stop_Asked};
  TRANSFER_RETRIES = BLOCK_RETRIES;
  char reason[320];
  const char *hint = "";
  if (PORT_PROBLEM(reason, sizeof reason, &hint) == 0) return true;
  Note_Port_Unusable(reason, hint);
  return false;
}

int NOT_CHANGED_EXIT(int status) {
  if (status == CP_STOPPED) return EXIT_STOPPED;
  return Port_Reason.empty() ? EXIT_RADIO_NOT_CHANGED : EXIT_PORT;
}

// The radio's whole codeplug into `image`, as READ reads it; 0 or a status.
int Read_Radio(prom_array_type image) {
  READ_RADIO_SOFTWARE();
  int status = 0;
  UPLOAD(image, &status);
  return status;
}

struct radio_options {
  const char *port = nullptr, *file = nullptr, *backup_dir = "backups";
  bool image = false, force_model = false, with_alignment = false, force = false;
};

// --port DEV and one file; `allowed` the other options of the command.
static int Parse(int argc, char **argv, radio_options &o, bool program) {
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--port" && i + 1 < argc) {
      o.port = argv[++i];
    } else if (program && a == "--backup-dir" && i + 1 < argc) {
      o.backup_dir = argv[++i];
    } else if (program && a == "--force-model") {
      o.force_model = true;
    } else if (program && a == "--with-alignment") {
      o.with_alignment = true;
    } else if (program && a == "--force") {
      o.force = true;
    } else if (!program && a == "--image") {
      o.image = true;
    } else if (a.rfind("--", 0) == 0) {
      return Usage(("unknown or incomplete option " + a).c_str());
    } else if (o.file == nullptr) {
      o.file = argv[i];
    } else {
      return Usage("more than one file");
    }
  }
  if (o.port == nullptr) return Usage("--port DEV is needed");
  if (o.file == nullptr) return Usage(program ? "no codeplug file to program" : "no output file");
  return 0;
}

// An archive of `image` (as SAVE writes it), or the image itself.
static void File_Bytes(const prom_array_type image, bool as_image, std::vector<UINT8> &bytes) {
  if (as_image)
    bytes.assign(image, image + PROM_SIZE);
  else
    ARCHIVE_ENCODE(image, ARCHIVE_SAVE_LAST, bytes);
}

int CMD_READ(int argc, char **argv) {
  radio_options o;
  if (int usage = Parse(argc, argv, o, false)) return usage;
  if (!Model_File_Ready()) return EXIT_FILE;
  if (!Open_Port(o.port, o.port, false)) {
    RESETBAUD();
    return EXIT_PORT;
  }
  prom_array_type image;
  const int status = Read_Radio(image);
  RESETBAUD();
  if (status != 0) {
    Progress_End(o.port, status);
    std::fprintf(stderr, "%s: %s: reading failed: %s\n", Me, o.port, Failure_Text(status).c_str());
    return NOT_CHANGED_EXIT(status);
  }
  int error = 0;
  const int unpacked = UNPACK(image, &error);
  Progress_End(unpacked == 0 ? Serial_Shown(SERIAL_NO).c_str() : o.port, 0);
  if (unpacked != 0) {
    std::fprintf(stderr, "%s: %s: the codeplug read does not decode: error 0x%04X: %s\n", Me, o.port, error,
                 CP_CODE_TEXT(error));
    return EXIT_RADIO_NOT_CHANGED;
  }
  std::vector<UINT8> bytes;
  File_Bytes(image, o.image, bytes);
  if (!Write_File(o.file, bytes.data(), bytes.size())) return EXIT_FILE;
  std::printf("%s %s %s\n", ESCAPED_TEXT(SERIAL_NO, sizeof SERIAL_NO).c_str(),
              ESCAPED_TEXT(MODEL_NO, sizeof MODEL_NO).c_str(), o.file);
  return EXIT_OK;
}

std::string Serial_Shown(const char *serial) {
  std::string s(serial, strnlen(serial, 10));
  s.erase(s.find_last_not_of(' ') + 1);
  return s.empty() ? "(blank)" : ESCAPED_TEXT(s.c_str(), s.size());
}

// A backup is never written over: a new name, made whole under a hidden
// name first and linked in only if no file has that name.
bool Save_Backup(const char *dir, const prom_array_type image, const char *serial, std::string &saved) {
  if (mkdir(dir, 0777) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "%s: cannot make the backup directory %s: %s\n", Me, dir, std::strerror(errno));
    return false;
  }
  std::string name;
  const std::string shown = Serial_Shown(serial);
  for (const char *c = shown == "(blank)" ? "blank" : shown.c_str(); *c != '\0'; ++c) {
    const bool plain = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9');
    name += plain ? *c : '_';
  }
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  std::vector<UINT8> bytes;
  File_Bytes(image, false, bytes);
  // A name no file or link had: a directory others may write cannot
  // redirect the backup to another file.
  std::string temp = std::string(dir) + "/.backup-XXXXXX";
  const int fd = FILE_CREATE_TEMP(temp.data());
  const SINT32 n = static_cast<SINT32>(bytes.size());
  bool ok = fd >= 0 && FILE_WRITE(fd, bytes.data(), n) == n && FILE_SYNC(fd) == 0;
  const int write_errno = FILE_LAST_ERRNO() != 0 ? FILE_LAST_ERRNO() : ENOSPC;  // a short write is a full disk
  if (fd >= 0 && FILE_CLOSE(fd) != 0) ok = false;
  if (!ok) {
    if (fd >= 0) unlink(temp.c_str());
    std::fprintf(stderr, "%s: cannot write a backup in %s: %s\n", Me, dir, FILE_ERROR_TEXT(write_errno));
    return false;
  }
  for (int n = 1; n < 100; ++n) {
    saved = std::string(dir) + "/" + name + "-" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".arc";
    if (link(temp.c_str(), saved.c_str()) == 0) {
      unlink(temp.c_str());
      return true;
    }
    if (errno != EEXIST) break;
  }
  const int link_errno = errno;
  unlink(temp.c_str());
  std::fprintf(stderr, "%s: cannot name a backup in %s: %s\n", Me, dir, std::strerror(link_errno));
  return false;
}

int Program_And_Verify(const char *who, const char *serial, prom_array_type image, const char *backup) {
  if (int error = PACK_STAMPED(image)) {
    std::fprintf(stderr, "%s: %s: cannot be packed: error 0x%04X: %s; not programmed\n", Me, who, error,
                 CP_CODE_TEXT(error));
    return EXIT_FILE;
  }
  int status = 0, written = 0;
  DOWNLOAD(image, &status, &written);
  Progress_End(Serial_Shown(serial).c_str(), status);
  if (status != 0) {
    std::fprintf(stderr, "%s: %s: programming failed: %s; %s; the backup %s stays\n", Me, who,
                 Failure_Text(status).c_str(),
                 written > 0 ? "the radio is partly written: program it again before it is used"
                             : "the radio was not changed",
                 backup);
    return written > 0 ? EXIT_PARTLY_WRITTEN : NOT_CHANGED_EXIT(status);
  }
  verify_difference difference{};
  status = VERIFY_PROGRAMMING(image, written, &difference);
  Progress_End(Serial_Shown(serial).c_str(), status);
  if (status == CP_VERIFY_FAILED) {
    std::fprintf(stderr, "%s: %s: verify failed: the radio holds 0x%02X at 0x%04X where 0x%02X was written; program it again\n",
                 Me, who, difference.held, static_cast<unsigned>(difference.address), difference.wrote);
    return EXIT_VERIFY_FAILED;
  }
  if (status != 0) {
    std::fprintf(stderr, "%s: %s: the radio could not be read back to verify: %s\n", Me, who, Failure_Text(status).c_str());
    return EXIT_VERIFY_FAILED;
  }
  // A signal that came once the read back had ended stopped nothing: the
  // radio holds exactly this codeplug.
  if (CONSOLE_TERMINATING())
    std::fprintf(stderr, "%s: %s: stopped by a signal; the radio was programmed and verified\n", Me, who);
  return EXIT_OK;
}

// What the radio on the port is, read before anything else: its serial
// number, model number and codeplug version (radio_info).
static int Identify(prom_array_type radio, clone_identity &id) {
  std::memset(radio, 0xFF, PROM_SIZE);
  if (int status = READ_SPAN(radio, AT_RADIO_INFO, AT_RADIO_HW - AT_RADIO_INFO)) return status;
  CLONE_IDENTITY_OF_IMAGE(radio, id);
  return 0;
}

static int Program(const radio_options &o, prom_array_type image) {
  char model[17], serial[11];
  std::snprintf(model, sizeof model, "%s", MODEL_NO);
  std::snprintf(serial, sizeof serial, "%s", SERIAL_NO);
  if (!PACK_FITS()) {
    std::fprintf(stderr, "%s: %s: the codeplug does not fit the radio's memory; not programmed\n", Me, o.file);
    return EXIT_FILE;
  }
  // The serial number and the model are the radio's say before its 14-second
  // read: a radio of another serial number is refused as PROGRAM refuses it,
  // with nothing read or written.
  prom_array_type before;
  clone_identity radio;
  if (int status = Identify(before, radio)) {
    std::fprintf(stderr, "%s: %s: the radio does not answer: %s\n", Me, o.port, Failure_Text(status).c_str());
    return NOT_CHANGED_EXIT(status);
  }
  const bool blank = std::strcmp(radio.serial_no, "          ") == 0;
  if (!blank && std::strncmp(radio.serial_no, serial, 10) != 0) {
    std::fprintf(stderr, "%s: the radio's serial number is %s, %s is for %s: not programmed\n", Me,
                 Serial_Shown(radio.serial_no).c_str(), o.file, Serial_Shown(serial).c_str());
    return EXIT_RADIO_NOT_CHANGED;
  }
  if (std::strncmp(radio.model_no, model, 16) != 0 && !o.force_model) {
    std::fprintf(stderr, "%s: the radio is a %s, %s is for a %s: not programmed (--force-model to program it)\n",
                 Me, ESCAPED_TEXT(radio.model_no, 16).c_str(), o.file, ESCAPED_TEXT(model, sizeof model).c_str());
    return EXIT_RADIO_NOT_CHANGED;
  }
  int status = Read_Radio(before);
  Progress_End(Serial_Shown(radio.serial_no).c_str(), status);
  if (status != 0) {
    std::fprintf(stderr, "%s: %s: the radio could not be read for its backup: %s; not programmed\n", Me, o.port,
                 Failure_Text(status).c_str());
    return NOT_CHANGED_EXIT(status);
  }
  if (std::memcmp(before + AT_RADIO_INFO + 6, radio.serial_no, 10) != 0) {
    std::fprintf(stderr, "%s: %s: another radio answered during the read; not programmed\n", Me, o.port);
    return EXIT_RADIO_NOT_CHANGED;
  }
  std::string backup;
  if (!Save_Backup(o.backup_dir, before, radio.serial_no, backup)) {
    std::fprintf(stderr, "%s: no backup, so the radio was not programmed\n", Me);
    return EXIT_FILE;
  }
  std::fprintf(stderr, "%s: backup of the radio in %s\n", Me, backup.c_str());
  // An archive saved before the radio was last aligned would put the old
  // alignment back.
  radio_hw_config own{};
  if (!o.with_alignment && ALIGNMENT_OF_IMAGE(before, own) == 0) {
    if (ALIGNMENT_DIFFERS(own, ADBARRAY.radio_hw)) {
      KEEP_ALIGNMENT(ADBARRAY, own);
      std::fprintf(stderr, "%s: the radio keeps its own alignment (--with-alignment writes %s's)\n", Me, o.file);
    }
  } else if (!o.with_alignment) {
    std::fprintf(stderr, "%s: the radio has no alignment of its own to keep: %s's is written\n", Me, o.file);
  }
  std::snprintf(SERIAL_NO, sizeof SERIAL_NO, "%s", serial);
  if (const int failed = Program_And_Verify(o.port, serial, image, backup.c_str())) return failed;
  std::printf("%s %s programmed and verified; backup %s\n", Serial_Shown(serial).c_str(),
              ESCAPED_TEXT(model, sizeof model).c_str(), backup.c_str());
  return EXIT_OK;
}

int CMD_PROGRAM(int argc, char **argv) {
  radio_options o;
  if (int usage = Parse(argc, argv, o, true)) return usage;
  if (!Model_File_Ready()) return EXIT_FILE;
  prom_array_type image;
  if (!Unpacked(o.file, image)) return EXIT_FILE;
  // Nothing the radio cannot use reaches it without the technician knowing;
  // an alignment the radio keeps is not IN's to answer for.
  if (PRINT_CHECK(stderr, o.file, o.with_alignment) != 0 && !o.force) {
    std::fprintf(stderr, "%s: %s has problems: not programmed (--force programs it anyway)\n", Me, o.file);
    return EXIT_DIFFER;
  }
  const int rc = Open_Port(o.port, o.port, false) ? Program(o, image) : EXIT_PORT;
  RESETBAUD();
  return rc;
}
