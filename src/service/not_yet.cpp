// The alignment screens come with their own change; until then each entry answers
// that the function is not supported.
#include "service/service.h"
#include "ui/messages.h"

void TX_ALIGN(int bar) { POPWARN(56, 0, bar); }
void RX_ALIGN(int bar) { POPWARN(56, 0, bar); }
void SIG_ALIGN(int bar) { POPWARN(56, 0, bar); }
