// The class list page shared by the gradebook, the copier and setup: placement of the
// entries of a page, the page hint, and lines that would not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/class_list.h"
#include "support/test_support.h"

namespace tally {
namespace {

using testing::HeadlessConsole;

// Classes C1.1 to Cn.1, term 2.
std::vector<ClassEntry> classes(int count) {
  std::vector<ClassEntry> entries;
  for (int i = 1; i <= count; ++i) entries.push_back({"C" + std::to_string(i) + ".1", "2"});
  return entries;
}

// Spelled out without class_list_line, so the page tests do not depend on the function that makes
// the lines. It fits the gradebook form, which drops the dot after the name.
std::string line_of(int number) {
  return " " + std::to_string(number) + " . PERIOD 1 C" + std::to_string(number) + ", TERM 2";
}

TEST(ClassList, PageCount) {
  // Forty entries fill a page and a part page counts as one, so 81 gives 3; an empty list still
  // has one page.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {40, 1}, {41, 2}, {80, 2}, {81, 3}, {100, 3}};
  for (const auto& [entries, pages] : cases) EXPECT_EQ(class_list_pages(entries), pages) << entries;
}

TEST(ClassList, EachPagePutsItsEntriesAtThePlacesOfEntriesOneToForty) {
  struct Case {
    int count, page;
    int first, last;   // the entries the page shows
    std::string hint;  // row 3 from column 23; empty: row 3 stays blank
  };
  const Case cases[] = {
      {3, 1, 1, 3, ""},
      {40, 1, 1, 40, ""},
      {41, 1, 1, 40, "PAGE 1 OF 2   <+> NEXT PAGE"},
      {41, 2, 41, 41, "PAGE 2 OF 2   <+> FIRST PAGE"},
      {80, 2, 41, 80, "PAGE 2 OF 2   <+> FIRST PAGE"},
      {100, 2, 41, 80, "PAGE 2 OF 3   <+> NEXT PAGE"},
      {100, 3, 81, 100, "PAGE 3 OF 3   <+> FIRST PAGE"},
      {100, 7, 81, 100, "PAGE 3 OF 3   <+> FIRST PAGE"},  // beyond the last: the last
      {41, 0, 1, 40, "PAGE 1 OF 2   <+> NEXT PAGE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " classes, page " + std::to_string(c.page));
    HeadlessConsole h;
    // The page asked for is brought into range, and the return value is the page drawn: with 100
    // classes, page 7 gives 3; with 41, page 0 gives 1.
    const int drawn = draw_class_list_page(h.console, classes(c.count), c.page,
                                           kGradebookClassList, 14);
    EXPECT_EQ(drawn, (c.first - 1) / kClassesPerPage + 1);

    // One string more than there are rows, so screen rows, which count from 1, index it directly;
    // element 0 is unused.
    std::vector<std::string> expected(kScreenRows + 1, std::string(80, ' '));
    for (int number = c.first; number <= c.last; ++number) {
      const int place = number - c.first + 1;
      // Places 1 to 19 run down the left from row 4 to 22, places 20 to 40 down the right from row
      // 5 to 25. Entry 60 is place 20 of page 2, so it goes to row 5, column 40.
      const int row = place <= 19 ? place + 3 : place - 15;
      const int col = place <= 19 ? 1 : 40;
      expected[row].replace(col - 1, line_of(number).size(), line_of(number));
    }
    expected[3].replace(22, c.hint.size(), c.hint);
    for (int row = 1; row <= kScreenRows; ++row) EXPECT_EQ(h.row(row), expected[row]) << row;
  }
}

TEST(ClassList, EntriesInTheCurrentColoursAndTheHintInItsOwn) {
  HeadlessConsole h;
  h.console.color(15, 1);
  // It takes 41 entries to get a hint at all, since a single page shows none. The 14 replaces just
  // the foreground, so the hint keeps background 1.
  draw_class_list_page(h.console, classes(41), 1, kGradebookClassList, 14);
  EXPECT_EQ(h.console.cell(4, 1).attr, make_attr(15, 1));
  EXPECT_EQ(h.console.cell(25, 40).attr, make_attr(15, 1));
  EXPECT_EQ(h.console.cell(3, 23).attr, make_attr(14, 1));
  EXPECT_EQ(h.console.fg(), 15);  // back to the text colour
}

TEST(ClassList, SetupFormStartsAtRowFiveAndKeepsTheNamesDot) {
  HeadlessConsole h;
  draw_class_list_page(h.console, {{"ALGEBRA.3", "1"}, {"ART.7", "2"}}, 1, kSetupClassList, 14);
  EXPECT_EQ(h.row(4), std::string(80, ' '));
  EXPECT_EQ(h.text_at(5, 1, 32), " 1 . PERIOD 3 ALGEBRA., TERM 1  ");
  EXPECT_EQ(h.text_at(6, 1, 28), " 2 . PERIOD 7 ART., TERM 2  ");

  HeadlessConsole paged;
  // Setup also puts 19 entries on the left, here 41 to 59 on rows 5 to 23, so entry 60 opens the
  // right column on the same row 5.
  draw_class_list_page(paged.console, classes(60), 2, kSetupClassList, 14);
  EXPECT_EQ(paged.text_at(5, 1, 22), " 41 . PERIOD 1 C41., T");
  EXPECT_EQ(paged.text_at(23, 1, 22), " 59 . PERIOD 1 C59., T");
  EXPECT_EQ(paged.text_at(5, 40, 22), " 60 . PERIOD 1 C60., T");
  EXPECT_EQ(paged.text_at(3, 15, 29), "PAGE 2 OF 2   <+> FIRST PAGE ");
}

TEST(ClassList, LinesOfDamagedKeysStayInsideTheirColumn) {
  HeadlessConsole h;
  std::vector<ClassEntry> entries = classes(40);
  entries[0] = {std::string(70, 'L') + ".1", "1"};   // entry 1, left column
  entries[24] = {std::string(70, 'R') + ".1", "1"};  // entry 25, right column, row 10
  entries[39] = {std::string(70, 'Z') + ".1", "1"};  // entry 40, right column, row 25
  h.console.print_at(1, 1, "LOGO");
  draw_class_list_page(h.console, entries, 1, kGradebookClassList, 14);

  // The left column is 39 wide and the 14 characters before the name leave 25 for it; the right is
  // 41 wide, and 15 characters before the name leave 26. The comma and the term are cut off.
  EXPECT_EQ(h.text_at(4, 1, 39), " 1 . PERIOD 1 " + std::string(25, 'L'));
  EXPECT_EQ(h.text_at(4, 40, 41), std::string(41, ' '));  // no entry of its own on row 4
  EXPECT_EQ(h.text_at(10, 40, 41), " 25 . PERIOD 1 " + std::string(26, 'R'));
  // Entry 8 is on the row below entry 25, where text running past column 80 would go on.
  EXPECT_EQ(h.text_at(11, 1, 39), line_of(8) + std::string(39 - line_of(8).size(), ' '));
  EXPECT_EQ(h.text_at(25, 40, 41), " 40 . PERIOD 1 " + std::string(26, 'Z'));
  EXPECT_EQ(h.text_at(1, 1, 4), "LOGO");  // nothing scrolled
  EXPECT_EQ(h.text_at(5, 1, 22), line_of(2).substr(0, 22));
}

// A key of one character is taken as the period with an empty name, and an empty key empties both,
// so a damaged entry still gets a line.
TEST(ClassList, ShortKeysGiveEmptyParts) {
  const ClassListForm& form = kGradebookClassList;
  EXPECT_EQ(class_list_line(1, {"", ""}, form), " 1 . PERIOD  , TERM ");
  EXPECT_EQ(class_list_line(2, {"3", "1"}, form), " 2 . PERIOD 3 , TERM 1");
  EXPECT_EQ(class_list_line(3, {"3", "1"}, kSetupClassList), " 3 . PERIOD 3 , TERM 1");
  EXPECT_EQ(class_list_line(100, {"ART.7", "1"}, form), " 100 . PERIOD 7 ART, TERM 1");
}

}  // namespace
}  // namespace tally
