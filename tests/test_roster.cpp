// The roster moves: every field of a student goes with the student.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/roster.h"
#include "support/sequence_random.h"

namespace tally {
namespace {

using testing::SequenceRandom;

// A class of students named in `names`; student i has level i, ID "id<i>", conduct "c<i>",
// tag "t<i>", the grade "<i>-<j>" in each of `assignments` assignments (and in the pending
// slot after them), the comment "note <i>", the letter "L<i>" and an overall average i.
ClassRecord roster_of(const std::vector<std::string>& names, int assignments = 3) {
  // The text in each field carries the student's original number, so after any move a field left
  // behind shows up as a wrong number. Slots count from 1 while `names` counts from 0.
  ClassRecord record;
  record.assignment_count = assignments;
  record.student_count = static_cast<int>(names.size());
  for (int i = 1; i <= record.student_count; ++i) {
    const std::string n = std::to_string(i);
    record.students[i] = {names[i - 1], static_cast<float>(i), "id" + n, "c" + n, "t" + n};
    // Runs one past the assignments to fill the pending slot too, so that moves which forget it
    // are noticed.
    for (int j = 1; j <= assignments + 1; ++j) record.grades[i][j] = n + "-" + std::to_string(j);
    record.student_comment[i] = "note " + n;
    record.letter_grade[i] = "L" + n;
    record.category_average[i][kOverallSlot] = static_cast<float>(i);
  }
  return record;
}

// The original number of the student now at `slot`, checked across every field.
int origin_of(const ClassRecord& record, int slot) {
  // Cuts the "id" off, so "id3" gives "3". The slot must hold a student made by roster_of with its
  // ID unchanged: substr throws on an empty ID.
  const std::string n = record.students[slot].id.substr(2);
  EXPECT_EQ(record.students[slot].conduct, "c" + n) << slot;
  EXPECT_EQ(record.students[slot].tag, "t" + n) << slot;
  EXPECT_EQ(record.students[slot].grade_level, std::stof(n)) << slot;
  for (int j = 1; j <= record.assignment_count + 1; ++j) {
    EXPECT_EQ(record.grades[slot][j], n + "-" + std::to_string(j)) << slot;
  }
  EXPECT_EQ(record.student_comment[slot], "note " + n) << slot;
  EXPECT_EQ(record.letter_grade[slot], "L" + n) << slot;
  EXPECT_EQ(record.overall_average(slot), std::stof(n)) << slot;
  return std::stoi(n);
}

// Gives the roster as original numbers in slot order, such as 3, 2, 1 after swapping the ends of
// three. It also runs all the field checks of origin_of on the way.
std::vector<int> origins(const ClassRecord& record) {
  std::vector<int> result;
  for (int i = 1; i <= record.student_count; ++i) result.push_back(origin_of(record, i));
  return result;
}

TEST(Roster, AddGivesNotCountedMarksARandomTagAndAnEmptySlot) {
  ClassRecord record = roster_of({"ADAMS", "BROWN"}, 5);
  delete_student(record, 2);  // the vacated slot held conduct, comment and grades
  // Scaled to 26 letters, 0.0 gives A, 0.5 gives 13 and so N, and 0.999 gives 25 and so Z, hence
  // the tag "ANZ" below.
  SequenceRandom random({0.0, 0.5, 0.999});

  // Conduct "A-P" and tag "old" are passed in to show that neither is kept: a new student starts
  // with blank conduct and a freshly drawn tag.
  EXPECT_EQ(add_student(record, {"NEW, ANN", 9, "555", "A-P", "old"}, random), 2);

  EXPECT_EQ(record.student_count, 2);
  const Student& added = record.students[2];
  EXPECT_EQ(added.name, "NEW, ANN");
  EXPECT_EQ(added.grade_level, 9);
  EXPECT_EQ(added.id, "555");
  EXPECT_EQ(added.conduct, "");
  EXPECT_EQ(added.tag, "ANZ");
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(record.grades[2][j], "nw") << j;
  // With five assignments, slot 6 is the pending one. It must be blank and not "nw", since no
  // assignment stands behind it yet.
  EXPECT_EQ(record.grades[2][6], "");
  EXPECT_EQ(record.student_comment[2], "");
  EXPECT_EQ(record.letter_grade[2], "");
  EXPECT_EQ(origin_of(record, 1), 1);
}

TEST(Roster, AddToAFullRosterChangesNothing) {
  ClassRecord record;
  record.student_count = kMaxStudents;
  SequenceRandom random({0.1});
  // The result is the slot used, and slots start at 1, so 0 can mean that there was no room.
  EXPECT_EQ(add_student(record, {"LATE", 0, "", "", ""}, random), 0);
  EXPECT_EQ(record.student_count, kMaxStudents);

  // One place below the limit, the last slot itself must still be usable.
  record.student_count = kMaxStudents - 1;
  EXPECT_EQ(add_student(record, {"LAST", 0, "", "", ""}, random), kMaxStudents);
  EXPECT_EQ(record.students[kMaxStudents].name, "LAST");
}

TEST(Roster, AddWithoutAssignmentsLeavesNoGrades) {
  ClassRecord record = roster_of({"A"}, 0);
  // With no assignments the pending slot is slot 1, and a leftover there has to be cleared as
  // well.
  record.grades[2][1] = "stale";
  SequenceRandom random({0.3});
  ASSERT_EQ(add_student(record, {"B", 0, "", "", ""}, random), 2);
  EXPECT_EQ(record.grades[2][1], "");
}

TEST(Roster, TagLettersStayCapitals) {
  struct Case {
    double number;
    char letter;
  };
  // 0.0385 times 26 is just over 1, the start of B. 1.0 would give 26, one past Z, and is held to
  // Z.
  const std::vector<Case> cases = {
      {0.0, 'A'}, {0.0385, 'B'}, {0.5, 'N'}, {0.97, 'Z'}, {0.99999, 'Z'}, {1.0, 'Z'}};
  for (const Case& c : cases) {
    SequenceRandom random({c.number});
    EXPECT_EQ(student_tag(random), std::string(3, c.letter)) << c.number;
  }
}

TEST(Roster, DeleteMovesLaterStudentsUpWhole) {
  struct Case {
    int deleted;
    std::vector<int> left;
  };
  // Positions 0 and 5 lie outside a roster of four and must leave it as it was.
  const std::vector<Case> cases = {
      {2, {1, 3, 4}}, {1, {2, 3, 4}}, {4, {1, 2, 3}}, {0, {1, 2, 3, 4}}, {5, {1, 2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    ClassRecord record = roster_of({"A", "B", "C", "D"});
    delete_student(record, c.deleted);
    EXPECT_EQ(origins(record), c.left);
    // Three students left means that a deletion took place, so slot 4 is the vacated one and must
    // be blank.
    if (c.left.size() == 3) {
      EXPECT_EQ(record.students[4], Student{});
      EXPECT_EQ(record.grades[4][1], "");
      EXPECT_EQ(record.student_comment[4], "");
    }
  }
}

TEST(Roster, DeletingTheOnlyStudentEmptiesTheRoster) {
  ClassRecord record = roster_of({"A"});
  delete_student(record, 1);
  EXPECT_EQ(record.student_count, 0);
  EXPECT_EQ(record.students[1], Student{});
}

TEST(Roster, ACountBeyondTheTablesIsHeldToThem) {
  ClassRecord record;
  record.student_count = kMaxStudents + 20;  // as a damaged count would say
  record.students[kMaxStudents].name = "LAST";
  // The count is first cut to the table size and then lowered by one. "LAST" moves up from the
  // final slot, and nothing beyond the tables is read.
  delete_student(record, kMaxStudents - 1);
  EXPECT_EQ(record.student_count, kMaxStudents - 1);
  EXPECT_EQ(record.students[kMaxStudents - 1].name, "LAST");
  EXPECT_EQ(record.students[kMaxStudents], Student{});
  record.students[kMaxStudents].name = "A";
  // Damaged again because the deletion put the count right, and the sort has to hold to the limit
  // by itself.
  record.student_count = kMaxStudents + 20;
  exchange_sort(record, &name_after);  // sorts up to the last slot, and no further
  EXPECT_EQ(record.students[kMaxStudents - 1].name, "A");
  EXPECT_EQ(record.students[kMaxStudents].name, "LAST");
}

TEST(Roster, SwapExchangesEveryField) {
  ClassRecord record = roster_of({"A", "B", "C"});
  swap_students(record, 1, 3);
  EXPECT_EQ(origins(record), (std::vector<int>{3, 2, 1}));
  // Slot 4 is past the three students and slot 0 is before the first, so both calls must change
  // nothing.
  swap_students(record, 1, 4);  // out of range
  swap_students(record, 0, 2);
  EXPECT_EQ(origins(record), (std::vector<int>{3, 2, 1}));
}

// Reads names alone, for tests that change levels or use blank names, where the order is what
// matters.
std::vector<std::string> names_of(const ClassRecord& record) {
  std::vector<std::string> names;
  for (int i = 1; i <= record.student_count; ++i) names.push_back(record.students[i].name);
  return names;
}

TEST(Roster, SortsByNameAndByIdInCharacterCodeOrder) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> ids;
    OutOfOrder order;
    std::vector<int> sorted;  // original numbers
  };
  // IDs compare as text, so "100" comes before "20" and "20" before "300". In the last case,
  // exchanging the first student directly with the third would give 3, 2, 1. Keeping equal IDs in
  // order requires 3, 1, 2.
  const std::vector<Case> cases = {
      // capitals before small letters, "." before letters, a prefix first
      {{"ADAMS", "adams", "ALLEN", "."}, {"", "", "", ""}, &name_after, {4, 1, 3, 2}},
      {{"SMITHSON", "SMITH", "SMITH B"}, {"", "", ""}, &name_after, {2, 3, 1}},
      {{"A", "B", "C"}, {"300", "20", "100"}, &id_after, {3, 2, 1}},
      {{"A", "B", "C"}, {"100", "20", "300"}, &id_before, {3, 2, 1}},
      {{"A", "B", "C"}, {"300", "20", "100"}, &id_before, {1, 2, 3}},
      // equal keys keep their order
      {{"B", "A", "C"}, {"5", "5", "1"}, &id_after, {3, 1, 2}},
  };
  for (const Case& c : cases) {
    ClassRecord record = roster_of(c.names);
    for (int i = 1; i <= record.student_count; ++i) record.students[i].id = c.ids[i - 1];
    exchange_sort(record, c.order);
    std::vector<int> sorted;
    for (int i = 1; i <= record.student_count; ++i) {
      // The IDs were overwritten above, so origin_of cannot be used. The original number comes
      // from the conduct, "c3" giving 3.
      const int origin = std::stoi(record.students[i].conduct.substr(1));
      EXPECT_EQ(record.grades[i][1], std::to_string(origin) + "-1");
      sorted.push_back(origin);
    }
    EXPECT_EQ(sorted, c.sorted) << c.names[0] << " " << c.ids[0];
  }
}

TEST(Roster, GradeLevelThenNameGroupsHighestLevelFirst) {
  ClassRecord record = roster_of({"C", "B", "A", "D"});
  const float levels[] = {10, 9, 10, 11};
  for (int i = 1; i <= 4; ++i) record.students[i].grade_level = levels[i - 1];
  // The passes must run in this order. The first gives D, C, A, B by level 11, 10, 10, 9, and the
  // second then puts A before C within level 10.
  exchange_sort(record, &grade_level_below);
  exchange_sort(record, &name_after_in_level);
  EXPECT_EQ(names_of(record), (std::vector<std::string>{"D", "A", "C", "B"}));
  EXPECT_EQ(record.grades[2][1], "3-1");  // A's grades went with A
  EXPECT_EQ(record.student_comment[4], "note 2");
}

TEST(Roster, ASecondStudentWithoutANameIsNeverExchanged) {
  // The blank name acts as a wall: "C" stays in front of it although "A" and "B" sort lower.
  ClassRecord record = roster_of({"C", "", "B", "A"});
  exchange_sort(record, &name_after);
  // "" never moves back; behind it "A" and "B" are still sorted
  EXPECT_EQ(names_of(record), (std::vector<std::string>{"C", "", "A", "B"}));
}

TEST(Roster, FindsByTheFirstThreeCharactersLetterCaseAside) {
  const ClassRecord record = roster_of({"SMITH, JO", "smythe", "LI", "JONES", "@AT"});
  struct Case {
    std::string search;
    int found;
  };
  // The shorter of the two texts sets how much is compared, so "LIN" finds "LI" and "SM" finds the
  // first of two matches. An empty search finds nobody instead of matching everyone.
  const std::vector<Case> cases = {
      {"SMI", 1}, {"smi", 1}, {"SMY", 2}, {"SMYTHE, ANN", 2}, {"sMiTHERS", 1},
      {"SM", 1},  {"S", 1},   {"LIN", 3}, {"li", 3},         {"jon", 4},
      {"JAN", 0}, {"", 0},    {"`at", 5},  // codes 32 apart match, letters or not
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find_student_by_name(record, c.search), c.found) << c.search;
  }
}

}  // namespace
}  // namespace tally
