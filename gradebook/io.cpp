#include "gradebook/io.h"

namespace tally {

std::string read_data_file(Gradebook& gb, Location location, std::string_view name) {
  gb.run.recovery.location = location;
  return gb.drives.read_file(gb.run.data_drive + std::string(name));
}

void write_data_file(Gradebook& gb, Location location, std::string_view name,
                     std::string_view bytes) {
  gb.run.recovery.location = location;
  gb.drives.write_file(gb.run.data_drive + std::string(name), bytes);
}

void print_bytes(Gradebook& gb, Location location, std::string_view bytes) {
  gb.run.recovery.location = location;
  gb.printer.send(bytes);
}

}  // namespace tally
