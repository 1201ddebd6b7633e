#include "common/class_key_rules.h"

#include <algorithm>

#include "common/drives.h"

namespace tally {

namespace {

bool is_valid_key_character(std::string_view text) {
  return text.size() == 1 && text[0] >= '0' && is_class_key_character(text[0]);
}

}  // namespace

bool is_class_key_character(char c) {
  // A one-character file name is valid exactly when the character may be part of any file
  // name; "." alone is no name, so it is refused here as well.
  return is_valid_dos_name(std::string_view(&c, 1));
}

ClassNameFault class_name_fault(std::string_view name) {
  if (name.find('.') != std::string_view::npos) return ClassNameFault::kHasPeriod;
  if (name.size() > kMaxClassNameLength) return ClassNameFault::kTooLong;
  if (name < std::string_view("1")) return ClassNameFault::kMissing;
  if (!std::all_of(name.begin(), name.end(), is_class_key_character)) {
    return ClassNameFault::kBadCharacter;
  }
  return ClassNameFault::kNone;
}

bool is_valid_period(std::string_view period) { return is_valid_key_character(period); }

bool is_valid_term(std::string_view term) { return is_valid_key_character(term); }

std::string blanks_to_underscores(std::string_view name) {
  std::string result(name);
  std::replace(result.begin(), result.end(), ' ', '_');
  return result;
}

}  // namespace tally
