#pragma once
// Shared pieces for the tests: a console on the headless backend and scratch folders.
#include <filesystem>
#include <set>
#include <string>

#include "common/failure.h"

#include "common/console.h"
#include "common/headless_backend.h"

namespace tally::testing {

struct HeadlessConsole {
  HeadlessBackend backend;
  Console console{backend};

  // The text of a screen row (1-25) or of part of it.
  std::string row(int r) const { return console.row_text(r); }
  std::string text_at(int r, int c, std::size_t length) const {
    return console.row_text(r).substr(c - 1, length);
  }
  // All 25 rows, one per line.
  std::string screen() const;
};

// A fresh folder below the system's temporary folder, removed when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes bytes to a file below the folder (folders made as needed).
  void write(const std::filesystem::path& relative, const std::string& bytes) const;
  std::string read(const std::filesystem::path& relative) const;

 private:
  std::filesystem::path path_;
};

// The code of the Failure an action raises, or 0 when it raises none.
template <typename Action>
int failure_code(Action action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.code();
  }
  return 0;
}

// The names of the entries of a folder.
std::set<std::string> folder_entries(const std::filesystem::path& folder);

}  // namespace tally::testing
