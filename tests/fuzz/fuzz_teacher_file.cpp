// Fuzz target: the teacher file reader; what it reads is written and read back unchanged
// (empty values become the written defaults).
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
