// The record side of setup's categories and weights: deleting a category, changing their
// number, the non-counting answers, and the weights as stored and shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/categories_rules.h"
#include "setup/weights_rules.h"

namespace tally::setup {
namespace {

// A class with the given titles and one assignment per code.
ClassRecord class_with(const std::vector<std::string>& titles,
                       const std::vector<std::string>& codes) {
  ClassRecord record;
  record.category_count = static_cast<int>(titles.size());
  // Positions start at 1. The weights 0.1, 0.2, 0.3 and so on differ by position, so a weight that
  // moved can be recognised.
  for (std::size_t i = 0; i < titles.size(); ++i) {
    record.categories[i + 1] = {static_cast<float>(i + 1) / 10, titles[i]};
  }
  record.assignment_count = static_cast<int>(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    record.assignments[i + 1] = {"A" + std::to_string(i + 1), codes[i]};
  }
  return record;
}

std::vector<std::string> codes_of(const ClassRecord& record) {
  std::vector<std::string> codes;
  // Gives the codes as stored text, so the leading blank of a rewritten code counts in
  // comparisons.
  for (int a = 1; a <= record.assignment_count; ++a) codes.push_back(record.assignments[a].category);
  return codes;
}

std::vector<std::string> titles_of(const ClassRecord& record) {
  std::vector<std::string> titles;
  for (int c = 1; c <= record.category_count; ++c) titles.push_back(record.categories[c].title);
  return titles;
}

TEST(DeleteCategory, MovesTitlesWeightsAndEveryCodeWithItsCategory) {
  struct Case {
    // Printed when a check fails, to tell which row of the table it was.
    const char* what;
    std::vector<std::string> titles;
    int deleted;
    std::vector<std::string> codes, expected_codes, expected_titles;
  };
  // A code from 1 to n names a category and n + c its extra credit. Deleting 2 of three turns "3"
  // into " 2", and "2" joins category 1. Extra credit 5 is 3 + 2, so it joins category 1 too and
  // becomes 2 + 1 = 3. Codes whose number stays the same keep their text, without a leading blank.
  const std::vector<Case> cases = {
      {"middle: 3 -> 2 and 2 joins 1", {"Tests", "Quizzes", "Homework"}, 2,
       {"1", "2", "3"}, {"1", " 1", " 2"}, {"Tests", "Homework"}},
      {"first: its assignments join the one after it, now category 1",
       {"Tests", "Quizzes", "Homework"}, 1, {"1", "2", "3"}, {"1", " 1", " 2"},
       {"Quizzes", "Homework"}},
      {"last: nothing after it moves", {"Tests", "Quizzes", "Homework"}, 3,
       {"1", "2", "3"}, {"1", "2", " 2"}, {"Tests", "Quizzes"}},
      // Extra credit of n = 3: 4, 5, 6 for categories 1, 2, 3; of n = 2: 3, 4.
      {"extra credit follows its category", {"Tests", "Quizzes", "Homework"}, 2,
       {"4", "5", "6"}, {" 3", " 3", " 4"}, {"Tests", "Homework"}},
      {"extra credit of the first deleted", {"Tests", "Quizzes", "Homework"}, 1,
       {"4", "5", "6"}, {" 3", " 3", " 4"}, {"Quizzes", "Homework"}},
      {"codes that name no category stay", {"Tests", "Quizzes"}, 1,
       {"0", "", "x", "9", "1.5"}, {"0", "", "x", "9", "1.5"}, {"Quizzes"}},
      {"the only category: its codes wait for the next one", {"Tests"}, 1,
       {"1", "2"}, {"1", "2"}, {}},
  };
  for (const Case& c : cases) {
    ClassRecord record = class_with(c.titles, c.codes);
    delete_category(record, c.deleted);
    EXPECT_EQ(codes_of(record), c.expected_codes) << c.what;
    EXPECT_EQ(titles_of(record), c.expected_titles) << c.what;
    // The title count is also the old last position, which must be emptied after the others moved
    // down.
    EXPECT_EQ(record.categories[c.titles.size()], Category{}) << c.what;
  }
}

TEST(DeleteCategory, WeightsMoveWithTitlesAndSlotsFollowTheirCategories) {
  ClassRecord record = class_with({"A", "B", "C", "D"}, {});
  // Deleting category 2 takes it out of its slot, turns 4 into 3 and leaves 1. The slots close up,
  // so the free one ends last.
  record.noncounting_category = {4, 2, 1};
  delete_category(record, 2);
  EXPECT_EQ(record.categories[2], (Category{0.3f, "C"}));
  EXPECT_EQ(record.categories[3], (Category{0.4f, "D"}));
  EXPECT_EQ(record.noncounting_category, (std::array<float, 3>{3, 1, 0}));
}

TEST(DeleteCategory, OutOfRangePositionChangesNothing) {
  ClassRecord record = class_with({"A", "B"}, {"1", "2"});
  // Valid positions are 1 and 2 here; the values lie just below, just above and under zero.
  for (int k : {0, 3, -1}) {
    delete_category(record, k);
    EXPECT_EQ(record.category_count, 2);
    EXPECT_EQ(codes_of(record), (std::vector<std::string>{"1", "2"}));
  }
}

TEST(ChangeCategoryCount, ExtraCreditKeepsItsCategoryAndCodesBeyondJoinTheLast) {
  // Two categories grow to three: extra credit 3 and 4 (of 1 and 2) become 4 and 5.
  ClassRecord grown = class_with({"A", "B"}, {"1", "2", "3", "4"});
  // The codes depend on the number of categories: a 3 left alone would now name the new third
  // category instead of extra credit for the first.
  change_category_count(grown, 3);
  EXPECT_EQ(codes_of(grown), (std::vector<std::string>{"1", "2", " 4", " 5"}));

  // Three shrink to two (a title left empty): category 3 joins 2, its extra credit too.
  ClassRecord shrunk = class_with({"A", "B", "C"}, {"3", "6", "4"});
  // Category 3 will be gone, so its slot is freed and the 1 moves up into it.
  shrunk.noncounting_category = {3, 1, 0};
  change_category_count(shrunk, 2);
  // With three categories, 6 is extra credit for category 3, which joins 2 and becomes 2 + 2 = 4.
  // The 4 belonged to category 1 and becomes 2 + 1 = 3.
  EXPECT_EQ(codes_of(shrunk), (std::vector<std::string>{" 2", " 4", " 3"}));
  EXPECT_EQ(shrunk.noncounting_category, (std::array<float, 3>{1, 0, 0}));
  EXPECT_EQ(shrunk.categories[3], Category{});
}

TEST(NoncountingAnswers, FillTheSlotsInOrderAndReplaceEarlierAnswers) {
  ClassRecord record = class_with({"A", "B", "C", "D", "E"}, {});
  // The result is the slot the category took, 1 to 3, or 0 when it took none.
  EXPECT_EQ(answer_noncounting(record, 1, true), 0);
  EXPECT_EQ(answer_noncounting(record, 2, false), 1);
  EXPECT_EQ(answer_noncounting(record, 3, true), 0);
  EXPECT_EQ(answer_noncounting(record, 4, false), 2);
  EXPECT_EQ(record.noncounting_category, (std::array<float, 3>{2, 4, 0}));
  // The same category answered again (after "*" went back) takes one slot, not two.
  EXPECT_EQ(answer_noncounting(record, 4, false), 2);
  EXPECT_EQ(answer_noncounting(record, 5, false), 3);
  EXPECT_EQ(answer_noncounting(record, 1, false), 0);  // all three taken: not recorded
  // Counting after all frees the slot.
  EXPECT_EQ(answer_noncounting(record, 2, true), 0);
  // Removing category 2 from the first slot moves 4 and 5 up, keeping their order.
  EXPECT_EQ(record.noncounting_category, (std::array<float, 3>{4, 5, 0}));
}

TEST(Weights, StoredAsFractionsOfTheSumOfTheirPass) {
  struct Case {
    std::vector<float> entered, stored;
  };
  // Each weight is divided by the sum of its own pass: 50 / 100 is 0.5 and 2 / 4 is 0.5. A zero
  // among others stays 0.
  const std::vector<Case> cases = {
      {{50, 30, 20}, {0.5f, 0.3f, 0.2f}},
      {{2, 1, 1}, {0.5f, 0.25f, 0.25f}},
      {{1, 0, 1}, {0.5f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    ClassRecord record = class_with({"T", "Q", "H"}, {});
    // An ASSERT, since after a refusal the weights would still be the start values.
    ASSERT_TRUE(store_relative_weights(record, c.entered));
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(record.categories[i + 1].weight, c.stored[i]);
  }
}

TEST(Weights, PassWithNothingToDivideByIsRefused) {
  // The sum must be positive and finite, with one weight per category. These sums are 0, 0 and -3;
  // twice 3.0e38 is beyond the largest float, about 3.4e38; the last pass has two weights for
  // three categories.
  const std::vector<std::vector<float>> refused = {
      {0, 0, 0}, {5, -5, 0}, {-1, -1, -1}, {3.0e38f, 3.0e38f, 1}, {1, 1}};
  for (const auto& entered : refused) {
    ClassRecord record = class_with({"T", "Q", "H"}, {});
    EXPECT_FALSE(store_relative_weights(record, entered)) << entered.size();
    // The start weight of category 1 shows that a refused pass leaves the record as it was.
    EXPECT_FLOAT_EQ(record.categories[1].weight, 0.1f);
  }
}

TEST(Weights, EqualWeightsAreOneEachAndShowAsAHundredPercent) {
  ClassRecord record = class_with({"T", "Q", "H"}, {});
  store_equal_weights(record);
  // Compared exactly, because 1 is stored directly and not worked out by a division.
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(record.categories[c].weight, 1.0f);
  EXPECT_EQ(weight_percent_text(1), " 100 %");
}

TEST(Weights, ReviewShowsWholeHundredthsOfAPercent) {
  EXPECT_EQ(weight_percent_text(0.5f), " 50 %");
  EXPECT_EQ(weight_percent_text(0.3f), " 30 %");
  EXPECT_EQ(weight_percent_text(0.2f), " 20 %");
  // One third is 33.333... percent and is cut to two decimals. Whole values such as 50 show none,
  // and the number has a blank in front.
  EXPECT_EQ(weight_percent_text(1.0f / 3), " 33.33 %");
  EXPECT_EQ(weight_percent_text(0), " 0 %");
}

}  // namespace
}  // namespace tally::setup
