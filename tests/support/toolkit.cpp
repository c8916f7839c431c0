/*
 * Puts the globals of the user interface back to known values between tests. KEY_DEF is emptied
 * before ASSIGNFUNCTIONS runs, so that no entry of an earlier test is still there then.
 */
#include "support/toolkit.h"

#include <cstring>

#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

void RESET_UI() {
  TEST_CONSOLE_OPEN();
  TEXT_COLOR = 14, BACK_COLOR = 1, HIGH_COLOR = 15, STATUS_COLOR = 15, MESSAGE_COLOR = 15;
  HEADER_COLOR = 11, ERROR_COLOR = 15, OUTLINE_COLOR = 12;
  WINDOW(10);
  COLOR(7, 0);
  PREV_STATUS = PREV_MSG = MSG_NONE_SHOWN;
  MENU_PATH[0] = '\0';
  KEYIN = Nothing;
  TO_MAIN = 0;
  std::memset(STATUSLINE, 0, sizeof STATUSLINE);
  std::memset(MESSAGELINE, 0, sizeof MESSAGELINE);
  for (const char *&entry : KEY_DEF) entry = nullptr;
  ASSIGNFUNCTIONS();
}
