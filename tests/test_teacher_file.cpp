// The teacher file `personal`: three whole lines, with texts for empty values.
#include <gtest/gtest.h>

#include "common/teacher_file.h"

namespace tally {
namespace {

TEST(TeacherFile, EmptyValuesAreWrittenAsTheFileDefaults) {
  EXPECT_EQ(teacher_file_text({}), "Teacher name.\r\nSchool address.\r\nPhone number.\r\n");
  // The defaults are real text once written, so empty fields do not survive a round trip: an
  // address of "" comes back as "School address.".
  const TeacherInfo reread = read_teacher_file(teacher_file_text({"Ann Lee", "", ""}));
  EXPECT_EQ(reread, (TeacherInfo{"Ann Lee", "School address.", "Phone number."}));
  EXPECT_EQ(shown_teacher_phone(reread), "Phone number.");  // the line is not empty
}

TEST(TeacherFile, LinesAreReadWholeWithBlanksAndCommas) {
  // The outer blanks and the comma would be lost by a reader that trimmed lines or split them into
  // fields.
  const TeacherInfo info{" Lee, Ann ", "Lincoln High, Springfield", "555-0100"};
  EXPECT_EQ(teacher_file_text(info), " Lee, Ann \r\nLincoln High, Springfield\r\n555-0100\r\n");
  EXPECT_EQ(read_teacher_file(teacher_file_text(info)), info);
}

TEST(TeacherFile, EmptyOrMissingLinesShowTheScreenDefaults) {
  // The first line is empty, the second ends in a bare LF and the third is absent. Both gaps read
  // as "", and only the shown_ functions put the screen texts in.
  const TeacherInfo info = read_teacher_file("\r\nOak School\n");
  EXPECT_EQ(info, (TeacherInfo{"", "Oak School", ""}));
  EXPECT_EQ(shown_teacher_name(info), "YOUR NAME");
  EXPECT_EQ(shown_school_name(info), "Oak School");
  EXPECT_EQ(shown_teacher_phone(info), "YOUR PHONE");
  EXPECT_EQ(shown_school_name(read_teacher_file("")), "YOUR SCHOOL");
}

}  // namespace
}  // namespace tally
