#include "transfer_fixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "codeplug/codec.h"
#include "platform/headless.h"

void TransferDirFixture::SetUp() {
  HEADLESS_OPEN();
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
