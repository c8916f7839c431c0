#include "transfer_fixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "frame/reporters.h"
#include "transfer/transfer.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/globals.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/headless.h"

// The screens drain type-ahead twice between two keys (the field editor on
// leaving and again on entering the next field: 30 polls), more than the
// headless console waits before it shows the next scripted key.  This
// typist waits 40 polls longer, so a script is typed rather than drained.
static int Patient_Polls = 0;
static bool Patient_Key_Waiting() {
  if (++Patient_Polls < 40) {
    CLOCK_ADVANCE_MS(1);
    return false;
  }
  return HEADLESS_BACKEND.key_waiting();
}
static int Patient_Key_Read() {
  Patient_Polls = 0;
  return HEADLESS_BACKEND.key_read();
}
static bool (*Watch_Condition)() = nullptr;
static void Watch_Screen();
// The screen is handed over whenever the program waits, also right before it
// reads a key: the moment the last key is read is when it is watched.
static void Patient_Present() {
  HEADLESS_BACKEND.present();
  if (Watch_Condition != nullptr && Watch_Condition()) Watch_Screen();
}
static console_backend Patient_Backend;

void TRANSFER_CONSOLE_OPEN() {
  HEADLESS_OPEN();
  INSTALL_SCREEN_REPORTERS();
  Patient_Backend = HEADLESS_BACKEND;
  Patient_Backend.key_waiting = Patient_Key_Waiting;
  Patient_Backend.key_read = Patient_Key_Read;
  Patient_Backend.present = Patient_Present;
  Patient_Polls = 0;
  Watch_Condition = nullptr;
  CONSOLE_BACKEND = &Patient_Backend;
}

void TransferDirFixture::SetUp() {
  TRANSFER_CONSOLE_OPEN();
  WINDOW(9);  // the work area, current whenever a screen runs
  KEYIN = Nothing;
  TO_MAIN = 0;
  READ_BLOCK_SIZE = 16;
  WRITE_BLOCK_SIZE = 16;
  char templ[] = "/tmp/zpk-transfer-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  dir_ = templ;
}

void TransferDirFixture::TearDown() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::vector<UINT8> Sample_Image(unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<UINT8> v(PROM_SIZE);
  for (auto &b : v) b = static_cast<UINT8>(gen());
  return v;
}

std::vector<UINT8> Read_File(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<UINT8>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_File(const std::string &path, const std::vector<UINT8> &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool File_Exists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::vector<std::string> Hidden_Files(const std::string &dir) {
  std::vector<std::string> names;
  for (const auto &e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (!name.empty() && name[0] == '.') names.push_back(name);
  }
  return names;
}

static std::vector<std::string> Watched_Rows(SCREEN_ROWS, std::string(SCREEN_COLS, ' '));
static std::vector<std::vector<UINT8>> Watched_Attrs(SCREEN_ROWS, std::vector<UINT8>(SCREEN_COLS, 0));
static int Watched_Beeps = 0;

static void Watch_Screen() {
  for (int r = 0; r < SCREEN_ROWS; ++r) {
    Watched_Rows[static_cast<size_t>(r)] = HEADLESS_ROW(r);
    for (int c = 0; c < SCREEN_COLS; ++c) Watched_Attrs[static_cast<size_t>(r)][static_cast<size_t>(c)] = HEADLESS_ATTR(r, c);
  }
  Watched_Beeps = HEADLESS_BEEPS();
}

void WATCH_WHEN(bool (*condition)()) {
  for (auto &row : Watched_Rows) row.assign(SCREEN_COLS, ' ');
  Watched_Beeps = 0;
  Watch_Condition = condition;
}

void WATCH_BEFORE_LAST_KEY() {
  WATCH_WHEN([] { return HEADLESS_PENDING() == 1; });
}

std::string WATCHED_AT(int row, int col, int len) {
  return Watched_Rows[static_cast<size_t>(row - 1)].substr(static_cast<size_t>(col - 1), static_cast<size_t>(len));
}

UINT8 WATCHED_ATTR(int row, int col) { return Watched_Attrs[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)]; }

std::string WATCHED_SCREEN() {
  std::string all;
  for (size_t r = 0; r < Watched_Rows.size(); ++r) all += std::to_string(r + 1) + "|" + Watched_Rows[r] + "\n";
  return all;
}

int WATCHED_BEEPS() { return Watched_Beeps; }

bool WATCHED_CONTAINS(const std::string &text) {
  for (const auto &row : Watched_Rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

void MAKE_FILES(const std::string &dir, const char *prefix, int count) {
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%03d", prefix, i);
    Write_File(dir + "/" + name, {1, 2, 3});
  }
}
