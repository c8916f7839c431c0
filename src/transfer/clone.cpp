// F5 CLONE: the codeplug in memory, the template, programmed into a fleet
// of radios one after another.  Each radio keeps what the codec's split
// says it keeps (its identity, alignment and individual IDs) and takes the
// rest; it is identified first, refused when it is not a radio of the
// template's kind, written through the one programming path and read back.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "codeplug/keep.h"
#include "radio/commands.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/help_pages.h"
#include "ui/messages.h"
#include "ui/runner.h"

namespace {

// The procedure's state while its screen is open.
struct clone_state_record {
  UINT8 *template_image;  // the codeplug in memory, packed when the screen opened
  RDB_status_type template_status;
  clone_identity template_id;
  radio_keeps_record template_keeps;
  UINT8 *image;  // the menu's image: what is written into each radio
  int cloned;    // radios programmed and verified
  char last_serial[11];
};

clone_state_record CLONE;

// What each refusal of a target radio shows.
struct refusal_row {
  clone_refusal_type refusal;
  int popup;
};
const refusal_row REFUSALS[] = {
    {CLONE_PRODUCT_LINE, POP_PRODUCT_LINE_MISMATCH},
    {CLONE_MODEL, POP_MODEL_MISMATCH},
    {CLONE_VERSION, POP_CODEPLUG_VERSION_MISMATCH},
    {CLONE_IDS_UNSET, POP_NO_TRUNK_CLONING},
    {CLONE_SWITCHED, POP_CLONE_TARGET_SWITCHED},
};

}  // namespace

static bool Refused(clone_refusal_type r) {
  for (const refusal_row &row : REFUSALS)
    if (row.refusal == r) POPWARN(row.popup, BUTTONS_ABORT, BAR_TRANSFER);
  return false;
}

static bool Failed(int status) {
  POPERROR(status, BAR_TRANSFER);
  return false;
}

// The database is the template again (after a radio, and on leaving).
static void Restore_Template() {
  int status = 0;
  UNPACK(CLONE.template_image, &status);
  RDB_STATUS = CLONE.template_status;
}

static void Target_Title() { TRANSFER_TITLE(24, 2, "CLONE CODEPLUG INTO TARGET RADIO", 32); }

// The check of the codeplug before it is programmed, the one PROGRAM asks:
// the single place the cloning asks it, for every radio (the template with
// what this radio keeps).  Its list, when shown, was drawn over the title.
static bool Check_Before_Programming() {
  if (!PROGRAM_CHECK_ACCEPTED(BAR_TRANSFER)) return false;
  Target_Title();
  return true;
}

// One target radio: identified, refused or merged, programmed, read back.
static bool Clone_Target() {
  UINT8 radio[KEPT_EXTENT];
  WRITESTATUS(0, 0, ST_ACCESSING_BUS);
  if (int status = READ_SPAN(radio, AT_RADIO_INFO, AT_RADIO_HW - AT_RADIO_INFO)) return Failed(status);
  clone_identity target;
  CLONE_IDENTITY_OF_IMAGE(radio, target);
  if (clone_refusal_type r = CLONE_TARGET_CHECK(CLONE.template_id, target)) return Refused(r);

  // What the radio keeps, read whole: a radio whose own blocks do not check
  // out is not written over with them.
  if (int status = READ_SPAN(radio, AT_RADIO_HW, KEPT_EXTENT - AT_RADIO_HW)) return Failed(status);
  radio_keeps_record keeps;
  if (int status = KEEPS_OF_IMAGE(radio, keeps)) return Failed(status);
  WRITESTATUS(0, 0, ST_VALIDATING);
  int status = 0;
  if (UNPACK(CLONE.template_image, &status) != 0) return Failed(status);
  KEEP_RADIO(ADBARRAY, keeps);
  const bool template_radio = std::strcmp(target.serial_no, CLONE.template_id.serial_no) == 0;
  if (CLONE_IDS_UNSET_IN(ADBARRAY, CLONE.template_keeps.trunk_id, template_radio)) return Refused(CLONE_IDS_UNSET);
  if (!Check_Before_Programming()) return false;

  // The radio written must be the radio identified: another one would be
  // given this one's serial number and alignment.
  const char *serial = GET_SERIAL_NO();
  if (serial == nullptr) return Failed(ERRCODE);
  if (std::strncmp(serial, target.serial_no, 10) != 0) return Refused(CLONE_SWITCHED);
  WRITESTATUS(0, 0, ST_CLEAR);
  WRITEMESSAGE(MSG_PROGRAMMING_RADIO);
  // The programming reads the radio back (unless ZPK415_VERIFY=0) and says
  // itself what failed.
  if (PROGRAM_CONFIRMED(CLONE.image) != 0) return false;
  ++CLONE.cloned;
  std::snprintf(CLONE.last_serial, sizeof CLONE.last_serial, "%s", target.serial_no);
  return true;
}

static bool Clone_One() {
  char saved_path[MENU_PATH_SIZE];
  ENTERMENU(saved_path, ":TARGET RADIO", BAR_TRANSFER);
  Target_Title();
  const bool cloned = Clone_Target();
  Restore_Template();
  EXITMENU(saved_path, BAR_CLONE);
  return cloned;
}

// F8: radios one after another, for as long as the technician connects the
// next one and answers F2.
static void Program_Targets(screen_state &s) {
  for (;;) {
    const bool cloned = Clone_One();
    SCREEN_DECIPHER(s);
    SCREEN_DRAW(s, 0, s.count - 1, 0);
    WRITEMESSAGE(MSG_F8_PROGRAM_TARGET);
    if (!cloned) return;
    POPWARN(POP_CLONE_NEXT_RADIO, BUTTONS_NEXT_DONE, BAR_CLONE);
    if (KEYIN != F2) {
      EXITROUTINE();
      return;
    }
  }
}

static bool May_Open(int bar) {
  if (RDB_STATUS != RDB_loaded && RDB_STATUS != RDB_changed) {
    POPWARN(POP_READ_MASTER_FIRST, BUTTONS_ABORT, bar);
    return false;
  }
  if (!MODEL_FILE_READY(bar)) return false;  // product lines come from it
  CLONE.template_image = new (std::nothrow) UINT8[PROM_SIZE];
  if (CLONE.template_image == nullptr) {
    MEMORY_ERROR(bar);
    return false;
  }
  CLONE.template_status = RDB_STATUS;
  CLONE.cloned = 0;
  CLONE.last_serial[0] = '\0';
  CLONE_IDENTITY_OF(ADBARRAY.radio_info, CLONE.template_id);
  KEEPS_OF_DATABASE(ADBARRAY, CLONE.template_keeps);
  // Packed as it stands, edits included; the database is unpacked from it
  // for every radio, and once more on leaving.
  std::memset(CLONE.template_image, 0xFF, CODEPLUG_END);
  int status = 0;
  if (PACK(CLONE.template_image, &status) != 0) {
    delete[] CLONE.template_image;
    CLONE.template_image = nullptr;
    return false;  // the refusal said so itself, and left the database alone
  }
  Restore_Template();
  return true;
}

static void Closed(screen_state &) {
  delete[] CLONE.template_image;
  CLONE.template_image = nullptr;
}

static void Version_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%04X", CLONE.template_id.version); }
static void Count_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%-4d", CLONE.cloned); }
static void Model_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%s", CLONE.template_id.model_no); }
static void Serial_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%s", CLONE.template_id.serial_no); }
static void Line_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%s", CLONE.template_id.product_line); }
static void Last_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%s", CLONE.last_serial); }

static const field_row CLONE_FIELDS[] = {
    // label                              col row dots width kind       edit   upper msg                    help
    {"CLONE CODEPLUG INTO OTHER RADIOS",   24, 3,  0,  0, display_only, false, true, MSG_F8_PROGRAM_TARGET, HELP_NONE, {}},
    {"Template Product Line",              23, 5, 24, 16, display_only, false, true, MSG_F8_PROGRAM_TARGET, HELP_NONE, {nullptr, Line_Text}},
    {"Template Model Number",              23, 6, 24, 16, display_only, false, true, MSG_F8_PROGRAM_TARGET, HELP_NONE, {nullptr, Model_Text}},
    {"Template Serial Number",             23, 7, 24, 10, display_only, false, true, MSG_F8_PROGRAM_TARGET, HELP_NONE, {nullptr, Serial_Text}},
    {"Codeplug Version",                   23, 8, 24,  4, display_only, false, true, MSG_F8_PROGRAM_TARGET, HELP_NONE, {nullptr, Version_Text}},
    // below the box that asks for the next radio
    {"Radios Cloned",                      23, 14, 24, 4, display_only, false, true, MSG_F8_PROGRAM_TARGET, HELP_NONE, {nullptr, Count_Text}},
    {"Last Radio Cloned",                  23, 15, 24, 10, display_only, false, true, MSG_F8_PROGRAM_TARGET, HELP_NONE, {nullptr, Last_Text}},
};

static const screen_key CLONE_KEYS[] = {{F8, Program_Targets}};

static const screen_def CLONE_SCREEN = {
    .path = ":CLONE",
    .bar = BAR_CLONE,
    .help_page = HELP_CLONE,
    .fields = CLONE_FIELDS,
    .field_count = static_cast<int>(std::size(CLONE_FIELDS)),
    .unknown_key_status = ST_INVALID_KEY,
    .keys = CLONE_KEYS,
    .key_count = static_cast<int>(std::size(CLONE_KEYS)),
    .may_open = May_Open,
    .closed = Closed,
};

void CLONE_CODEPLUG(int bar, prom_array_type image) {
  CLONE.image = image;
  RUN_SCREEN(CLONE_SCREEN, bar);
}
