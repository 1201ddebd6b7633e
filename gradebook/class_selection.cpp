// Class selection: the class list read from `filename`, choosing a class, striking one from
// the list held in memory.
#include <cmath>

#include "common/class_list.h"
#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/io.h"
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
  gb.open_class.directory.erase(gb.open_class.directory.begin() + (number - 1));
}

}  // namespace

Step<Gradebook> class_selection(Gradebook& gb) {
  leave_class(gb);
  gb.run.recovery.retry_point = RetryPoint::kClassSelection;
  gb.run.data_drive = gb.run.settings.data_drive_letter + ":";
  clear_and_title(gb.console);
  gb.console.print_at(12, 35, "ONE MOMENT");
  gb.console.refresh();  // shown while the directory is read
  gb.open_class.directory = read_class_directory(read_data_file(gb, kLocationReadDirectory,
                                                                "filename"));
  return {&class_list};
}

Step<Gradebook> class_list(Gradebook& gb) {
  Console& con = gb.console;
  const std::vector<ClassEntry>& directory = gb.open_class.directory;
  const ScreenColors c = screen_colors(gb.run.settings);
  // A list longer than a page is shown a page at a time; "+" turns to the next page, and
  // after a strike the list is shown again on the page in view.
  int page = 1;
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
    con.print_at(2, 30, "ENTER NUMBER OF CLASS  ");
    const std::string answer = trimmed(con.read_line());

    if (answer == "Q" || answer == "q") return {};
    if (answer == "*") return {&fresh_start};
    if (answer == "+" && class_list_pages(class_count) > 1) {
      page = page % class_list_pages(class_count) + 1;
      show_list();
      continue;
    }
    if (answer == "D" || answer == "d") {
      con.foreground(c.hint);
      con.print_at(2, 30, "DELETE WHICH CLASS     ? ");
      const std::string which = con.read_line();
      if (trimmed(which) == "*") continue;
      if (const int number = entry_number(which, class_count)) {
        strike_class(gb, number);
        show_list();
        continue;
      }
      con.beep();
      continue;
    }
    if (const int number = entry_number(answer, class_count)) {
      gb.open_class.current_class = number;
      return {&class_load};
    }
    con.beep();
  }
}

}  // namespace tally
