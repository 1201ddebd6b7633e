#include "common/class_list.h"

#include <algorithm>

#include "common/number_text.h"

namespace tally {

namespace {
constexpr int kRightColumn = 40;  // entries 20-40 of a page
}  // namespace

int class_list_pages(int entry_count) {
  return std::max(1, (entry_count + kClassesPerPage - 1) / kClassesPerPage);
}

std::string class_list_line(int number, const ClassEntry& entry, const ClassListForm& form) {
  const std::string& key = entry.class_key;
  return number_text(static_cast<float>(number)) + ". PERIOD " + period_of(key) + " " +
         (form.name_with_dot ? class_name_with_dot(key) : class_name_of(key)) + ", TERM " +
         entry.class_term;
}

int draw_class_list_page(Console& console, const std::vector<ClassEntry>& entries, int page,
                         const ClassListForm& form, int hint_color) {
  const int count = static_cast<int>(entries.size());
  const int pages = class_list_pages(count);
  page = std::clamp(page, 1, pages);

  const int first = (page - 1) * kClassesPerPage + 1;
  const int last = std::min(count, page * kClassesPerPage);
  for (int number = first; number <= last; ++number) {
    const int place = number - first + 1;
    // A line longer than its column (only a damaged key makes one) is cut at the column's
    // end, so it neither covers the other column nor wraps and scrolls the screen.
    const std::string line = class_list_line(number, entries[number - 1], form);
    if (place <= 19) {
      console.print_at(form.first_row + place - 1, 1, line.substr(0, kRightColumn - 1));
    } else {
      console.print_at(place - 15, kRightColumn, line.substr(0, kScreenCols - kRightColumn + 1));
    }
  }

  if (pages > 1) {
    const int text_color = console.fg();
    console.foreground(hint_color);
    console.print_at(form.hint_row, form.hint_col,
                     "PAGE " + std::to_string(page) + " OF " + std::to_string(pages) +
                         (page < pages ? "   <+> NEXT PAGE" : "   <+> FIRST PAGE"));
    console.foreground(text_color);
  }
  return page;
}

}  // namespace tally
