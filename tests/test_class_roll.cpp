// F1: the roll sheet byte for byte, the screen roll with its pauses, and its resume codes.
#include <string>

#include "support/screen_compare.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

const Key kF1 = function_key(1);

// A class of `count` students and no assignments, as ALGEBRA.31.
std::string main_file_of(int count) {
  std::string text = " 3 , 2 , " + std::to_string(count) +
                     " , 0 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n\r\n";
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    text += "STUDENT" + n + ", PAT\r\n " + std::to_string(9 + i % 4) + " \r\n" + "ID" + n +
            "-7777777\r\n\r\nABC\r\n";
  }
  return text + " .6 \r\nHomework\r\n .4 \r\nTests\r\n";
}

class ClassRoll : public GradebookTest {
 protected:
  std::string printed() const { return dir.read("LPT1"); }
};

// The sheet of ALGEBRA (teacher Dana Brooks, page title today's date) for the test `sets`:
// heading on 14, off 20, escape 27, spacing command "A", reset "2", form feed 12.
const std::string kHeading =
    "\x0e" "3  \x0e" "ALGEBRA.     Dana Brooks\r\n"
    "\x0e" "03-15-2024                     TERM  1\x14\r\n"
    "\r\n"
    "      Name              Grade Student No.\r\n";
// Number, name padded to 22 columns, grade level (a blank before one below 10), ID.
const std::string kAdams = "  1 " "ADAMS, JOHN" + std::string(11, ' ') + "  9 " "20411\r\n";
const std::string kBaker = "  2 " "BAKER, MARIA" + std::string(10, ' ') + " 10 " "20417\r\n";
const std::string kEnd = "\x1b" "2\r\n\x0c\r\n";

TEST_F(ClassRoll, PrintedRollByteForByte) {
  open_class(1);
  press(kF1);
  type("@");
  run();
  EXPECT_EQ(printed(), kHeading + kAdams + kBaker + kEnd);
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ") << "then the main menu";
  EXPECT_FALSE(gb->open_class.print_job.spacing.custom);
}

TEST_F(ClassRoll, SpacingCodeBeforeEveryStudentLine) {
  dir.write("LPT1", "earlier report\r\n");
  open_class(1);
  press(kF1);
  type("#18\r");
  run();
  const std::string spacing = "\x1b" "A\x12";
  EXPECT_EQ(printed(),
            "earlier report\r\n" + kHeading + spacing + kAdams + spacing + kBaker + kEnd);
}

TEST_F(ClassRoll, HeadingFillsAreNeverNegative) {
  type(std::string(40, 'T') + "\r1\r");  // a page title longer than its 30 columns
  dir.write("B/filename", " 1 \r\nLONGNAME.3\r\n1\r\n");
  dir.write("B/LONGNAME.31", kAlgebraMain);
  dir.write("B/LONGNAME.31G", kAlgebraGrades);
  press(kF1);
  type("2");
  run();
  ASSERT_GT(gb->run.page_title.size(), 30u);
  const std::string heading = "\x0e" "3  \x0e" "LONGNAME.    Dana Brooks\r\n"
                              "\x0e" + gb->run.page_title + " TERM  1\x14\r\n";
  EXPECT_EQ(printed().substr(0, heading.size()), heading);
}

TEST_F(ClassRoll, ScreenRollOfFortyFiveStudents) {
  dir.write("B/ALGEBRA.31", main_file_of(45));
  open_class(1);
  press(kF1);
  type("S");
  run();  // stops at the pause after student 40
  EXPECT_TRUE(screen_matches(hc.console.cells(), "class_roll_page_1"));
  EXPECT_EQ(gb->open_class.current_operation, kOperationClassRollListing);

  type("x");
  run_from(&class_roll_listing);  // the listing again, without the question, past the pause
  EXPECT_TRUE(screen_matches(hc.console.cells(), "class_roll_page_2"));

  run_from(&resume_current_operation);  // code 7: the listing again, to its first pause
  EXPECT_EQ(hc.text_at(24, 40, 9), " 40 . STU");
  type("xx");
  run_from(&resume_current_operation);
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
}

// The listing pauses after students 40, 80 and 100 and after the last one: it takes that
// many keys to get back to the main menu.
TEST(ClassRollPauses, AfterEveryFortiethStudentAndTheLast) {
  const auto reaches_menu = [](int students, int keys) {
    TestGradebook book;
    book.dir.write("B/ALGEBRA.31", main_file_of(students));
    book.open_class(1);
    book.press(kF1);
    book.type("S" + std::string(keys, 'x'));
    book.run();
    return book.hc.text_at(5, 24, 29) == " CHOOSE ANY OF THE FOLLOWING ";
  };
  struct Case {
    int students, pauses;
  };
  for (const Case c : {Case{1, 1}, Case{40, 1}, Case{41, 2}, Case{81, 3}, Case{100, 3}}) {
    SCOPED_TRACE(c.students);
    EXPECT_FALSE(reaches_menu(c.students, c.pauses - 1));
    EXPECT_TRUE(reaches_menu(c.students, c.pauses));
  }
}

TEST_F(ClassRoll, ResumeCodeOneAsksTheQuestionAgain) {
  open_class(1);
  run();
  gb->open_class.current_operation = kOperationClassRoll;
  run_from(&resume_current_operation);
  EXPECT_EQ(hc.text_at(12, 37, 8), "HIT <@>.");
}

}  // namespace
}  // namespace tally::testing
