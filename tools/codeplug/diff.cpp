// zpk415-codeplug diff: the fields two codeplugs hold differently, by the
// names dump gives them, so that two radios (or a radio before and after a
// change) can be compared from the shell.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "codeplug/codec.h"
#include "dump.h"
#include "exit_codes.h"
#include "tool.h"

typedef std::vector<std::pair<std::string, std::string>> field_list;

// The dump of the codeplug in `path`, as name and value; false after saying why.
static bool Fields_Of(const char *path, field_list &fields) {
  prom_array_type image;
  if (!Unpacked(path, image)) return false;
  char *text = nullptr;
  size_t size = 0;
  std::FILE *out = open_memstream(&text, &size);
  if (out == nullptr) {
    std::fprintf(stderr, "%s: out of memory\n", Me);
    return false;
  }
  DUMP_DATABASE(out);
  std::fclose(out);
  std::string all(text, size);
  std::free(text);
  for (size_t at = 0; at < all.size();) {
    size_t end = all.find('\n', at);
    if (end == std::string::npos) end = all.size();
    const std::string line = all.substr(at, end - at);
    const size_t eq = line.find(" = ");
    if (eq != std::string::npos) fields.emplace_back(line.substr(0, eq), line.substr(eq + 3));
    at = end + 1;
  }
  return true;
}

// The programming date is five BCD bytes YY MM DD hh mm: shown as a date.
static std::string Shown(const std::string &name, const std::string &value) {
  if (name != "radio_opt.last_prg_data") return value;
  unsigned b[5];
  if (std::sscanf(value.c_str(), "0x%x 0x%x 0x%x 0x%x 0x%x", &b[0], &b[1], &b[2], &b[3], &b[4]) != 5) return value;
  auto two = [](unsigned v) { return static_cast<int>((v >> 4) * 10 + (v & 15)); };
  char date[40];
  const int year = two(b[0]);
  std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d", year < 80 ? 2000 + year : 1900 + year, two(b[1]),
                two(b[2]), two(b[3]), two(b[4]));
  return date;
}

static const std::string *Find(const field_list &fields, const std::string &name) {
  for (const auto &f : fields)
    if (f.first == name) return &f.second;
  return nullptr;
}

int CMD_DIFF(int argc, char **argv) {
  if (argc != 2) return Usage("diff takes two files");
  if (!Model_File_Ready()) return EXIT_FILE;
  field_list a, b;
  if (!Fields_Of(argv[0], a) || !Fields_Of(argv[1], b)) return EXIT_FILE;
  int differences = 0;
  const auto Say = [&](const std::string &name, const std::string *from, const std::string *to) {
    std::printf("%s: %s -> %s\n", name.c_str(), from ? Shown(name, *from).c_str() : "(none)",
                to ? Shown(name, *to).c_str() : "(none)");
    ++differences;
  };
  for (const auto &[name, value] : a) {
    const std::string *other = Find(b, name);
    if (other == nullptr || *other != value) Say(name, &value, other);
  }
  for (const auto &[name, value] : b)
    if (Find(a, name) == nullptr) Say(name, nullptr, &value);
  return differences == 0 ? EXIT_OK : EXIT_DIFFER;
}
