/*
 * Builds the printed progress reports as one string and sends nothing itself.
 * progress_reports_text goes down the roster, picks the students, and joins their reports with
 * form feeds; progress_report_text lays out one student from the class record, the teacher's
 * details and the printer settings. Blank lines are chosen by the number of categories and the
 * length of the comment, to even out the height of the reports. Nothing in the gradebook is
 * changed.
 */
#include "gradebook/progress_report.h"

#include <algorithm>

#include "common/number_text.h"
#include "gradebook/averages.h"
#include "gradebook/print_or_screen.h"
#include "gradebook/reports_text.h"

namespace tally {

namespace {

constexpr const char* kLineEnd = kPrinterLineEnd;
const std::string kDoubleRule(80, '\xCD');

// Blank lines above and below the categories, by the number of categories (1 to 7).
constexpr int kBlankLinesAbove[] = {0, 3, 3, 2, 2, 0, 0, 0};
// Both tables are indexed by the category count itself, so it must stay within 0 to 7. A graded
// category takes two lines, which makes 3 + 2 + 6 = 11 for one category and 14 for seven.
constexpr int kBlankLinesBelow[] = {0, 6, 6, 4, 4, 2, 2, 0};

std::string empty_lines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += kLineEnd;
  return lines;
}

// A heading centred on the 40 columns of enlarged print.
std::string centring(const std::string& text) {
  // A name of 16 characters gets 12 blanks; one of 40 or more gets none.
  return blanks(20 - static_cast<int>(text.size()) / 2);
}

// Only the first character counts. The four texts are each 25 characters wide, so the overall
// grade starts in the same column whichever is printed.
std::string conduct_text(const std::string& conduct) {
  if (conduct.empty()) return "";
  switch (conduct[0]) {
    case 'S': return "CONDUCT SATISFACTORY     ";
    case 'U': return "CONDUCT UNSATISFACTORY   ";
    case 'E': return "CONDUCT EXCELLENT        ";
    case 'N': return "CONDUCT NEEDS IMPROVEMENT";
    default: return "";
  }
}

// The limits lie 80 characters apart, one printed line each: as the comment takes another line,
// one blank line fewer follows. A comment of 100 characters gets 2.
int blank_lines_after_comment(std::size_t length) {
  if (length < 70) return 3;
  if (length < 150) return 2;
  if (length < 230) return 1;
  return 0;
}

bool weighs_categories(const ClassRecord& record) {
  return record.grading_option == 3 || record.grading_option == 4;
}

std::string category_lines(const ClassRecord& record, int student, int category) {
  // The title is cut one short of the column width, so a blank always follows it.
  std::string text = padded(record.categories[category].title.substr(0, 38), 39);
  const float average = record.category_average[student][category];
  // A negative average means there is nothing to average yet; the line of grades is left out too,
  // so the category takes one line instead of two.
  if (average < 0) return text + "Not yet assigned" + kLineEnd;

  text += " AVERAGE " + picture_text(average, "###.##");
  if (weighs_categories(record)) {
    const float weight = record.categories[category].weight;
    // The product is the category's share of the overall grade: an average of 88 with a weight of
    // 0.25 shows 22.
    text += " X" + picture_text(weight, "###.###") + " = " +
            picture_text(average * weight, "###.##");
  }
  text += kLineEnd;
  const int assignments = record.assignments_held();
  for (int a = 1; a <= assignments; ++a) {
    // The assignment holds its category as text, so it is turned into a number before comparing.
    // The grades come out in assignment order.
    if (grade_value(record.assignments[a].category) == category) {
      text += " " + record.grades[student][a];
    }
  }
  return text + kLineEnd;
}

}  // namespace

// The roster keeps the surname first, and the first blank divides: "Smith Mary Ann" gives surname
// "Smith" and given "Mary Ann". A name without a blank is all surname.
NameParts split_name(const std::string& name) {
  const std::size_t blank = name.find(' ');
  if (blank == std::string::npos) return {"", name};
  return {name.substr(blank + 1), name.substr(0, blank)};
}

std::string progress_report_text(const Gradebook& gb, int student) {
  const ClassRecord& record = gb.open_class.record;
  const TeacherInfo& teacher = gb.open_class.teacher;
  const Settings& settings = gb.run.settings;
  const Student& who = record.students[student];
  const int n = record.categories_held();

  std::string text = printer_code(settings.printer_heading_on) +
                     centring(teacher.school_name) + teacher.school_name +
                     printer_code(settings.printer_heading_off) + "  " + gb.run.page_title +
                     kLineEnd;
  text += kLineEnd;
  const NameParts name = split_name(who.name);
  text += (name.given.empty() ? "" : name.given + " ") + name.surname +
          " has earned the following grades in " + gb.open_class.current_entry().class_key + "." +
          kLineEnd;
  text += kLineEnd + empty_lines(kBlankLinesAbove[n]);
  for (int c = 1; c <= n; ++c) text += category_lines(record, student, c);
  text += empty_lines(kBlankLinesBelow[n]);

  text += conduct_text(who.conduct) + blanks(14) + "OVERALL GRADE . . . . . . . " +
          number_text(shown_class_average(record.overall_average(student))) +
          record.letter_grade[student] + kLineEnd;
  const std::string& comment = record.student_comment[student];
  // A comment of "[" prints as an empty line. Since it is not empty, it still marks the student
  // for a report when only marked students are printed.
  text += (comment == "[" ? "" : comment) + kLineEnd;
  text += empty_lines(blank_lines_after_comment(comment.size()));
  text += blanks(45) + teacher.teacher_name + ",  Teacher" + kLineEnd;
  text += "Parent's Signature ________________________  Phone: " + teacher.teacher_phone + kLineEnd;
  text += kDoubleRule + kLineEnd;
  return text;
}

std::string progress_reports_text(const Gradebook& gb, bool whole_class) {
  const ClassRecord& record = gb.open_class.record;
  const int students = record.students_held();
  std::string text;
  int reports = 0;
  for (int s = 1; s <= students; ++s) {
    // Without whole_class, a comment is what selects a student.
    if (!whole_class && record.student_comment[s].empty()) continue;
    text += progress_report_text(gb, s);
    // Counts reports written, not roster numbers, so two share a page even when students are
    // skipped.
    if (++reports % 2 == 0) text += form_feed(gb.run.settings);
  }
  // Ends the last page: three reports give one feed after the second and this one after the third.
  return text + form_feed(gb.run.settings);
}

}  // namespace tally
