#pragma once
// What a class name, a period and a term may hold. The class files are named from them
// (name, ".", period, term and "G"), and the class directory keeps them as items, so every
// character must be one a file name on the data drive can hold and one that the directory
// reader gives back unchanged: no ".", ",", quote, blank, "/", "\", wildcard or control
// character. Setup's new-class screen and the copier's new-name screen both refuse by these.
#include <string>
#include <string_view>

namespace tally {

constexpr std::size_t kMaxClassNameLength = 8;

// Why a class name is refused, in the order the checks are made.
enum class ClassNameFault {
  kNone,
  kHasPeriod,     // holds "."
  kTooLong,       // more than kMaxClassNameLength characters
  kMissing,       // empty, or sorts before "1" (starts with a character below "1")
  kBadCharacter,  // holds a character that cannot stand in a file name or a directory item
};

ClassNameFault class_name_fault(std::string_view name);
inline bool is_valid_class_name(std::string_view name) {
  return class_name_fault(name) == ClassNameFault::kNone;
}

// A character that may stand in a class name, a period or a term.
bool is_class_key_character(char c);

// A period or a term: exactly one key character, not below "0".
bool is_valid_period(std::string_view period);
bool is_valid_term(std::string_view term);

// Setup turns the blanks of a typed class name into "_" before checking it.
std::string blanks_to_underscores(std::string_view name);

}  // namespace tally
