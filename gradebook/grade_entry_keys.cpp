// The key table of a student line and the placing of student lines.
#include <algorithm>
#include <string_view>

#include "common/number_text.h"
#include "gradebook/averages.h"
#include "gradebook/grade_entry.h"

namespace tally {

namespace {

// One key, one grade: Q to [ give 10 to 110, A to the double quote 15 to 115.
struct QuickKey {
  char key;
  const char* grade;
};
constexpr QuickKey kQuickKeys[] = {
    {'Q', "10"},  {'W', "20"},  {'E', "30"},  {'R', "40"},  {'T', "50"},  {'Y', "60"},
    {'U', "70"},  {'I', "80"},  {'O', "90"},  {'P', "100"}, {'[', "110"},
    {'A', "15"},  {'S', "25"},  {'D', "35"},  {'F', "45"},  {'G', "55"},  {'H', "65"},
    {'J', "75"},  {'K', "85"},  {'L', "95"},  {';', "105"}, {':', "105"}, {'\'', "115"},
    {'"', "115"}, {'-', "m-"},  {'_', "m-"},  {'=', "nw"},  {'+', "nw"},
};

constexpr std::string_view kNextSameInitialKeys = "XZCV.MNB>";
constexpr std::string_view kPreviousSameInitialKeys = "<,";

}  // namespace

EntryKey entry_key(const Key& key, bool alphabetical) {
  using K = EntryKeyKind;
  if (key == keys::kBackspace || key == keys::kDelete) return {K::kRubOut, ""};
  if (key == " " || key == keys::kEnter) return {K::kComplete, ""};
  if (alphabetical && key == keys::kUp) return {K::kUp, ""};
  if (alphabetical && key == keys::kDown) return {K::kDown, ""};
  if (key.size() != 1) return {};
  const char ch = key[0];
  for (const QuickKey& quick : kQuickKeys)
    if (quick.key == ch) return {K::kGrade, quick.grade};
  if (ch >= '0' && ch <= '9') return {K::kDigit, key};
  if (ch == '*') return {K::kFinish, ""};
  if (ch == '@') return {K::kAbort, ""};
  if (ch == '^' || (alphabetical && ch == '`')) return {K::kWhichStudent, ""};
  if (ch == '?' || ch == '/') return {K::kShowGrades, ""};
  if (kNextSameInitialKeys.find(ch) != std::string_view::npos) return {K::kNextSameInitial, ""};
  if (kPreviousSameInitialKeys.find(ch) != std::string_view::npos)
    return {K::kPreviousSameInitial, ""};
  return {};
}

std::string completed_grade(const std::string& typed_digits, const std::string& current) {
  if (!typed_digits.empty()) return typed_digits;
  if (grade_value(current) < 1 && !is_not_counted_mark(current) && current != "NW") return "m-";
  return current;
}

LinePlace student_line_place(int line) {
  if (line <= 19) return {line + 4, 1, false};
  if (line <= 38) return {line - 15, 40, false};
  if (line <= 57) return {24, 1, true};
  if (line <= 76) return {line - 53, 40, false};
  return {24, 1, true};
}

bool student_line_sounds(int line) {
  return line == 20 || line == 39 || line == 58 || line == 77;
}

std::string student_line_text(int student, const std::string& name, const std::string& grade) {
  std::string shown_name = name.substr(0, 24);
  shown_name.resize(25, ' ');
  // A grade from a damaged file can be any length; the line keeps to its half of the row,
  // with room for three digits and "REDO" after it.
  return (student < 10 ? " " : "") + number_text(static_cast<float>(student)) + shown_name +
         grade.substr(0, 4) + " ";
}

}  // namespace tally
