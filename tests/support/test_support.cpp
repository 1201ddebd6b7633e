/*
 * Implements the screen dump, the scratch folder and the folder listing that tests share. A
 * scratch folder is created by its constructor, filled and read through paths relative to it, and
 * deleted with its contents by its destructor.
 */
#include "support/test_support.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace tally::testing {

std::string HeadlessConsole::screen() const {
  std::string all;
  for (int r = 1; r <= kScreenRows; ++r) all += row(r) + "\n";
  return all;
}

ScratchDir::ScratchDir() {
  std::random_device seed;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = std::filesystem::temp_directory_path() /
                     ("tally-test-" + std::to_string(seed()));
    // The call gives false when the folder already exists, so a folder left by another run is not
    // adopted; a new number is tried instead.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no scratch folder");
}

ScratchDir::~ScratchDir() {
  // The overload with an error code keeps a failed removal from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::write(const std::filesystem::path& relative, const std::string& bytes) const {
  auto full = path_ / relative;
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ScratchDir::read(const std::filesystem::path& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> folder_entries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace tally::testing
