// The class copier's screens and prompts: the opening screen, the class list with its
// strike, the new-name window with its refusals and "*" going back, leaving to qv.
#include <string>
#include <vector>

#include "test_copier_fixture.h"

namespace tally::testing {
namespace {

using Copier = CopierTest;

TEST_F(Copier, OpeningScreen) {
  run();
  EXPECT_EQ(hc.console.char_at(1, 1), 201);  // the title logo
  EXPECT_TRUE(shows(7, 33, "CLASS COPIER"));
  EXPECT_TRUE(shows(10, 5, " This program is included so that you can copy class rosters to any "));
  EXPECT_TRUE(
      shows(11, 5, " other class name.  Enter your class first using choice 1 from the TALLYMER"));
  EXPECT_TRUE(
      shows(12, 5, " main menu (the first one when you load the QV program), then run this.    "));
  EXPECT_EQ(hc.row(13), std::string(80, ' '));
  EXPECT_TRUE(shows(14, 5, "                               Any key continues. <*> exit."));
  EXPECT_EQ(hc.console.cell(7, 33).attr, make_attr(kText, kWindowBg));
  EXPECT_EQ(hc.console.border(), kScreenBg);
}

TEST_F(Copier, AnyKeyShowsTheClassListAsTheGradebookShowsIt) {
  type("x");
  run();
  EXPECT_TRUE(shows(1, 23, "<*> ESCAPE  <D>ELETE CLASS   <Q>UIT"));
  EXPECT_EQ(hc.console.cell(1, 23).attr, make_attr(kHint, kWindowBg));
  EXPECT_TRUE(shows(2, 25, kCopierPrompt));
  EXPECT_EQ(hc.row(4).substr(0, 30), " 1 . PERIOD 3 ALGEBRA, TERM 1 ");
  EXPECT_EQ(hc.row(6).substr(0, 26), " 3 . PERIOD 7 ART, TERM 1 ");
  EXPECT_EQ(copier->recovery.retry_point, RetryPoint::kClassSelection);
}

TEST_F(Copier, LeavingFromTheOpeningScreenOrTheListStartsQv) {
  for (const std::string keys : {"*", "xQ\r", "xq\r"}) {
    SCOPED_TRACE(keys);
    const auto t = copier_after(keys);
    EXPECT_TRUE(t->handed_over_to_qv());
    EXPECT_TRUE(t->shows(12, 35, "One Moment"));
    EXPECT_EQ(t->copier->recovery.retry_point, RetryPoint::kHandOver);
    EXPECT_EQ(t->dir.read("B/filename"), kDirectory);
  }
  type("*");
  EXPECT_EQ(run(), kExitDone);
}

TEST_F(Copier, WrongClassNumbersBeepAndTheRightOneLoads) {
  type("x0\r4\rabc\r\r3\r");
  run();
  EXPECT_EQ(hc.backend.beeps(), 4);
  EXPECT_TRUE(copier->job.loaded);
  EXPECT_EQ(copier->job.record.students[1].name, "PATEL, PRIYA");
  EXPECT_EQ(copier->job.teacher.teacher_name, "Dana Brooks");
  EXPECT_EQ(prompt_shown(), 0);
}

TEST_F(Copier, StarAtTheListStartsAgainAtTheOpeningScreen) {
  type("x*\r");
  run();
  EXPECT_TRUE(shows(7, 33, "CLASS COPIER"));
  EXPECT_TRUE(env.executed().empty());
}

TEST_F(Copier, StrikeRemovesTheEntryFromTheListInMemory) {
  type("xD\r2\r");
  run();
  EXPECT_EQ(copier->job.directory, (std::vector<ClassEntry>{{"ALGEBRA.3", "1"}, {"ART.7", "1"}}));
  EXPECT_EQ(hc.row(5).substr(0, 26), " 2 . PERIOD 7 ART, TERM 1 ");
  EXPECT_EQ(hc.row(6), std::string(80, ' '));
  EXPECT_EQ(hc.backend.beeps(), 0);
  EXPECT_EQ(dir.read("B/filename"), kDirectory);  // the disk is changed by a save only
}

TEST_F(Copier, StrikeAnswersThatRemoveNothing) {
  // A letter (which sorts after "0" and has the value 0), 0, a number past the list, an
  // empty answer and a negative number each beep; "*" goes back to the prompt quietly.
  for (const std::string answer : {"A", "0", "4", "", "-1", "*"}) {
    SCOPED_TRACE(answer);
    const auto t = copier_after("xD\r" + answer + "\r");
    EXPECT_EQ(t->hc.backend.beeps(), answer == "*" ? 0 : 1);
    EXPECT_EQ(t->copier->job.directory.size(), 3u);
    EXPECT_TRUE(t->shows(2, 25, kCopierPrompt));
  }
}

TEST_F(Copier, StrikePromptIsInTheHintColour) {
  type("xD\r");
  run();
  EXPECT_TRUE(shows(2, 25, "       DELETE WHICH CLASS      ? "));
  EXPECT_EQ(hc.console.cell(2, 32).attr, make_attr(kHint, kWindowBg));
}

TEST_F(Copier, NewNameWindowAsksNamePeriodAndTermInTurn) {
  struct Case {
    std::string typed;
    int prompt;  // 0 name, 1 period, 2 term
    int input_col;
    std::vector<int> blank_rows;  // prompt rows blanked
  };
  const std::vector<Case> cases = {
      {"", 0, 20, {11, 12}},
      {"GEOMETRY\r", 1, 32, {10, 12}},
      {"GEOMETRY\r4\r", 2, 38, {10, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto t = copier_after("x1\r" + c.typed);
    EXPECT_EQ(t->hc.console.char_at(9, 12), 201);  // the window's corners
    EXPECT_EQ(t->hc.console.char_at(15, 67), 188);
    EXPECT_TRUE(t->shows(14, 32, "<*>TO GO BACK"));
    EXPECT_EQ(t->hc.console.cell(14, 32).attr, make_attr(kHint, kWindowBg));
    EXPECT_EQ(t->prompt_shown(), c.prompt);
    for (int row : c.blank_rows) EXPECT_EQ(t->hc.text_at(row, 15, 51), std::string(51, ' '));
    EXPECT_EQ(t->hc.console.row(), 13);
    EXPECT_EQ(t->hc.console.col(), c.input_col);
  }
}

TEST_F(Copier, RefusedEntriesBeepAndAskAgain) {
  struct Case {
    std::string before;  // fields typed and accepted before the refused one
    int field;           // 0 name, 1 period, 2 term
    std::string refused;
  };
  const std::vector<Case> cases = {
      {"", 0, "ALG.EBRA"},  {"", 0, "GEOMETRY1"}, {"", 0, ""},        {"", 0, "US HIST"},
      {"", 0, "A,B"},       {"", 0, "A\"B"},      {"", 0, "../B"},    {"", 0, "A\\B"},
      {"", 0, "0ALGEBRA"},  {"G\r", 1, "12"},     {"G\r", 1, "."},    {"G\r", 1, ""},
      {"G\r", 1, ","},      {"G\r", 1, " "},      {"G\r", 1, "/"},    {"G\r4\r", 2, "12"},
      {"G\r4\r", 2, "."},   {"G\r4\r", 2, ""},    {"G\r4\r", 2, ","}, {"G\r4\r", 2, "\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    const auto t = copier_after("x1\r" + c.before + c.refused + "\r");
    EXPECT_EQ(t->hc.backend.beeps(), 1);
    EXPECT_EQ(t->prompt_shown(), c.field);
    EXPECT_FALSE(t->copier->job.copy.has_value());
    // The refused text is gone from the input row.
    EXPECT_EQ(t->hc.text_at(13, t->hc.console.col(), 20), std::string(20, ' '));
  }
}

TEST_F(Copier, StarGoesBackOnePrompt) {
  struct Case {
    std::string typed;
    int prompt;  // -1: the opening screen
  };
  const std::vector<Case> cases = {
      {"GEOMETRY\r4\r*\r", 1},  // at the term: the period again
      {"GEOMETRY\r*\r", 0},     // at the period: the name again
      {"GEOMETRY\r4\r*\r*\r", 0},
      {"*\r", -1},  // at the name: the opening screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto t = copier_after("x1\r" + c.typed);
    EXPECT_EQ(t->prompt_shown(), c.prompt);
    EXPECT_EQ(t->shows(7, 33, "CLASS COPIER"), c.prompt == -1);
    EXPECT_EQ(t->hc.backend.beeps(), 0);
  }
}

}  // namespace
}  // namespace tally::testing
