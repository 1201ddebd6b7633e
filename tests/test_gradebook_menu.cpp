// The gradebook's main menu, its key legend and the dispatch of the trapped keys.
#include <set>

#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

using GradebookMenu = GradebookTest;

// The expected screen depends on the colours in the test settings. The title and save status are
// drawn with window and highlight colours exchanged, hints in their own colour, and the rest in
// the text colour on the window background.
TEST_F(GradebookMenu, MenuScreen) {
  open_class(1);
  run();
  EXPECT_EQ(hc.text_at(1, 57, 20), "   <F10> TO SAVE    ");
  EXPECT_EQ(attr(1, 57), make_attr(kWindowBg, kHighlight));
  EXPECT_EQ(hc.text_at(2, 57, 22), "ALGEBRA.3 1 SAVED  0  ");
  EXPECT_EQ(attr(2, 78), make_attr(kWindowBg, kHighlight));
  // These are the double-line corners of code page 437: top left, top right and bottom left.
  EXPECT_EQ(hc.console.char_at(4, 20), 201);
  EXPECT_EQ(hc.console.char_at(4, 60), 187);
  EXPECT_EQ(hc.console.char_at(23, 20), 200);
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
  EXPECT_EQ(attr(5, 24), make_attr(kWindowBg, kText));

  struct Line {
    int row, col;
    std::string text;
    // Foreground only; the background is the window's for all of these lines.
    int fg;
  };
  const Line lines[] = {
      {6, 22, "F1. View or print class roll.", kText},
      {7, 22, "F2. ENTER or change grades.", kText},
      {8, 22, "    (Normal entry of grades)   ", kHint},
      {9, 22, "F3. View, print or change grades.", kText},
      {10, 22, "    (view or print entire catagory)", kHint},
      {11, 22, "F4. Change or delete assignment name", kText},
      {12, 22, "F5. Print summary and progress report.", kText},
      {13, 22, "    (Conduct grades and end of term)", kHint},
      {14, 22, "F6. Add a student name.", kText},
      {15, 22, "F7. Delete or change a student name.", kText},
      {16, 22, "F8. Alphabetize class roll.", kText},
      {17, 22, "F9. Drop lowest grade or change", kText},
      {18, 26, "all grades below a score.", kText},
      {19, 22, "F10. Save class data.", kText},
      {20, 22, "Esc. Return to menu.", kText},
      {21, 22, "Ctrl+End. Quit program, or ", kText},
      {22, 27, "get another class.", kText},
  };
  for (const Line& line : lines) {
    EXPECT_EQ(hc.text_at(line.row, line.col, line.text.size()), line.text);
    // The colour is read four columns in, which is past the indent of the hint lines and so on a
    // character that shows.
    EXPECT_EQ(attr(line.row, line.col + 4), make_attr(line.fg, kWindowBg)) << line.text;
  }
  EXPECT_EQ(gb->open_class.current_operation, kOperationMainMenu);
  EXPECT_EQ(hc.console.fg(), kText);
}

// The legend fills all 80 columns, with F10 shortened to "0" to fit. The blank before a key
// belongs to its mark, not to the label before it: column 6 already has the colours of the "2" in
// column 7.
TEST_F(GradebookMenu, KeyLegend) {
  open_class(1);
  run();
  EXPECT_EQ(hc.row(25),
            "1PRNT 2GRAD 3VIEW 4ASN CNG 5SUM PR 6ADD ST 7DEL-CNG 8ALPH 9DRP LO 0SAVE EscMENU ");
  const std::uint8_t mark = make_attr(kBlack, kWhite), label = make_attr(kWhite, kBlack);
  EXPECT_EQ(attr(25, 1), mark);
  EXPECT_EQ(attr(25, 2), label);
  EXPECT_EQ(attr(25, 6), mark);   // " 2"
  EXPECT_EQ(attr(25, 7), mark);
  EXPECT_EQ(attr(25, 8), label);  // "GRAD"
  EXPECT_EQ(attr(25, 72), mark);  // " Esc"
  EXPECT_EQ(attr(25, 76), label); // "MENU"
  EXPECT_EQ(hc.text_at(24, 65, 15), " <Ctrl+End>END ");
  EXPECT_EQ(attr(24, 65), make_attr(kWhite, kRed));
}

// The legend is drawn in the middle of other screens' work, so it has to put back the colours and
// the cursor it found. The values set here differ from the legend's own, so a missing restore
// would show.
TEST_F(GradebookMenu, KeyLegendLeavesTheCallersColoursAndCursor) {
  hc.console.color(kText, kWindowBg);
  hc.console.locate(7, 9);
  draw_key_legend(hc.console);
  EXPECT_EQ(hc.row(25).substr(0, 11), "1PRNT 2GRAD");
  EXPECT_EQ(hc.console.row(), 7);
  EXPECT_EQ(hc.console.col(), 9);
  EXPECT_EQ(hc.console.fg(), kText);
  EXPECT_EQ(hc.console.bg(), kWindowBg);
}

TEST_F(GradebookMenu, FunctionKeysEscAndCtrlEndAreArmedAtTheMenu) {
  open_class(1);
  run();
  // The sets are compared whole, so a key armed in excess fails the test as much as one left out.
  std::set<Key> expected{keys::kEsc, keys::kCtrlEnd};
  for (int n = 1; n <= 10; ++n) expected.insert(function_key(n));
  EXPECT_EQ(hc.console.armed(), expected);
}

// Nothing is trapped among these keys, so the menu must read each one and stay. A key left in the
// queue would reach the next screen as an answer.
TEST_F(GradebookMenu, KeysThatAreNotTrappedAreDropped) {
  open_class(1);
  type("x5\r");
  press(keys::kUp);
  run();
  EXPECT_EQ(hc.backend.keys_left(), 0u);
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
}

// Only F1, F2, F3 and F5 put a new operation in current_operation. The others leave the main menu
// there, so that an interruption in one of them leads back to the menu and not into a
// half-finished change.
TEST_F(GradebookMenu, EachFunctionKeyRecordsTheOperationToResume) {
  struct Case {
    int key;
    int operation;  // current_operation once the key's screen waits for a key
  };
  const Case cases[] = {{1, kOperationClassRoll},  {2, kOperationGradeEntry},
                        {3, kOperationViewGrades}, {4, kOperationMainMenu},
                        {5, kOperationReports},    {6, kOperationMainMenu},
                        {7, kOperationMainMenu},   {8, kOperationMainMenu},
                        {9, kOperationMainMenu}};
  for (const Case& c : cases) {
    HeadlessConsole console;
    Gradebook book(console.console, env, dir.path(), &test_today);
    // These are the keys of open_class(1), typed into the local console because each case has its
    // own gradebook on the shared test disk.
    console.backend.script_text("\r1\r");
    console.backend.script(function_key(c.key));
    run_gradebook(book);
    EXPECT_EQ(book.open_class.current_operation, c.operation) << "F" << c.key;
  }
}

// Esc is tried from an operation that records itself, F3, and then from the screen behind
// Ctrl+End. In the first case current_operation must go back to the main menu as well.
TEST_F(GradebookMenu, EscReturnsToTheMenuFromAnyScreen) {
  open_class(1);
  press(function_key(3));
  press(keys::kEsc);
  run();
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
  EXPECT_EQ(gb->open_class.current_operation, kOperationMainMenu);

  press(keys::kCtrlEnd);
  press(keys::kEsc);
  run_from(&main_menu);
  EXPECT_EQ(hc.text_at(5, 24, 29), " CHOOSE ANY OF THE FOLLOWING ");
}

// dispatch_key only returns the next step and does not run it, so the counts can be checked by
// themselves. A pending 3 raises the count from 2 to 3. The later pending 1 is ignored, since
// lowering the count would hide assignments already in the class.
TEST_F(GradebookMenu, DispatchAdoptsThePendingAssignmentCount) {
  open_class(1);
  run();
  gb->open_class.record.pending_assignment_count = 3;
  EXPECT_EQ(dispatch_key(*gb, function_key(3)), Step{&view_grades});
  EXPECT_EQ(gb->open_class.record.assignment_count, 3);
  EXPECT_EQ(gb->open_class.current_operation, kOperationViewGrades);

  gb->open_class.record.pending_assignment_count = 1;  // never lowers the count
  // Saving is not an operation to resume: current_operation still names the grade view from the
  // call before.
  EXPECT_EQ(dispatch_key(*gb, function_key(10)), Step{&save});
  EXPECT_EQ(gb->open_class.record.assignment_count, 3);
  EXPECT_EQ(gb->open_class.current_operation, kOperationViewGrades);
}

TEST_F(GradebookMenu, ResumeGoesBackToTheMenuItCameFrom) {
  open_class(1);
  run();
  // Resuming adopts the pending count just as a trapped key does, so a new assignment counts
  // whichever way its entry was left.
  gb->open_class.record.pending_assignment_count = 4;
  EXPECT_EQ(resume_current_operation(*gb), Step{&main_menu});
  EXPECT_EQ(gb->open_class.record.assignment_count, 4);
}

}  // namespace
}  // namespace tally::testing
