// The category screen of grade entry and of the drop tool.
#include "gradebook/category_screen.h"
#include "support/screen_compare.h"
#include "test_grade_entry_fixture.h"

namespace tally::testing {
namespace {

using CategoryScreen = OpenAlgebraTest;

TEST_F(CategoryScreen, GradeEntryFormWholeScreen) {
  // No key is waiting, so the call draws its screen and then throws InputEnded, which leaves the
  // cells as they stood when it asked for a key. The other drawing tests here use the same trick.
  EXPECT_THROW(choose_category(*gb, CategoryScreenForm::kGradeEntry), InputEnded);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "category_screen"));
}

TEST_F(CategoryScreen, DropFormHasItsHeadingAndNoExtraCreditLine) {
  // The drop form runs on the same two-category class, so what differs from grade entry comes from
  // the form argument alone.
  EXPECT_THROW(choose_category(*gb, CategoryScreenForm::kDrop), InputEnded);
  EXPECT_EQ(hc.text_at(4, 30, 26), "CATEGORY TO DROP OR CHANGE");
  EXPECT_EQ(hc.text_at(3, 29, 24), std::string(24, ' '));
  EXPECT_EQ(hc.text_at(5, 34, 15), "SELECT CATEGORY");
  EXPECT_EQ(hc.text_at(8, 30, 12), " 2 . Tests  ");
  // Category c stands on row 6 + c, so Tests is on row 8. The extra credit line would follow on
  // row 7 + 2 = 9, which has to stay blank here.
  EXPECT_EQ(hc.text_at(9, 30, 18), std::string(18, ' '));
}

TEST(CategoryScreenKeys, ChooseACategoryCode) {
  struct Case {
    CategoryScreenForm form;
    std::string keys;
    // An extra credit code comes back with a leading blank (" 4"), an ordinary one without ("2").
    // The comparison is on text, so the blank counts.
    std::string code;
    int beeps;
  };
  // In "0Z?2" the first three keys are each refused with a beep before 2 is taken. In "X3X0t" the
  // numbers 3 and 0 close the panel without a beep, and t then picks Tests. The drop form refuses
  // X itself, so "X2" beeps once and yields the ordinary code 2.
  const Case cases[] = {
      {CategoryScreenForm::kGradeEntry, "1", "1", 0},
      {CategoryScreenForm::kGradeEntry, "2", "2", 0},
      {CategoryScreenForm::kGradeEntry, "h", "1", 0},   // first letter of "Homework"
      {CategoryScreenForm::kGradeEntry, "T", "2", 0},
      {CategoryScreenForm::kGradeEntry, "91", "1", 1},  // above n
      {CategoryScreenForm::kGradeEntry, "0Z?2", "2", 3},
      {CategoryScreenForm::kGradeEntry, "x2", " 4", 0},  // extra credit of Tests: n + 2
      {CategoryScreenForm::kGradeEntry, "X1", " 3", 0},
      {CategoryScreenForm::kGradeEntry, "X3X0t", "2", 0},  // panel closed, key read again
      {CategoryScreenForm::kDrop, "X2", "2", 1},
      {CategoryScreenForm::kDrop, "t", "2", 0},
  };
  for (const Case& c : cases) {
    // Each case opens its own class, so no leftover key or open panel reaches the next one.
    OpenAlgebra t;
    const int before = t.beeps();
    t.type(c.keys);
    EXPECT_EQ(choose_category(*t.gb, c.form), c.code) << c.keys;
    EXPECT_EQ(t.beeps() - before, c.beeps) << c.keys;
    // No key may be left and none may be lacking: a choice is complete at its key, with no Enter
    // after it.
    EXPECT_EQ(t.hc.backend.keys_left(), 0u) << c.keys;
  }
}

TEST_F(CategoryScreen, ExtraCreditPanelAsksForTheCategory) {
  type("X");
  EXPECT_THROW(choose_category(*gb, CategoryScreenForm::kGradeEntry), InputEnded);
  EXPECT_EQ(hc.text_at(19, 50, 23), "Enter Category (number)");
  EXPECT_EQ(hc.text_at(20, 50, 21), "to which extra credit");
  EXPECT_EQ(hc.text_at(21, 50, 21), "points will be added.");
  EXPECT_EQ(attr(19, 50), make_attr(kHighlight, kWindowBg));
  EXPECT_EQ(hc.console.char_at(18, 45), 201);
}

TEST_F(CategoryScreen, SevenCategoriesFillTheWindowAndTitlesAreCut) {
  // The record is changed before the call because the screen takes its rows from the count and
  // titles found there.
  record().category_count = 7;
  for (int c = 1; c <= 7; ++c)
    record().categories[c] = {1, "Category number " + std::to_string(c) + " with a long title"};
  EXPECT_THROW(choose_category(*gb, CategoryScreenForm::kGradeEntry), InputEnded);
  // The number part takes columns 30 to 34, which leaves 18 columns, 35 to 52, for the title.
  // "Category number 7 " fills them exactly and the rest is cut.
  EXPECT_EQ(hc.text_at(13, 30, 23), " 7 . Category number 7 ");
  EXPECT_EQ(hc.text_at(13, 53, 1), "\xBA");  // the window's right side is not overwritten
  EXPECT_EQ(hc.text_at(14, 30, 18), " X . Extra Credit.");
  EXPECT_EQ(hc.console.char_at(15, 28), 200);
}

TEST(CategoryCodes, OrdinaryAndExtraCreditByValue) {
  ClassRecord record;
  record.category_count = 3;
  struct Case {
    std::string code;
    int ordinary, extra_credit;
  };
  // With n = 3, values 1 to 3 are ordinary and 4 to 6 are extra credit for value - 3, so "6"
  // belongs to category 3. The text is compared by value: "2.0" counts as 2, while "1.5" matches
  // neither kind.
  const Case cases[] = {{"1", 1, 0},   {"3", 3, 0},  {" 4", 0, 1}, {"6", 0, 3}, {"7", 0, 0},
                        {"0", 0, 0},   {"99", 0, 0}, {"abc", 0, 0}, {"", 0, 0}, {"-1", 0, 0},
                        {"1.5", 0, 0}, {"2.0", 2, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ordinary_category(record, c.code), c.ordinary) << c.code;
    EXPECT_EQ(extra_credit_category(record, c.code), c.extra_credit) << c.code;
  }
  // Numbers outside the record's 1 to 3 give an empty title instead of a failure.
  EXPECT_EQ(category_title(record, 0), "");
  EXPECT_EQ(category_title(record, 8), "");
}

}  // namespace
}  // namespace tally::testing
