/*
 * Makes a uniquely named directory under the system's temporary path and deletes it again when the
 * object goes.
 */
#include "support/scratch_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

scratch_dir::scratch_dir(placing how) {
  std::string name = (fs::temp_directory_path() / "zpk-test-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a scratch directory from " + name);
  path_ = name;
  if (how == entered) {
    home_ = fs::current_path().string();
    fs::current_path(path_);
  }
}

scratch_dir::~scratch_dir() {
  std::error_code ignored;
  // Steps back out before the directory is removed, and keeps errors in ignored because a
  // destructor must not throw.
  if (!home_.empty()) fs::current_path(home_, ignored);
  // A test may have left the directory read-only to make a save fail.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}
