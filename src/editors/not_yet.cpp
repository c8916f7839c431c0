// The editing screens that come with their own change; until then each
// entry answers that the function is not supported.
#include "editors/editors.h"
#include "ui/messages.h"

static void Not_Yet(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }

void ZONECHAN_ASSIGN(int bar) { Not_Yet(bar); }
void PHONE_OPTIONS(int bar) { Not_Yet(bar); }
void SCAN_LISTS(int bar) { Not_Yet(bar); }
void TRUNK_CALL_LIST(int bar) { Not_Yet(bar); }
