// Fuzz target: the teacher file reader and writer.
//
// What they promise: any bytes read as three lines, and what was read is written and read
// back unchanged from the first save on, an empty value coming back as its written default
// ("Teacher name.", "School address.", "Phone number.").
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/teacher_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const tally::TeacherInfo info = tally::read_teacher_file(input);
  const tally::TeacherInfo reread = tally::read_teacher_file(tally::teacher_file_text(info));
  if (reread.teacher_name != (info.teacher_name.empty() ? "Teacher name." : info.teacher_name) ||
      reread.school_name != (info.school_name.empty() ? "School address." : info.school_name) ||
      reread.teacher_phone != (info.teacher_phone.empty() ? "Phone number." : info.teacher_phone)) {
    __builtin_trap();
  }
  return 0;
}
