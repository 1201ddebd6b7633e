#pragma once
// Whole-screen checks: the text and colours of all 80x25 cells against an expected screen
// kept beside the tests in tests/screens/NAME.txt.
//
// An expected screen file holds 25 text rows, each "|", the row's 80 characters (code page
// 437 shown as UTF-8) and "|"; an empty line; 25 colour rows of 80 letters, one per cell; an
// empty line; and the legend, one line "L = fg on bg" per letter used (a foreground above 15
// blinks), followed by the colour names.
//
// When the environment has TALLY_UPDATE_SCREENS=1 the check writes the file from the screen
// it is given and passes, so an intended screen change is accepted with one command:
//   TALLY_UPDATE_SCREENS=1 ctest --test-dir build -R WholeScreen
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/console.h"

namespace tally::testing {

// The expected-screen file text that describes this screen.
std::string screen_file_text(const ScreenCells& cells);

// The rows in which the screen differs from an expected-screen file text, expected beside
// actual; empty when they agree. A file that is not in the form above is a difference.
std::string screen_differences(const ScreenCells& cells, const std::string& expected);

// tests/screens/NAME.txt
std::filesystem::path expected_screen_path(const std::string& name);

// Checks the screen against tests/screens/NAME.txt (or rewrites that file in update mode).
::testing::AssertionResult screen_matches(const ScreenCells& cells, const std::string& name);

}  // namespace tally::testing
