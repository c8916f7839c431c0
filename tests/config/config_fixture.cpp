/*
 * Puts the console, the settings and the file layer into a known state before a test.
 * DEFAULTINSTALL has to run before COLOR and CLRSCR, which work with the colours it sets. Injected
 * failures and the critical hook are cleared again afterwards, so none reaches the next test.
 */
#include "config_fixture.h"

#include <cstdio>

#include "frame/reporters.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "platform/files.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

void ConfigFixture::SetUp() {
  TEST_CONSOLE_OPEN();
  FILE_INJECT_FAILURE(FILE_OP_ANY, 0, 0);
  FILE_SET_CRITICAL_HOOK(nullptr);
  std::snprintf(ROOT_FILENAME, sizeof ROOT_FILENAME, "ZPK415");
  LANGUAGE = 1;
  DEFAULTINSTALL(0);
  STATUSLINE[0][0] = STATUSLINE[1][0] = '\0';
  MESSAGELINE[0][0] = MESSAGELINE[1][0] = '\0';
  WINDOW(10);
  COLOR(TEXT_COLOR, BACK_COLOR);
  CLRSCR();
  OUTLINE();
  MENU_PATH[0] = '\0';
  KEYIN = Nothing;
  WINDOW(9);
}

void ConfigFixture::TearDown() {
  FILE_INJECT_FAILURE(FILE_OP_ANY, 0, 0);
  FILE_SET_CRITICAL_HOOK(nullptr);
}
