#pragma once
// Small text helpers shared by the programs: the files and keys are IBM PC bytes, so case
// is folded for the ASCII letters only.
#include <string>
#include <string_view>

namespace tally {

// "a"-"z" become "A"-"Z"; every other byte stays.
inline char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// The text without the blanks before and after it.
inline std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace tally
