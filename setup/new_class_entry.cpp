// The identity of a new class: its name, period and term, checked against the classes on
// the disk, then the start of its student list. The new class becomes the last directory
// entry, or, when the teacher replaces a class of the same name, period and term, that entry.
#include "common/class_key_rules.h"
#include "common/screen.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

// What the identity screens change, kept so that a "N" at "IS THE ABOVE CORRECT?" puts it
// back.
struct Before {
  SetupMode setup_mode;
  int current_class;
  int saved_directory_count;
};

void refuse_name(Setup& setup, int color, const char* message, int color_after) {
  Console& con = setup.console;
  con.foreground(color);
  con.print_at(7, 12, message);
  con.foreground(color_after);
  con.beep();
}

// The name typed at row 8 (blanks already turned into "_"), or nullopt for "*".
std::optional<std::string> read_class_name(Setup& setup) {
  Console& con = setup.console;
  for (;;) {
    con.print_at(8, 25, std::string(56, ' '));
    con.locate(8, 25);
    const std::string typed = con.read_line();
    if (typed.starts_with("*")) return std::nullopt;
    const std::string name = blanks_to_underscores(typed);
    switch (class_name_fault(name)) {
      case ClassNameFault::kNone: return name;
      case ClassNameFault::kHasPeriod:
        refuse_name(setup, kRed, "       NO PERIODS ALLOWED IN THE CLASS NAME        ", kBlack);
        break;
      case ClassNameFault::kTooLong:
        refuse_name(setup, kRed, "        NO MORE THAN EIGHT CHARACTERS.      ", kBlack);
        break;
      case ClassNameFault::kMissing:
        refuse_name(setup, setup.highlight(),
                    "                 YOU MUST ENTER A CLASS.              ", setup.text());
        break;
      case ClassNameFault::kBadCharacter:
        refuse_name(setup, kRed, "  NO BLANKS, SLASHES, COMMAS, QUOTES, * OR ? ALLOWED  ",
                    kBlack);
        break;
    }
  }
}

// A period or term key: echoed in the highlight colour, or refused with the message and a
// beep and read again. nullopt for "*".
struct KeyField {
  int echo_row, echo_col;
  const char* echo_before;
  const char* echo_after;
  int refusal_col;
  const char* refusal;
};

std::optional<Key> read_key_field(Setup& setup, const KeyField& field) {
  Console& con = setup.console;
  for (;;) {
    const Key key = flush_and_wait_key(con);
    if (key == "*") return std::nullopt;
    con.foreground(setup.highlight());
    if (is_valid_period(key)) {  // a period and a term of a new class take the same keys
      con.print_at(field.echo_row, field.echo_col, field.echo_before + key + field.echo_after);
      con.foreground(setup.text());
      return key;
    }
    con.print_at(field.echo_row, field.refusal_col, field.refusal);
    con.foreground(setup.text());
    con.beep();
  }
}

constexpr KeyField kPeriodField{11, 20, "           PERIOD ", "                   ", 17,
                                "       YOU MUST ENTER A PERIOD NUMBER    "};
constexpr KeyField kTermField{14, 25, "             TERM ", "                  ", 22,
                              "          YOU MUST ENTER A TERM.         "};

Step<Setup> directory_full(Setup& setup) {
  Console& con = setup.console;
  clear_and_title(con);
  con.foreground(setup.highlight());
  con.print_at(10, 12, "THIS DISK HOLDS 100 CLASSES: NO MORE CAN BE ADDED TO ITS LIST.");
  con.foreground(setup.text());
  con.print_at(12, 12, "Delete a class from the list (menu choice 2, <#>), or use a new disk.");
  con.print_at(21, 25, "<ENTER> TO RETURN TO MENU");
  con.beep();
  flush_and_wait_key(con);
  return {&setup_menu};
}

// The class line, the legend of the student list, and the list itself.
Step<Setup> start_student_list(Setup& setup) {
  Console& con = setup.console;
  clear_and_title(con);
  con.foreground(setup.highlight());
  con.print_at(1, 25, class_heading(setup.current_entry()));
  con.foreground(setup.second_highlight());
  con.print_at(2, 15, "    <F1> END LIST    <CURSOR KEYS> ERROR   <F2> RESUME ENTRY  ");
  con.foreground(setup.text());
  return {&student_list_entry};
}

}  // namespace

Step<Setup> new_class_entry(Setup& setup) {
  if (static_cast<int>(setup.directory.size()) >= kMaxClasses) return directory_full(setup);
  const Before before{setup.setup_mode, setup.current_class, setup.saved_directory_count};
  Console& con = setup.console;
  for (;;) {
    con.color(setup.text(), setup.background());
    clear_and_title(con);
    con.print_at(2, 35, "<*> ESCAPE (RETURN TO MENU)");
    con.print_at(5, 28, " ENTER CLASS NAME ");
    con.print_at(6, 20, " (maximum EIGHT characters, NO PERIODS).");

    const std::optional<std::string> name = read_class_name(setup);
    if (!name) return {&setup_menu};
    con.foreground(setup.text());  // a refusal left the typing black
    con.print_at(11, 20, " ENTER PERIOD NUMBER (numeral)");
    const std::optional<Key> period = read_key_field(setup, kPeriodField);
    if (!period) return {&setup_menu};
    con.print_at(14, 35, " Enter term.");
    const std::optional<Key> term = read_key_field(setup, kTermField);
    if (!term) return {&setup_menu};
    const ClassEntry entry{*name + "." + *period, *term};

    // Also a class that differs only in case: it would take the same files.
    if (const int existing = entry_with_same_files(setup.directory, entry)) {
      const ClassEntry& held = setup.directory[static_cast<std::size_t>(existing) - 1];
      con.foreground(setup.highlight() + 16);
      con.print_at(18, 8, "THERE IS ALREADY A " + held.class_key + held.class_term +
                              " ON THIS DISK. REPLACE IT? Y/N");
      con.foreground(setup.text());
      const Key answer = flush_and_wait_key(con);
      if (answer != "Y" && answer != "y") continue;
      // Written over that class's files; the directory keeps every entry it holds.
      setup.current_class = existing;
      setup.setup_mode = SetupMode::kExistingClass;
      setup.saved_directory_count = static_cast<int>(setup.directory.size());
    }

    con.print_at(18, 8, "            IS THE ABOVE CORRECT? Y/N");
    con.print(std::string(kScreenCols - con.col() + 1, ' '));
    const Key answer = flush_and_wait_key(con);
    if (answer == "N" || answer == "n") {
      setup.setup_mode = before.setup_mode;
      setup.current_class = before.current_class;
      setup.saved_directory_count = before.saved_directory_count;
      continue;
    }
    if (setup.setup_mode != SetupMode::kExistingClass) {
      setup.directory.push_back(entry);
      setup.current_class = static_cast<int>(setup.directory.size());
    }
    setup.class_loaded = false;
    return start_student_list(setup);
  }
}

}  // namespace tally::setup
