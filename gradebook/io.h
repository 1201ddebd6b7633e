#pragma once
// Files of the data drive and the printer at a program location. Each notes the location
// for the recovery screen first, so that a failure names where it happened; failures are
// raised as Drives and Printer raise them.
#include <string>
#include <string_view>
#include <vector>

#include "common/drives.h"
#include "gradebook/gradebook.h"

namespace tally {

// name is a file name without a drive ("personal"); the file is taken from gb.run.data_drive.
std::string read_data_file(Gradebook& gb, Location location, std::string_view name);

// Replaces files of gb.run.data_drive as one set (Drives::write_file_set): names without a
// drive, each file with its own location, which is noted while that file is worked on.
void write_data_files(Gradebook& gb, std::vector<FileInSet> files);

// Bytes to the printer unchanged.
void print_bytes(Gradebook& gb, Location location, std::string_view bytes);

}  // namespace tally
