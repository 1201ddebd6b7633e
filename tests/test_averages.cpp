/*
 * Checks how grades become category averages, overall averages, letters and class statistics. Most
 * tests fill a record through chained ClassBuilder calls, run one averaging pass and read the
 * results from the record that comes back; those that need unusual counts or ready-made averages
 * change the record directly. With n categories, slots 1 to n hold the category averages and n + 1
 * to 2n the extra credit, and -1 marks an ungraded category. Options 1 and 2 pool the grades into
 * the overall average, 3 and 4 weigh the category averages. Weighted results are compared exactly,
 * so the helpers must calculate in float as well.
 */
#include "gradebook/averages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

namespace tally {
namespace {

// A class built assignment by assignment and student by student. Minimums 89.5, 79.5, 69.5,
// 59.5 (the teacher entered 90, 80, 70, 60); every category weighs 1.
class ClassBuilder {
 public:
  // Categories, assignments and students are counted from 1 in the record, while the lists given
  // to the builder count from 0; hence the + 1 in the methods below.
  ClassBuilder(int option, int categories) : record_(std::make_unique<ClassRecord>()) {
    record_->grading_option = option;
    record_->category_count = categories;
    record_->letter_minimum = {89.5f, 79.5f, 69.5f, 59.5f};
    for (int c = 1; c <= categories; ++c) record_->categories[c] = {1.0f, "Cat " + std::to_string(c)};
  }
  // The list sets the assignment count as well, so its length decides how many grades of each
  // student are looked at.
  ClassBuilder& codes(const std::vector<std::string>& codes) {
    record_->assignment_count = static_cast<int>(codes.size());
    for (std::size_t a = 0; a < codes.size(); ++a)
      record_->assignments[a + 1] = {"Work " + std::to_string(a + 1), codes[a]};
    return *this;
  }
  // Appends the next student. A grade list shorter than the code list leaves the remaining grades
  // untouched, which is empty text in a new record.
  ClassBuilder& student(const std::vector<std::string>& grades, const std::string& conduct = "") {
    int s = ++record_->student_count;
    record_->students[s] = {"Student " + std::to_string(s), 9, "", conduct, "abc"};
    for (std::size_t a = 0; a < grades.size(); ++a) record_->grades[s][a + 1] = grades[a];
    return *this;
  }
  // Replaces weights from category 1 on; categories beyond the list keep theirs.
  ClassBuilder& weights(const std::vector<float>& weights) {
    for (std::size_t c = 0; c < weights.size(); ++c) record_->categories[c + 1].weight = weights[c];
    return *this;
  }
  // The slot counts from 0, unlike the category number stored in it. A slot left at 0 is an empty
  // one.
  ClassBuilder& noncounting(int slot, float category) {
    record_->noncounting_category[slot] = category;
    return *this;
  }
  // The class after one averaging pass (the builder is spent).
  ClassRecord calculated(bool with_letters = false) {
    calculate_averages(*record_, with_letters);
    return std::move(*record_);
  }
  // For tests that change the record between steps or call other functions on it. The reference is
  // good only while the builder lives.
  ClassRecord& record() { return *record_; }

 private:
  std::unique_ptr<ClassRecord> record_;
};

// The weighted mean worked out in single precision by its own steps: factor = m / W, the sum
// of average x weight x factor, divided by m.
float weighted_in_float(const std::vector<float>& averages, const std::vector<float>& weights) {
  float total_weight = 0;
  for (float w : weights) total_weight += w;
  const float m = static_cast<float>(averages.size());
  const float factor = m / total_weight;
  float sum = 0;
  // For averages 90, 80, 70 and weights 0.5, 0.3, 0.2 the factor is 3 / 1, the sum 135 + 72 + 42 =
  // 249 and the result 83. The order of the operations decides the last bits, which the exact
  // comparisons depend on. Callers must pass weights whose sum is not 0.
  for (std::size_t c = 0; c < averages.size(); ++c) sum += averages[c] * weights[c] * factor;
  return sum / m;
}

// The weighted overall average of student s with the categories chosen as first written: those
// whose category average for the first student on the roster (after extra credit) is not -1.
float weighted_by_first_student(const ClassRecord& r, int s) {
  // A yardstick to compare with, not the rule under test: it agrees with calculate_averages for
  // ordinary classes and differs where the first student's average misleads about whether a
  // category is graded.
  std::vector<float> averages, weights;
  for (int c = 1; c <= r.category_count; ++c) {
    if (r.category_average[1][c] == -1.0f) continue;
    averages.push_back(r.category_average[s][c]);
    weights.push_back(r.categories[c].weight);
  }
  return averages.empty() ? 0.0f : weighted_in_float(averages, weights);
}

TEST(Markers, EachMarkerInItsThreeFormsAndNothingElse) {
  struct Case {
    const char* text;
    bool missing, not_counted;
  };
  // A marker is lower case and may have one blank before it or one after it, but not both and not
  // two.
  const Case cases[] = {
      {"m-", true, false},  {" m-", true, false},  {"m- ", true, false},
      {"nw", false, true},  {" nw", false, true},  {"nw ", false, true},
      {"  m-", false, false}, {" m- ", false, false}, {"m-  ", false, false},
      {"M-", false, false}, {"NW", false, false},  {"m", false, false},
      {"m-x", false, false}, {"", false, false},   {" ", false, false},
      {"mw", false, false}, {"0", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("grade '") + c.text + "'");
    EXPECT_EQ(is_missing_mark(c.text), c.missing);
    EXPECT_EQ(is_not_counted_mark(c.text), c.not_counted);
    // A marker is either of the two marks, so this also ties the three functions together.
    EXPECT_EQ(is_marker(c.text), c.missing || c.not_counted);
  }
}

TEST(CategoryAverage, MissingMarkCountsAsZeroOnlyUnderOptionsTwoAndFour) {
  for (int option = 1; option <= 4; ++option) {
    SCOPED_TRACE("option " + std::to_string(option));
    ClassRecord r =
        ClassBuilder(option, 1).codes({"1", "1", "1"}).student({"90", "80", "m-"}).calculated();
    // Without the mark the average is (90 + 80) / 2 = 85; with the mark as a zero it is (90 + 80 +
    // 0) / 3, about 56.67.
    if (option == 1 || option == 3) {
      EXPECT_EQ(r.category_average[1][1], 85.0f);
    } else {
      EXPECT_EQ(r.category_average[1][1], 170.0f / 3.0f);
      EXPECT_NEAR(r.category_average[1][1], 56.67f, 0.005f);
      // The shown value is a whole number of hundredths divided by 100, so the expected value is
      // formed the same way to be equal to the last bit.
      EXPECT_EQ(shown_class_average(r.category_average[1][1]), 5667.0f / 100.0f);
    }
  }
}

TEST(CategoryAverage, OnlyGradesAboveZeroAndBelow999Count) {
  // The student has 90 and one more grade in the category; the table gives the average.
  struct Case {
    int option;
    const char* grade;
    float average;
  };
  // An average of 90 means the second grade was left out. A typed 0 is left out under all options,
  // while a missing mark under options 2 and 4 gives (90 + 0) / 2 = 45. The limits are open: 0.5
  // and 998 count, 0 and 999 do not. Text is read up to the end of its leading number, so "85abc"
  // is 85.
  const Case cases[] = {
      {1, "0", 90},     {2, "0", 90},    {3, "0", 90},      {4, "0", 90},
      {4, "nw", 90},    {2, " nw", 90},  {4, "nw ", 90},    {2, "", 90},
      {1, "999", 90},   {4, "999", 90},  {2, "1000", 90},   {3, "-3", 90},
      {4, "-0.5", 90},  {1, "998", (90.0f + 998.0f) / 2},   {3, "0.5", 90.5f / 2},
      {2, " m-", 45},   {4, "m- ", 45},  {1, " m-", 90},    {3, "m- ", 90},
      {1, "  92.5", (90.0f + 92.5f) / 2},                   {2, "85abc", (90.0f + 85.0f) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.option) + ", grade '" + c.grade + "'");
    ClassRecord r = ClassBuilder(c.option, 1).codes({"1", "1"}).student({"90", c.grade}).calculated();
    EXPECT_EQ(r.category_average[1][1], c.average);
  }
}

TEST(CategoryAverage, CategoryWithoutGradesAboveZeroIsUngradedForEveryone) {
  for (int option = 1; option <= 4; ++option) {
    SCOPED_TRACE("option " + std::to_string(option));
    ClassRecord r = ClassBuilder(option, 2)
                         .codes({"1", "2", "2"})
                         .student({"90", "0", "m-"})
                         .student({"70", "nw", ""})
                         .calculated();
    // Neither student has a grade above 0 in category 2, so both get -1, even under the options
    // where "m-" would count as a zero.
    for (int s = 1; s <= 2; ++s) EXPECT_EQ(r.category_average[s][2], -1.0f);
    // A student without a counted grade in a graded category gets 0 there.
    ClassRecord partly = ClassBuilder(option, 1).codes({"1"}).student({"80"}).student({"nw"}).calculated();
    // The other student's 80 makes the category graded, so this student gets 0 and not -1.
    EXPECT_EQ(partly.category_average[2][1], 0.0f);
  }
  // Weighted: the ungraded category is left out of the mean.
  for (int option : {3, 4}) {
    ClassRecord r =
        ClassBuilder(option, 2).codes({"1", "2"}).student({"90", "0"}).student({"70", "0"}).calculated();
    // If the -1 entered the mean, the result would be (90 - 1) / 2 = 44.5.
    EXPECT_EQ(r.overall_average(1), 90.0f);
    EXPECT_EQ(r.overall_average(2), 70.0f);
  }
}

TEST(CategoryCodes, CodesAreComparedByValue) {
  // " 1" and "1 " are category 1, " 5" is extra credit for category 2 of three.
  ClassRecord r = ClassBuilder(3, 3)
                       .codes({"1", " 1", "1 ", "2", " 5", "3"})
                       .student({"80", "60", "70", "90", "4", "50"})
                       .calculated();
  // The three spellings give (80 + 60 + 70) / 3 = 70. Code 5 is 3 + 2, so its 4 points go to slot
  // 5 and raise category 2 from 90 to 94.
  EXPECT_EQ(r.category_average[1][1], 70.0f);
  EXPECT_EQ(r.category_average[1][5], 4.0f);
  EXPECT_EQ(r.category_average[1][2], 94.0f);
}

TEST(CategoryCodes, CodeOutsideTheCategoriesFillsNoSlotAndIsSortedByValueWhenPooled) {
  // Three categories; the second assignment carries a code no category owns. Student 1 has 50
  // in it, student 2 "m-". Above n it is extra credit of the pooled average (deleting a
  // category in setup can move an extra-credit code past 2n); 0 or no number equals the empty
  // non-counting slot and is skipped; any other value counts as an ordinary pooled grade.
  struct Case {
    const char* code;
    float option1[2], option2[2];  // pooled overall of students 1 and 2
  };
  // Pooled extra credit is divided by the number of categories: 50 points over three categories
  // add about 16.67 to the 80.
  const float extra = 80.0f + 50.0f / 3.0f;
  // For code -1 the pooled grades of student 1 give (80 + 50) / 2 = 65. Student 2 keeps 60 under
  // option 1, and gets (60 + 0) / 2 = 30 under option 2, where the missing mark counts as a zero.
  const Case cases[] = {
      {"99", {extra, 60}, {extra, 60}},  {"7", {extra, 60}, {extra, 60}},
      {"15", {extra, 60}, {extra, 60}},  {"65536", {extra, 60}, {extra, 60}},
      {"4.5", {extra, 60}, {extra, 60}}, {"0", {80, 60}, {80, 60}},
      {"x", {80, 60}, {80, 60}},         {"", {80, 60}, {80, 60}},
      {"-1", {65, 60}, {65, 30}},        {"1.5", {65, 60}, {65, 30}},
  };
  for (const Case& c : cases) {
    for (int option = 1; option <= 4; ++option) {
      SCOPED_TRACE(std::string("code '") + c.code + "', option " + std::to_string(option));
      ClassRecord r = ClassBuilder(option, 3)
                           .codes({"1", c.code})
                           .student({"80", "50"})
                           .student({"60", "m-"})
                           .calculated();
      EXPECT_EQ(r.category_average[1][1], 80.0f);
      EXPECT_EQ(r.category_average[2][1], 60.0f);
      // A stray code must not write into a slot, not even code 7, which is just past the last
      // extra-credit slot 6, or code 15.
      for (int slot = 4; slot <= 15; ++slot) EXPECT_EQ(r.category_average[1][slot], 0.0f);
      const float* pooled = option == 1 ? c.option1 : c.option2;
      // The weighted options see only category averages, so the stray code leaves 80 and 60 as
      // they are.
      EXPECT_EQ(r.overall_average(1), option <= 2 ? pooled[0] : 80.0f);
      EXPECT_EQ(r.overall_average(2), option <= 2 ? pooled[1] : 60.0f);
    }
  }
  // With all three non-counting slots in use, a code of 0 is an ordinary pooled grade too.
  ClassRecord full = ClassBuilder(1, 3)
                         .codes({"1", "0"})
                         .student({"80", "50"})
                         .noncounting(0, 2)
                         .noncounting(1, 3)
                         .noncounting(2, 3)
                         .calculated();
  // No slot is left at 0 for the code to match, so the result is (80 + 50) / 2 = 65.
  EXPECT_EQ(full.overall_average(1), 65.0f);
}

TEST(PooledOverall, WhatCountsUnderOptionsOneAndTwo) {
  // One category; the student has 90 and one more grade.
  struct Case {
    int option;
    const char* grade;
    float overall;
  };
  // Unlike in a category average, 0 and empty text count here, giving 90 / 2 = 45. Option 1 takes
  // grades above -1 and below 999: -0.5 counts and -1 does not. Option 2 has no such limits, so -3
  // gives 87 / 2 and 999 gives 1089 / 2. A grade marked "nw" stays out under both.
  const Case cases[] = {
      {1, "0", 45},      {2, "0", 45},       // a grade of 0 counts in the pooled average
      {1, "m-", 90},     {2, "m-", 45},      {1, " m-", 90},   {2, "m- ", 45},
      {1, "nw", 90},     {2, "nw", 90},      {2, " nw", 90},   {1, "nw ", 90},
      {1, "-0.5", 89.5f / 2},                {1, "-1", 90},    {1, "-3", 90},
      {2, "-3", 87.0f / 2},                  {1, "999", 90},   {2, "999", 1089.0f / 2},
      {1, "998", 1088.0f / 2},               {1, "", 45},      {2, "", 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.option) + ", grade '" + c.grade + "'");
    ClassRecord r = ClassBuilder(c.option, 1).codes({"1", "1"}).student({"90", c.grade}).calculated();
    EXPECT_EQ(r.overall_average(1), c.overall);
  }
}

TEST(PooledOverall, NoCountedGradeGivesZero) {
  ClassRecord r = ClassBuilder(1, 2).codes({"1", "3"}).student({"m-", "5"}).calculated();
  // Code 3 is extra credit for category 1 of two. With no grade to add them to, its 5 points do
  // not show in the overall average either.
  EXPECT_EQ(r.overall_average(1), 0.0f);
}

TEST(NoncountingCategory, LeftOutOfThePooledAverageOnly) {
  // Indexed by option, so the first entry is unused. Pooling leaves out the 40 and gives 80;
  // weighting keeps it and gives (80 + 40) / 2 = 60.
  const float expected[] = {0, 80, 80, 60, 60};
  for (int option = 1; option <= 4; ++option) {
    SCOPED_TRACE("option " + std::to_string(option));
    ClassRecord r = ClassBuilder(option, 2)
                         .codes({"1", "2"})
                         .student({"80", "40"})
                         .noncounting(1, 2)
                         .calculated();
    EXPECT_EQ(r.overall_average(1), expected[option]);
    // The category keeps its own average even where the pooled average leaves it out.
    EXPECT_EQ(r.category_average[1][2], 40.0f);
  }
}

TEST(ExtraCredit, SpreadOverTheCategoriesWhenPooledAndAddedToTheCategoryWhenWeighted) {
  // Three categories averaging 70, 90, 80 (pooled 80); 2 points for category 1 and 4 for
  // category 3, the second with a code written with a leading blank.
  const std::vector<std::string> codes = {"1", "2", "3", "4", " 6"};
  const std::vector<std::string> grades = {"70", "90", "80", "2", "4"};
  for (int option = 1; option <= 4; ++option) {
    SCOPED_TRACE("option " + std::to_string(option));
    ClassRecord r = ClassBuilder(option, 3).codes(codes).student(grades).calculated();
    EXPECT_EQ(r.category_average[1][4], 2.0f);
    EXPECT_EQ(r.category_average[1][5], 0.0f);
    EXPECT_EQ(r.category_average[1][6], 4.0f);
    // The points are added to the category averages under all four options, also where the overall
    // average does not use those.
    EXPECT_EQ(r.category_average[1][1], 72.0f);
    EXPECT_EQ(r.category_average[1][2], 90.0f);
    EXPECT_EQ(r.category_average[1][3], 84.0f);
    // Pooled: 80 plus (2 + 4) / 3 is 82. Weighted: (72 + 90 + 84) / 3 is also 82, but reached by
    // other float steps, so it is compared exactly with the helper and only nearly with 82.
    if (option <= 2) {
      EXPECT_EQ(r.overall_average(1), 80.0f + 6.0f / 3.0f);
    } else {
      EXPECT_EQ(r.overall_average(1), weighted_in_float({72, 90, 84}, {1, 1, 1}));
      EXPECT_NEAR(r.overall_average(1), 82.0f, 1e-4f);
    }
  }
}

TEST(ExtraCredit, EveryGradeTextAddsItsValueWithoutRangeTest) {
  // Category 1 of 1; extra credit code 2. Markers and empty texts add 0, negatives subtract.
  ClassRecord r = ClassBuilder(1, 1)
                       .codes({"1", "2", "2", "2", "2", "2"})
                       .student({"80", "1000", "-3", "m-", "", "nw"})
                       .calculated();
  // The sum is 1000 - 3 = 997, as the marker texts and the empty one add 0. With one category the
  // whole sum also goes into the pooled average, giving 1077.
  EXPECT_EQ(r.category_average[1][2], 997.0f);
  EXPECT_EQ(r.category_average[1][1], 80.0f + 997.0f);
  EXPECT_EQ(r.overall_average(1), 80.0f + 997.0f);
}

TEST(ExtraCredit, InAnUngradedCategoryDoesNotBringItIntoTheWeightedMean) {
  // Category 2 has no graded work; one student has 5 extra-credit points in it. Whichever
  // student that is, every weighted mean is the category 1 average alone.
  for (int first_has_points : {1, 0}) {
    SCOPED_TRACE(first_has_points ? "first student has the points" : "second student has them");
    for (int option : {3, 4}) {
      ClassRecord r = ClassBuilder(option, 2)
                           .codes({"1", "2", "4"})
                           .student({"90", "m-", first_has_points ? "5" : ""})
                           .student({"70", "m-", first_has_points ? "" : "5"})
                           .calculated(true);
      const int with_points = first_has_points ? 1 : 2;
      // The students are 1 and 2, so 3 minus one of them is the other.
      const int without = 3 - with_points;
      EXPECT_EQ(r.category_average[with_points][4], 5.0f);
      // The points are added onto the -1, giving 4, which looks like a real average. Whether a
      // category is graded can therefore not be told from this value after the extra credit is in.
      EXPECT_EQ(r.category_average[with_points][2], -1.0f + 5.0f);
      EXPECT_EQ(r.category_average[without][2], -1.0f);
      EXPECT_EQ(r.overall_average(1), 90.0f);
      EXPECT_EQ(r.overall_average(2), 70.0f);
      EXPECT_EQ(r.letter_grade[1], "A");
      EXPECT_EQ(r.letter_grade[2], "C");
      if (first_has_points) {
        // Chosen by the first student's averages, category 2 would be taken for everybody and
        // the second student's -1 marker would enter the mean as a grade.
        EXPECT_EQ(weighted_by_first_student(r, 2), weighted_in_float({70, -1}, {1, 1}));
        EXPECT_EQ(weighted_by_first_student(r, 1), weighted_in_float({90, 4}, {1, 1}));
      } else {
        // Here the first student still has the plain -1, so choosing by that student gives the
        // same means.
        for (int s = 1; s <= 2; ++s) EXPECT_EQ(r.overall_average(s), weighted_by_first_student(r, s));
      }
    }
  }
  // Negative points that bring a graded category of the first student to exactly -1 do not
  // take it out of anybody's mean.
  ClassRecord r = ClassBuilder(3, 2)
                       .codes({"1", "2", "4"})
                       .student({"90", "nw", "-1"})
                       .student({"70", "80", ""})
                       .calculated();
  // The second student's 80 makes category 2 graded, so the first student's "nw" gives 0 there,
  // and the -1 point makes it -1. This -1 is a real value and enters the mean: (90 - 1) / 2 =
  // 44.5.
  EXPECT_EQ(r.category_average[1][2], -1.0f);
  EXPECT_EQ(r.overall_average(1), weighted_in_float({90, -1}, {1, 1}));
  EXPECT_EQ(r.overall_average(2), 75.0f);
  EXPECT_EQ(weighted_by_first_student(r, 2), 70.0f);  // the second student's 80 would be lost
}

TEST(WeightedOverall, OrdinaryClassesTakeTheCategoriesTheFirstStudentHasAverages) {
  // Classes where the first student has no extra credit in an ungraded category: the
  // categories taken are exactly those the first student's averages name.
  struct Case {
    const char* what;
    std::vector<std::string> codes;
    std::vector<float> weights;
    std::vector<std::vector<std::string>> students;
  };
  // In the case without a grade for the first student, that student's category average is 0 and
  // not -1, so the category stays in: 0.6 x 0 + 0.4 x 80 = 32.
  const Case cases[] = {
      {"all graded", {"1", "2", "3"}, {0.5f, 0.3f, 0.2f},
       {{"90", "80", "70"}, {"m-", "65", "99"}, {"71.5", "m-", "nw"}}},
      {"one ungraded", {"1", "2", "3", "3"}, {0.5f, 0.3f, 0.2f},
       {{"90", "0", "88"}, {"77", "nw", "m-"}}},
      {"first student has no grade in a graded category", {"1", "2"}, {0.6f, 0.4f},
       {{"nw", "80"}, {"90", "70"}}},
      {"extra credit of the first student in a graded category", {"1", "2", "3", "4"},
       {0.4f, 0.6f, 1}, {{"90", "80", "", "5"}, {"60", "85", "", ""}}},
      {"extra credit of a later student in an ungraded category", {"1", "2", "5"},
       {0.7f, 0.3f, 1}, {{"90", "m-", ""}, {"60", "0", "7"}}},
      {"a weight of 0", {"1", "2", "3"}, {0.5f, 0, 0.5f}, {{"90", "40", "70"}, {"80", "100", "60"}}},
  };
  for (const Case& c : cases) {
    for (int option : {3, 4}) {
      SCOPED_TRACE(std::string(c.what) + ", option " + std::to_string(option));
      // The number of weights sets the number of categories, and with it which codes are extra
      // credit: with three weights code 4 belongs to category 1, and code 5 to category 2.
      ClassBuilder builder(option, static_cast<int>(c.weights.size()));
      builder.weights(c.weights).codes(c.codes);
      for (const auto& grades : c.students) builder.student(grades);
      ClassRecord r = builder.calculated();
      for (int s = 1; s <= r.student_count; ++s)
        EXPECT_EQ(r.overall_average(s), weighted_by_first_student(r, s)) << "student " << s;
    }
  }
}

TEST(WeightedOverall, WeighsCategoryAveragesByTheirWeights) {
  struct Case {
    std::vector<float> weights;
    float near;
  };
  // The weights need not add up to 1, since the mean is divided by their sum: {2, 0, 0} gives 180
  // / 2 = 90. The first case is 45 + 24 + 14 = 83.
  const Case cases[] = {
      {{0.5f, 0.3f, 0.2f}, 83},
      {{1, 1, 1}, 80},
      {{0.5f, 0, 0.5f}, 80},  // a weight of 0 keeps the category out
      {{2, 0, 0}, 90},
  };
  for (const Case& c : cases) {
    for (int option : {3, 4}) {
      SCOPED_TRACE("option " + std::to_string(option) + ", weights " +
                   std::to_string(c.weights[0]) + " " + std::to_string(c.weights[1]) + " " +
                   std::to_string(c.weights[2]));
      ClassRecord r =
          ClassBuilder(option, 3).weights(c.weights).codes({"1", "2", "3"}).student({"90", "80", "70"}).calculated();
      EXPECT_EQ(r.overall_average(1), weighted_in_float({90, 80, 70}, c.weights));
      EXPECT_NEAR(r.overall_average(1), c.near, 1e-4f);
      EXPECT_EQ(shown_average(r.overall_average(1)), static_cast<int>(c.near));
    }
  }
}

TEST(WeightedOverall, NoCategoryOrNoWeightGivesZero) {
  // All weights 0.
  ClassRecord zero_weights =
      ClassBuilder(3, 2).weights({0, 0}).codes({"1", "2"}).student({"90", "80"}).calculated();
  // Taken literally, the formula would divide by a weight sum of 0 and end in a NaN; the result
  // has to be a plain 0.
  EXPECT_EQ(zero_weights.overall_average(1), 0.0f);
  EXPECT_FALSE(std::isnan(zero_weights.overall_average(1)));
  // No graded category at all.
  ClassRecord ungraded = ClassBuilder(4, 2).codes({"1", "2"}).student({"m-", "0"}).calculated();
  EXPECT_EQ(ungraded.overall_average(1), 0.0f);
  // Under option 4 "m-" counts as a zero, but a zero alone does not make a category graded.
  EXPECT_EQ(ungraded.category_average[1][1], -1.0f);
}

TEST(Passes, EachPassStartsFromTheGradesAlone) {
  ClassBuilder builder(1, 2);
  builder.codes({"1", "3"}).student({"80", "6"});
  ClassRecord r = builder.calculated();
  EXPECT_EQ(r.category_average[1][3], 6.0f);
  // Code 3 is extra credit for category 1 of two, so the overall average is 80 + 6 / 2 = 83.
  EXPECT_EQ(r.overall_average(1), 83.0f);
  // The extra-credit assignment goes and the grade becomes not counted.
  r.assignment_count = 1;
  r.grades[1][1] = "nw";
  calculate_averages(r, false);
  // The earlier 6 must be gone: a pass that only wrote the slots it has assignments for would
  // leave it standing.
  EXPECT_EQ(r.category_average[1][3], 0.0f);
  EXPECT_EQ(r.category_average[1][1], -1.0f);
  EXPECT_EQ(r.overall_average(1), 0.0f);
}

TEST(Passes, CountsBeyondTheTablesAreClamped) {
  ClassBuilder builder(2, 7);
  builder.codes({"1", "14", "8"}).student({"90", "5", "3"});
  // The counts are raised after building, so that the record claims more entries than its tables
  // hold.
  ClassRecord& r = builder.record();
  r.student_count = 5000;
  r.assignment_count = 999;
  r.category_count = 40;
  calculate_averages(r, true);
  // With the category count cut to 7, code 8 is extra credit for category 1 and code 14 for
  // category 7. Category 1 becomes 90 + 3 = 93, and the pooled average gets (5 + 3) / 7 on top of
  // 90.
  EXPECT_EQ(r.category_average[1][1], 93.0f);
  EXPECT_EQ(r.category_average[1][8], 3.0f);
  EXPECT_EQ(r.category_average[1][14], 5.0f);
  EXPECT_EQ(r.overall_average(1), 90.0f + 8.0f / 7.0f);
  ClassStatistics stats = class_statistics(r);
  EXPECT_EQ(stats.class_count, kMaxStudents);
  AssignmentTally tally = tally_assignment(r, 1, true);
  // Everyone but the first student has an empty grade, and an empty grade puts a student on the
  // list.
  EXPECT_EQ(tally.students_missing.size(), static_cast<std::size_t>(kMaxStudents - 1));
}

TEST(Letters, FromTheUnroundedOverallAverage) {
  struct Case {
    float overall;
    const char* letter;
    int shown;
  };
  // A minimum is itself enough for the letter, and the unrounded value is compared. With these
  // minimums the letter fits the number shown: 89.5 shows as 90 and is an A, 89.49 shows as 89 and
  // is a B.
  const Case cases[] = {
      {89.5f, "A", 90}, {89.49f, "B", 89}, {100, "A", 100}, {79.5f, "B", 80}, {79.49f, "C", 79},
      {69.5f, "C", 70}, {59.5f, "D", 60}, {59.49f, "F", 59}, {0, "F", 0},     {-1, "F", -1},
  };
  ClassBuilder builder(1, 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) builder.student({}, i == 0 ? "INC" : "W/D");
  ClassRecord& r = builder.record();
  // The averages are put straight into the overall slot, so the letters are tested without an
  // averaging pass. The conduct texts given above must not keep a student from getting a letter.
  for (std::size_t i = 0; i < std::size(cases); ++i) r.category_average[i + 1][kOverallSlot] = cases[i].overall;
  assign_letter_grades(r);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE("overall " + std::to_string(cases[i].overall));
    EXPECT_EQ(r.letter_grade[i + 1], cases[i].letter);
    EXPECT_EQ(shown_average(cases[i].overall), cases[i].shown);
  }
}

TEST(Letters, OnlyWhenAsked) {
  ClassBuilder builder(1, 1);
  builder.codes({"1"}).student({"95"});
  ClassRecord& r = builder.record();
  // A value that no letter rule gives, so that an unwanted write would be noticed.
  r.letter_grade[1] = "?";
  calculate_averages(r, false);
  EXPECT_EQ(r.letter_grade[1], "?");
  calculate_averages(r, true);
  EXPECT_EQ(r.letter_grade[1], "A");
}

TEST(DisplayRounding, WholeNumbersAndTwoDecimals) {
  EXPECT_EQ(shown_average(0.5f), 1);
  EXPECT_EQ(shown_average(0.49f), 0);
  // Halves round upwards, also below zero: -0.5 becomes 0, and -0.51 becomes -1.
  EXPECT_EQ(shown_average(-0.5f), 0);
  EXPECT_EQ(shown_average(-0.51f), -1);
  // 83.125 can be held exactly in a float, so this is a true half and goes up to 83.13.
  EXPECT_EQ(shown_class_average(83.125f), 8313.0f / 100.0f);
  EXPECT_EQ(shown_class_average(76.25f), 7625.0f / 100.0f);
  EXPECT_EQ(shown_class_average(0.004f), 0.0f);
  // Averages of a damaged file stay representable.
  EXPECT_EQ(shown_average(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_GT(shown_average(std::numeric_limits<float>::infinity()), 1'000'000'000);
  EXPECT_LT(shown_average(-1e30f), -1'000'000'000);
}

TEST(TallyAssignment, SumCountDistributionAndMissingList) {
  ClassBuilder builder(1, 1);
  builder.codes({"1"});
  // One grade per student, so the position in this list is the student number expected in the
  // missing list.
  for (const char* grade : {"95", "85", "m-", " nw", "", "50", "-3", "72", "60"}) builder.student({grade});
  const ClassRecord& r = builder.record();
  for (bool list_missing : {true, false}) {
    SCOPED_TRACE(list_missing ? "listing missing" : "not listing");
    AssignmentTally t = tally_assignment(r, 1, list_missing);
    // The sum is 95 + 85 + 50 - 3 + 72 + 60 = 359. The two marked grades stay out of the count,
    // but the empty text counts as a 0, which makes seven.
    EXPECT_EQ(t.sum, 359.0f);
    EXPECT_EQ(t.count, 7);
    EXPECT_EQ(t.assignment_average, 359.0f / 7.0f);
    EXPECT_EQ(t.a, 1);
    EXPECT_EQ(t.b, 1);
    EXPECT_EQ(t.c, 1);
    EXPECT_EQ(t.d, 1);
    EXPECT_EQ(t.f, 3);  // the empty text, 50 and -3
    // Counts the two marks only, while the list further down also names student 5 with the empty
    // text and student 7 with -3.
    EXPECT_EQ(t.missing, 2);
    if (list_missing)
      EXPECT_EQ(t.students_missing, (std::vector<int>{3, 4, 5, 7}));
    else
      EXPECT_TRUE(t.students_missing.empty());
  }
}

TEST(TallyAssignment, NothingCountedAveragesZero) {
  ClassBuilder builder(2, 1);
  builder.codes({"1"}).student({"m-"}).student({"nw"});
  AssignmentTally t = tally_assignment(builder.record(), 1, false);
  // Under option 2 "m-" counts as a zero and "nw" does not count, yet both are tallied as missing.
  EXPECT_EQ(t.count, 1);
  EXPECT_EQ(t.assignment_average, 0.0f);
  EXPECT_EQ(t.missing, 2);
  // Assignment numbers start at 1, so 0 names none: the tally stays empty even though the missing
  // list is asked for.
  AssignmentTally outside = tally_assignment(builder.record(), 0, true);
  EXPECT_EQ(outside.assignment_average, 0.0f);
  EXPECT_TRUE(outside.students_missing.empty());
}

TEST(ClassStatistics, IncompleteAndWithdrawnStudentsStayOut) {
  ClassBuilder builder(1, 1);
  builder.codes({"1"});
  const struct {
    const char* grade;
    const char* conduct;
  } students[] = {{"95", "S"},   {"85", ""},    {"50", "E-P"}, {"100", "INC"}, {"10", "W/D-P"},
                  {"75", "INC "}, {"62", "S-P"}, {"0", "INC-P"}, {"0", "W/D"}};
  for (const auto& s : students) builder.student({s.grade}, s.conduct);
  ClassRecord r = builder.calculated(true);
  ClassStatistics stats = class_statistics(r);
  // INC and W/D keep a student out, with or without "-P" behind them. "INC " with a trailing blank
  // is not recognised, so that student's 75 stays in.
  EXPECT_EQ(stats.inc_wd, 4);
  EXPECT_EQ(stats.class_count, 5);
  // With one assignment each overall average is the grade itself: 95 + 85 + 50 + 75 + 62 = 367
  // over five students, one for each letter.
  EXPECT_EQ(stats.class_total, 367.0f);
  EXPECT_EQ(stats.class_average, 367.0f / 5.0f);
  EXPECT_EQ(stats.a, 1);
  EXPECT_EQ(stats.b, 1);
  EXPECT_EQ(stats.c, 1);
  EXPECT_EQ(stats.d, 1);
  EXPECT_EQ(stats.f, 1);
  // Students left out still get their letters.
  EXPECT_EQ(r.letter_grade[4], "A");

  ClassBuilder gone(1, 1);
  gone.codes({"1"}).student({"90"}, "INC").student({"80"}, "W/D");
  ClassStatistics none = class_statistics(gone.calculated());
  EXPECT_EQ(none.class_count, 0);
  EXPECT_EQ(none.inc_wd, 2);
  // With everyone left out the count is 0, and the average must come out as 0 instead of a
  // division by it.
  EXPECT_EQ(none.class_average, 0.0f);
}

TEST(ComputeAverages, ShowsOneMomentAndCalculates) {
  testing::HeadlessConsole screen;
  // Text away from the message, to show that the screen is cleared before the message is printed.
  screen.console.print_at(20, 1, "left over");
  ClassBuilder builder(3, 1);
  builder.codes({"1"}).student({"88"});
  compute_averages(screen.console, builder.record(), true);
  EXPECT_EQ(screen.text_at(10, 35, 10), "ONE MOMENT");
  EXPECT_EQ(screen.row(20), std::string(kScreenCols, ' '));
  // The message has to reach the backend, not just the console's cells, to be seen while the
  // averages are worked out.
  EXPECT_GE(screen.backend.presents(), 1);
  EXPECT_EQ(builder.record().overall_average(1), 88.0f);
  EXPECT_EQ(builder.record().letter_grade[1], "B");
}

}  // namespace
}  // namespace tally
