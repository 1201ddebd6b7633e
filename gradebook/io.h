#pragma once
// Files of the data drive and the printer at a program location. Each notes the location
// for the recovery screen first, so that a failure names where it happened; failures are
// raised as Drives and Printer raise them.
#include <string>
#include <string_view>

#include "gradebook/gradebook.h"

namespace tally {

// name is a file name without a drive ("personal"); the file is taken from gb.run.data_drive.
std::string read_data_file(Gradebook& gb, Location location, std::string_view name);
void write_data_file(Gradebook& gb, Location location, std::string_view name,
                     std::string_view bytes);

// Bytes to the printer unchanged.
void print_bytes(Gradebook& gb, Location location, std::string_view bytes);

}  // namespace tally
