#include "tallyexport/command.h"

#include <ostream>

#include "common/class_file.h"
#include "common/failure.h"
#include "tallyexport/class_csv.h"

namespace tally::export_csv {
namespace {

constexpr const char* kUsage =
    "usage: tallyexport [-d DRIVE_FOLDER] CLASS.KT > class.csv\n"
    "  writes the class whose main file is CLASS.KT (for example ALGEBRA.31) in the data\n"
    "  drive folder DRIVE_FOLDER (default: the current folder) as CSV\n";

std::string read_class_file(const Drives& folder, const std::string& name) {
  try {
    return folder.read_file(name);
  } catch (const Failure& failure) {
    if (failure.code() == kBadFileName) {
      throw UnreadableClass(name +
                            " is not a file name of the suite (up to 8 characters, a dot and "
                            "up to 3 more)");
    }
    throw UnreadableClass(std::string("can't read ") + failure.what());
  }
}

// Whether the categories were all in the file. The reader keeps the categories of a file cut
// off among them (the gradebook opens such a class) and leaves the rest empty, so the file
// is read once more with lines of categories behind its end: a whole file gives the same.
bool holds_every_category(const std::string& bytes, const ClassRecord& record) {
  std::string extended = bytes;
  for (int c = 0; c < kMaxCategories; ++c) extended += "\r\n 1 \r\n\x01 cut\r\n";
  ClassRecord probe;
  read_main_file(extended, probe);
  return probe.categories == record.categories;
}

}  // namespace

ClassRecord read_whole_class(const Drives& folder, std::string_view main_name) {
  const std::string name(main_name);
  const std::string main_bytes = read_class_file(folder, name);
  ClassRecord record;
  try {
    read_main_file(main_bytes, record);
  } catch (const Failure& failure) {
    throw UnreadableClass(name + " is damaged: " + failure.what());
  }
  if (record.student_count < record.students_in_file) {
    throw UnreadableClass(name + " is damaged: it ends after " +
                          std::to_string(record.student_count) + " of its " +
                          std::to_string(record.students_in_file) + " students");
  }
  if (!holds_every_category(main_bytes, record)) {
    throw UnreadableClass(name + " is damaged: it ends among its categories");
  }
  const int assignments = record.assignment_count;
  if (assignments >= 1) {
    const std::string grades_name = grades_file_name(name, "", FileLayout::kGradebook);
    read_grades_file(read_class_file(folder, grades_name), record);
    if (record.assignment_count < assignments) {
      throw UnreadableClass(grades_name + " is damaged: it ends after " +
                            std::to_string(record.assignment_count) + " of its " +
                            std::to_string(assignments) + " assignments");
    }
  }
  return record;
}

int run_tallyexport(const std::vector<std::string>& args, const std::filesystem::path& work_dir,
                    std::ostream& out, std::ostream& err) {
  std::filesystem::path folder = work_dir;
  std::vector<std::string> names;
  bool wrong = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-d" && i + 1 < args.size()) {
      folder = work_dir / args[++i];
    } else if (!args[i].empty() && args[i].front() != '-') {
      names.push_back(args[i]);
    } else {
      wrong = true;
    }
  }
  if (wrong || names.size() != 1) {
    err << kUsage;
    return 2;
  }
  std::string csv;
  try {
    csv = class_csv(read_whole_class(Drives(folder), names.front()));
  } catch (const std::exception& error) {  // UnreadableClass, or the system's
    err << "tallyexport: " << error.what() << "\n";
    return 1;
  }
  out << csv << std::flush;
  if (!out) {  // a full disk under the redirection: what is there is not the whole class
    err << "tallyexport: the CSV could not be written in full\n";
    return 1;
  }
  return 0;
}

}  // namespace tally::export_csv
