// The PC screen behaviour of Console (wrap, scroll, typed lines) and trapped keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/console.h"
#include "support/test_support.h"

namespace tally {
namespace {

using testing::HeadlessConsole;

// Writes a distinct marker into column 1 of every row so that moved rows can be recognised.
void mark_rows(Console& console) {
  for (int r = 1; r <= kScreenRows; ++r) console.print_at(r, 1, "row" + std::to_string(r));
}

TEST(ConsoleScreen, TextPastColumn80GoesOnAtTheNextRow) {
  HeadlessConsole h;
  // Columns 75 to 80 take six of the ten characters; the other four go to row 4 and leave the
  // cursor in column 5.
  h.console.print_at(3, 75, "ABCDEFGHIJ");
  EXPECT_EQ(h.text_at(3, 75, 6), "ABCDEF");
  EXPECT_EQ(h.text_at(4, 1, 4), "GHIJ");
  EXPECT_EQ(h.console.row(), 4);
  EXPECT_EQ(h.console.col(), 5);
}

TEST(ConsoleScreen, FillingTheLastCellOfRow25DoesNotScroll) {
  HeadlessConsole h;
  mark_rows(h.console);
  // The 80 characters end exactly in the last cell. The step to a next row waits until more is
  // written, so nothing moves yet.
  h.console.print_at(25, 1, std::string(80, 'L'));
  EXPECT_EQ(h.text_at(1, 1, 4), "row1");
  EXPECT_EQ(h.row(25), std::string(80, 'L'));
}

TEST(ConsoleScreen, LineEndOnTheLastRowsScrollsRows1To24Only) {
  // Row 25 takes no part in the scroll: a line end there also clears row 24 and puts the cursor on
  // it, just as one on row 24 does.
  for (int start_row : {24, 25}) {
    SCOPED_TRACE(start_row);
    HeadlessConsole h;
    mark_rows(h.console);
    h.console.locate(start_row, 10);
    h.console.new_line();
    for (int r = 1; r <= 23; ++r) {
      // The blank after the number keeps "row2" from matching "row20".
      const std::string moved = "row" + std::to_string(r + 1) + " ";
      EXPECT_EQ(h.text_at(r, 1, moved.size()), moved);
    }
    EXPECT_EQ(h.row(24), std::string(80, ' '));
    EXPECT_EQ(h.text_at(25, 1, 5), "row25");
    EXPECT_EQ(h.console.row(), 24);
    EXPECT_EQ(h.console.col(), 1);
  }
}

TEST(ConsoleScreen, LineEndAboveRow24MovesDownWithoutScrolling) {
  HeadlessConsole h;
  mark_rows(h.console);
  h.console.locate(23, 7);
  h.console.new_line();
  EXPECT_EQ(h.text_at(1, 1, 4), "row1");
  EXPECT_EQ(h.console.row(), 24);
  EXPECT_EQ(h.console.col(), 1);
}

TEST(ConsoleReadLine, EchoesAndBackspaceRemovesTheLastCharacter) {
  HeadlessConsole h;
  // Step by step the line is AB, A, AC, A, AXY. A removed character must also vanish from the
  // screen, hence the two blanks expected after the text.
  h.backend.script_text("AB\bC\bXY\r");
  h.console.locate(5, 10);
  EXPECT_EQ(h.console.read_line(), "AXY");
  EXPECT_EQ(h.text_at(5, 10, 5), "AXY  ");
  EXPECT_EQ(h.console.row(), 6);
  EXPECT_EQ(h.console.col(), 1);
}

TEST(ConsoleReadLine, IgnoresKeysWithoutCharacterAndBackspaceOnEmptyLine) {
  HeadlessConsole h;
  // The line begins in column 2, so a backspace that moved the cursor on an empty line would shift
  // the 7 into column 1.
  h.backend.script_text("\b");
  h.backend.script(keys::kLeft);
  h.backend.script(function_key(3));
  h.backend.script_text("7\r");
  h.console.locate(2, 2);
  EXPECT_EQ(h.console.read_line(), "7");
  EXPECT_EQ(h.text_at(2, 1, 4), " 7  ");
}

TEST(ConsoleReadLine, LongInputStaysInsideItsRowAndField) {
  struct Case {
    int col;
    std::size_t max_length;
    std::string expected;
  };
  // The field ends at column 79 or at max_length, whichever comes first: from 75 there is room for
  // 5, from 60 for 20. Column 80 stays empty, so the echo cannot run on to the next row.
  const std::vector<Case> cases = {{75, 80, "01234"}, {1, 3, "012"},
                                   {60, 80, "01234567890123456789"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    HeadlessConsole h;
    h.console.print_at(8, 1, "next row");
    h.backend.script_text(std::string("0123456789") + "0123456789" + "0123456789\r");
    h.console.locate(7, c.col);
    EXPECT_EQ(h.console.read_line(c.max_length), c.expected);
    EXPECT_EQ(h.text_at(7, c.col, c.expected.size()), c.expected);
    EXPECT_EQ(h.text_at(8, 1, 8), "next row");
    EXPECT_EQ(h.console.char_at(7, 80), ' ');
  }
}

TEST(ConsoleReadLine, FieldAfterAFullRowStartsOnTheNextRow) {
  HeadlessConsole h;
  h.console.print_at(10, 1, std::string(80, '-'));
  // The full row leaves the step to row 11 pending, and read_line has to take it before the first
  // character is echoed.
  h.backend.script_text("ok\r");
  EXPECT_EQ(h.console.read_line(), "ok");
  EXPECT_EQ(h.row(10), std::string(80, '-'));
  EXPECT_EQ(h.text_at(11, 1, 2), "ok");
}

// Each way of reading keys, so that an armed key is seen as an event in all of them.
const std::vector<std::pair<std::string, std::function<void(Console&)>>> kKeyReads = {
    {"read_key", [](Console& c) { c.read_key(); }},
    {"poll_key", [](Console& c) { c.poll_key(); }},
    {"read_line", [](Console& c) { c.read_line(); }},
};

TEST(TrappedKeys, AnArmedKeyAbandonsEveryKindOfKeyRead) {
  for (const auto& [name, read] : kKeyReads) {
    SCOPED_TRACE(name);
    HeadlessConsole h;
    h.console.arm_traps({function_key(1), keys::kEsc});
    h.backend.script_text("ab");
    h.backend.script(keys::kEsc);
    h.backend.script_text("\r");
    // read_key and poll_key take one key a call, so two calls clear the way to Esc. read_line
    // meets Esc in the middle of its line and gives up the "ab" already typed.
    if (name != "read_line") {
      read(h.console);  // "a"
      read(h.console);  // "b"
    }
    try {
      read(h.console);
      FAIL() << "no trap";
    } catch (const TrappedKey& trapped) {
      EXPECT_EQ(trapped.key, keys::kEsc);
    }
    EXPECT_EQ(h.backend.keys_left(), 1u);  // the Enter after it is still to come
  }
}

TEST(TrappedKeys, KeysNotArmedAreReadNormallyWhileTrapsAreOn) {
  HeadlessConsole h;
  h.console.arm_traps({function_key(1)});
  h.backend.script(function_key(2));
  h.backend.script_text("x");
  EXPECT_EQ(h.console.read_key(), function_key(2));
  EXPECT_EQ(h.console.read_key(), "x");
}

TEST(TrappedKeys, ArmingDropsArmedKeysTypedAheadAndKeepsTheOthers) {
  HeadlessConsole h;
  h.backend.type_ahead("a");
  h.backend.type_ahead(function_key(10));
  h.backend.type_ahead("b");
  h.backend.type_ahead(keys::kCtrlEnd);
  h.backend.type_ahead(function_key(3));
  // The five keys are already waiting when the traps go on. F10 and Ctrl+End are thrown away, or
  // they would fire for a press made before arming; the others keep their order.
  h.console.arm_traps({function_key(10), keys::kCtrlEnd});
  EXPECT_EQ(h.console.read_key(), "a");
  EXPECT_EQ(h.console.read_key(), "b");
  EXPECT_EQ(h.console.read_key(), function_key(3));
  EXPECT_EQ(h.backend.keys_left(), 0u);
}

TEST(TrappedKeys, DisarmingMakesTheKeysOrdinaryAgain) {
  HeadlessConsole h;
  h.console.arm_traps({function_key(1)});
  h.console.disarm_traps();
  EXPECT_TRUE(h.console.armed().empty());
  h.backend.script(function_key(1));
  EXPECT_EQ(h.console.read_key(), function_key(1));
}

TEST(TrappedKeys, EmptyingTheTypeAheadKeepsPressesOfArmedKeys) {
  HeadlessConsole h;
  h.console.arm_traps({keys::kUp, function_key(1)});
  h.backend.type_ahead("a");
  h.backend.type_ahead(keys::kUp);
  h.backend.type_ahead("b");
  h.backend.type_ahead(keys::kUp);
  // Scripted keys, unlike those put in by type_ahead, are not yet waiting when flush_keys runs, so
  // "c" outlives it.
  h.backend.script_text("c");
  h.console.flush_keys();
  // Both presses of the up key are kept, not just one, and each read throws for one of them.
  for (int i = 0; i < 2; ++i) EXPECT_THROW(h.console.read_key(), TrappedKey);
  EXPECT_EQ(h.console.read_key(), "c");
}

TEST(TrappedKeys, EmptyingTheTypeAheadWithoutTrapsDropsEverything) {
  HeadlessConsole h;
  h.backend.type_ahead("a");
  h.backend.type_ahead(function_key(1));
  h.backend.script_text("c");
  // With nothing armed, F1 has no special standing and goes with the rest.
  h.console.flush_keys();
  EXPECT_EQ(h.console.read_key(), "c");
}

}  // namespace
}  // namespace tally
