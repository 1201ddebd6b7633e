// Numbers as the files write them, the values of number texts, and the report pictures.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "common/number_text.h"

namespace tally {
namespace {

// Pins the conversions between numbers and text with tables of literal expectations. number_text
// writes a float to at most seven significant digits, typed_value and grade_value read text back,
// as_whole rounds to a bounded integer and picture_text fits a value into a fixed layout. The
// tests share no state; writing and reading meet only in the round trip through number_text and
// typed_value. Text without a leading number counts as zero, and values too large for the readers
// are clamped, not rejected.
TEST(NumberText, WritesShortestFormWithBlanks) {
  // Plain form is kept while seven decimals are enough: 1e-7 is .0000001, but 1/300 would need
  // nine (.003333333) and so takes an exponent. Upwards, 9999999 is the last whole number in plain
  // form.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {89.5f, " 89.5 "},        {0.5f, " .5 "},          {-3.0f, "-3 "},
      {0.0f, " 0 "},            {-0.0f, " 0 "},          {100.0f, " 100 "},
      {0.3f, " .3 "},           {-0.25f, "-.25 "},       {1234.5f, " 1234.5 "},
      {1.0f / 3, " .3333333 "}, {2.0f / 3, " .6666667 "}, {250.0f / 3, " 83.33334 "},
      {9999999.0f, " 9999999 "}, {1e7f, " 1E+07 "},      {-1e7f, "-1E+07 "},
      {12345678.0f, " 1.234568E+07 "}, {1e-7f, " .0000001 "}, {1e-8f, " 1E-08 "},
      {1.0f / 300, " 3.333333E-03 "},  {0.0123f, " .0123 "},   {1.5e-10f, " 1.5E-10 "},
      {FLT_MAX, " 3.402823E+38 "},     {1e-45f, " 1.401298E-45 "},
      // Rounded to 7 digits, not cut to the shortest text that reads back as the same float,
      // and halves away from zero.
      {9.536921e-7f, " 9.536921E-07 "}, {100.03125f, " 100.0313 "}, {-100.03125f, "-100.0313 "},
      {1234566.5f, " 1234567 "},        {0.00048828125f, " 4.882813E-04 "},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
  EXPECT_EQ(number_text_bare(89.5f), " 89.5");
  EXPECT_EQ(number_text_bare(-3.0f), "-3");
}

TEST(NumberText, NonFiniteValuesStillWriteANumber) {
  EXPECT_EQ(number_text(std::numeric_limits<float>::infinity()), " 3.402823E+38 ");
  EXPECT_EQ(number_text(-std::numeric_limits<float>::infinity()), "-3.402823E+38 ");
  EXPECT_EQ(number_text(std::numeric_limits<float>::quiet_NaN()), " 0 ");
}

TEST(NumberText, ValuesOfAtMostSevenDigitsReadBackExactly) {
  const float values[] = {89.5f, 0.5f, 0.3f, 0.2f, 59.5f, -3.0f, 1e7f, 1e-8f, 12345.67f,
                          0.0000001f, 9999999.0f, 3.25e20f, -7.5e-12f};
  for (float v : values) {
    // The cast is needed: " .3 " is parsed as the double 0.3, which differs from 0.3f until it is
    // rounded to single precision.
    EXPECT_EQ(static_cast<float>(typed_value(number_text(v))), v) << number_text(v);
  }
}

TEST(GradeValue, TakesTheDecimalNumberAtTheStart) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"85", 85},       {"  92.5", 92.5}, {"m-", 0},      {" nw", 0},    {"", 0},
      {"-3", -3},       {"+4", 4},        {".5", 0.5},    {"5.", 5},     {"85abc", 85},
      {"12.5.3", 12.5}, {"1e2", 1},       {"- 3", 0},     {".", 0},      {"-", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(grade_value(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(grade_value("0.1"), 0.1);  // parsed in 64-bit, not rounded to single precision
}

TEST(TypedValue, AlsoTakesAnExponent) {
  // D works like E, and an exponent letter without digits is ignored. A zero stays zero however
  // large its exponent.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1e1", 10},   {"1E+07", 1e7}, {"2D3", 2000}, {"2d-1", 0.2}, {"1e", 1},
      {" 3 ", 3},    {"-1.5E2", -150}, {"e5", 0},   {"0e999999", 0}, {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(typed_value(c.text), c.value) << c.text;
}

TEST(NumberValues, HugeTextsGiveTheLargestSingleValue) {
  const std::string many_nines(400, '9');
  const std::string one_megabyte_of_digits(1 << 20, '7');
  EXPECT_EQ(grade_value(many_nines), FLT_MAX);
  EXPECT_EQ(grade_value("-" + one_megabyte_of_digits), -FLT_MAX);
  EXPECT_EQ(typed_value("1e999999999999999999"), FLT_MAX);
  EXPECT_EQ(typed_value("-4e39"), -FLT_MAX);
  // The 5 stands in decimal place 1001, so the value is 5e-1001 times 1e1003, or 500. Clamping on
  // the exponent alone would get this wrong.
  EXPECT_EQ(typed_value("0." + std::string(1000, '0') + "5e1003"), 500.0);
}

TEST(AsWhole, RoundsAndStaysInIntegerRange) {
  EXPECT_EQ(as_whole(2.4), 2);
  EXPECT_EQ(as_whole(2.5), 3);
  EXPECT_EQ(as_whole(-2.5), -3);
  EXPECT_EQ(as_whole(1e9), 32767);
  EXPECT_EQ(as_whole(-1e30), -32768);
  EXPECT_EQ(as_whole(std::nan("")), 0);
}

TEST(PictureText, RightAlignsRoundsAndMarksOverflow) {
  // The picture sets the width. 999.996 rounds to 1000.00, seven characters for six places, so it
  // is written in full behind a % mark. 2.675f lies just below 2.675 in binary, yet must still
  // round up to 2.68.
  const struct {
    float value;
    const char* picture;
    const char* text;
  } cases[] = {
      {85, "###.##", " 85.00"},         {82.125f, "###.##", " 82.13"},
      {2.675f, "###.##", "  2.68"},     {0.5f, "###.##", "  0.50"},
      {-5, "###.##", " -5.00"},         {-0.004f, "###.##", "  0.00"},
      {999.996f, "###.##", "%1000.00"}, {-123.45f, "###.##", "%-123.45"},
      {0.5f, "###.###", "  0.500"},     {33.33333f, "##.###", "33.333"},
      {100, "##.###", "%100.000"},      {99.9996f, "##.###", "%100.000"},
      {0.78f, ".##", ".78"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(picture_text(c.value, c.picture), c.text) << c.value << " in " << c.picture;
  }
}

}  // namespace
}  // namespace tally
