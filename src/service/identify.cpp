// The radio check before a service screen: the verdict of the radio's
// identity memory, shown as its pop-up, with F10 in KEYIN for "stop".
#include "service/identify.h"

#include <cstdio>

#include "radio/commands.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

// The pop-up of each verdict that stops the check with one.
struct verdict_row {
  radio_verdict_type verdict;
  int popup;
};
static const verdict_row STOPPING_VERDICTS[] = {
    {RADIO_CODEPLUG_ERROR, POP_RADIO_CODEPLUG_ERROR},
    {RADIO_NOT_SUPPORTED, POP_MODEL_UNSUPPORTED},
    {RADIO_BAD_VERSION, POP_CODEPLUG_VERSION_MISMATCH},
};

int IDENTIFY_RADIO(int menu, int warn) {
  radio_identity_record id;
  if (READ_RADIO_IDENTITY(&id) != 0) {
    KEYIN = F10;
    return 0;
  }
  if (KEYIN == F10) return 0;
  const radio_verdict_type verdict = CHECK_RADIO_IDENTITY(id);
  if (verdict == RADIO_IDENTIFIED) {
    WRITEMODEL();
    return 0;
  }
  if (verdict == RADIO_BLANK_BOARD) {
    if (warn != 0)
      POPWARN(POP_BOARD_NOT_INITIALIZED, BUTTONS_CONTINUE, menu);
    else
      KEYIN = F10;
    return 1;
  }
  for (const verdict_row &row : STOPPING_VERDICTS)
    if (row.verdict == verdict) POPWARN(row.popup, BUTTONS_CONTINUE, menu);
  KEYIN = F10;
  return 0;
}

void TEST_RADIO(int menu, int warn) { IDENTIFY_RADIO(menu, warn); }

int FUNCTION_OK(int keyed) {
  if (keyed == 0) return 1;
  INVALIDALERT();
  WRITESTATUS_TEXT(0, 1, "Function Not Available While Keyed.");
  return 0;
}
