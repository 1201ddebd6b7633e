/*
 * Runs the dialogue on the class list: it draws the list, then loops on a prompt in row 2 until an
 * answer yields a choice to return. Turning a page or striking an entry redraws the list and asks
 * again. A strike changes only the caller's vector; nothing here writes it to disk.
 */
#include "common/class_choice.h"

#include <cmath>

#include "common/class_list.h"
#include "common/number_text.h"
#include "common/screen.h"
#include "common/text.h"

namespace tally {

// The range is tested before rounding, so 0.6 gives 0 although it would round to 1, and 40.4 is
// refused when there are 40 classes. 2.5 gives entry 2, 3.5 gives entry 4.
int typed_entry_number(std::string_view answer, int class_count) {
  const double value = typed_value(trimmed(answer));
  if (!(value >= 1 && value <= class_count)) return 0;
  return static_cast<int>(std::nearbyint(value));
}

ClassChoice choose_class(Console& con, std::vector<ClassEntry>& directory,
                         const ScreenColors& c, const ClassPromptForm& form) {
  // A list longer than a page is shown a page at a time; "+" turns to the next page, and
  // after a strike the list is shown again on the page in view.
  int page = 1;
  // Keeping the page actually drawn holds page in range after a strike: if page 2 of 41 entries is
  // in view and one is struck, the remaining 40 fit one page and page becomes 1.
  const auto show_list = [&] {
    new_screen(con, c.text, c.window_background);
    page = draw_class_list_page(con, directory, page, kGradebookClassList, c.hint);
  };
  show_list();

  for (;;) {
    const int class_count = static_cast<int>(directory.size());
    con.foreground(c.hint);
    con.print_at(1, 23, "<*> ESCAPE  <D>ELETE CLASS   <Q>UIT");
    con.foreground(c.text);
    con.print_at(2, 30, std::string(40, ' '));
    con.print_at(2, form.prompt_col, form.prompt);
    const std::string answer = trimmed(con.read_line());

    if (answer == "Q" || answer == "q") return {ClassChoice::kQuit};
    if (answer == "*") return {ClassChoice::kEscape};
    if (answer == "+" && class_list_pages(class_count) > 1) {
      page = page % class_list_pages(class_count) + 1;
      show_list();
      continue;
    }
    if (answer == "D" || answer == "d") {
      con.foreground(c.hint);
      con.print_at(2, form.strike_col, form.strike_prompt);
      const std::string which = con.read_line();
      con.foreground(c.text);
      if (trimmed(which) == "*") continue;
      if (const int number = typed_entry_number(which, class_count)) {
        directory.erase(directory.begin() + (number - 1));
        show_list();
        continue;
      }
      con.beep();
      continue;
    }
    if (const int number = typed_entry_number(answer, class_count)) {
      return {ClassChoice::kChosen, number};
    }
    con.beep();
  }
}

}  // namespace tally
