/*
 * Takes the teacher through the category weights and leaves the result in setup.record.
 * review_weights and ask_weights both settle a class of one category first, without a screen, and
 * return a WeightsEnd that tells the caller where to go next. ask_weights stores equal weights or
 * hands over to enter_weights, which repeats weight_pass until store_relative_weights accepts the
 * numbers. Until then the typed values live only in a WeightPass, so the record keeps its earlier
 * weights through every dropped or refused pass.
 */
#include "setup/weights.h"

#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/screen.h"
#include "setup/weights_rules.h"

namespace tally::setup {

namespace {

const std::string kRule(80, '_');
constexpr int kWeightFieldLength = 12;

bool is_back(const Key& key) { return key == "*" || key == "8"; }

// A class with one counted category weighs it 1 and skips the weight screens.
bool weighs_its_only_category(ClassRecord& record) {
  // A class with no categories also passes this test: the store loop then runs zero times and the
  // result is still true.
  if (record.categories_held() > 1) return false;
  store_equal_weights(record);
  return true;
}

void print_row(Console& con, const std::string& text) {
  con.print(text);
  con.new_line();
}

// One pass of the weight entry: the weights typed for categories 1 to n, and the key that
// answered "CHECK WEIGHTS ABOVE."
struct WeightPass {
  // Counted from 0, unlike the record's categories: weights[0] belongs to category 1.
  std::vector<float> weights;
  Key answer;
};

WeightPass weight_pass(Setup& setup) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  new_screen(con, setup.text(), setup.background());
  con.locate(5, 1);
  print_row(con, kRule);
  con.new_line();
  print_row(con, "            Weights may be assigned as percents or relative numbers.");
  con.new_line();
  print_row(con, "      If a category does not count enter '0'.");
  con.new_line();
  print_row(con, kRule);
  WeightPass pass;
  for (int c = 1; c <= record.categories_held(); ++c) {
    const std::string& title = record.categories[c].title;
    con.print(std::string(10, ' ') + "Enter weight for " + number_text(static_cast<float>(c)) +
              ". " + title);
    con.locate(con.row(), 55);
    const float weight = static_cast<float>(typed_value(con.read_line(kWeightFieldLength)));
    pass.weights.push_back(weight);
    // A 0 is kept in the pass like any other weight; it adds nothing to the sum, so the category's
    // share comes out as 0.
    if (weight == 0) print_row(con, " " + title + " WILL NOT COUNT");
  }
  con.new_line();
  print_row(con, kRule);
  con.new_line();
  con.print("                             CHECK WEIGHTS ABOVE. <*> TO GO BACK");
  // The key is only recorded here. enter_weights judges it, and anything but "*" or "8" offers the
  // pass for storing.
  pass.answer = con.read_key();
  return pass;
}

}  // namespace

WeightsEnd review_weights(Setup& setup) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  if (weighs_its_only_category(record)) return WeightsEnd::kEndOfCategories;
  new_screen(con, setup.text(), setup.background());
  con.print_at(5, 17, "ARE RELATIVE WEIGHTS LISTED BELOW OKAY? Y/N.");
  con.print_at(7, 35, "<*> TO GO BACK");
  for (int c = 1; c <= record.categories_held(); ++c) {
    con.print_at(7 + c, 1, std::string(16, ' ') + record.categories[c].title);
    // Equal weights are stored as 1 each, so a class weighted that way shows 100 % beside every
    // category.
    con.print_at(7 + c, 50, weight_percent_text(record.categories[c].weight));
  }
  const Key key = con.read_key();
  if (is_back(key)) return WeightsEnd::kOptionStep;
  if (key == "Y" || key == "y") return WeightsEnd::kEndOfCategories;
  return WeightsEnd::kEqualWeights;
}

WeightsEnd ask_weights(Setup& setup) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  if (weighs_its_only_category(record)) return WeightsEnd::kEndOfCategories;
  new_screen(con, setup.text(), setup.background());
  con.print_at(10, 20, "Are all categories are to be weighted equally? Y/N.");
  con.print_at(12, 35, "<*> TO GO BACK");
  const Key key = con.read_key();
  if (is_back(key)) return WeightsEnd::kOptionStep;
  if (key == "Y" || key == "y") {
    store_equal_weights(record);
    return WeightsEnd::kEndOfCategories;
  }
  enter_weights(setup);
  return WeightsEnd::kEndOfCategories;
}

void enter_weights(Setup& setup) {
  Console& con = setup.console;
  ClassRecord& record = setup.record;
  for (;;) {
    const WeightPass pass = weight_pass(setup);
    if (is_back(pass.answer)) continue;  // the pass is dropped, its sum with it
    // A refused pass beeps and starts over with nothing carried along, since weight_pass builds a
    // new WeightPass each time.
    if (store_relative_weights(record, pass.weights)) return;
    con.beep();
  }
}

}  // namespace tally::setup
