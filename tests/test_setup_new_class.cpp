// The identity of a new class: name, period and term, and the checks against the disk.
#include <string>
#include <vector>

#include "test_setup_fixture.h"

namespace tally::testing {
namespace {

using setup::SetupMode;
using setup::kRed;
using NewClass = SetupTest;

// Menu "1", Enter at the disk question (the two classes of the test disk are read), then
// the keys given.
void new_class_on_the_test_disk(TestSetup& t, const std::string& keys) {
  // Nothing is added after the given keys: where they stop, setup stops, and the prompt or message
  // reached there stays on the screen.
  t.type("1\r" + keys);
  t.run();
}

// A refusal puts its message above the name field, beeps, erases what was typed and waits in the
// same field, with the directory unchanged.
TEST_F(NewClass, NameRefusalsShowTheirMessageInTheirColourAndAskAgain) {
  struct Case {
    std::string typed;
    std::string message;
    int color;
  };
  // "GEOMETRY1" and "ALG  2 34" are both nine characters long, one too many, with blanks counted.
  // A name that starts with "0" is answered like an empty one, in the highlight colour instead of
  // red.
  const std::vector<Case> cases = {
      {"MATH.A", "       NO PERIODS ALLOWED IN THE CLASS NAME        ", kRed},
      {"GEOMETRY1", "        NO MORE THAN EIGHT CHARACTERS.      ", kRed},
      {"ALG  2 34", "        NO MORE THAN EIGHT CHARACTERS.      ", kRed},
      {"", "                 YOU MUST ENTER A CLASS.              ", kSetupHighlight},
      {"0ABC", "                 YOU MUST ENTER A CLASS.              ", kSetupHighlight},
      {"AB/CD", "  NO BLANKS, SLASHES, COMMAS, QUOTES, * OR ? ALLOWED  ", kRed},
      {"AB,CD", "  NO BLANKS, SLASHES, COMMAS, QUOTES, * OR ? ALLOWED  ", kRed},
      {"A\"B", "  NO BLANKS, SLASHES, COMMAS, QUOTES, * OR ? ALLOWED  ", kRed},
      {"AB?", "  NO BLANKS, SLASHES, COMMAS, QUOTES, * OR ? ALLOWED  ", kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new setup for each case starts the beep count again, so 2 means the start-up's beep and
    // one refusal.
    TestSetup t;
    new_class_on_the_test_disk(t, c.typed + "\r");
    EXPECT_EQ(t.text_at(7, 12, c.message.size()), c.message);
    EXPECT_EQ(t.attr(7, 13), make_attr(c.color, kSetupBg));
    EXPECT_EQ(t.hc.backend.beeps(), 2);
    EXPECT_EQ(t.hc.console.row(), 8) << "the name is asked again";
    EXPECT_EQ(t.text_at(8, 25, 20), std::string(20, ' '));
    EXPECT_EQ(t.setup->directory.size(), 2u);
  }
}

TEST_F(NewClass, BlanksBecomeUnderscoresAndThePeriodIsEchoed) {
  // The name ends with Enter, but the period is taken as a single key, so "3" leads straight to
  // the term question.
  new_class_on_the_test_disk(*this, "ALG 2\r3");
  EXPECT_EQ(text_at(11, 20, 37), "           PERIOD 3                  ");
  // The text starts at column 20 with 11 blanks and "PERIOD " takes 7 more columns, so column 38
  // is the digit itself.
  EXPECT_EQ(attr(11, 38), make_attr(kSetupHighlight, kSetupBg));
  EXPECT_EQ(text_at(14, 35, 12), " Enter term.");
}

TEST_F(NewClass, ACorrectNewClassBecomesTheLastEntry) {
  TestSetup asked;
  // The keys stop at the Y/N question, to show that the entry does not exist until that is
  // answered.
  new_class_on_the_test_disk(asked, "ALG 2\r31");
  EXPECT_TRUE(asked.shows(14, 25, "             TERM 1                  "));
  EXPECT_TRUE(asked.shows(18, 8, "            IS THE ABOVE CORRECT? Y/N"));
  EXPECT_EQ(asked.setup->directory.size(), 2u) << "not added before it is confirmed";

  // "x" confirms: at this question a key need not be "Y" to be taken as a yes.
  new_class_on_the_test_disk(*this, "ALG 2\r31x");
  ASSERT_EQ(setup->directory.size(), 3u);
  // Name and period are joined by a dot and the term is kept apart, so "ALG 2", 3 and 1 become
  // {"ALG_2.3", "1"}. As current_class counts from 1, this entry at index 2 is class 3.
  EXPECT_EQ(setup->directory[2], (ClassEntry{"ALG_2.3", "1"}));
  EXPECT_EQ(setup->current_class, 3);
  EXPECT_EQ(setup->setup_mode, SetupMode::kNewClass);
  EXPECT_FALSE(setup->class_loaded);
}

// A period or term key that can't stand in a file name is refused like a key below "0".
TEST_F(NewClass, PeriodAndTermKeysThatCannotNameAFileAreRefused) {
  const std::vector<Key> refused = {" ", "/", "\\", "\x01", "?", ",", "\"", ".", function_key(1),
                                    keys::kEnter};
  for (const Key& key : refused) {
    SCOPED_TRACE(::testing::PrintToString(key));
    TestSetup period;
    // The key under test goes through press, because function keys have no character that could
    // stand in a typed string.
    period.type("1\rALG\r");
    period.press(key);
    period.run();
    EXPECT_EQ(period.text_at(11, 17, 41), "       YOU MUST ENTER A PERIOD NUMBER    ");
    EXPECT_EQ(period.attr(11, 24), make_attr(kSetupHighlight, kSetupBg));
    EXPECT_EQ(period.hc.backend.beeps(), 2);

    TestSetup term;
    // "4" is a valid period, so the refusal that follows can come only from the term.
    term.type("1\rALG\r4");
    term.press(key);
    term.run();
    EXPECT_EQ(term.text_at(14, 22, 41), "          YOU MUST ENTER A TERM.         ");
    EXPECT_EQ(term.hc.backend.beeps(), 2);
    EXPECT_EQ(term.setup->directory.size(), 2u);
  }
}

TEST_F(NewClass, StarAtAnyFieldReturnsToTheMenuWithoutAnEntry) {
  // At the name "*" is read as the start of a line and works even with an "X" after it; at the
  // period and the term it acts as a single key.
  for (const char* keys : {"*X\r", "ALG\r*", "ALG\r3*"}) {
    SCOPED_TRACE(keys);
    TestSetup t;
    new_class_on_the_test_disk(t, keys);
    EXPECT_EQ(t.text_at(5, 20, 26), "1.  Initialize a new class");
    EXPECT_EQ(t.setup->directory.size(), 2u);
  }
}

TEST_F(NewClass, AClassAlreadyOnTheDiskIsReplacedOnlyOnY) {
  // Name, period and term together make the file name: MATH, 3 and 1 give MATH.31, which the test
  // disk already has.
  new_class_on_the_test_disk(*this, "MATH\r31");
  EXPECT_TRUE(shows(18, 8, "THERE IS ALREADY A MATH.31 ON THIS DISK. REPLACE IT? Y/N"));
  EXPECT_EQ(attr(18, 8), make_attr(kSetupHighlight + 16, kSetupBg));

  // Typed in small letters it names the same files, so it is the same class.
  TestSetup small;
  new_class_on_the_test_disk(small, "math\r31");
  EXPECT_TRUE(small.shows(18, 8, "THERE IS ALREADY A MATH.31 ON THIS DISK. REPLACE IT? Y/N"));

  TestSetup no;
  // "n" erases the question and asks for the name again. The mode stays kNewClass, so the next
  // name is handled as a new class.
  new_class_on_the_test_disk(no, "MATH\r31n");
  EXPECT_EQ(no.text_at(5, 28, 18), " ENTER CLASS NAME ");
  EXPECT_EQ(no.text_at(18, 8, 20), std::string(20, ' '));
  EXPECT_EQ(no.setup->directory.size(), 2u);
  EXPECT_EQ(no.setup->setup_mode, SetupMode::kNewClass);

  // No class list was shown in this run, so the count it leaves is 0: the replaced class
  // keeps the whole directory all the same.
  TestSetup yes;
  // The first "y" allows the replacement, the second answers the correct check. No entry is added:
  // current_class points to the MATH entry already at place 1, and the mode becomes
  // kExistingClass.
  new_class_on_the_test_disk(yes, "MATH\r31yy");
  EXPECT_EQ(yes.setup->directory.size(), 2u);
  EXPECT_EQ(yes.setup->current_class, 1);
  EXPECT_EQ(yes.setup->setup_mode, SetupMode::kExistingClass);
  EXPECT_EQ(yes.setup->saved_directory_count, 2);
}

TEST_F(NewClass, NAtTheCorrectCheckPutsEverythingBackAndAsksAgain) {
  TestSetup asked;
  new_class_on_the_test_disk(asked, "MATH\r31Y");
  // 7 blanks, the 37 columns of the question and 36 blanks fill all 80 columns, so nothing of the
  // longer replace question is left in the row.
  EXPECT_TRUE(asked.shows(18, 1, std::string(7, ' ') + "            IS THE ABOVE CORRECT? Y/N" +
                                     std::string(36, ' ')));

  // The same keys ending in "Y" leave class 1, kExistingClass and a count of 2 behind. "N" has to
  // undo all three, or the next name would be handled as the replacement of MATH.
  new_class_on_the_test_disk(*this, "MATH\r31YN");
  EXPECT_TRUE(shows(5, 28, " ENTER CLASS NAME "));
  EXPECT_EQ(setup->setup_mode, SetupMode::kNewClass);
  EXPECT_EQ(setup->current_class, 0);
  EXPECT_EQ(setup->saved_directory_count, 0);
  EXPECT_EQ(setup->directory.size(), 2u);
}

// The directory has room for 100 classes; a 101st is refused before its name is asked.
TEST_F(NewClass, AFullDirectoryTakesNoNewClass) {
  std::string directory = " 100 \r\n";
  for (int i = 1; i <= 100; ++i) directory += "C" + std::to_string(i) + ".1,1\r\n";
  dir.write("B/FILENAME", directory);
  // No keys follow the disk question, so the message must appear before any name is typed.
  new_class_on_the_test_disk(*this, "");
  EXPECT_TRUE(shows(10, 12, "THIS DISK HOLDS 100 CLASSES: NO MORE CAN BE ADDED TO ITS LIST."));
  type("\r");
  // The 100 entries are still in memory from the first run, so the name entry can be started
  // directly and Enter alone leads to the menu.
  run_from(&setup::new_class_entry);
  EXPECT_EQ(text_at(5, 20, 26), "1.  Initialize a new class");
  EXPECT_EQ(setup->directory.size(), 100u);
}

}  // namespace
}  // namespace tally::testing
