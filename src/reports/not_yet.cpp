// The print menus come with their own change; until then each entry answers
// that the function is not supported.
#include "reports/reports.h"
#include "ui/messages.h"

void PRINT_RAD_CONFIG_MENU(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
void PRINT_TRUNK_MENU(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
void PRINT_CONV_MENU(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
void PRINT_ZONECHAN(int bar) { POPWARN(POP_NOT_SUPPORTED, BUTTONS_CONTINUE, bar); }
