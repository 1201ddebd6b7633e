// The item rule and the line field over whole-file bytes.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "common/failure.h"
#include "common/item_reader.h"

namespace tally {
namespace {

void expect_end_of_file(auto read) {
  try {
    read();
    ADD_FAILURE() << "no failure at the end of the file";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code(), kReadPastEnd);
  }
}

TEST(ItemReader, ReadsNumbersJoinedByCommasAndBlanks) {
  ItemReader in(" 3 , 4 , 25 , 12 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\nnext\r\n");
  const float expected[] = {3, 4, 25, 12, 0, 0, 0, 89.5f, 79.5f, 69.5f, 59.5f};
  for (float value : expected) EXPECT_EQ(in.number(), value);
  EXPECT_EQ(in.line(), "next");
  EXPECT_TRUE(in.at_end());
}

TEST(ItemReader, NumberSkipsLineEndsAndValuesNonNumbersAsZero) {
  ItemReader in("\r\n\r\n  12abc,,x\r\n 1E+07 \n");
  EXPECT_EQ(in.number(), 12);
  EXPECT_EQ(in.number(), 0);  // empty between two commas
  EXPECT_EQ(in.number(), 0);  // "x"
  EXPECT_EQ(in.number(), 1e7f);
  expect_end_of_file([&] { in.number(); });
}

TEST(ItemReader, TextDropsLeadingBlanksAndEndsAtCommaOrLineEnd) {
  ItemReader in(" m-\r\nm- \r\n 8\r\nB:,x y ,z\r\n");
  EXPECT_EQ(in.text(), "m-");
  EXPECT_EQ(in.text(), "m- ");
  EXPECT_EQ(in.text(), "8");
  EXPECT_EQ(in.text(), "B:");
  EXPECT_EQ(in.text(), "x y ");
  EXPECT_EQ(in.text(), "z");
  EXPECT_TRUE(in.at_end());
}

TEST(ItemReader, EmptyOrBlankLineIsAnEmptyTextNotASkip) {
  ItemReader in("\r\n \r\nABC\r\n\r\nlast");
  EXPECT_EQ(in.text(), "");
  EXPECT_EQ(in.text(), "");
  EXPECT_EQ(in.text(), "ABC");
  EXPECT_EQ(in.text(), "");
  EXPECT_EQ(in.text(), "last");
}

TEST(ItemReader, QuotedTextEndsAtTheClosingQuoteOrTheLineEnd) {
  ItemReader in("\"Smith, J\" , next\r\n\"open\r\nafter\r\n");
  EXPECT_EQ(in.text(), "Smith, J");
  EXPECT_EQ(in.text(), "next");
  EXPECT_EQ(in.text(), "open");
  EXPECT_EQ(in.text(), "after");
}

TEST(ItemReader, NumberThenTextOnOneLine) {
  ItemReader in(" .5           Tests\r\n-2            Daily, work\r\n");
  EXPECT_EQ(in.number(), 0.5f);
  EXPECT_EQ(in.text(), "Tests");
  EXPECT_EQ(in.number(), -2);
  EXPECT_EQ(in.text(), "Daily");
  EXPECT_EQ(in.text(), "work");
}

TEST(ItemReader, LineFieldKeepsEverythingAndTakesAnyLineEnd) {
  ItemReader in(" Smith, John \r\nbare lf\nbare cr\r\r\n\"q\"\r\nlast");
  EXPECT_EQ(in.line(), " Smith, John ");
  EXPECT_EQ(in.line(), "bare lf");
  EXPECT_EQ(in.line(), "bare cr");
  EXPECT_EQ(in.line(), "");
  EXPECT_EQ(in.line(), "\"q\"");
  EXPECT_EQ(in.line(), "last");
  expect_end_of_file([&] { in.line(); });
}

TEST(ItemReader, EndOfFileInsideAnItemGivesWhatWasRead) {
  ItemReader text_in("ab");
  EXPECT_EQ(text_in.text(), "ab");
  expect_end_of_file([&] { text_in.text(); });

  ItemReader number_in(" 4");
  EXPECT_EQ(number_in.number(), 4);
  expect_end_of_file([&] { number_in.number(); });

  ItemReader quoted_in("\"abc");
  EXPECT_EQ(quoted_in.text(), "abc");

  expect_end_of_file([] { ItemReader("").text(); });
  expect_end_of_file([] { ItemReader("   ").text(); });
  expect_end_of_file([] { ItemReader(" \r\n \r\n").number(); });
}

// What the writers put in an item field, and what the reader then gives back; the item after
// it must still be read whole (nothing shifts).
TEST(ItemReader, AppendItemWritesWhatTextReadsBack) {
  struct Case {
    const char* text;
    const char* written;
    const char* read_back;
  };
  const Case cases[] = {
      {"m-", "m-", "m-"},
      {" m-", " m-", "m-"},  // the file drops a leading blank, as a hand change expects
      {"", "", ""},
      {"  ", "  ", ""},
      {"x  ", "x  ", "x  "},
      {"a\"b", "a\"b", "a\"b"},  // a quote after the start is kept bare
      {"8,5", "\"8,5\"", "8,5"},
      {" a,b", "\" a,b\"", " a,b"},  // in quotes the leading blank stays
      {"\"Q\" x", "'Q' x", "'Q' x"},  // bare, it would be read as the quoted text Q
      {" \"x", " 'x", "'x"},
      {"a\"b,c", "\"a'b,c\"", "a'b,c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string written;
    append_item(written, c.text);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(item_read_back(c.text), c.read_back);
    const std::string file = written + "\r\nnext\r\n";
    ItemReader in(file);
    EXPECT_EQ(in.text(), c.read_back);
    EXPECT_EQ(in.text(), "next");
    std::string again;  // what was read back, saved once more, reads back the same
    append_item(again, c.read_back);
    again += "\r\n";
    EXPECT_EQ(ItemReader(again).text(), c.read_back);
  }
}

TEST(ItemReader, MegabyteLinesAreReadWhole) {
  const std::string long_line(1 << 20, 'x');
  const std::string long_number(1 << 20, '9');
  const std::string file = long_line + "\r\n" + long_number + "\r\nend\r\n";
  ItemReader in(file);
  EXPECT_EQ(in.line(), long_line);
  EXPECT_EQ(in.number(), FLT_MAX);
  EXPECT_EQ(in.text(), "end");
}

}  // namespace
}  // namespace tally
