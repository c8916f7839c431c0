// The terminal console on a pseudo-terminal: what reaches the terminal, and
// keys as a terminal sends them.  The program side runs in a child process
// whose controlling terminal is the pseudo-terminal; this side plays the
// terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/console.h"
#include "platform/headless.h"

static void Say(const char *marker) {
  ssize_t ignored = write(STDOUT_FILENO, marker, std::strlen(marker));
  (void)ignored;
}

// The terminal the program side runs on.
struct terminal_kind {
  bool no_color = false;
  const char *term = "xterm-256color";
  const char *locale = "C.UTF-8";
  bool resize = false;  // made smaller while the program only updates the screen
};

// The program side: every code page 437 code on the screen (and a highlight
// 'H' and an underlined 'U'), then a present without changes, one changed
// cell, and six keys read back through a pipe.
[[noreturn]] static void Program_Side(int result_fd, terminal_kind kind) {
  HEADLESS_CLOSE();  // earlier tests in this process chose the headless console
  setenv("TERM", kind.term, 1);
  setenv("LC_ALL", kind.locale, 1);
  const bool no_color = kind.no_color;
  if (no_color) {
    setenv("NO_COLOR", "1", 1);
  } else {
    unsetenv("NO_COLOR");
  }
  for (auto &row : VIDEO_RAM)
    for (auto &cell : row) cell = video_cell{' ', 0x1E};
  for (int code = 0; code < 256; ++code) VIDEO_RAM[code / 80][code % 80] = video_cell{static_cast<UINT8>(code), 0x1F};
  VIDEO_RAM[12][5] = video_cell{'H', 0x70};
  VIDEO_RAM[12][7] = video_cell{'U', 0x01};
  if (CONSOLE_OPEN() != 1) _exit(2);
  VIDEO_PRESENT();
  if (kind.resize) {
    // As a transfer does: screen updates, no key read.
    Say("<R>");
    for (int i = 0; i < 20; ++i) {
      usleep(50000);
      VIDEO_PRESENT();
    }
    Say("<P>");
    CONSOLE_CLOSE();
    Say("<E>");
    _exit(0);
  }
  Say("<A>");
  VIDEO_PRESENT();
  Say("<B>");
  VIDEO_RAM[10][10].ch = 'Q';
  VIDEO_PRESENT();
  Say("<C>");
  Say("<K>");
  for (int i = 0; i < 6; ++i) {
    UINT16 key = KBD_READ();
    ssize_t ignored = write(result_fd, &key, sizeof key);
    (void)ignored;
  }
  UINT8 mono = VIDEO_MONOCHROME() ? 1 : 0;
  ssize_t ignored = write(result_fd, &mono, 1);
  (void)ignored;
  CONSOLE_CLOSE();
  Say("<E>");
  _exit(0);
}

struct terminal_run {
  std::string output;         // everything the program sent to the terminal
  std::vector<UINT16> keys;
  int mono = -1;
  int status = -1;
};

static terminal_run Run_On_Pseudo_Terminal(terminal_kind kind) {
  terminal_run run;
  int results[2];
  if (pipe(results) != 0) return run;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    close(results[0]);
    Program_Side(results[1], kind);
  }
  close(results[1]);
  bool keys_sent = false;
  for (int idle = 0; idle < 100;) {  // at most ~10 s without output
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) {
      ++idle;
      continue;
    }
    char buf[4096];
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;  // the child closed the terminal
    run.output.append(buf, static_cast<std::size_t>(n));
    if (kind.resize && !keys_sent && run.output.find("<R>") != std::string::npos) {
      keys_sent = true;
      winsize smaller{};
      smaller.ws_row = 20;
      smaller.ws_col = 60;
      ioctl(master, TIOCSWINSZ, &smaller);
    }
    if (!keys_sent && run.output.find("<K>") != std::string::npos) {
      keys_sent = true;
      // F1, Up (keypad mode), Alt+1, then a lone Esc and a letter, then Backspace.
      const char *first = "\x1bOP\x1bOA\x1b" "1";
      ssize_t ignored = write(master, first, std::strlen(first));
      usleep(200000);
      ignored = write(master, "\x1b", 1);
      usleep(200000);
      ignored = write(master, "a\x7f", 2);
      (void)ignored;
    }
    if (run.output.find("<E>") != std::string::npos) break;
  }
  UINT16 key;
  while (run.keys.size() < 6 && read(results[0], &key, sizeof key) == static_cast<ssize_t>(sizeof key))
    run.keys.push_back(key);
  UINT8 mono;
  if (read(results[0], &mono, 1) == 1) run.mono = mono;
  close(results[0]);
  // Wait for the child before closing the terminal (which would hang it up),
  // but not for ever.
  for (int i = 0; i < 50 && waitpid(child, &run.status, WNOHANG) == 0; ++i) usleep(100000);
  if (run.status == -1) {
    kill(child, SIGKILL);
    waitpid(child, &run.status, 0);
  }
  close(master);
  return run;
}

static std::string Between(const std::string &s, const char *from, const char *to) {
  std::size_t a = from[0] != '\0' ? s.find(from) : 0;
  std::size_t b = s.find(to);
  if (a == std::string::npos || b == std::string::npos || b < a) return "<missing>";
  if (from[0] != '\0') a += std::strlen(from);
  return s.substr(a, b - a);
}

// The text left when the terminal's own control sequences are taken out.
static std::string Without_Sequences(const std::string &s) {
  std::string text;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\x1b') {
      text += s[i];
      continue;
    }
    if (i + 1 >= s.size()) break;
    char kind = s[++i];
    if (kind == '[') {
      while (i + 1 < s.size() && !(s[i + 1] >= 0x40 && s[i + 1] <= 0x7E)) ++i;
      ++i;
    } else if (kind == '(' || kind == ')') {
      ++i;
    }
  }
  return text;
}

TEST(TerminalConsole, CellsGlyphsKeysAndOnlyChangesSent) {
  terminal_run run = Run_On_Pseudo_Terminal({});
  ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
  ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;

  // Every code arrives as its glyph; no byte of video memory arrives as a
  // control character of its own.
  std::string first = Without_Sequences(Between(run.output, "", "<A>"));
  for (const char *glyph : {"\xE2\x98\xBA", "\xE2\x97\x99", "\xE2\x86\x90", "\xE2\x8C\x82", "\xE2\x95\x94", "\xC3\x87"})
    EXPECT_NE(first.find(glyph), std::string::npos) << "missing glyph " << glyph;
  for (unsigned char c : first)
    EXPECT_TRUE(c >= 0x20 || c == '\r' || c == '\n' || c == '\b') << "control byte " << int(c) << " sent";

  EXPECT_EQ(Between(run.output, "<A>", "<B>"), "") << "a present without changes sent something";
  std::string one_cell = Between(run.output, "<B>", "<C>");
  EXPECT_NE(one_cell.find('Q'), std::string::npos);
  // A move, the colours and the character: tens of bytes, not a screenful.
  EXPECT_LT(one_cell.size(), 80u) << "one changed cell cost " << one_cell.size() << " bytes";

  EXPECT_EQ(run.keys, (std::vector<UINT16>{0x3B00, 0x4800, 0x3B00, 0x011B, 'a', 0x0E08}));
  EXPECT_EQ(run.mono, 0);
}

// The attribute sequences sent (ESC [ ... m), each with the character that
// follows it.
static std::vector<std::pair<std::string, char>> Attribute_Changes(const std::string &s) {
  std::vector<std::pair<std::string, char>> changes;
  for (std::size_t at = s.find("\x1b["); at != std::string::npos; at = s.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == ';')) ++end;
    if (end + 1 < s.size() && s[end] == 'm') changes.emplace_back(s.substr(at + 2, end - at - 2), s[end + 1]);
  }
  return changes;
}

static bool Has_Mode(const std::string &sgr, const char *mode) {
  const std::string padded = ";" + sgr + ";";
  return padded.find(std::string(";") + mode + ";") != std::string::npos;
}

// As a monochrome display: only the highlight is reverse, the blue
// foreground is underlined, the bright white on blue is intense and plain.
TEST(TerminalConsole, NoColorGivesAMonochromeDisplay) {
  terminal_kind kind;
  kind.no_color = true;
  terminal_run run = Run_On_Pseudo_Terminal(kind);
  ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
  EXPECT_EQ(run.mono, 1);
  std::string screen = Between(run.output, "", "<A>");
  EXPECT_EQ(screen.find("\x1b[44m"), std::string::npos) << "a blue background was sent";
  EXPECT_EQ(screen.find("\x1b[97m"), std::string::npos) << "a white foreground was sent";
  EXPECT_NE(screen.find("\xE2\x98\xBA"), std::string::npos);
  std::string reverse, underline;
  for (const auto &[sgr, next] : Attribute_Changes(screen)) {
    if (Has_Mode(sgr, "7")) reverse += next;
    if (Has_Mode(sgr, "4")) underline += next;
  }
  EXPECT_EQ(reverse, "H");
  EXPECT_EQ(underline, "U");
}

// Without a UTF-8 locale the lines and blocks go through the terminal's
// alternate character set, or as ASCII where it has none; nothing is blank.
TEST(TerminalConsole, FramesWithoutUnicode) {
  struct row {
    const char *term;
    const char *expect;  // in the text of the first screen
    bool alternate_set;
  };
  // Codes 0xC8 to 0xCE: corners, tees, a line and a cross.
  const row rows[] = {
      {"xterm-256color", "mlvwtqn", true},  // 0xC8 to 0xCE as ACS letters
      {"sun", "+++++=+", false},
  };
  for (const row &r : rows) {
    terminal_kind kind;
    kind.term = r.term;
    kind.locale = "C";
    terminal_run run = Run_On_Pseudo_Terminal(kind);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    const std::string screen = Between(run.output, "", "<A>");
    EXPECT_EQ(screen.find("\xE2"), std::string::npos) << r.term << ": UTF-8 sent to a C locale";
    EXPECT_EQ(screen.find("\x1b(0") != std::string::npos, r.alternate_set) << r.term;
    const std::string text = Without_Sequences(screen);
    EXPECT_NE(text.find(r.expect), std::string::npos) << r.term << "\n" << text;
  }
}

// A terminal made smaller while the program only updates the screen (a read
// or a programming running) shows the notice at the next update.
TEST(TerminalConsole, ResizeIsSeenWithoutAKeyRead) {
  terminal_kind kind;
  kind.resize = true;
  terminal_run run = Run_On_Pseudo_Terminal(kind);
  ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
  const std::string after = Without_Sequences(Between(run.output, "<R>", "<P>"));
  EXPECT_NE(after.find("Please enlarge the terminal to at least 80 x 25"), std::string::npos) << after;
}
