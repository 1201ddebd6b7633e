/*
 * Turns directory bytes into class entries and back, splits class keys and finds entries whose
 * files coincide. Reading takes the end of the data as a shorter list but passes other failures
 * on. Writing puts the count first and each key before its term, the order the reader relies on.
 */
#include "common/class_directory.h"

#include "common/drive_folder.h"
#include "common/failure.h"
#include "common/item_reader.h"
#include "common/number_text.h"

namespace tally {
namespace {

// Setup leaves out a key or term that sorts before "0" (an empty one in particular).
std::string_view setup_entry_text(std::string_view text) {
  return text < std::string_view("0") ? std::string_view() : text;
}

}  // namespace

// Cuts by position without looking for the dot: "MATH.3" loses its last two characters and gives
// "MATH".
std::string class_name_of(const std::string& class_key) {
  return class_key.size() >= 2 ? class_key.substr(0, class_key.size() - 2) : "";
}

std::string class_name_with_dot(const std::string& class_key) {
  return class_key.empty() ? "" : class_key.substr(0, class_key.size() - 1);
}

std::string period_of(const std::string& class_key) {
  return class_key.empty() ? "" : class_key.substr(class_key.size() - 1);
}

std::vector<ClassEntry> read_class_directory(std::string_view bytes) {
  ItemReader in(bytes);
  float count = 0;
  try {
    count = in.number();
  } catch (const Failure& failure) {
    if (failure.code() != kReadPastEnd) throw;
    return {};
  }
  if (!is_whole_number(count) || count < 0) {
    throw Failure(kDamagedFile, "class directory has an impossible count");
  }
  // The cap is applied while the count is still a float, so a count of 1e12 becomes 100 instead of
  // overflowing the cast to int.
  const int wanted = count > kMaxClasses ? kMaxClasses : static_cast<int>(count);
  std::vector<ClassEntry> entries;
  try {
    while (static_cast<int>(entries.size()) < wanted) {
      ClassEntry entry;
      entry.class_key = in.text();
      entry.class_term = in.text();
      // Reached only once both texts are read, so a key whose term is cut off is dropped.
      entries.push_back(std::move(entry));
    }
  } catch (const Failure& failure) {
    if (failure.code() != kReadPastEnd) throw;
  }
  return entries;
}

std::string class_directory_text(const std::vector<ClassEntry>& entries, FileLayout layout) {
  std::string text = number_text(static_cast<float>(entries.size())) + "\r\n";
  for (const ClassEntry& entry : entries) {
    if (layout == FileLayout::kSetup) {
      append_item(text, setup_entry_text(entry.class_key));
      text += ',';
      append_item(text, setup_entry_text(entry.class_term));
    } else {
      append_item(text, entry.class_key);
      text += "\r\n";
      append_item(text, entry.class_term);
    }
    text += "\r\n";
  }
  return text;
}

int entry_with_same_files(const std::vector<ClassEntry>& directory, const ClassEntry& entry) {
  // Key and term are compared joined, as the file name has them. The grades file only adds a
  // letter to this name, so comparing main names is enough.
  const std::string files = main_file_name(entry.class_key, entry.class_term);
  for (std::size_t i = 0; i < directory.size(); ++i) {
    if (same_ignoring_case(main_file_name(directory[i].class_key, directory[i].class_term),
                           files)) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

}  // namespace tally
