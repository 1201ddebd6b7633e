/*
 * Puts up a waiting screen, then fills the caller's record and teacher lines from two or three
 * files, fetching each one's text through the caller's read function and handing it to that file's
 * parser.
 */
#include "common/class_load.h"

#include "common/class_file.h"
#include "common/screen.h"

namespace tally {

namespace {
// The loading and saving screens' fixed colours.
constexpr int kBrightWhite = 15, kGreen = 2;
}  // namespace

void load_class_files(Console& con, const ClassEntry& entry, const DataFileReader& read,
                      const ClassLoadLocations& locations, ClassRecord& record,
                      TeacherInfo& teacher) {
  new_screen(con, kBrightWhite, kGreen);
  con.print_at(5, 30, class_name_with_dot(entry.class_key) + ",  PERIOD " +
                          period_of(entry.class_key) + ", TERM " + entry.class_term);
  con.print_at(10, 31, "WAIT, LOADING " + entry.class_key + " " + entry.class_term);
  con.refresh();  // shown while the files are read

  record = ClassRecord{};
  read_main_file(read(locations.main_file, main_file_name(entry.class_key, entry.class_term)),
                 record);
  // The count was set by parsing the main file, which is why that file comes first. With a count
  // of 0 the grades file is not requested and the waiting screen stays up.
  if (record.assignment_count >= 1) {
    read_grades_file(read(locations.grades_file,
                          grades_file_name(entry.class_key, entry.class_term,
                                           FileLayout::kGradebook)),
                     record);
    con.cls();
  }
  teacher = read_teacher_file(read(locations.teacher_file, "personal"));
}

}  // namespace tally
