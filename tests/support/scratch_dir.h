// A directory of a test's own: made empty, removed with all it holds
// afterwards, and optionally the current directory in between (for code that
// reads and writes its files there).
#pragma once
#include <string>

class scratch_dir {
 public:
  enum placing { beside, entered };
  explicit scratch_dir(placing how = beside);
  ~scratch_dir();
  scratch_dir(const scratch_dir &) = delete;
  scratch_dir &operator=(const scratch_dir &) = delete;

  const std::string &Path() const { return path_; }

 private:
  std::string path_;
  std::string home_;  // the current directory before, when entered
};
