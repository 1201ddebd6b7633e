// Class selection: the class list read from `filename`, choosing a class, striking one from
// the list held in memory.
#include <cmath>

#include "common/class_list.h"
#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The entry a typed answer names, 0 when it names none. A fractional value that lies in
// range is rounded to the nearest entry, halves to even.
int entry_number(const std::string& answer, int class_count) {
  const double value = typed_value(answer);
  if (!(value >= 1 && value <= class_count)) return 0;
  return static_cast<int>(std::nearbyint(value));
}

void strike_class(Gradebook& gb, int number) {
  gb.directory.erase(gb.directory.begin() + (number - 1));
  gb.class_count -= 1;
}

}  // namespace

Step class_selection(Gradebook& gb) {
  leave_class(gb);
  gb.recovery.retry_point = 3;
  gb.data_drive = gb.settings.data_drive_letter + ":";
  clear_and_title(gb.console);
  gb.console.print_at(12, 35, "ONE MOMENT");
  gb.console.refresh();  // shown while the directory is read
  gb.recovery.location = kLocationReadDirectory;
  gb.directory = read_class_directory(gb.drives.read_file(gb.data_drive + "filename"));
  gb.class_count = static_cast<int>(gb.directory.size());
  return {&class_list};
}

Step class_list(Gradebook& gb) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.settings);
  // A list longer than a page is shown a page at a time; "+" turns to the next page, and
  // after a strike the list is shown again on the page in view.
  int page = 1;
  const auto show_list = [&] {
    con.color(c.text, c.window_background);
    clear_and_title(con);
    page = draw_class_list_page(con, gb.directory, page, kGradebookClassList, c.hint);
    gb.class_count = static_cast<int>(gb.directory.size());
  };
  show_list();

  for (;;) {
    con.foreground(c.hint);
    con.print_at(1, 23, "<*> ESCAPE  <D>ELETE CLASS   <Q>UIT");
    con.foreground(c.text);
    con.print_at(2, 30, std::string(40, ' '));
    con.print_at(2, 30, "ENTER NUMBER OF CLASS  ");
    const std::string answer = trimmed(con.read_line());

    if (answer == "Q" || answer == "q") return {};
    if (answer == "*") return {&fresh_start};
    if (answer == "+" && class_list_pages(gb.class_count) > 1) {
      page = page % class_list_pages(gb.class_count) + 1;
      show_list();
      continue;
    }
    if (answer == "D" || answer == "d") {
      con.foreground(c.hint);
      con.print_at(2, 30, "DELETE WHICH CLASS     ? ");
      const std::string which = con.read_line();
      if (trimmed(which) == "*") continue;
      if (const int number = entry_number(which, gb.class_count)) {
        strike_class(gb, number);
        show_list();
        continue;
      }
      con.beep();
      continue;
    }
    if (const int number = entry_number(answer, gb.class_count)) {
      gb.current_class = number;
      return {&class_load};
    }
    con.beep();
  }
}

}  // namespace tally
