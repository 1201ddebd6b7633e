// The print-or-screen question: the keys it answers to, the spacing code and its refusals.
#include <string>
#include <vector>

#include "gradebook/print_or_screen.h"
#include "support/screen_compare.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

class PrintOrScreen : public GradebookTest {
 protected:
  void SetUp() override {
    open_class(1);
    run();  // the main menu of ALGEBRA, waiting for a key
  }
  char ask(const std::string& keys) {
    type(keys);
    return ask_print_or_screen(*gb, spacing);
  }
  PrintSpacing spacing;
};

TEST_F(PrintOrScreen, AnswersOnlyItsKeys) {
  struct Case {
    std::string keys;
    char answer;
  };
  const std::vector<Case> cases = {
      {"@", '@'}, {"2", '2'}, {"S", 'S'}, {"s", 'S'}, {"xq\r 1@", '@'}, {"a!S", 'S'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    spacing = {};
    EXPECT_EQ(ask(c.keys), c.answer);
    EXPECT_FALSE(spacing.custom);
    EXPECT_EQ(hc.backend.keys_left(), 0u);
  }
  EXPECT_EQ(hc.backend.beeps(), 0) << "other keys are ignored without a sound";
}

TEST_F(PrintOrScreen, SpacingCodeIsAskedForAfterHashOrThree) {
  struct Case {
    std::string keys;
    int code;
    int beeps;  // answers refused before the code was taken
  };
  const std::vector<Case> cases = {
      {"#18\r", 18, 0},
      {"3 12 \r", 12, 0},
      {"#13\r", 12, 0},  // a carriage return is never sent as the code
      {"#0\r", 0, 0},
      {"#255\r", 255, 0},
      {"#-1\r256\r18\r", 18, 2},
      {"#abc\r\r12.5\r1e1\r18\r", 18, 4},
      {"#  \r0018\r", 18, 1},
      {"#99999999999\r7\r", 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    spacing = {};
    const int beeps_before = hc.backend.beeps();
    EXPECT_EQ(ask(c.keys), '@');
    EXPECT_TRUE(spacing.custom);
    EXPECT_EQ(spacing.code, c.code);
    EXPECT_EQ(hc.backend.beeps() - beeps_before, c.beeps);
  }
  const std::string prompt = "Enter space code number (12 is normal)  (18 for gradebook lines).";
  EXPECT_EQ(hc.text_at(21, 5, prompt.size()), prompt);
  EXPECT_EQ(hc.text_at(22, 39, 2), "? ");
}

TEST_F(PrintOrScreen, WholeScreen) {
  EXPECT_THROW(ask(""), InputEnded);
  EXPECT_TRUE(screen_matches(hc.console.cells(), "print_or_screen"));
}

}  // namespace
}  // namespace tally::testing
