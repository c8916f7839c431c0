// The editing screens come with their own change; until then each entry answers
// that the function is not supported.
#include "editors/editors.h"
#include "ui/messages.h"

void RADIO_CONFIGURATION(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
void TRUNK_CONFIGURATION(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
void CONV_CONFIGURATION(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
void ZONECHAN_ASSIGN(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
