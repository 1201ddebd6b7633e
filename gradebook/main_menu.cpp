// The main menu, the function-key legend, and switching the function keys on.
#include <utility>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

// One line of the menu window; hint picks the hint colour instead of the text colour.
struct MenuLine {
  int row, col;
  const char* text;
  bool hint;
};

constexpr MenuLine kMenuLines[] = {
    {6, 22, "F1. View or print class roll.", false},
    {7, 22, "F2. ENTER or change grades.", false},
    {8, 22, "    (Normal entry of grades)   ", true},
    {9, 22, "F3. View, print or change grades.", false},
    {10, 22, "    (view or print entire catagory)", true},
    {11, 22, "F4. Change or delete assignment name", false},
    {12, 22, "F5. Print summary and progress report.", false},
    {13, 22, "    (Conduct grades and end of term)", true},
    {14, 22, "F6. Add a student name.", false},
    {15, 22, "F7. Delete or change a student name.", false},
    {16, 22, "F8. Alphabetize class roll.", false},
    {17, 22, "F9. Drop lowest grade or change", false},
    {18, 26, "all grades below a score.", false},
    {19, 22, "F10. Save class data.", false},
    {20, 22, "Esc. Return to menu.", false},
    {21, 22, "Ctrl+End. Quit program, or ", false},
    {22, 27, "get another class.", false},
};

// Key marks (black on white) and their labels (white on black), from row 25, column 1.
constexpr std::pair<const char*, const char*> kLegend[] = {
    {"1", "PRNT"},     {" 2", "GRAD"},   {" 3", "VIEW"},   {" 4", "ASN CNG"},
    {" 5", "SUM PR"},  {" 6", "ADD ST"}, {" 7", "DEL-CNG"}, {" 8", "ALPH"},
    {" 9", "DRP LO"},  {" 0", "SAVE"},   {" Esc", "MENU"},
};

}  // namespace

// Colours and cursor are put back at the end, so a screen may call this halfway through its
// drawing, as ask_print_or_screen does, and carry on in its own colours.
void draw_key_legend(Console& con) {
  const int fg = con.fg(), bg = con.bg(), row = con.row(), col = con.col();
  con.locate(25, 1);
  // Marks and labels together fill 79 columns of row 25, so a label can grow by one character at
  // most before the line passes column 80. The blank in front of each later mark separates it from
  // the label before.
  for (const auto& [mark, label] : kLegend) {
    con.color(kBlack, kWhite);
    con.print(mark);
    con.color(kWhite, kBlack);
    con.print(label);
  }
  con.color(fg, bg);
  con.locate(row, col);
}

// Besides arming the traps, this leaves the window colours set and the cursor at row 4, column 1.
// Callers that need other colours must set them afterwards.
void enable_function_keys(Gradebook& gb) {
  Console& con = gb.console;
  con.arm_traps(dispatched_keys());
  con.color(kWhite, kRed);
  con.print_at(24, 65, " <Ctrl+End>END ");
  draw_key_legend(con);
  const ScreenColors c = screen_colors(gb.run.settings);
  con.color(c.text, c.window_background);
  con.locate(4, 1);
}

// Has no return of its own: after drawing, it waits in an endless key loop. Recording the
// operation first makes the main menu the place that resume_current_operation finds until another
// operation takes over.
Step<Gradebook> main_menu(Gradebook& gb) {
  gb.open_class.current_operation = kOperationMainMenu;
  gb.run.recovery.menu_reached = true;
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(con, c.text, c.screen_background);

  // Falls back to an empty entry if no class is current, so the line below can still be built.
  const ClassEntry& entry = gb.open_class.current_entry();
  con.color(c.window_background, c.highlight);
  con.print_at(1, 57, "   <F10> TO SAVE    ");
  // number_text brings its own blanks, so after two write passes the line ends in "SAVED", the
  // figure 2 and blanks.
  con.print_at(2, 57, entry.class_key + " " + entry.class_term + " SAVED " +
                          number_text(static_cast<float>(gb.run.save_count)) + " ");

  enable_function_keys(gb);
  con.color(c.text, c.window_background);
  draw_window(con, 4, 20, 19, 41);
  // Text and background change places to show the heading in reverse.
  con.color(c.window_background, c.text);
  con.print_at(5, 24, " CHOOSE ANY OF THE FOLLOWING ");
  con.color(c.text, c.window_background);
  for (const MenuLine& line : kMenuLines) {
    // Only the foreground changes from line to line; the window background set above stays.
    con.foreground(line.hint ? c.hint : c.text);
    con.print_at(line.row, line.col, line.text);
  }
  // The last menu line may have left another foreground, so the text colour is set again.
  con.foreground(c.text);

  // Only a trapped key leaves the menu; any other key is read and dropped.
  for (;;) con.read_key();
}

// Covers the time after leave_class, when loaded is false and a menu would have no class behind
// it.
Step<Gradebook> main_menu_if_open(Gradebook& gb) {
  return gb.open_class.loaded ? Step{&main_menu} : Step{&start_up};
}

}  // namespace tally
