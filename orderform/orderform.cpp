// The order form's screen and key loop.
#include "orderform/orderform.h"

#include <array>
#include <string_view>

#include "common/handover.h"
#include "common/screen.h"

namespace tally::orderform {

namespace {

constexpr int kExplanationWidth = 60;
constexpr std::array<std::string_view, 6> kExplanation = {
    "This program prints the order form for TALLYMER, the",
    "teacher's grade book, on your printer: one form for each",
    "key you press. Fill it in, fold it and mail it to us.",
    "Put a sheet in the printer with its top at the print head.",
    "Press <*> to go back to the TALLYMER main menu.",
    "Align the paper and press a key. ",
};
constexpr int kFirstExplanationRow = 11;

// Fills with blanks up to the width but never cuts, so a width of 0 returns the text unchanged.
std::string padded(std::string_view text, std::size_t width) {
  std::string line(text);
  if (line.size() < width) line.resize(width, ' ');
  return line;
}

void draw_screen(OrderForm& form) {
  Console& con = form.console;
  const ScreenColors c = screen_colors(form.settings);
  con.color(c.text, c.screen_background);
  clear_and_title(con);
  con.color(c.text, c.highlight);
  con.print_at(1, 22, header_date_time(form.now()));

  con.color(c.text, c.window_background);
  draw_window(con, 4, 3, 20, 65);  // columns 3 to 67, rows 4 to 24
  con.print_at(7, 15, "ORDER FORM");
  for (std::size_t i = 0; i < kExplanation.size(); ++i) {
    // The last line ends with the request, with nothing after it.
    const std::size_t width = i + 1 < kExplanation.size() ? kExplanationWidth : 0;
    // The six lines take every second row from 11 to 21, which keeps them inside the window's rows
    // 4 to 24.
    con.print_at(kFirstExplanationRow + 2 * static_cast<int>(i), 6,
                 padded(kExplanation[i], width));
  }

  // Drawn after the large window because the two overlap in rows 4 to 6, where this one has to lie
  // on top.
  draw_window(con, 2, 25, 4, 52);  // columns 25 to 76, rows 2 to 6
  con.print_at(3, 27, "TALLYMER - THE TEACHER'S GRADE BOOK");
  con.print_at(4, 27, "ORDER FORM PRINTER");
  // The key loop sets only the foreground, so the background for its prompts in row 25 is chosen
  // here.
  con.background(c.screen_background);
}

}  // namespace

// Drives and printer work from the same start directory and environment; settings keep their
// defaults until run_orderform reads them.
OrderForm::OrderForm(Console& console_in, Env& env, std::filesystem::path start_dir,
                     Clock now_in)
    : console(console_in),
      drives(start_dir, env),
      printer(start_dir, env),
      now(std::move(now_in)) {}

// The printer and `sets` come before the screen, so a failure in either is thrown before anything
// is drawn, and draw_screen already needs the colours from the settings.
void run_orderform(OrderForm& form) {
  form.printer.open();
  form.settings = parse_orderform_settings(form.drives.read_file("sets"));
  draw_screen(form);

  Console& con = form.console;
  const int text = screen_colors(form.settings).text;
  for (;;) {
    con.foreground(text);
    // This prompt and "One Moment. " are both 12 characters long, so each fully overwrites the
    // other at column 67.
    con.print_at(25, 67, "<*> escape. ");
    const Key key = con.read_key();
    // Tested before the printing, so "*" leaves without a form, while any other key falls through
    // and prints one.
    if (key == "*") {
      hand_over(con, form.drives, form.settings.program_drive, "QV.exe");
      return;  // only reached when a test's env stood in for the program start
    }
    con.foreground(text + 16);  // blinking while the form is printed
    con.print_at(25, 67, "One Moment. ");
    // Puts the message on the terminal before send starts; the next pass of the loop replaces it
    // with the prompt.
    con.refresh();
    form.printer.send(order_form_text());
  }
}

std::string runtime_error_text(const Failure& failure) {
  return "Runtime error " + std::to_string(failure.code());
}

int runtime_error_status(const Failure& failure) { return failure.code(); }

}  // namespace tally::orderform
