// The alignment screens come with their own change; until then each entry answers
// that the function is not supported.
#include "service/service.h"
#include "ui/messages.h"

void TX_ALIGN(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
void RX_ALIGN(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
void SIG_ALIGN(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
