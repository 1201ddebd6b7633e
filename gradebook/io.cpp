/*
 * Joins the data drive to plain file names and records the program location before handing work to
 * the drives or the printer.
 */
#include "gradebook/io.h"

namespace tally {

std::string read_data_file(Gradebook& gb, Location location, std::string_view name) {
  gb.run.recovery.location = location;
  return gb.drives.read_file(gb.run.data_drive + std::string(name));
}

void write_data_files(Gradebook& gb, std::vector<FileInSet> files) {
  // The vector was taken by value, so the prefix goes onto this function's own copies.
  for (FileInSet& file : files) file.dos_name = gb.run.data_drive + file.dos_name;
  gb.drives.write_file_set(files, gb.run.recovery.location);
}

void print_bytes(Gradebook& gb, Location location, std::string_view bytes) {
  gb.run.recovery.location = location;
  gb.printer.send(bytes);
}

}  // namespace tally
