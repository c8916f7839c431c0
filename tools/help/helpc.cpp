// Help compiler: readable help source in, the program's help file out.
//
// Source: plain text files.  "@@ <page> <title>" starts a page (the title is
// for the reader of the source only); "@@" followed by anything else is a
// comment; every other line is a line of the current page.  A line that is
// just "." ends the current screen early.  Blank lines at the end of a page
// are dropped.
//
// Help file: 5 ASCII digits of header length, then 13-character directory
// entries (page 5 digits, offset 6 digits, line count 2 digits), then the
// page texts, each line ending in a line feed.  A last entry (page 99999)
// marks where the last page ends.  The line count is given in screen lines:
// a screen cut short by "." counts as a full one, so that the viewer's
// "Page x of n" (count / 15, rounded up) matches the screens it shows.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int SCREEN_LINES = 15;
constexpr int MAX_SCREENS = 15;
constexpr size_t MAX_WIDTH = 78;  // the work area's width
constexpr int END_PAGE = 99999;

struct help_page {
  int number = 0;
  std::string where;  // file:line of its "@@" line
  std::vector<std::string> lines;
};

int Errors = 0;

void Complain(const std::string &where, const std::string &what) {
  std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
  Errors++;
}

// Screen lines the viewer will step through for these text lines.  The
// viewer ends a screen at its 15th line and at a "." line; a "." that opens
// a screen (first in the page, or right after a full screen) would show as
// an empty screen of its own, so it is refused (*empty_screen set).
int Screen_Line_Count(const std::vector<std::string> &lines, int *screens, bool *empty_screen) {
  int total = 0, on_screen = 0;
  *screens = 0;
  *empty_screen = false;
  for (const auto &line : lines) {
    if (!line.empty() && line[0] == '.') {
      if (on_screen == 0) *empty_screen = true;
      total += SCREEN_LINES;
      (*screens)++;
      on_screen = 0;
      continue;
    }
    if (++on_screen == SCREEN_LINES) {
      total += SCREEN_LINES;
      (*screens)++;
      on_screen = 0;
    }
  }
  if (on_screen > 0) {
    total += on_screen;
    (*screens)++;
  }
  return total;
}

void Read_Source(const char *path, std::map<int, help_page> &pages) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Complain(path, "cannot be read");
    return;
  }
  std::string line;
  int line_no = 0;
  help_page *current = nullptr;
  while (std::getline(in, line)) {
    line_no++;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = std::string(path) + ":" + std::to_string(line_no);
    if (line.rfind("@@", 0) == 0) {
      std::istringstream words(line.substr(2));
      int number = -1;
      if (!(words >> number)) continue;  // a comment
      if (number < 0 || number >= END_PAGE) {
        Complain(where, "page number out of range");
        current = nullptr;
        continue;
      }
      auto found = pages.find(number);
      if (found != pages.end()) {
        Complain(where, "page " + std::to_string(number) + " already defined at " + found->second.where);
        current = nullptr;
        continue;
      }
      current = &pages[number];
      current->number = number;
      current->where = where;
      continue;
    }
    if (current == nullptr) {
      if (line.find_first_not_of(' ') != std::string::npos) Complain(where, "text outside a page");
      continue;
    }
    if (line.size() > MAX_WIDTH) Complain(where, "line longer than " + std::to_string(MAX_WIDTH) + " characters");
    // A leading "." ends the screen in the viewer; only "." alone means that.
    if (!line.empty() && line[0] == '.' && line.find_first_not_of(' ', 1) != std::string::npos)
      Complain(where, "a line beginning with \".\" would end the screen; indent it");
    for (unsigned char c : line) {
      if (c < 0x20 || c > 0x7E) {
        Complain(where, "character other than printable ASCII");
        break;
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    current->lines.push_back(line);
  }
}

}  // namespace

int main(int argc, char **argv) {
  const char *out_path = nullptr;
  std::vector<const char *> sources;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
      out_path = argv[++i];
    } else {
      sources.push_back(argv[i]);
    }
  }
  if (out_path == nullptr || sources.empty()) {
    std::fprintf(stderr, "usage: zpk_helpc -o HELPFILE SOURCE...\n");
    return 2;
  }

  std::map<int, help_page> pages;
  for (const char *source : sources) Read_Source(source, pages);

  std::string body;
  std::vector<std::string> directory;
  const size_t header_length = 5 + 13 * (pages.size() + 1);
  for (auto &[number, page] : pages) {
    while (!page.lines.empty() && page.lines.back().empty()) page.lines.pop_back();
    int screens = 0;
    bool empty_screen = false;
    int count = Screen_Line_Count(page.lines, &screens, &empty_screen);
    if (empty_screen) Complain(page.where, "page " + std::to_string(number) + " has a \".\" that would show an empty screen");
    if (count == 0) Complain(page.where, "page " + std::to_string(number) + " is empty");
    if (screens > MAX_SCREENS || count > 99) Complain(page.where, "page " + std::to_string(number) + " is too long");
    char entry[32];
    std::snprintf(entry, sizeof entry, "%05d%06zu%02d", number, header_length + body.size(), count % 100);
    directory.push_back(entry);
    for (const auto &line : page.lines) body += line + "\n";
  }
  char end_entry[32];
  std::snprintf(end_entry, sizeof end_entry, "%05d%06zu%02d", END_PAGE, header_length + body.size(), 0);
  directory.push_back(end_entry);
  if (header_length > 99999 || header_length + body.size() > 999999)
    Complain(out_path, "help file too large for its directory");
  if (Errors > 0) return 1;

  std::string file;
  char length_text[8];
  std::snprintf(length_text, sizeof length_text, "%05zu", header_length);
  file += length_text;
  for (const auto &entry : directory) file += entry;
  file += body;

  // A temporary file of its own (never a file or link already there),
  // renamed over the help file once it is whole.
  std::string temp = std::string(out_path) + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  std::FILE *out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
  if (fd >= 0 && out == nullptr) close(fd);
  bool written = out != nullptr && std::fwrite(file.data(), 1, file.size(), out) == file.size();
  if (out != nullptr && std::fclose(out) != 0) written = false;
  if (!written || fchmodat(AT_FDCWD, temp.c_str(), 0644, 0) != 0 || std::rename(temp.c_str(), out_path) != 0) {
    if (fd >= 0) unlink(temp.c_str());
    std::fprintf(stderr, "%s: cannot be written\n", out_path);
    return 1;
  }
  return 0;
}
