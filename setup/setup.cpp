/*
 * Builds the setup state and derives from it the current directory entry, data file names and
 * class lines; file names use whatever drive_prefix holds, so use_data_drive comes first.
 */
#include "setup/setup.h"

namespace tally::setup {

Setup::Setup(Console& console_in, Env& env, std::filesystem::path start_dir, Random& random_in)
    : console(console_in), drives(std::move(start_dir), env), random(random_in) {}

const ClassEntry& Setup::current_entry() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const ClassEntry kNone;
  // current_class counts from 1: 1 reads directory[0], while 0 or a number past the end gives the
  // empty entry.
  if (current_class < 1 || current_class > static_cast<int>(directory.size())) return kNone;
  return directory[current_class - 1];
}

void use_data_drive(Setup& setup) { setup.drive_prefix = setup.settings.data_drive_letter + ":"; }

std::string data_file_name(const Setup& setup, std::string_view name) {
  return setup.drive_prefix + std::string(name);
}

std::string read_data_file(const Setup& setup, std::string_view name) {
  return setup.drives.read_file(data_file_name(setup, name));
}

std::string class_heading(const ClassEntry& entry) {
  return class_name_with_dot(entry.class_key) + ", PERIOD " + period_of(entry.class_key) +
         ", TERM " + entry.class_term;
}

std::string class_title(const ClassEntry& entry) {
  return class_name_with_dot(entry.class_key) + ", Period " + period_of(entry.class_key) +
         ", Term " + entry.class_term;
}

}  // namespace tally::setup
