// The terminal backend (ncursesw).
#include <cstdio>

#include "platform/backend.h"

static void Terminal_Present() {}
static bool Terminal_Key_Waiting() { return false; }
static int Terminal_Key_Read() { return -1; }
static void Terminal_Beep() {}
static bool Terminal_Monochrome() { return false; }
static void Terminal_Give_Up() { SIGNALS_EMERGENCY_EXIT(1); }

const console_backend TERMINAL_BACKEND = {
    "terminal", Terminal_Present, Terminal_Key_Waiting, Terminal_Key_Read,
    Terminal_Beep, Terminal_Monochrome, Terminal_Give_Up,
};

int TERMINAL_OPEN() {
  std::fprintf(stderr, "zpk415: the terminal console is not available in this build\n");
  return 0;
}
void TERMINAL_CLOSE() {}
