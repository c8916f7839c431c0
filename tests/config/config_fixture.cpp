#include "config_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "frame/reporters.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

std::vector<seen_screen> SCREENS_AT_KEYS;

static seen_screen Take_Screen() {
  seen_screen s;
  for (int row = 1; row <= SCREEN_ROWS; row++) s.rows.push_back(SCREEN_AT(row, 1, SCREEN_COLS));
  s.cursor_row = HEADLESS_CURSOR_ROW() + 1;
  s.cursor_col = HEADLESS_CURSOR_COL() + 1;
  for (const auto &row : VIDEO_RAM)
    for (const auto &cell : row) s.attrs.push_back(cell.attr);
  return s;
}

// The headless console with a look at the screen before every key read.
static console_backend Watching_Backend;
static int Watching_Key_Read() {
  SCREENS_AT_KEYS.push_back(Take_Screen());
  return HEADLESS_BACKEND.key_read();
}

void WATCH_KEY_WAITS() {
  SCREENS_AT_KEYS.clear();
  Watching_Backend = HEADLESS_BACKEND;
  Watching_Backend.key_read = Watching_Key_Read;
  CONSOLE_BACKEND = &Watching_Backend;
}

void ConfigFixture::SetUp() {
  char tmpl[] = "/tmp/zpk_config_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  dir_ = tmpl;
  home_ = std::filesystem::current_path().string();
  std::filesystem::current_path(dir_);
  HEADLESS_OPEN();
  INSTALL_SCREEN_REPORTERS();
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
  CONSOLE_BACKEND = &HEADLESS_BACKEND;
  FILE_INJECT_FAILURE(FILE_OP_ANY, 0, 0);
  FILE_SET_CRITICAL_HOOK(nullptr);
  std::filesystem::current_path(home_);
  std::filesystem::remove_all(dir_);
}

std::vector<UINT8> Read_Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<UINT8>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_Bytes(const std::string &path, const std::vector<UINT8> &bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string Screen_Snapshot() {
  std::string s;
  for (const auto &row : VIDEO_RAM) {
    for (const auto &cell : row) {
      s.push_back(static_cast<char>(cell.ch));
      s.push_back(static_cast<char>(cell.attr));
    }
  }
  return s;
}

std::string Screen_Changes(const std::string &snapshot) {
  std::string now = Screen_Snapshot();
  int changed = 0;
  std::string first;
  for (size_t k = 0; k + 1 < now.size() && k + 1 < snapshot.size(); k += 2) {
    if (now[k] == snapshot[k] && now[k + 1] == snapshot[k + 1]) continue;
    if (changed++ == 0) {
      char text[160];
      int cell = static_cast<int>(k / 2);
      std::snprintf(text, sizeof text, "row %d column %d: was '%c'/%02X, now '%c'/%02X", cell / SCREEN_COLS + 1,
                    cell % SCREEN_COLS + 1, snapshot[k], static_cast<UINT8>(snapshot[k + 1]), now[k],
                    static_cast<UINT8>(now[k + 1]));
      first = text;
    }
  }
  return changed ? first + " (" + std::to_string(changed) + " cells differ)" : "";
}

static std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Status_Text() { return Trim(SCREEN_AT(4, 42, 38)) + "|" + Trim(SCREEN_AT(5, 42, 38)); }
std::string Message_Text() { return Trim(SCREEN_AT(2, 42, 38)) + "|" + Trim(SCREEN_AT(3, 42, 38)); }
