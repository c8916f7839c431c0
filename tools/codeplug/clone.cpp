// zpk415-codeplug clone: one template codeplug into a fleet of radios, each
// on its own port, all at once (the wire bounds a fleet: ten radios take the
// time of one).  Each radio keeps what the codec's split says it keeps and
// takes the rest.  The radio layer is one radio's state (the port, the
// frame buffers, the codeplug in memory), so every port is served by a
// process of its own, which hands its result back through a pipe.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/fleet_ids.h"
#include "codeplug/identity.h"
#include "codeplug/keep.h"
#include "radio/commands.h"
#include "radio/timing.h"
#include "radio_tool.h"
#include "exit_codes.h"
#include "tool.h"
#include "transfer/transfer.h"

namespace {

// What a port's process hands back.
struct clone_result_record {
  int outcome;         // clone_outcome_type
  char serial[11];     // as the radio reports it; empty when it did not answer
  char backup[512];    // the backup file, empty when none was made
  char reason[160];    // why it failed, in words
  int exit_code;       // the outcome in the exit code table
};

enum clone_outcome_type : int { CLONED, REFUSED, FAILED };

struct clone_options {
  const char *from = nullptr, *ids = nullptr, *backup_dir = "backups";
  std::vector<const char *> ports;
};

struct clone_template_record {
  prom_array_type image;
  clone_identity id;
  radio_keeps_record keeps;
  std::vector<fleet_ids_record> ids;
};

}  // namespace

static int Parse(int argc, char **argv, clone_options &o) {
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--from" && i + 1 < argc) {
      o.from = argv[++i];
    } else if (a == "--port" && i + 1 < argc) {
      o.ports.push_back(argv[++i]);
    } else if (a == "--ids" && i + 1 < argc) {
      o.ids = argv[++i];
    } else if (a == "--backup-dir" && i + 1 < argc) {
      o.backup_dir = argv[++i];
    } else {
      return Usage(("unknown or incomplete option " + a).c_str());
    }
  }
  if (o.from == nullptr) return Usage("clone needs --from TEMPLATE");
  if (o.ports.empty()) return Usage("clone needs at least one --port DEV");
  for (size_t i = 0; i < o.ports.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (std::strcmp(o.ports[i], o.ports[j]) == 0) return Usage(("--port " + std::string(o.ports[i]) + " given twice").c_str());
  return 0;
}

static int Read_Ids(const char *path, std::vector<fleet_ids_record> &ids) {
  constexpr long LIMIT = 1 << 20;  // a fleet's file is far smaller
  std::FILE *f = std::fopen(path, "rb");
  if (f == nullptr) {
    std::fprintf(stderr, "%s: cannot open %s: %s\n", Me, path, std::strerror(errno));
    return 0;
  }
  std::vector<char> text(LIMIT + 1);
  const size_t n = std::fread(text.data(), 1, text.size(), f);
  const int failed = std::ferror(f) != 0 ? errno : 0;
  std::fclose(f);
  if (failed != 0) {
    std::fprintf(stderr, "%s: cannot read %s: %s\n", Me, path, std::strerror(failed));
    return 0;
  }
  if (n > static_cast<size_t>(LIMIT)) {
    std::fprintf(stderr, "%s: %s: larger than 1 MiB: not a file of individual IDs\n", Me, path);
    return 0;
  }
  int line = 0;
  const int error = FLEET_IDS_PARSE(text.data(), n, ids, &line);
  if (error == IDS_OK) return 1;
  std::fprintf(stderr, "%s: %s:%d: %s\n", Me, path, line, FLEET_IDS_ERROR_TEXT(error));
  return 0;
}

// `exit_code` as the table has it; a refusal changed nothing.
static void Set_Reason(clone_result_record &r, int outcome, const std::string &why,
                       int exit_code = EXIT_RADIO_NOT_CHANGED) {
  r.outcome = outcome;
  r.exit_code = outcome == CLONED ? EXIT_OK : exit_code;
  std::snprintf(r.reason, sizeof r.reason, "%s", why.c_str());
}

// The check of the codeplug before it is programmed, as program makes it:
// the single place the cloning asks it, for every radio (the template with
// what the radio keeps; its alignment is the radio's own, not the
// template's to answer for).  A fleet is cloned from a template without
// problems: there is no --force here.
static bool Check_Before_Programming(const char *who, clone_result_record &r) {
  if (PRINT_CHECK(stderr, who, false) == 0) return true;
  Set_Reason(r, REFUSED, "refused: the codeplug holds values this radio cannot use (listed above)");
  return false;
}

// One radio, in its own process: identified and checked before anything is
// read in full or written, backed up, merged, programmed and read back.
static void Clone_Radio(const char *port, const clone_options &o, clone_template_record &t, clone_result_record &r) {
  prom_array_type radio;
  std::memset(radio, 0xFF, PROM_SIZE);
  if (int status = READ_SPAN(radio, AT_RADIO_INFO, AT_RADIO_HW - AT_RADIO_INFO))
    return Set_Reason(r, FAILED, "the radio does not answer: " + Failure_Text(status), NOT_CHANGED_EXIT(status));
  clone_identity target;
  CLONE_IDENTITY_OF_IMAGE(radio, target);
  std::snprintf(r.serial, sizeof r.serial, "%s", target.serial_no);
  const std::string who = std::string(port) + " (" + Serial_Shown(target.serial_no) + ")";
  if (clone_refusal_type refusal = CLONE_TARGET_CHECK(t.id, target)) {
    char why[160];
    std::snprintf(why, sizeof why, "refused, %s: the radio is a %.16s of version %04X, the template a %s of %04X",
                  CLONE_REFUSAL_TEXT(refusal), target.model_no, target.version, t.id.model_no, t.id.version);
    return Set_Reason(r, REFUSED, why);
  }
  std::fprintf(stderr, "%s: %s: a %s; reading it for its backup\n", Me, who.c_str(), target.model_no);

  int status = Read_Radio(radio);
  if (status != 0)
    return Set_Reason(r, FAILED, "the radio could not be read for its backup: " + Failure_Text(status),
                      NOT_CHANGED_EXIT(status));
  if (std::memcmp(radio + AT_RADIO_INFO + 6, target.serial_no, 10) != 0)
    return Set_Reason(r, REFUSED, std::string("refused, ") + CLONE_REFUSAL_TEXT(CLONE_SWITCHED));
  std::string backup;
  if (!Save_Backup(o.backup_dir, radio, target.serial_no, backup))
    return Set_Reason(r, FAILED, "no backup, so the radio was not programmed", EXIT_FILE);
  std::snprintf(r.backup, sizeof r.backup, "%s", backup.c_str());

  radio_keeps_record keeps;
  if (int error = KEEPS_OF_IMAGE(radio, keeps)) {
    char why[160];
    std::snprintf(why, sizeof why, "refused: the radio's own identity and alignment blocks do not check out (0x%04X)", error);
    return Set_Reason(r, REFUSED, why);
  }
  KEEP_RADIO(ADBARRAY, keeps);
  if (const fleet_ids_record *given = FLEET_IDS_FIND(t.ids, target.serial_no)) {
    if (CLONE_PUT_IDS(ADBARRAY, given->id, given->count) != 0)
      return Set_Reason(r, REFUSED, "refused: its --ids line gives more IDs than it has trunked personalities, or "
                                    "two IDs for personalities that share one");
  }
  if (CLONE_IDS_UNSET_IN(ADBARRAY, t.keeps.trunk_id, std::strcmp(target.serial_no, t.id.serial_no) == 0))
    return Set_Reason(r, REFUSED, std::string("refused, ") + CLONE_REFUSAL_TEXT(CLONE_IDS_UNSET) + " (give them with --ids)");
  if (!Check_Before_Programming(who.c_str(), r)) return;

  // The radio written must be the radio identified.
  const char *serial = GET_SERIAL_NO();
  if (serial == nullptr)
    return Set_Reason(r, FAILED, "the radio does not answer: " + Failure_Text(ERRCODE), NOT_CHANGED_EXIT(ERRCODE));
  if (std::strncmp(serial, target.serial_no, 10) != 0)
    return Set_Reason(r, REFUSED, std::string("refused, ") + CLONE_REFUSAL_TEXT(CLONE_SWITCHED));
  if (const int failed = Program_And_Verify(who.c_str(), target.serial_no, t.image, r.backup))
    return Set_Reason(r, FAILED, "programming or its verify failed (see above)", failed);
  Set_Reason(r, CLONED, "cloned and verified");
}

// The port's process: its result down the pipe, whatever happens.
static void Run_Port(const char *port, const clone_options &o, clone_template_record &t, int out) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::setvbuf(stderr, nullptr, _IOLBF, 0);
  clone_result_record r{};
  if (Open_Port(port, port, true))
    Clone_Radio(port, o, t, r);
  else
    Set_Reason(r, FAILED, "the port cannot be used (see above)", EXIT_PORT);
  RESETBAUD();
  const std::string who = std::string(port) + (r.serial[0] != '\0' ? " (" + Serial_Shown(r.serial) + ")" : "");
  std::printf("%s: %s\n", who.c_str(), r.reason);
  std::fflush(stdout);
  const ssize_t n = write(out, &r, sizeof r);
  (void)n;  // a short write is read as no result
  close(out);
}

struct port_process {
  const char *port;
  pid_t pid;
  int pipe_in;
  clone_result_record result;
  bool answered;
};

static void Summary(const std::vector<port_process> &ps) {
  std::printf("\n%-24s %-10s %-28s %s\n", "PORT", "SERIAL", "RESULT", "BACKUP");
  for (const port_process &p : ps) {
    const char *result = !p.answered                       ? "no result (its process ended)"
                         : p.result.outcome == CLONED      ? "cloned"
                         : p.result.outcome == REFUSED     ? "refused"
                                                           : "failed";
    const std::string serial = p.answered && p.result.serial[0] != '\0' ? Serial_Shown(p.result.serial) : "-";
    std::printf("%-24s %-10s %-28s %s\n", p.port, serial.c_str(), result,
                p.answered && p.result.backup[0] != '\0' ? p.result.backup : "-");
  }
}

// The exit code of a fleet: its worst radio's, a radio left holding part of
// a codeplug first.  A port whose process ended without a result may have
// been written to.
static int Worst_Exit(const std::vector<port_process> &ps) {
  static const int Worst_First[] = {EXIT_PARTLY_WRITTEN, EXIT_VERIFY_FAILED, EXIT_FILE,
                                    EXIT_PORT,           EXIT_RADIO_NOT_CHANGED, EXIT_STOPPED};
  for (const int code : Worst_First)
    for (const port_process &p : ps) {
      if (p.answered && p.result.outcome == CLONED) continue;
      if ((p.answered ? p.result.exit_code : EXIT_PARTLY_WRITTEN) == code) return code;
    }
  return EXIT_RADIO_NOT_CHANGED;
}

int CMD_CLONE(int argc, char **argv) {
  clone_options o;
  if (int usage = Parse(argc, argv, o)) return usage;
  if (!Model_File_Ready()) return EXIT_FILE;
  clone_template_record t;
  if (!Unpacked(o.from, t.image)) return EXIT_FILE;
  if (o.ids != nullptr && !Read_Ids(o.ids, t.ids)) return EXIT_FILE;
  CLONE_IDENTITY_OF(ADBARRAY.radio_info, t.id);
  KEEPS_OF_DATABASE(ADBARRAY, t.keeps);
  std::fflush(nullptr);  // nothing buffered is written twice by the children

  std::vector<port_process> ps;
  for (const char *port : o.ports) {
    int fds[2];
    if (pipe(fds) != 0) {
      std::fprintf(stderr, "%s: %s: cannot start: %s\n", Me, port, std::strerror(errno));
      ps.push_back({port, -1, -1, {}, false});
      continue;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      for (const port_process &p : ps)
        if (p.pipe_in >= 0) close(p.pipe_in);
      Run_Port(port, o, t, fds[1]);
      _exit(0);
    }
    close(fds[1]);
    if (pid < 0) {
      std::fprintf(stderr, "%s: %s: cannot start: %s\n", Me, port, std::strerror(errno));
      close(fds[0]);
      ps.push_back({port, -1, -1, {}, false});
      continue;
    }
    ps.push_back({port, pid, fds[0], {}, false});
  }
  for (port_process &p : ps) {
    if (p.pid < 0) continue;
    ssize_t got;
    do got = read(p.pipe_in, &p.result, sizeof p.result);
    while (got < 0 && errno == EINTR);
    p.answered = got == static_cast<ssize_t>(sizeof p.result);
    close(p.pipe_in);
    int wstatus = 0;
    while (waitpid(p.pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
  }
  Summary(ps);
  std::string failed;
  int failures = 0;
  for (const port_process &p : ps) {
    if (p.answered && p.result.outcome == CLONED) continue;
    ++failures;
    failed += std::string(failed.empty() ? "" : ", ") + p.port;
    if (p.answered && p.result.serial[0] != '\0') failed += " (" + Serial_Shown(p.result.serial) + ")";
  }
  std::fflush(stdout);
  if (failures == 0) return EXIT_OK;
  std::fprintf(stderr, "%s: %d of %zu radios not cloned: %s\n", Me, failures, ps.size(), failed.c_str());
  return Worst_Exit(ps);
}
