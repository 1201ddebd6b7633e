// Setup's categories, grading option and weights screens, driven by keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/class_file.h"
#include "common/item_reader.h"
#include "setup/categories_screens.h"
#include "setup/grading_option.h"
#include "setup/weights.h"
#include "test_setup_student_list_fixture.h"

namespace tally::testing {
namespace {

using setup::CategoryEntryEnd;
using setup::OptionScreensEnd;
using setup::OptionStepEnd;
using setup::WeightsEnd;

// Plays setup's category, option and weight screens with queued keys and checks three things: the
// text left on the console, the class record, and the returned value that picks the next screen.
// The record and console last for a whole test, so successive calls build on each other and counts
// of beeps or shown screens add up. Where a test wants to look at a screen in the middle of a
// dialogue, the keys stop there and the call is made through run_out_of_keys. The last two tests
// run the screens as a chain instead of calling them one by one.
class SetupCategories : public SetupScreens {
 protected:
  // Categories are numbered from 1, so position 0 stays unused. The weight 0.25 is a recognisable
  // start value that shows later whether a refused entry changed anything.
  void set_categories(const std::vector<std::string>& titles) {
    record().category_count = static_cast<int>(titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i) record().categories[i + 1] = {0.25f, titles[i]};
  }
  std::vector<std::string> titles() {
    std::vector<std::string> list;
    for (int c = 1; c <= record().category_count; ++c) list.push_back(record().categories[c].title);
    return list;
  }
  // Category numbers that do not count towards the grade, in the order they were answered; 0 marks
  // a free slot.
  std::array<float, 3> slots() { return record().noncounting_category; }
};

TEST_F(SetupCategories, ReviewShowsTheTitlesAndAsksForChanges) {
  set_categories({"Tests", "Quizzes"});
  type("y");
  // A lower-case answer is accepted like a capital one.
  EXPECT_TRUE(setup::wants_category_changes(*setup));
  EXPECT_EQ(row(4).substr(0, 36), "        CATAGORIES ALREADY SELECTED.");
  EXPECT_EQ(row(5), std::string(80, '_'));
  EXPECT_EQ(row(6).substr(0, 25), std::string(20, ' ') + "Tests");
  EXPECT_EQ(row(7).substr(0, 27), std::string(20, ' ') + "Quizzes");
  EXPECT_EQ(row(9).substr(0, 52), "                    DO YOU WANT TO MAKE CHANGES? Y/N");
  type("N");
  EXPECT_FALSE(setup::wants_category_changes(*setup));
}

TEST_F(SetupCategories, AClassWithoutCategoriesGoesStraightToTheEntry) {
  EXPECT_TRUE(setup::wants_category_changes(*setup));
  // With no titles to show, the answer is yes at once: no screen is presented and no key is
  // needed.
  EXPECT_EQ(hc.backend.presents(), 0);
}

TEST_F(SetupCategories, TitlesAndNonCountingAnswersMakeTheList) {
  // A title ends with Enter, while the counting question takes one key without it. The last Enter,
  // at the empty fifth position, ends the list.
  type("Tests\rYQuizzes\rNHomework\ryLab\rN\r");
  EXPECT_EQ(setup::enter_categories(*setup), CategoryEntryEnd::kListEnded);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Tests", "Quizzes", "Homework", "Lab"}));
  // Quizzes and Lab were answered N, so their numbers 2 and 4 fill the slots in order.
  EXPECT_EQ(slots(), (std::array<float, 3>{2, 4, 0}));
  EXPECT_EQ(row(4).substr(0, 51), "        You may enter up to seven grade catagories.");
  EXPECT_EQ(text_at(10, 20, 27), "ENTER TITLE FOR CATEGORY 5 ");
}

TEST_F(SetupCategories, NotCountingIsConfirmedInTheFormOfItsSlot) {
  type("Tests\rN");
  // The keys end right after the N, which leaves the confirmation on the screen to be read.
  run_out_of_keys(setup::enter_categories);
  EXPECT_EQ(text_at(16, 6, 36), "                     Will not count.");
  // Enter keeps Tests, and its second N must reuse slot 1. Quizzes then takes slot 2, whose
  // message stands three columns further left.
  type("\rNQuizzes\rN");
  run_out_of_keys(setup::enter_categories);  // a second pass: Tests answered again
  EXPECT_EQ(text_at(16, 6, 36), "                  Will not count.   ");
  EXPECT_EQ(slots(), (std::array<float, 3>{1, 2, 0}));
}

TEST_F(SetupCategories, EnterKeepsATitleAndEndsTheListAtTheFirstEmptyPosition) {
  set_categories({"Tests", "Quizzes"});
  // Enter alone keeps a title but its counting question still comes, hence the Y after each. The
  // third Enter is at the empty position 3.
  type("\rY\rY\r");
  EXPECT_EQ(setup::enter_categories(*setup), CategoryEntryEnd::kListEnded);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Tests", "Quizzes"}));
}

TEST_F(SetupCategories, DeletingCategoryTwoRenumbersTheAssignmentCodes) {
  set_categories({"Tests", "Quizzes", "Homework"});
  // One assignment per category, so the test can see a code kept, a code joining its neighbour and
  // a code moving down.
  record().assignment_count = 3;
  record().assignments[1] = {"Test 1", "1"};
  record().assignments[2] = {"Quiz 1", "2"};
  record().assignments[3] = {"Homework 1", "3"};
  // Keep Tests; "-" at 2, whose question is then asked for Homework; Enter ends the list.
  type("\rY-\rY\r");
  EXPECT_EQ(setup::enter_categories(*setup), CategoryEntryEnd::kListEnded);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Tests", "Homework"}));
  EXPECT_EQ(record().assignments[1].category, "1");
  // Quiz 1 loses its category and joins the one before it. Rewritten codes have a leading blank,
  // while the untouched "1" above keeps its text.
  EXPECT_EQ(record().assignments[2].category, " 1");
  EXPECT_EQ(record().assignments[3].category, " 2");
}

TEST_F(SetupCategories, MinusBeyondTheCategoriesEndsTheListAndDeletesNothing) {
  set_categories({"Tests", "Quizzes"});
  // The "_" is entered at position 3, past the last category: it is neither kept as a title nor
  // allowed to delete Quizzes.
  type("\rY\rY_\r");
  EXPECT_EQ(setup::enter_categories(*setup), CategoryEntryEnd::kListEnded);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Tests", "Quizzes"}));
}

TEST_F(SetupCategories, AClassKeepsAtLeastOneCategory) {
  // Enter alone at an empty first position, then "-" deleting the only category: each is
  // refused with a beep and the first title is asked for again.
  type("\r");
  run_out_of_keys(setup::enter_categories);
  EXPECT_EQ(hc.backend.beeps(), 1);
  set_categories({"Tests"});
  // Deleting the only category would leave none, so after the beep the list starts over at
  // position 1.
  type("-\r");
  run_out_of_keys(setup::enter_categories);
  EXPECT_EQ(hc.backend.beeps(), 2);
  EXPECT_EQ(text_at(10, 20, 27), "ENTER TITLE FOR CATEGORY 1 ");
  type("Reading\rY\r");
  EXPECT_EQ(setup::enter_categories(*setup), CategoryEntryEnd::kListEnded);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Reading"}));
}

TEST_F(SetupCategories, TheListEndsAfterTheSeventhCategory) {
  std::string keys;
  // No closing Enter is queued after the seventh answer. The call must return by itself, without
  // asking for an eighth title, and use up the keys exactly.
  for (int c = 1; c <= 7; ++c) keys += "C" + std::to_string(c) + "\rY";
  type(keys);
  EXPECT_EQ(setup::enter_categories(*setup), CategoryEntryEnd::kListEnded);
  EXPECT_EQ(record().category_count, 7);
  EXPECT_EQ(hc.backend.keys_left(), 0u);
}

TEST_F(SetupCategories, StarGoesBackOnePositionAndAtTheFirstToTheLetterGrades) {
  // At position 2 the star returns to position 1, where the title entered before is shown again.
  type("Tests\rY*\r");
  run_out_of_keys(setup::enter_categories);
  EXPECT_EQ(text_at(10, 20, 27), "ENTER TITLE FOR CATEGORY 1 ");
  EXPECT_EQ(text_at(13, 30, 5), "Tests");
  // The new call starts at position 1 with Tests still in the record, so the star now leaves the
  // list.
  type("*\r");
  EXPECT_EQ(setup::enter_categories(*setup), CategoryEntryEnd::kBackToLetterGrades);
}

TEST_F(SetupCategories, ATitleWithACommaIsAskedAgainAndOneWithQuotesSavesSafely) {
  // A comma separates items in the class file, so the first title is refused with a beep. Quotes
  // are accepted.
  type("Tests, part 1\r\"Best\" quiz\rY\r");
  EXPECT_EQ(setup::enter_categories(*setup), CategoryEntryEnd::kListEnded);
  EXPECT_EQ(hc.backend.beeps(), 1);
  // An ASSERT, because the saved file below makes sense only with this one title.
  ASSERT_EQ(titles(), (std::vector<std::string>{"\"Best\" quiz"}));
  // Saved and read back, the title may lose its quotes but no field moves.
  set_roster({"ADAMS, JOHN", "BAKER \"BO\""});
  ClassRecord loaded;
  read_main_file(main_file_text(record(), FileLayout::kSetup), loaded);
  EXPECT_EQ(loaded.category_count, 1);
  // The expected title comes from the reader's own rule for quotes, so the test does not fix which
  // of them survive.
  EXPECT_EQ(loaded.categories[1].title, item_read_back("\"Best\" quiz"));
  EXPECT_EQ(loaded.student_count, 2);
  // Names and an id from the student list show that the quoted title did not shift the fields; one
  // name even holds a comma.
  EXPECT_EQ(loaded.students[1].name, "ADAMS, JOHN");
  EXPECT_EQ(loaded.students[2].name, "BAKER \"BO\"");
  EXPECT_EQ(loaded.students[2].id, "ID2");
}

TEST_F(SetupCategories, OptionStepShowsTheOptionHeldUnlessANewClassIsMade) {
  record().grading_option = 3;
  struct Case {
    std::string key;
    OptionStepEnd end;
  };
  for (const Case& c : std::vector<Case>{{"N", OptionStepEnd::kWeightReview},
                                         {"n", OptionStepEnd::kWeightReview},
                                         {"*", OptionStepEnd::kCategoryEntry},
                                         {"8", OptionStepEnd::kCategoryEntry},
                                         {"Y", OptionStepEnd::kOptionScreens}}) {
    // One key per round and no Enter. Both "*" and "8" go back to the category entry, and N keeps
    // the option.
    type(c.key);
    EXPECT_EQ(setup::grading_option_step(*setup, false), c.end) << c.key;
  }
  EXPECT_EQ(row(4).substr(0, 40), "             You have selected option  3");
  EXPECT_EQ(text_at(16, 35, 14), "<*> TO GO BACK");
  // The count of shown screens is taken here because the next two calls must go on without showing
  // one: a new class ignores the option held, and option 0 means there is none to show.
  const int shown = hc.backend.presents();
  EXPECT_EQ(setup::grading_option_step(*setup, true), OptionStepEnd::kOptionScreens);
  record().grading_option = 0;
  EXPECT_EQ(setup::grading_option_step(*setup, false), OptionStepEnd::kOptionScreens);
  EXPECT_EQ(hc.backend.presents(), shown);
}

TEST_F(SetupCategories, OptionScreensCycleAndTheirOwnDigitChooses) {
  struct Case {
    std::string keys;
    int option;
    OptionScreensEnd end;
  };
  // A screen accepts its own digit; another key such as a blank moves on, so "  3" passes two
  // screens and chooses on the third. Options 1 and 2 finish the categories, 3 and 4 lead on to
  // the weights.
  const std::vector<Case> cases = {
      {"1", 1, OptionScreensEnd::kEndOfCategories},
      {"22", 2, OptionScreensEnd::kEndOfCategories},  // "2" on screen 1 shows screen 2
      {"  3", 3, OptionScreensEnd::kEqualWeights},
      {"   4", 4, OptionScreensEnd::kEqualWeights},
      {"    1", 1, OptionScreensEnd::kEndOfCategories},  // after 4 comes 1 again
  };
  for (const Case& c : cases) {
    // Cleared before each round, so the option checked below must come from this round's keys.
    record().grading_option = 0;
    type(c.keys);
    EXPECT_EQ(setup::choose_grading_option(*setup), c.end) << c.keys;
    EXPECT_EQ(record().grading_option, c.option) << c.keys;
  }
  type("  *");
  EXPECT_EQ(setup::choose_grading_option(*setup), OptionScreensEnd::kCategoryEntry);
  // Two blanks lead to the third screen, and the star leaves from there with the screen still
  // standing.
  EXPECT_EQ(text_at(8, 32, 16), "GRADING OPTION 3");
}

TEST_F(SetupCategories, OptionScreensTakeKeysTypedAheadAndTheOptionStepDropsThem) {
  // These keys are used: the blank passes screen 1 and "2" chooses on screen 2.
  hc.backend.type_ahead(" ");
  hc.backend.type_ahead("2");
  EXPECT_EQ(setup::choose_grading_option(*setup), OptionScreensEnd::kEndOfCategories);
  EXPECT_EQ(record().grading_option, 2);
  // If this N were not dropped, the step would end in the weight review; the Y that follows
  // decides instead.
  hc.backend.type_ahead("N");
  type("Y");
  EXPECT_EQ(setup::grading_option_step(*setup, false), OptionStepEnd::kOptionScreens);
}

TEST_F(SetupCategories, WeightsAreStoredAsFractionsAndReviewedAsPercents) {
  set_categories({"Tests", "Quizzes", "Homework"});
  // Three weights, each with Enter, then one key that accepts the pass.
  type("50\r30\r20\r ");
  setup::enter_weights(*setup);
  EXPECT_FLOAT_EQ(record().categories[1].weight, 0.5f);
  EXPECT_FLOAT_EQ(record().categories[2].weight, 0.3f);
  EXPECT_FLOAT_EQ(record().categories[3].weight, 0.2f);
  type("Y");
  EXPECT_EQ(setup::review_weights(*setup), WeightsEnd::kEndOfCategories);
  EXPECT_EQ(text_at(5, 17, 44), "ARE RELATIVE WEIGHTS LISTED BELOW OKAY? Y/N.");
  EXPECT_EQ(row(8).substr(0, 21), std::string(16, ' ') + "Tests");
  EXPECT_EQ(text_at(8, 50, 5), " 50 %");
  EXPECT_EQ(text_at(9, 50, 5), " 30 %");
  EXPECT_EQ(text_at(10, 50, 5), " 20 %");

  // Weights need not add up to 100: 2, 1 and 1 are divided by their sum 4, giving 0.5, 0.25 and
  // 0.25.
  type("2\r1\r1\r ");
  setup::enter_weights(*setup);
  EXPECT_FLOAT_EQ(record().categories[1].weight, 0.5f);
  EXPECT_FLOAT_EQ(record().categories[2].weight, 0.25f);
  EXPECT_FLOAT_EQ(record().categories[3].weight, 0.25f);
}

TEST_F(SetupCategories, AGoneBackPassDoesNotCount) {
  set_categories({"Tests", "Quizzes"});
  // Three passes: 5 and 3 are given up with "*", 7 and 1 with "8", and 1 and 1 are accepted. The
  // sum must start again at 0 each time: 1 / 2 is 0.5, while a sum carried over would give 1 / 18.
  type("5\r3\r*7\r1\r81\r1\r ");
  setup::enter_weights(*setup);
  EXPECT_FLOAT_EQ(record().categories[1].weight, 0.5f);
  EXPECT_FLOAT_EQ(record().categories[2].weight, 0.5f);
}

TEST_F(SetupCategories, ZeroWeightsWillNotCountAndAllZeroIsAskedAgain) {
  set_categories({"Tests", "Quizzes"});
  // An entry that is not a number counts as 0, and the screen says so before the second weight is
  // asked for.
  type("abc\r");
  run_out_of_keys(setup::enter_weights);
  EXPECT_EQ(row(12).substr(0, 29), "          Enter weight for  1");
  EXPECT_EQ(row(13).substr(0, 21), " Tests WILL NOT COUNT");
  type("0\r0\rY");
  run_out_of_keys(setup::enter_weights);
  EXPECT_EQ(hc.backend.beeps(), 1);
  // A pass of zeros has no sum to divide by, so it is refused after the beep and the start value
  // is still there.
  EXPECT_FLOAT_EQ(record().categories[1].weight, 0.25f);  // nothing stored
  // Zero beside another weight is allowed: 0 / 3 is 0 and 3 / 3 is 1.
  type("0\r3\rY");
  setup::enter_weights(*setup);
  EXPECT_FLOAT_EQ(record().categories[1].weight, 0.0f);
  EXPECT_FLOAT_EQ(record().categories[2].weight, 1.0f);
}

TEST_F(SetupCategories, EqualWeightsAreOneEachAndReviewAsAHundredPercent) {
  set_categories({"Tests", "Quizzes"});
  type("y");
  EXPECT_EQ(setup::ask_weights(*setup), WeightsEnd::kEndOfCategories);
  EXPECT_EQ(text_at(10, 20, 51), "Are all categories are to be weighted equally? Y/N.");
  // Equal weights are stored as 1 for each category, not as shares of a whole, which is why the
  // review shows 100 % twice.
  EXPECT_EQ(record().categories[1].weight, 1.0f);
  EXPECT_EQ(record().categories[2].weight, 1.0f);
  // An answer other than Y sends the review back to the question of equal weights.
  type("x");
  EXPECT_EQ(setup::review_weights(*setup), WeightsEnd::kEqualWeights);
  EXPECT_EQ(text_at(8, 50, 6), " 100 %");
  EXPECT_EQ(text_at(9, 50, 6), " 100 %");
  // Both go-back keys lead from either screen to the option step.
  for (const std::string key : {"*", "8"}) {
    type(key);
    EXPECT_EQ(setup::ask_weights(*setup), WeightsEnd::kOptionStep);
    type(key);
    EXPECT_EQ(setup::review_weights(*setup), WeightsEnd::kOptionStep);
  }
}

TEST_F(SetupCategories, OneCategoryHasNothingToWeigh) {
  set_categories({"Reading"});
  // A single category gets the full weight 1 without a question, and the review passes it without
  // a screen.
  EXPECT_EQ(setup::ask_weights(*setup), WeightsEnd::kEndOfCategories);
  EXPECT_EQ(setup::review_weights(*setup), WeightsEnd::kEndOfCategories);
  EXPECT_EQ(record().categories[1].weight, 1.0f);
  EXPECT_EQ(hc.backend.presents(), 0);
}

// The whole chain on the program loop: an existing class keeps its categories and option,
// reviews its weights and comes to the student-list menu.
TEST_F(SetupCategories, ChainEndsAtTheStudentListMenu) {
  set_categories({"Tests", "Quizzes"});
  record().grading_option = 3;
  setup->setup_mode = setup::SetupMode::kExistingClass;
  // One key per screen: no changes to the categories, no change of option, weights okay. The
  // student-list menu then finds no more keys, which ends the run.
  type("NNY");
  EXPECT_EQ(run_from(&setup::categories), kExitInputEnded);
  EXPECT_EQ(text_at(6, 25, 22), "1.     See class list.");
}

TEST_F(SetupCategories, ChainOfANewClassGoesFromTheCategoriesToTheOptionScreens) {
  setup->setup_mode = setup::SetupMode::kNewClass;
  // An option is held, yet a new class must be led to option screen 1 without being shown it.
  record().grading_option = 2;
  type("Tests\rY\r");
  EXPECT_EQ(run_from(&setup::categories), kExitInputEnded);
  EXPECT_EQ(text_at(8, 32, 16), "GRADING OPTION 1");
}

}  // namespace
}  // namespace tally::testing
