// The category screen of grade entry and of the drop tool.
#include "gradebook/category_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/number_text.h"
#include "common/screen.h"
#include "common/text.h"
#include "gradebook/operations.h"

namespace tally {

namespace {


// The whole number a code or key stands for, or 0 when it is none.
int whole_value(const std::string& text) {
  // The value is tested as a double before the cast, so a fraction, a NaN or a number above
  // kCategorySlots gives 0 and never reaches the conversion to int. The limit here is the size of
  // the table, so callers still compare the result with categories_held().
  const double value = grade_value(text);
  if (value != std::floor(value) || value < 1 || value > kCategorySlots) return 0;
  return static_cast<int>(value);
}


// The first category whose title begins with the letter, or 0.
int category_by_initial(const ClassRecord& record, const Key& key) {
  // The cast to unsigned char is needed because std::isalpha is undefined for negative char
  // values. Keys longer than one character, such as function keys, drop out here too.
  if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0]))) return 0;
  // The lowest number wins when several titles share an initial; the later ones can then be chosen
  // by number only.
  for (int c = 1; c <= record.categories_held(); ++c) {
    const std::string& title = record.categories[c].title;
    if (!title.empty() && ascii_upper(title[0]) == ascii_upper(key[0])) return c;
  }
  return 0;
}

// The extra-credit panel: the category the points go to, or 0 when the key names none.
int ask_extra_credit_category(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  const int fg = con.fg();
  open_side_panel(con);
  con.foreground(c.highlight);
  con.print_at(19, 50, "Enter Category (number)");
  con.print_at(20, 50, "to which extra credit");
  con.print_at(21, 50, "points will be added.");
  con.foreground(fg);
  const int category = whole_value(wait_key(con));
  // A wrong key closes the panel and gives 0, whereas a valid category returns with the panel
  // still open.
  if (category < 1 || category > gb.open_class.record.categories_held()) {
    close_side_panel(con);
    return 0;
  }
  return category;
}

void draw_category_screen(Gradebook& gb, CategoryScreenForm form) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  const ClassRecord& record = gb.open_class.record;
  new_screen(con, c.text, c.screen_background);
  enable_function_keys(gb);
  con.color(c.text, c.window_background);
  // The window grows by one row for each category, in step with the list that draw_category_list
  // puts into it.
  draw_window(con, 2, 28, record.categories_held() + 6, 26);
  if (form == CategoryScreenForm::kGradeEntry) {
    con.print_at(3, 29, "Enter or correct grades.");
  } else {
    con.print_at(4, 30, "CATEGORY TO DROP OR CHANGE");
  }
  draw_category_list(con, record, form == CategoryScreenForm::kGradeEntry);
}

}  // namespace

int ordinary_category(const ClassRecord& record, const std::string& code) {
  const int value = whole_value(code);
  // No test for a lower bound is needed, since whole_value already turns bad codes into 0.
  return value <= record.categories_held() ? value : 0;
}

int extra_credit_category(const ClassRecord& record, const std::string& code) {
  const int n = record.categories_held();
  const int value = whole_value(code);
  // With 4 categories, code 6 is extra credit for category 2, while 4 and 9 both give 0.
  return (value > n && value <= 2 * n) ? value - n : 0;
}

std::string category_title(const ClassRecord& record, int category) {
  if (category < 1 || category > record.categories_held()) return "";
  return record.categories[category].title;
}

void draw_category_list(Console& con, const ClassRecord& record, bool extra_credit_line) {
  const int n = record.categories_held();
  con.print_at(5, 34, "SELECT CATEGORY");
  for (int c = 1; c <= n; ++c) {
    con.print_at(6 + c, 30,
                 number_text(static_cast<float>(c)) + ". " + record.categories[c].title.substr(0, 18));
  }
  if (extra_credit_line) {
    const int fg = con.fg(), bg = con.bg();
    // Foreground and background change places for this line; the mask keeps the low three bits of
    // the new background, so 14 becomes 6. The colours are put back afterwards because the
    // caller's are still in use.
    con.color(bg, fg & 7);
    con.print_at(7 + n, 30, " X . Extra Credit.");
    con.color(fg, bg);
  }
}

std::string choose_category(Gradebook& gb, CategoryScreenForm form) {
  return choose_category(gb, form, std::nullopt);
}

std::string choose_category(Gradebook& gb, CategoryScreenForm form, std::optional<Key> first) {
  Console& con = gb.console;
  const ClassRecord& record = gb.open_class.record;
  const int n = record.categories_held();
  draw_category_screen(gb, form);
  for (;;) {
    const Key key = first ? *first : wait_key(con);
    // The handed-in key counts once. Without the reset, a rejected key would be taken again on
    // each pass and the loop would never read the keyboard.
    first.reset();
    const double value = grade_value(key);
    if (value > n) {
      con.beep();
      continue;
    }
    // X is tested ahead of the initials, so in grade entry it means extra credit even if a title
    // begins with X. On the drop screen it is treated like other letters.
    if (key == "X" && form == CategoryScreenForm::kGradeEntry) {
      const int category = ask_extra_credit_category(gb);
      // With 4 categories, extra credit for category 2 is returned as " 6", with the leading blank
      // of the number form; ordinary categories are returned without one, as "2".
      if (category != 0) return number_text_bare(static_cast<float>(n + category));
      continue;
    }
    const int by_initial = category_by_initial(record, key);
    if (by_initial != 0) return std::to_string(by_initial);
    const int category = whole_value(key);
    // Zero, fractions and letters that match no title end up here and are answered with a beep.
    if (category < 1 || category > n) {
      con.beep();
      continue;
    }
    return std::to_string(category);
  }
}

}  // namespace tally
