// The order form as it is printed: a fixed page of text.
#include <array>
#include <string>
#include <string_view>

#include "orderform/orderform.h"

namespace tally::orderform {

namespace {

// The page (66 lines) folds in three panels of 22 lines, with the fold rules on the first
// line of the second and the third panel. The mailing panel ends with 11 blank lines, so
// that the next form starts on a fresh page.
constexpr std::size_t kPageLines = 66;
constexpr std::size_t kBlankLinesAtEnd = 11;

constexpr auto kFormLines = std::to_array<std::string_view>({
    // What the product does, and how to send the form.
    "",
    "",
    "                  TALLYMER - THE TEACHER'S GRADE BOOK",
    "",
    "   Set up classes of up to 90 students, enter grades by assignment,",
    "   weigh up to seven categories, choose one of four grading options,",
    "   drop low grades, print progress reports for parents with conduct",
    "   and comments, class rolls, grade sheets and class summaries, and",
    "   keep backup copies of every class on a second disk.",
    "",
    "   To order, fill in the form below, fold this page on the two",
    "   dashed lines so that our address is on the outside, stamp it",
    "   and mail it to us.",
    "",
    "",
    "",
    "",
    "",
    "",
    "                              ORDER FORM",
    "",
    "",
    // The order fields.
    "------------------------------ (Fold in) ------------------------------",
    "",
    "   Name:",
    "   ------------------------------------------------------------------",
    "",
    "   Type of computer:",
    "   ------------------------------------------------------------------",
    "",
    "   Address:",
    "   ------------------------------------------------------------------",
    "",
    "   Phone:",
    "   ------------------------------------------------------------------",
    "",
    "   City / State / Zip:",
    "   ------------------------------------------------------------------",
    "",
    "   Teaching level:",
    "   ------------------------------------------------------------------",
    "",
    "   Amount enclosed:",
    "   ------------------------------------------------------------------",
    // The stamp and the mailing address.
    "------------------------------ (Fold out) -----------------------------",
    "                                                         ------------",
    "                                                        |   PLACE    |",
    "                                                        |   STAMP    |",
    "                                                        |   HERE     |",
    "                                                         ------------",
    "",
    "                    TALLYMER ORDERS",
    "                    Attn: Teacher Programs",
    "                    P.O. Box 1207",
    "                    Springfield, ST 00000",
});
static_assert(kFormLines.size() + kBlankLinesAtEnd == kPageLines, "a form fills one page");

std::string build_form() {
  std::string text;
  for (std::string_view line : kFormLines) {
    text += line;
    text += "\r\n";
  }
  for (std::size_t i = 0; i < kBlankLinesAtEnd; ++i) text += "\r\n";
  return text;
}

}  // namespace

const std::string& order_form_text() {
  static const std::string kForm = build_form();
  return kForm;
}

}  // namespace tally::orderform
