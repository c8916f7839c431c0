#include "config_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "frame/config.h"
#include "frame/globals.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

void ConfigFixture::SetUp() {
  char tmpl[] = "/tmp/zpk_config_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  dir_ = tmpl;
  home_ = std::filesystem::current_path().string();
  std::filesystem::current_path(dir_);
  HEADLESS_OPEN();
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

static std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Status_Text() { return Trim(SCREEN_AT(4, 42, 38)) + "|" + Trim(SCREEN_AT(5, 42, 38)); }
std::string Message_Text() { return Trim(SCREEN_AT(2, 42, 38)) + "|" + Trim(SCREEN_AT(3, 42, 38)); }
