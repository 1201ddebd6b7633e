// The order form as it is printed: a fixed page of text.
#include <string>
#include <vector>

#include "orderform/orderform.h"

namespace tally::orderform {

namespace {

constexpr int kBlankLinesAtEnd = 11;  // so that the next form starts on a fresh page

const std::vector<std::string> kFormLines = {
    "",
    "                  TALLYMER - THE TEACHER'S GRADE BOOK",
    "",
    "   Set up classes of up to 90 students, enter grades by assignment,",
    "   weigh up to seven categories, choose one of four grading options,",
    "   drop low grades, print progress reports for parents with conduct",
    "   and comments, class rolls, grade sheets and class summaries, and",
    "   keep backup copies of every class on a second disk.",
    "",
    "------------------------------ (Fold in) ------------------------------",
    "",
    "   ORDER FORM",
    "",
    "   Name:",
    "   ------------------------------------------------------------------",
    "   Type of computer:",
    "   ------------------------------------------------------------------",
    "   Address:",
    "   ------------------------------------------------------------------",
    "   Phone:",
    "   ------------------------------------------------------------------",
    "   City / State / Zip:",
    "   ------------------------------------------------------------------",
    "   Teaching level:",
    "   ------------------------------------------------------------------",
    "   Amount enclosed:",
    "   ------------------------------------------------------------------",
    "",
    "------------------------------ (Fold out) -----------------------------",
    "",
    "                                                         ------------",
    "                                                        |   PLACE    |",
    "                                                        |   STAMP    |",
    "                                                        |   HERE     |",
    "                                                         ------------",
    "",
    "",
    "                    TALLYMER ORDERS",
    "                    Attn: Teacher Programs",
    "                    P.O. Box 1207",
    "                    Springfield, ST 00000",
    "",
};

std::string build_form() {
  std::string text;
  for (const std::string& line : kFormLines) text += line + "\r\n";
  for (int i = 0; i < kBlankLinesAtEnd; ++i) text += "\r\n";
  return text;
}

}  // namespace

const std::string& order_form_text() {
  static const std::string kForm = build_form();
  return kForm;
}

}  // namespace tally::orderform
