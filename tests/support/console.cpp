/*
 * Wraps the headless backend so that tests can look at the screen while the program waits. A
 * copied backend table has its present and key_read entries replaced; both forward to the headless
 * ones and record shots in file-wide state, which TEST_CONSOLE_OPEN clears. Tests queue keys, run
 * the program, then query the shots.
 */
#include "frame/reporters.h"
#include "support/console.h"

#include "platform/backend.h"
#include "platform/headless.h"

static std::vector<screen_shot> Key_Shots;
static screen_shot Last_Shot;
static bool (*Condition)() = nullptr;
static int Action_Key = -1;
static void (*Action)() = nullptr;

static void Watching_Present() {
  HEADLESS_BACKEND.present();
  // The number of keys taken so far is the index of the key awaited: with two shots stored, key 2
  // is next. Action is cleared before the call, so a present from inside it cannot run it again.
  if (Action != nullptr && static_cast<int>(Key_Shots.size()) == Action_Key) {
    void (*action)() = Action;
    Action = nullptr;
    action();
  }
  // Once the script has run out the program is being asked to end, and its
  // waits return at once: nobody sees those screens.
  if (CONSOLE_TERMINATING()) return;
  if (Condition == nullptr || Condition()) Last_Shot = SCREEN_NOW();
}

static int Watching_Key_Read() {
  // Taken before the read, and kept only if a key really came.
  screen_shot before = SCREEN_NOW();
  const int key = HEADLESS_BACKEND.key_read();
  if (key >= 0) Key_Shots.push_back(before);
  return key;
}

static console_backend Watching_Backend;

void TEST_CONSOLE_OPEN() {
  HEADLESS_OPEN();
  INSTALL_SCREEN_REPORTERS();  // the program's bus errors, pop-ups and model line
  Watching_Backend = HEADLESS_BACKEND;
  Watching_Backend.present = Watching_Present;
  Watching_Backend.key_read = Watching_Key_Read;
  CONSOLE_BACKEND = &Watching_Backend;
  Key_Shots.clear();
  Last_Shot = screen_shot{};
  Condition = nullptr;
  Action = nullptr;
}

const std::vector<screen_shot> &KEY_WAITS() { return Key_Shots; }

const screen_shot &KEY_WAIT(int k) {
  static const screen_shot none;
  const int count = static_cast<int>(Key_Shots.size());
  // With three shots, -1 gives 2; with none it stays -1 and yields the blank shot.
  const int at = k < 0 ? count + k : k;
  return at >= 0 && at < count ? Key_Shots[static_cast<size_t>(at)] : none;
}

void FORGET_WAITS() { Key_Shots.clear(); }

const screen_shot &LAST_WAIT() { return Last_Shot; }

void WATCH_WHEN(bool (*condition)()) {
  Condition = condition;
  Last_Shot = screen_shot{};
}

bool WAITING_FOR_LAST_KEY() { return HEADLESS_PENDING() == 1; }

void AT_KEY_WAIT(int k, void (*action)()) {
  Action_Key = k;
  Action = action;
}

std::string TYPED(const std::string &text) {
  std::string script = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') script += '\\';
    script += c;
  }
  return script + "\"";
}

void PRESS_BLANKS(int count) {
  for (int k = 0; k < count; ++k) HEADLESS_KEY(0x3920);
}
