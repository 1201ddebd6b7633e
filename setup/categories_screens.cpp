/*
 * Shows the categories a class already has, then takes titles one position at a time and writes
 * them straight into setup.record, so going back with "*" undoes nothing. A title still empty
 * after the entry ends the list, or is refused at position 1. Deletions, count changes and
 * non-counting slots go through categories_rules, which keeps the assignment codes in step.
 */
#include "setup/categories_screens.h"

#include <string>

#include "common/number_text.h"
#include "common/screen.h"
#include "common/text.h"
#include "setup/categories_rules.h"

namespace tally::setup {

namespace {

const std::string kRule(80, '_');

// The title field at row 13: "? " at column 28, the shown title under the typing. A comma
// would end the field early, so a field holding one is asked for again.
std::string read_title_field(Console& con, const std::string& shown) {
  for (;;) {
    con.print_at(13, 30, std::string(25, ' '));
    con.print_at(13, 30, shown.substr(0, kMaxTitleLength));
    // Printed last so that typing starts at column 30, over the shown title. That title is display
    // only: Enter gives an empty field, and the caller keeps the title it holds.
    con.print_at(13, 28, "? ");
    const std::string field = con.read_line(kMaxTitleLength);
    if (field.find(',') == std::string::npos) return trimmed(field);
    con.beep();
  }
}

// "Should this one count?" for category c, at row 16.
void ask_noncounting(Console& con, ClassRecord& record, int c) {
  con.print_at(16, 1,
               "     Some teachers want a non-counting category. Should this one count? Y/N");
  const Key key = flush_and_wait_key(con);
  con.print_at(16, 1, std::string(78, ' '));
  // Any key but N counts, Enter included, and this also frees a slot c held from an earlier
  // answer.
  const bool counts = key != "N" && key != "n";
  const int slot = answer_noncounting(record, c, counts);
  if (slot == 1) con.print_at(16, 6, "                     Will not count.");
  if (slot > 1) con.print_at(16, 6, "                  Will not count.");
}

}  // namespace

bool wants_category_changes(Setup& setup) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  if (record.category_count <= 0) return true;
  new_screen(con, setup.text(), setup.background());
  con.print_line_at(4, 1, "        CATAGORIES ALREADY SELECTED.");
  con.print(kRule);
  con.new_line();
  for (int c = 1; c <= record.category_count && c <= kMaxCategories; ++c) {
    con.print(std::string(20, ' ') + record.categories[c].title);
    con.new_line();
  }
  con.new_line();
  con.print("                    DO YOU WANT TO MAKE CHANGES? Y/N");
  const Key key = flush_and_wait_key(con);
  return key == "Y" || key == "y";
}

CategoryEntryEnd enter_categories(Setup& setup) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  new_screen(con, setup.text(), setup.background());
  con.print_at(4, 1, "        You may enter up to seven grade catagories.");
  con.print_at(5, 1, "         I. E. Daily assignments, Quizzes, Tests...");
  con.print_at(6, 1,
               "           HIT <ENTER> TO END. <*> TO GO BACK      <-> TO DELETE A CATEGORY");
  int position = 1;
  for (;;) {
    if (position > kMaxCategories) {
      change_category_count(record, kMaxCategories);
      return CategoryEntryEnd::kListEnded;
    }
    con.print_at(10, 20, "ENTER TITLE FOR CATEGORY" + number_text(static_cast<float>(position)));
    std::string& title = record.categories[position].title;
    const std::string field = read_title_field(con, title);
    if (!field.empty() && field[0] == '*') {
      if (position == 1) return CategoryEntryEnd::kBackToLetterGrades;
      --position;
      continue;
    }
    const bool held = position <= record.category_count;
    // Deleting moves later categories up, and title refers to the position, not the category. With
    // 3 categories, deleting 2 leaves the old third title here, so its counting question comes
    // next; deleting 3 leaves title empty and ends the list with 2.
    if (!field.empty() && (field[0] == '-' || field[0] == '_')) {
      // A position beyond the categories has nothing to delete: the list ends there.
      if (held) delete_category(record, position);
      else title.clear();
    } else if (!field.empty()) {
      title = field;
      // Extra-credit codes depend on the count: going from 2 to 3 categories, code 3 (extra credit
      // in category 1) becomes 4, because 3 now names the new category.
      if (!held) change_category_count(record, position);
    }
    if (title.empty()) {
      if (position > 1) {
        change_category_count(record, position - 1);
        return CategoryEntryEnd::kListEnded;
      }
      con.beep();  // a class needs at least one category
      continue;
    }
    ask_noncounting(con, record, position);
    ++position;
  }
}

}  // namespace tally::setup
