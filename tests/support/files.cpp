/*
 * Reads and writes whole files for the tests, the byte versions passing through the text ones so
 * that both share one binary-mode path.
 */
#include "support/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

std::string READ_TEXT(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  // A stream that failed to open equals the end iterator at once, giving an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<UINT8> READ_FILE(const std::string &path) {
  const std::string text = READ_TEXT(path);
  return std::vector<UINT8>(text.begin(), text.end());
}

void WRITE_TEXT(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so a late write error is seen by the check below.
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << path;  // a test's own set-up failed
}

void WRITE_FILE(const std::string &path, const std::vector<UINT8> &bytes) {
  WRITE_TEXT(path, std::string(bytes.begin(), bytes.end()));
}

std::string BUILT_MDF() { return std::string(ZPK_BUILD_DIR) + "/ZPK415.MDF"; }
