// The print-or-screen question of the class roll and the view of grades.
#include "gradebook/print_or_screen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "common/screen.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

// Also takes the place of a code that may not be sent.
constexpr int kNormalSpacing = 12;
// 13 is a carriage return to the printer, so it is never sent as a spacing code.
constexpr int kCarriageReturn = 13;

// The spacing code an answer names: a whole number from 0 to 255, blanks around it allowed.
std::optional<int> spacing_code_of(const std::string& answer) {
  // Only the outer blanks are trimmed: " 18 " gives 18, while "1 8" still holds a blank and is
  // refused in the loop. An answer of blanks alone is refused at once.
  const auto first = answer.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const auto last = answer.find_last_not_of(' ');
  const std::string digits = answer.substr(first, last - first + 1);
  int code = 0;
  for (const char ch : digits) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // Holding the value at 1000 keeps an answer of any length from overflowing int: "99999" runs
    // 9, 99, 999, 1000, 1000 and is then refused.
    code = std::min(code * 10 + (ch - '0'), 1000);  // held above 255 once past it
  }
  if (code > 255) return std::nullopt;
  return code;
}

int read_spacing_code(Console& con) {
  con.print_at(21, 5, "Enter space code number (12 is normal)  (18 for gradebook lines).");
  for (;;) {
    // Wipes columns 39 to 79, so a refused answer is gone before the question mark is shown again.
    con.print_at(22, 39, std::string(41, ' '));
    con.print_at(22, 39, "? ");
    if (const std::optional<int> code = spacing_code_of(con.read_line())) return *code;
    con.beep();
  }
}

}  // namespace

// spacing is written only on the way through "#" or "3", apart from the swap of code 13. A plain
// "@" therefore prints with whatever custom flag the caller passed in.
char ask_print_or_screen(Gradebook& gb, PrintSpacing& spacing) {
  Console& con = gb.console;
  const ScreenColors c = screen_colors(gb.run.settings);
  new_screen(con, c.text, c.screen_background);
  con.background(c.window_background);
  draw_window(con, 6, 10, 12, 60);
  con.print_at(8, 12, "IF YOU WANT THE LIST TO BE HARD COPY, BE SURE THE PRINTER");
  con.print_at(10, 12, "IS ON, POSITION THE PERFORATIONS AT THE PRINT HEAD, AND ");
  con.print_at(12, 37, "HIT <@>.");
  draw_key_legend(con);
  con.print_at(14, 25, "HIT <#> TO CHANGE LINE SPACE AND PRINT. ");
  con.foreground(c.hint);
  con.print_at(16, 35, "<S>CREEN");
  con.foreground(c.text);

  char answer = 0;
  while (answer == 0) {
    const Key key = wait_key(con);
    // On a US keyboard 3 and 2 are the same keys as # and @ without Shift, so both forms are
    // taken.
    if (key == "#" || key == "3") {
      spacing.code = read_spacing_code(con);
      spacing.custom = true;
      answer = '@';
    } else if (key == "@" || key == "S" || key == "2") {
      // "2" is returned as '2', not turned into '@', so a caller must treat both as printing.
      answer = key[0];
    }
  }
  // Placed after the loop, so it also corrects a 13 the caller already held in spacing.
  if (spacing.code == kCarriageReturn) spacing.code = kNormalSpacing;
  return answer;
}

char printer_code(float code) {
  // Clamping comes before the cast, which would otherwise wrap: 300 becomes 255, not 44.
  return static_cast<char>(std::clamp(as_whole(code), 0, 255));
}

std::string spacing_command(const Settings& settings, const PrintSpacing& spacing) {
  if (!spacing.custom) return "";
  // The code is appended as a single character, so 18 is sent as one byte and not as the digits
  // "18".
  return printer_code(settings.printer_escape) + settings.printer_spacing_command +
         static_cast<char>(spacing.code);
}

std::string spacing_reset(const Settings& settings) {
  return printer_code(settings.printer_escape) + settings.printer_spacing_reset + kPrinterLineEnd;
}

std::string form_feed(const Settings& settings) {
  // The string of one character is needed: adding a char to the line end's pointer would move the
  // pointer instead of joining text.
  return std::string(1, printer_code(settings.printer_form_feed)) + kPrinterLineEnd;
}

}  // namespace tally
