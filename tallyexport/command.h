#pragma once
// The tallyexport command: a class of a data drive folder as CSV on standard output.
//   tallyexport [-d DRIVE_FOLDER] CLASS.KT
// CLASS.KT is the class's main file ("ALGEBRA.31"); its grades file is that name and "G"
// (any case). Both writers' layouts are read. A class whose files can't be read in full (cut
// off, impossible counts, a missing grades file) is refused with a message: the CSV is
// written only whole.
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/class_record.h"
#include "common/drives.h"

namespace tally::export_csv {

// A class that can't be exported whole; what() names the file and what is wrong with it.
class UnreadableClass : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The class whose main file is main_name in the drives' start directory.
ClassRecord read_whole_class(const Drives& folder, std::string_view main_name);

// The exit status: 0 with the CSV on out, 1 with the reason on err, 2 with the usage on err.
// Relative folder names are taken from work_dir.
int run_tallyexport(const std::vector<std::string>& args, const std::filesystem::path& work_dir,
                    std::ostream& out, std::ostream& err);

}  // namespace tally::export_csv
