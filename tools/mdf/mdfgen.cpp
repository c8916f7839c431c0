// Builds the model definition file from its readable source:
//   zpk415-mdfgen SOURCE OUT
// Each non-comment line of SOURCE is one model (see data/models.txt).  The
// file gets a header, the records, and one trailing byte that makes its
// check value the program's constant.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codeplug/mdf.h"

// Turns each model line into a record through Split and Parse_Model and gathers the whole file in
// one byte vector, so a malformed line ends the run before the output is opened. Room for the
// header is reserved first but filled in last, because it carries the record count. The check byte
// must follow that step, since its sum covers the header too.
static std::string Trim(const std::string &s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Empty fields are kept, so "a||b" gives three and a trailing bar adds one; the field count in
// Parse_Model relies on this.
static std::vector<std::string> Split(const std::string &line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t bar = line.find('|', start);
    out.push_back(Trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

// One line into a record; returns a message on a malformed line.
static const char *Parse_Model(const std::string &line, new_model_record &r) {
  std::vector<std::string> f = Split(line);
  if (f.size() != 6) return "expected 6 fields separated by |";
  if (f[0].empty() || f[0].size() > 16) return "product line must be 1 to 16 characters";
  if (f[1].size() != 16) return "model number must be exactly 16 characters";
  // The copies below bring no terminator or padding: a product line "ABC" sets three bytes and the
  // rest stay zero from here.
  std::memset(&r, 0, sizeof r);
  std::memcpy(r.product_line, f[0].c_str(), f[0].size());
  std::memcpy(r.model, f[1].c_str(), 16);
  char *end;
  // strtod leaves end at the first character it could not use, so "403x" is refused.
  r.min_freq = std::strtod(f[2].c_str(), &end);
  if (*end != '\0') return "bad lowest frequency";
  r.max_freq = std::strtod(f[3].c_str(), &end);
  if (*end != '\0' || r.max_freq <= r.min_freq) return "bad highest frequency";
  long power = std::strtol(f[4].c_str(), &end, 10);
  if (*end != '\0' || power < 0 || power > 255) return "bad power figure";
  r.power = static_cast<UINT8>(power);
  // Read as hexadecimal, with or without 0x: "10" means 16.
  long flag = std::strtol(f[5].c_str(), &end, 16);
  if (*end != '\0' || flag < 0 || flag > 0xFFFF) return "bad flags";
  r.flag = static_cast<UINT16>(flag);
  return nullptr;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zpk415-mdfgen SOURCE OUT\n");
    return 2;
  }
  std::FILE *in = std::fopen(argv[1], "r");
  if (in == nullptr) {
    std::fprintf(stderr, "zpk415-mdfgen: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<UINT8> bytes(MDF_HEADER_SIZE);
  int count = 0, line_no = 0;
  char buf[512];
  while (std::fgets(buf, sizeof buf, in) != nullptr) {
    // Blank and comment lines count too, so an error names the line's true place in the source.
    ++line_no;
    std::string line = Trim(buf);
    if (line.empty() || line[0] == '#') continue;
    new_model_record r;
    if (const char *why = Parse_Model(line, r)) {
      std::fprintf(stderr, "%s:%d: %s\n", argv[1], line_no, why);
      std::fclose(in);
      return 1;
    }
    UINT8 raw[MDF_RECORD_SIZE];
    MDF_PUT_RECORD(r, raw);
    bytes.insert(bytes.end(), raw, raw + MDF_RECORD_SIZE);
    ++count;
  }
  std::fclose(in);
  header_record h{MDF_HEADER_SIZE, MDF_RECORD_SIZE, static_cast<SINT16>(count)};
  MDF_PUT_HEADER(h, bytes.data());
  // With a sum ending in 0x30 and a constant of 0x05, the pad is 0x100 - 0x35 = 0xCB; 0x30 + 0xCB
  // = 0xFB, whose negative is 0x05 again.
  unsigned sum = 0;
  for (UINT8 b : bytes) sum += b;
  // check value = -(sum + pad) mod 256 = constant  =>  pad = -(sum + constant)
  bytes.push_back(static_cast<UINT8>(0x100 - ((sum + MDF_CHECK_CONSTANT) & 0xFF)));

  std::FILE *out = std::fopen(argv[2], "wb");
  if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
    std::fprintf(stderr, "zpk415-mdfgen: cannot write %s\n", argv[2]);
    if (out != nullptr) std::fclose(out);
    return 1;
  }
  // Buffered bytes may reach the disk only at fclose, so its result decides the exit status.
  return std::fclose(out) == 0 ? 0 : 1;
}
