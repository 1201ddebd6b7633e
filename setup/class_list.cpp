// The class list of menu choices 2 and 3: the directory read from the data disk, a class
// chosen by its number, or an entry deleted from the directory in memory (it reaches the
// disk with the next save).

#include "common/class_choice.h"
#include "common/class_list.h"
#include "common/number_text.h"
#include "common/screen.h"
#include "common/text.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

void illegal_entry(Setup& setup) {
  setup.console.foreground(setup.highlight());
  setup.console.print_at(3, 45, "ILLEGAL ENTRY.");
  setup.console.beep();
}

}  // namespace

Step<Setup> class_list(Setup& setup) {
  Console& con = setup.console;
  clear_and_title(con);
  con.print_at(10, 35, "ONE MOMENT.");
  con.refresh();  // shown while the directory is read
  use_data_drive(setup);
  setup.directory = read_class_directory(read_data_file(setup, "filename"));

  // A list longer than a page is shown a page at a time; "+" turns to the next page, and
  // after a deletion the list is shown again on the page in view.
  int page = 1;
  const auto show_list = [&] {
    con.color(setup.text(), setup.background());
    clear_and_title(con);
    con.foreground(setup.second_highlight());
    con.print_at(4, 1, "      CLASSES ON DISK.");
    con.foreground(setup.text());
    page = draw_class_list_page(con, setup.directory, page, kSetupClassList,
                                setup.second_highlight());
  };
  show_list();

  for (;;) {
    const int class_count = static_cast<int>(setup.directory.size());
    con.foreground(setup.highlight());
    con.print_at(1, 30, "<*> ESCAPE  <#> DELETE CLASS  ");
    setup.saved_directory_count = class_count;
    setup.setup_mode = SetupMode::kExistingClass;
    con.foreground(setup.text());
    con.print_at(2, 30, std::string(51, ' '));
    con.print_at(2, 30, "ENTER NUMBER OF CLASS  ");
    const std::string answer = trimmed(con.read_line());

    if (answer == "*") return {&setup_menu};
    if (answer == "+" && class_list_pages(class_count) > 1) {
      page = page % class_list_pages(class_count) + 1;
      show_list();
      continue;
    }
    if (answer == "#") {
      con.beep();
      con.foreground(setup.highlight());
      con.print_at(2, 30, std::string(51, ' '));
      con.print_at(2, 30, "DELETE WHICH CLASS     ? ");
      const std::string which = trimmed(con.read_line());
      if (which == "*") continue;
      if (const int number = typed_entry_number(which, class_count)) {
        setup.directory.erase(setup.directory.begin() + (number - 1));
        show_list();
        continue;
      }
      illegal_entry(setup);
      continue;
    }
    if (const int number = typed_entry_number(answer, class_count)) {
      setup.current_class = number;
      return {&class_load};
    }
    illegal_entry(setup);
  }
}

}  // namespace tally::setup
