// tallyexport: a class as CSV with the gradebook's own averages, read from either writer's
// layout, and never a partial CSV of a damaged class.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/class_file.h"
#include "tallyexport/class_csv.h"
#include "tallyexport/command.h"
#include "support/test_support.h"

namespace tally::export_csv {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// The path is built from this source file's own place: its parent is tests/, the parent of that is
// the root, and demo/B lies below it. The demo class files must therefore still be there when the
// tests run, not only when they are built.
const fs::path kDemoDrive = fs::path(__FILE__).parent_path().parent_path() / "demo" / "B";

struct ExportRun {
  int status;
  std::string out, err;
};

// The command runs inside the test process, with its folder and both streams passed in, so the CSV
// and the messages can be checked apart. The arguments begin after the program name.
ExportRun export_class(const fs::path& work_dir, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = run_tallyexport(args, work_dir, out, err);
  return {status, out.str(), err.str()};
}

// Splitting goes by CR LF alone and knows nothing of quotes, so a field that itself holds a line
// end would be cut in two. Use it only on classes without such fields. Empty input gives no lines
// and passes the check at the end, so callers have to check the count or the content themselves.
std::vector<std::string> csv_lines(const std::string& csv) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(csv.substr(start, end - start));
  }
  // After the loop, start stands just behind the last CR LF. Text left over there belongs to a row
  // that was never ended, and it is missing from the returned lines.
  EXPECT_EQ(start, csv.size()) << "the last row has no CR LF";
  return lines;
}

// A copy of the demo data drive, so that nothing touches the checkout.
class DemoDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kDemoDrive, scratch.path() / "B", fs::copy_options::recursive);
  }
  ScratchDir scratch;
};

TEST_F(DemoDrive, EveryStudentsGradesAndTheGradebooksAverages) {
  struct Case {
    std::string class_file;
    std::string header;
    std::vector<std::pair<int, std::string>> rows;  // row number (1 = first student), row
    // All students of the class, more than the rows listed above: ALGEBRA.31 has 10, of which 7
    // are compared word for word.
    std::size_t students;
  };
  // Two rows worked out. FOSTER in ALGEBRA.31: Homework (91 + 89) / 2 = 90, Quizzes 90 + 5 extra =
  // 95, Tests 88, and Projects 0 because the only mark is missing; .2 * 90 + .2 * 95 + .4 * 88 + 0
  // = 72.2, shown as 72, a C. O'BRIEN in HISTORY.51: the m- drops out, so (7 + 12 + 69) / 3 =
  // 29.3, shown as 29. EVANS shows that a missing mark beside a real one leaves the category at
  // 85.
  const std::vector<Case> cases = {
      // Option 3: weights .2 .2 .4 .2; the extra-credit puzzle (code 6) raises Quizzes.
      {"ALGEBRA.31",
       "Name,Grade level,ID,Conduct,Homework 1  09-05,Homework 2  09-12,Quiz 1  09-15,"
       "Test 1  09-26,Poster project  10-03,Extra credit puzzle  10-06,"
       "Homework,Quizzes,Tests,Projects,Overall average,Letter",
       {{1, "\"ADAMS, JOHN\",9,20411,,95,90,88,92,100,5,93,93,92,100,94,A"},
        {2, "\"BAKER, MARIA\",9,20417,,88,84,79,81,90,0,86,79,81,90,83,B"},
        {5, "\"EVANS, LIAM\",10,20436,,85,m-,82,77,80,0,85,82,77,80,80,B"},
        {6, "\"FOSTER, EMMA\",9,20441,,91,89,90,88,m-,5,90,95,88,0,72,C"},
        {7, "\"GARCIA, NOAH\",9,20448,,64,70,58,61,75,0,67,58,61,75,64,D"},
        {9, "\"JOHNSON, ETHAN\",9,20459,,80,75,nw,74,88,2,78,2,74,88,63,D"},
        {10, "\"KIM, AVA\",9,20463,,93,96,91,89.5,92,0,95,91,90,92,91,A"}},
       10},
      // Option 1: every grade pooled, missing marks left out.
      {"HISTORY.51",
       "Name,Grade level,ID,Conduct,Reading notes ch. 1  09-06,Reading notes ch. 2  09-13,"
       "Map quiz  09-20,Unit test 1  09-29,Daily work,Quizzes,Tests,Overall average,Letter",
       {{1, "\"LOPEZ, ISABELLA\",11,30102,,10,9,18,88,10,18,88,31,F"},
        {4, "\"O'BRIEN, SEAN\",12,30121,,7,m-,12,69,7,12,69,29,F"},
        {6, "\"QUINN, LUCAS\",11,30133,,m-,8,16,80,8,16,80,35,F"},
        {7, "\"RIVERA, CHLOE\",12,30140,,9,9,nw,84,9,0,84,34,F"},
        {8, "\"SMITH, HENRY\",11,30146,,6,7,14,72,7,14,72,25,F"}},
       8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.class_file);
    const ExportRun run = export_class(scratch.path(), {"-d", "B", c.class_file});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = csv_lines(run.out);
    ASSERT_EQ(lines.size(), c.students + 1);
    EXPECT_EQ(lines[0], c.header);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(lines[row], text) << "row " << row;
  }
}

// One run starts in the data folder itself with the name as stored, the other reaches it through
// -d, taken relative to the working folder, with a lower-case name and the option after it. Equal
// output shows that neither difference matters.
TEST_F(DemoDrive, TheClassNameIsMatchedWithoutRegardToCaseAndTheFolderIsTheCurrentOne) {
  const ExportRun upper = export_class(scratch.path() / "B", {"HISTORY.51"});
  const ExportRun lower = export_class(scratch.path(), {"history.51", "-d", "B"});
  ASSERT_EQ(upper.status, 0) << upper.err;
  EXPECT_EQ(lower.status, 0) << lower.err;
  EXPECT_EQ(lower.out, upper.out);
}

// The class shared by the tests below, with its arrays filled from index 1. Several tests lean on
// its exact text: "XYZ" marks the last field of the second student, "Labs" is the last category
// title, and the last grade is empty. Changing any of these moves the places where the damage
// tests cut the files.
ClassRecord small_class() {
  ClassRecord record;
  record.grading_option = 2;
  record.category_count = 2;
  record.student_count = 2;
  record.students_in_file = 2;
  record.assignment_count = 3;
  record.letter_minimum = {89.5f, 79.5f, 69.5f, 59.5f};
  record.reserved_text = " ";
  // The name holds a comma and quotes and the ID a comma, so both need quoting in the CSV. The
  // last field, "ABC", does not appear in the CSV.
  record.students[1] = {"DE LA CRUZ, ANA \"ANNIE\"", 7, "S-1,2", "E", "ABC"};
  record.students[2] = {"M\x9aLLER, J\x99RG", 8.5f, "", "", "XYZ"};  // PC codes of the umlauts
  record.categories[1] = {1, "Tests, unit"};
  record.categories[2] = {1, "Labs"};
  record.assignments[1] = {"Test 1", "1"};
  record.assignments[2] = {"Test \"2\"", "1"};
  record.assignments[3] = {"Extra lab", "4"};  // extra credit of category 2 (n + 2)
  record.grades[1][1] = "90";
  record.grades[1][2] = "m-";
  record.grades[1][3] = "3";
  record.grades[2][1] = "70";
  record.grades[2][2] = "80";
  // The empty grade comes last in the grades file, so the file ends in a line end with nothing
  // before it. Losing those two bytes loses the grade.
  record.grades[2][3] = "";
  return record;
}

// The class file has the same name in both layouts; the grades file is SCIENCE.21G in the
// gradebook's layout and SCIENCE.21g in the setup's.
void write_class(const ScratchDir& scratch, const ClassRecord& record, FileLayout layout) {
  scratch.write("SCIENCE.21", main_file_text(record, layout));
  scratch.write(grades_file_name("SCIENCE.2", "1", layout), grades_file_text(record, layout));
}

// Student 1 has 90 and a missing mark in Tests: (90 + 0) / 2 = 45. The 3 extra points add 3 / 2 to
// the overall, and 46.5 is shown as 47, below 59.5 and so an F. Student 2 has (70 + 80) / 2 = 75
// and no extra points, so Labs stays "--".
TEST(ClassCsv, QuotesCommasAndQuotesAndWritesPcCharactersInUtf8) {
  ScratchDir scratch;
  write_class(scratch, small_class(), FileLayout::kGradebook);
  const ExportRun run = export_class(scratch.path(), {"SCIENCE.21"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Option 2: the missing mark counts as 0 (Tests 45); nobody has a Labs grade, so Labs is
  // "--" but for the extra point; the pooled overall adds the extra points / n.
  EXPECT_EQ(csv_lines(run.out),
            (std::vector<std::string>{
                "Name,Grade level,ID,Conduct,Test 1,\"Test \"\"2\"\"\",Extra lab,"
                "\"Tests, unit\",Labs,Overall average,Letter",
                "\"DE LA CRUZ, ANA \"\"ANNIE\"\"\",7,\"S-1,2\",E,90,m-,3,45,2,47,F",
                "\"M\u00dcLLER, J\u00d6RG\",8.5,,,70,80,,75,--,75,C",
            }));
}

// A comma, a quote or a line end puts the field in quotes, and quotes inside are doubled. Blanks
// at either end are kept but do not call for quotes.
TEST(ClassCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    std::string text, field;
  } cases[] = {
      {"plain", "plain"},        {"", ""},
      {" blanks ", " blanks "},  {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},  {"line\nfeed", "\"line\nfeed\""},
  };
  for (const auto& c : cases) EXPECT_EQ(csv_field(c.text), c.field) << c.text;
}

TEST(ClassCsv, BothLayoutsOfTheClassFilesGiveTheSameCsv) {
  ScratchDir gradebook, setup;
  write_class(gradebook, small_class(), FileLayout::kGradebook);
  write_class(setup, small_class(), FileLayout::kSetup);
  // Makes sure the second folder really holds the setup's layout; otherwise the comparison could
  // pass on two files of the same kind.
  ASSERT_TRUE(fs::exists(setup.path() / "SCIENCE.21g"));
  const ExportRun from_gradebook = export_class(gradebook.path(), {"SCIENCE.21"});
  const ExportRun from_setup = export_class(setup.path(), {"SCIENCE.21"});
  ASSERT_EQ(from_setup.status, 0) << from_setup.err;
  EXPECT_EQ(from_setup.out, from_gradebook.out);
  // Two empty outputs would be equal as well, so the match above counts only together with this.
  EXPECT_NE(from_setup.out, "");
}

TEST(ClassCsv, AClassWithoutAssignmentsNeedsNoGradesFile) {
  ScratchDir scratch;
  ClassRecord record = small_class();
  // The count alone decides: the titles and grades are still filled in, yet the row has no
  // assignment columns. With nothing graded both categories show "--" and the overall is 0, an F.
  record.assignment_count = 0;
  scratch.write("SCIENCE.21", main_file_text(record, FileLayout::kSetup));
  const ExportRun run = export_class(scratch.path(), {"SCIENCE.21"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(csv_lines(run.out)[2], "\"M\u00dcLLER, J\u00d6RG\",8.5,,,--,--,0,F");
}

TEST(DamagedClass, IsRefusedWithItsFileNamedAndNoCsv) {
  const std::string main = main_file_text(small_class(), FileLayout::kGradebook);
  const std::string grades = grades_file_text(small_class(), FileLayout::kGradebook);
  std::string impossible_count = main;
  // Only the first line is exchanged, up to its CR LF, so the rest of the file stays whole. The
  // 101 in third place is the student count that is refused.
  impossible_count.replace(0, main.find("\r\n"),
                           " 2 , 2 , 101 , 3 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 ");
  // An empty main or grades text means that the file is not written at all, not that it is written
  // empty.
  struct Case {
    const char* what;
    std::string main, grades;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"impossible student count", impossible_count, grades,
       "SCIENCE.21 is damaged: class file has an impossible student count"},
      {"cut among the students", main.substr(0, main.find("XYZ")), grades,
       "SCIENCE.21 is damaged: it ends after 1 of its 2 students"},
      {"cut among the categories", main.substr(0, main.find("Labs") - 2), grades,
       "SCIENCE.21 is damaged: it ends among its categories"},
      {"cut in the first line", main.substr(0, 20), grades,
       "SCIENCE.21 is damaged: class file ends before its roster"},
      {"grades cut before the last grade", main, grades.substr(0, grades.size() - 2),
       "SCIENCE.21G is damaged: it ends after 2 of its 3 assignments"},
      {"no grades file", main, "", "can't read SCIENCE.21G: no such file"},
      {"no class file", "", grades, "can't read SCIENCE.21: no such file"},
  };
  // The case that drops the last two bytes relies on this ending: without the final CR LF the
  // empty third grade is gone, which gives "2 of its 3".
  ASSERT_EQ(grades.substr(grades.size() - 5), "3\r\n\r\n");  // the last grade is empty
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir scratch;
    if (!c.main.empty()) scratch.write("SCIENCE.21", c.main);
    if (!c.grades.empty()) scratch.write("SCIENCE.21G", c.grades);
    const ExportRun run = export_class(scratch.path(), {"SCIENCE.21"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tallyexport: " + c.message + "\n");
  }
}

// Each proper beginning of a file, from no bytes up to all but the last, is tried beside the other
// file left whole. A cut may be refused without output, or taken if every student and assignment
// is still there.
TEST(DamagedClass, EveryCutOfEitherFileIsRefusedOrGivesEveryStudentAndAssignment) {
  const std::string main = main_file_text(small_class(), FileLayout::kSetup);
  const std::string grades = grades_file_text(small_class(), FileLayout::kSetup);
  int refused = 0;
  for (int file = 0; file < 2; ++file) {
    const std::string& whole = file == 0 ? main : grades;
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
      SCOPED_TRACE((file == 0 ? "main file cut at " : "grades file cut at ") +
                   std::to_string(cut));
      ScratchDir scratch;
      scratch.write("SCIENCE.21", file == 0 ? main.substr(0, cut) : main);
      scratch.write("SCIENCE.21g", file == 1 ? grades.substr(0, cut) : grades);
      const ExportRun run = export_class(scratch.path(), {"SCIENCE.21"});
      if (run.status == 1) {
        EXPECT_EQ(run.out, "");
        ++refused;
        continue;
      }
      ASSERT_EQ(run.status, 0) << run.err;
      const std::vector<std::string> lines = csv_lines(run.out);
      ASSERT_EQ(lines.size(), 3u);  // the header and both students
      // The category titles are left out of these checks, since a cut inside "Labs" is accepted
      // and gives a shorter title, such as "La".
      EXPECT_EQ(lines[0].rfind("Name,Grade level,ID,Conduct,Test 1,", 0), 0u) << lines[0];
      EXPECT_NE(lines[0].find("Extra lab"), std::string::npos) << lines[0];
    }
  }
  // Only cuts that leave a file reading whole are taken: inside the last title "Labs" or its
  // line end (5 cuts of the main file), and the last line end of the grades file (1).
  EXPECT_EQ(static_cast<int>(main.size() + grades.size()) - refused, 6);
}

TEST(DamagedClass, AnOutputThatFailsEndsWithStatusOne) {
  ScratchDir scratch;
  write_class(scratch, small_class(), FileLayout::kGradebook);
  // A stream without a buffer has its bad bit set from the start. The class itself is fine, so
  // status 1 can come only from the output.
  std::ostream broken(nullptr);  // every write fails
  std::ostringstream err;
  EXPECT_EQ(run_tallyexport({"SCIENCE.21"}, scratch.path(), broken, err), 1);
  EXPECT_EQ(err.str(), "tallyexport: the CSV could not be written in full\n");
}

// Status 2 is for a wrong command line, while trouble with files gives 1. The lists are: nothing,
// -d without a folder, a folder without a class, two classes, and an unknown option.
TEST(TallyexportArguments, WrongOnesGiveTheUsage) {
  ScratchDir scratch;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"-d"}, {"-d", "B"}, {"A.11", "B.11"}, {"-x", "A.11"}}) {
    const ExportRun run = export_class(scratch.path(), args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: tallyexport"), std::string::npos);
  }
}

TEST(TallyexportArguments, ANameThatIsNoFileNameOfTheSuiteReachesNoFile) {
  ScratchDir scratch;
  scratch.write("inside/SECRET.11", "whatever");
  const ExportRun run = export_class(scratch.path(), {"../inside/SECRET.11"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // The whole message is compared because a file that could not be found would also end with
  // status 1, but with the words "no such file".
  EXPECT_EQ(run.err,
            "tallyexport: ../inside/SECRET.11 is not a file name of the suite (up to 8 "
            "characters, a dot and up to 3 more)\n");
}

}  // namespace
}  // namespace tally::export_csv
