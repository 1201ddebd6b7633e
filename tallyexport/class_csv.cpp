/*
 * Builds the CSV text of a class in memory. class_csv works out the averages, then sends the
 * header and each student through append_row, which trims, converts and quotes every field in one
 * place. The header and the student rows are filled separately, so both must push their fields in
 * the same order or the columns no longer match their titles.
 */
#include "tallyexport/class_csv.h"

#include <vector>

#include "common/cp437.h"
#include "common/number_text.h"
#include "gradebook/averages.h"

namespace tally::export_csv {
namespace {

// The result is a view into the caller's text and must not outlive it. Blanks inside the text
// stay.
std::string_view without_outer_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void append_row(std::string& csv, const std::vector<std::string>& pc_fields) {
  for (std::size_t i = 0; i < pc_fields.size(); ++i) {
    if (i > 0) csv += ',';
    // Quoting comes last, so csv_field sees the text exactly as it will be written.
    csv += csv_field(cp437_to_utf8(without_outer_blanks(pc_fields[i])));
  }
  csv += "\r\n";
}

std::string shown_category_average(float average) {
  return average < 0 ? "--" : std::to_string(shown_average(average));
}

}  // namespace

std::string csv_field(std::string_view utf8_text) {
  if (utf8_text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(utf8_text);
  std::string field = "\"";
  for (char c : utf8_text) {
    // Puts a second quote before each one in the text: 5" tall becomes "5"" tall".
    if (c == '"') field += '"';
    field += c;
  }
  field += '"';
  return field;
}

std::string class_csv(const ClassRecord& class_record) {
  // calculate_averages writes its results into the record it is given, so it gets a copy and the
  // caller's class stays unchanged.
  ClassRecord record = class_record;
  calculate_averages(record, /*with_letters=*/true);
  const int categories = record.category_count;

  std::string csv;
  std::vector<std::string> header = {"Name", "Grade level", "ID", "Conduct"};
  for (int a = 1; a <= record.assignment_count; ++a) header.push_back(record.assignments[a].name);
  for (int c = 1; c <= categories; ++c) header.push_back(record.categories[c].title);
  header.push_back("Overall average");
  header.push_back("Letter");
  append_row(csv, header);

  for (int s = 1; s <= record.student_count; ++s) {
    const Student& student = record.students[s];
    std::vector<std::string> row = {student.name, number_text_bare(student.grade_level), student.id,
                                    student.conduct};
    for (int a = 1; a <= record.assignment_count; ++a) row.push_back(record.grades[s][a]);
    for (int c = 1; c <= categories; ++c) {
      row.push_back(shown_category_average(record.category_average[s][c]));
    }
    row.push_back(std::to_string(shown_average(record.overall_average(s))));
    row.push_back(record.letter_grade[s]);
    append_row(csv, row);
  }
  return csv;
}

}  // namespace tally::export_csv
