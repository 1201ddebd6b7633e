// F6, F7 and F8: the roster dialogs of the side panel and the way back into the operation.
#include <string>
#include <vector>

#include "gradebook/roster_panel.h"
#include "support/sequence_random.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

// Plays the roster dialogs from the keyboard side: keys are queued, the program runs until they
// are used up, and then the screen and the class record are inspected. SetUp leaves class 1 loaded
// at the main menu, and from_menu starts again from there, so a dialog that an earlier call left
// waiting at a prompt is simply abandoned. The record keeps its students in slots numbered from 1,
// and the deletion and sorting tests check that a student's details, grades and comment move
// between slots together.
class GradebookRoster : public GradebookTest {
 protected:
  // The main menu of ALGEBRA: ADAMS, JOHN and BAKER, MARIA, two assignments.
  void SetUp() override {
    // The draws become the tag of the first student added: 0.0, 0.5 and 0.99 of 26 letters fall on
    // positions 0, 13 and 25, which are A, N and Z.
    gb->random = std::make_unique<SequenceRandom>(std::vector<double>{0.0, 0.5, 0.99});
    open_class(1);
    run();
  }
  ClassRecord& record() { return gb->open_class.record; }
  std::vector<std::string> names() {
    std::vector<std::string> result;
    for (int i = 1; i <= record().student_count; ++i) result.push_back(record().students[i].name);
    return result;
  }
  // The function key pressed at the main menu, then the typed keys, until they are used up.
  void from_menu(int key, const std::string& typed = "") {
    // The function key has to be queued before the typed text, because the menu takes the first
    // key and the dialog it opens takes the rest.
    press(function_key(key));
    type(typed);
    run_from(&main_menu);
  }
  bool at_main_menu() { return hc.text_at(5, 24, 29) == " CHOOSE ANY OF THE FOLLOWING "; }
};

// Nothing changes before the last answer, so each prompt is looked at by typing up to it.
TEST_F(GradebookRoster, AddAsksInThePanelAndGivesNotCountedMarks) {
  from_menu(6);
  EXPECT_EQ(hc.console.char_at(18, 45), 201);
  EXPECT_EQ(hc.text_at(19, 47, 30), "ADD STUDENT. (last name first)");
  from_menu(6, "COLE, ANN\r");
  EXPECT_EQ(hc.text_at(21, 47, 17), "GRADE (NUMERIC)  ");
  from_menu(6, "COLE, ANN\r9.5\r");
  EXPECT_EQ(hc.text_at(22, 47, 19), "ID OR PHONE NUMBER.");
  EXPECT_EQ(record().student_count, 2);

  from_menu(6, "COLE, ANN\r9.5\r555-1234\r");
  ASSERT_EQ(record().student_count, 3);
  const Student& added = record().students[3];
  EXPECT_EQ(added.name, "COLE, ANN");
  EXPECT_EQ(added.grade_level, 9.5f);
  EXPECT_EQ(added.id, "555-1234");
  // The dialog has no prompt for conduct, so the new student starts with an empty one.
  EXPECT_EQ(added.conduct, "");
  EXPECT_EQ(added.tag, "ANZ");
  // The class has two assignments, and a new student must get a mark in each, not only in the
  // first.
  EXPECT_EQ(record().grades[3][1], "nw");
  EXPECT_EQ(record().grades[3][2], "nw");
  EXPECT_TRUE(at_main_menu());
  EXPECT_EQ(hc.text_at(18, 26, 25), "all grades below a score.");  // the panel is gone
}

TEST_F(GradebookRoster, AddRefusesANameOutsideAToZzz) {
  // The bounds are compared as text, character by character: the space, "1" and "@" sort before
  // "A", "{" comes right after "z", and "zzzz" is beyond "zzz" because it is longer.
  for (const std::string name : {"", " COLE", "1ST", "@HOME", "zzzz", "{X"}) {
    from_menu(6, name + "\r");
    EXPECT_EQ(record().student_count, 2) << name;
    EXPECT_TRUE(at_main_menu()) << name;
  }
  // The upper bound itself is accepted. The two empty answers leave the grade at 0, and the
  // student goes to the end of the list.
  from_menu(6, "zzz\r\r\r");
  EXPECT_EQ(names(), (std::vector<std::string>{"ADAMS, JOHN", "BAKER, MARIA", "zzz"}));
  EXPECT_EQ(record().students[3].grade_level, 0);
}

TEST_F(GradebookRoster, AddToAFullClassBeepsAndSaysSo) {
  // Only the count is raised, which is enough to reach the limit without filling the slots.
  record().student_count = kMaxStudents;
  const int beeps = hc.backend.beeps();
  from_menu(6);
  EXPECT_EQ(hc.backend.beeps(), beeps + 1);
  EXPECT_EQ(hc.text_at(19, 47, 28), "CLASS FULL. NO MORE THAN 100");
  from_menu(6, "x");
  EXPECT_EQ(record().student_count, kMaxStudents);
  EXPECT_TRUE(at_main_menu());
}

TEST_F(GradebookRoster, ChangeOrDeleteFindsTheStudentByNameOrNumber) {
  struct Case {
    std::string search;
    int found;  // 0: beep and ask again
  };
  // A number must lie between 1 and the student count before it is rounded: 1.5 becomes 2, but 2.4
  // and 0.9 are refused although they would round to 2 and 1. A name is matched without regard to
  // case, and "BAKERS" shows that the search need not be a prefix of the name found.
  const std::vector<Case> cases = {
      {"ADA", 1}, {"ada", 1}, {"bAk", 2}, {"BAKERS", 2}, {"B", 2},  {"AD", 1},
      {"1", 1},   {"2", 2},   {"1.4", 1}, {"1.5", 2},    {"2.4", 0}, {"0.9", 0},
      {"3", 0},   {"0", 0},   {"-1", 0},  {"COX", 0},    {"Z", 0},   {"ZEBRA", 0},
      {"zz", 0},  {"#1", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(student_from_search(record(), c.search), c.found) << c.search;
  }
}

TEST_F(GradebookRoster, DeleteAsksAgainUntilFoundThenConfirms) {
  // The comment is kept apart from the Student, so it needs its own check when student 2 moves
  // down to slot 1.
  record().student_comment[2] = "Good work";
  from_menu(7, "xD");  // "x" is not C or D: ignored
  EXPECT_EQ(hc.text_at(19, 47, 30), "DELETE STUDENT                ");
  EXPECT_EQ(hc.text_at(20, 47, 29), "ENTER NAME OR STUDENT NUMBER ");
  const int beeps = hc.backend.beeps();
  from_menu(7, "DZEBRA\r");  // "Z" and more is the number 0
  EXPECT_EQ(hc.backend.beeps(), beeps + 1);
  EXPECT_EQ(hc.text_at(20, 47, 29), "ENTER NAME OR STUDENT NUMBER ");
  from_menu(7, "DZEBRA\rada\r");
  EXPECT_EQ(hc.text_at(21, 47, 15), " 1 ADAMS, JOHN ");
  EXPECT_EQ(hc.text_at(19, 47, 11), "DELETE? Y/N");
  EXPECT_EQ(attr(19, 47), make_attr(kHint + 16, kWindowBg));
  from_menu(7, "DZEBRA\rada\rn");
  EXPECT_EQ(record().student_count, 2);
  EXPECT_TRUE(at_main_menu());

  from_menu(7, "D1\ry");
  EXPECT_EQ(names(), std::vector<std::string>{"BAKER, MARIA"});
  // This was the mark in slot 2, so the grades have moved down with the name. The comment left in
  // slot 2 must be cleared, or the next student added there would inherit it.
  EXPECT_EQ(record().grades[1][1], "m-");
  EXPECT_EQ(record().student_comment[1], "Good work");
  EXPECT_EQ(record().student_comment[2], "");
  EXPECT_TRUE(at_main_menu());
}

TEST_F(GradebookRoster, DeletingTheLastStudentOnlyLowersTheCount) {
  // A copy and not a reference, since a reference would follow whatever the deletion puts into
  // slot 1.
  const Student first = record().students[1];
  from_menu(7, "d2\rY");
  EXPECT_EQ(record().student_count, 1);
  EXPECT_EQ(record().students[1], first);
  EXPECT_EQ(record().grades[1][1], "95");
}

TEST_F(GradebookRoster, AnEmptySearchEndsWithoutChange) {
  // A leading space counts as an empty search here, whereas the class list accepts " 1 " as class
  // 1.
  for (const std::string search : {"", " 1"}) {
    from_menu(7, "D" + search + "\r");
    EXPECT_EQ(record().student_count, 2) << search;
    EXPECT_TRUE(at_main_menu()) << search;
  }
}

TEST_F(GradebookRoster, ChangeShowsEachValueAndEnterKeepsIt) {
  from_menu(7, "C2\r");
  EXPECT_EQ(hc.text_at(19, 47, 25), "Type FULL name or <Enter>");
  EXPECT_EQ(hc.text_at(20, 47, 12), "BAKER, MARIA");
  EXPECT_EQ(attr(20, 47), make_attr(kHint, kWindowBg));
  from_menu(7, "C2\r\r");
  EXPECT_EQ(hc.text_at(21, 47, 13), "GRADE/<Enter>");
  // The number is shown with a space on either side, so its first digit, whose colour is checked
  // next, is in column 65.
  EXPECT_EQ(hc.text_at(21, 64, 4), " 10 ");
  EXPECT_EQ(attr(21, 65), make_attr(kHint, kWindowBg));
  from_menu(7, "C2\r\r11\r");
  EXPECT_EQ(hc.text_at(22, 47, 17), "ID NUMBER/<Enter>");
  EXPECT_EQ(hc.text_at(23, 47, 5), "20417");

  from_menu(7, "C2\r\r11\rX9\r");
  const Student& changed = record().students[2];
  EXPECT_EQ(changed.name, "BAKER, MARIA");
  EXPECT_EQ(changed.grade_level, 11);
  EXPECT_EQ(changed.id, "X9");
  EXPECT_EQ(changed.conduct, "A");
  EXPECT_TRUE(at_main_menu());

  // The first letter picks change and "bak" is the search. Only the name is typed; the two empty
  // answers must keep the grade and ID set just before.
  from_menu(7, "cbak\rBAKER, MARIA L\r\r\r");
  EXPECT_EQ(record().students[2].name, "BAKER, MARIA L");
  EXPECT_EQ(record().students[2].grade_level, 11);
  EXPECT_EQ(record().students[2].id, "X9");
}

TEST_F(GradebookRoster, SortsMoveEveryFieldAndTheComment) {
  struct Row {
    std::string name, id;
    float level;
  };
  struct Case {
    std::string key;
    std::vector<Row> rows;
    std::vector<std::string> sorted;
  };
  // Names sort by character code, so "B" comes before "b". By grade the highest comes first, with
  // names in order within a grade: A and C at 10, then B at 9. IDs are compared as text: high
  // first gives "300", "20", "100", where numeric order would put 100 before 20.
  const std::vector<Case> cases = {
      {"S", {{"b", "1", 9}, {"B", "2", 9}, {"A", "3", 9}}, {"A", "B", "b"}},
      {"G", {{"C", "1", 10}, {"B", "2", 9}, {"A", "3", 10}}, {"A", "C", "B"}},
      {"H", {{"A", "300", 9}, {"B", "20", 9}, {"C", "100", 9}}, {"A", "B", "C"}},
      {"L", {{"A", "300", 9}, {"B", "20", 9}, {"C", "100", 9}}, {"C", "B", "A"}},
  };
  for (const Case& c : cases) {
    ClassRecord& r = record();
    r.student_count = 3;
    for (int i = 1; i <= 3; ++i) {
      const Row& row = c.rows[i - 1];
      // Every field except the level, ID and conduct is built from the name, so after a sort each
      // slot can be checked against the name now in it.
      r.students[i] = {row.name, row.level, row.id, "S-P", "T" + row.name};
      r.grades[i][1] = row.name + "1";
      r.grades[i][2] = row.name + "2";
      r.student_comment[i] = "about " + row.name;
    }
    // "q" is not one of the sort keys and must be passed over, leaving the prompt open for the
    // real key.
    from_menu(8, "q" + c.key);
    EXPECT_EQ(names(), c.sorted) << c.key;
    for (int i = 1; i <= 3; ++i) {
      const std::string& name = r.students[i].name;
      EXPECT_EQ(r.students[i].tag, "T" + name);
      EXPECT_EQ(r.grades[i][2], name + "2");
      EXPECT_EQ(r.student_comment[i], "about " + name);
    }
    EXPECT_TRUE(at_main_menu()) << c.key;
  }
}

TEST_F(GradebookRoster, SortPromptAndItsBlinkingNote) {
  from_menu(8);
  EXPECT_EQ(hc.text_at(19, 47, 29), "ALPHABETIZE BY <G>RADE/GROUP,");
  EXPECT_EQ(hc.text_at(20, 47, 29), "ID NUMBER <L>OW <H>IGH FIRST,");
  EXPECT_EQ(hc.text_at(21, 57, 10), "<S>TANDARD");
}

}  // namespace
}  // namespace tally::testing
