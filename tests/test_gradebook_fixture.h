#pragma once
// A start directory for the gradebook tests: `sets`, a data drive B with three classes in
// the gradebook's own file layout, an empty drive C for backups and a program drive A; and
// a gradebook running on it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/console.h"
#include "gradebook/gradebook.h"
#include "gradebook/operations.h"
#include "support/fake_env.h"
#include "support/test_support.h"

namespace tally::testing {

// Colours of the test `sets`.
constexpr int kWindowBg = 1, kText = 15, kScreenBg = 0, kHint = 14, kHighlight = 3;

inline const std::string kSets =
    " 1 \r\n 15 \r\n 0 \r\n 14 \r\n 3 \r\n 27 \r\n 14 \r\n 20 \r\nA\r\nB\r\nA\r\n2\r\n 12 \r\n";

inline const std::string kDirectory =
    " 3 \r\nALGEBRA.3\r\n1\r\nHISTORY.5\r\n2\r\nART.7\r\n1\r\n";

inline const std::string kAlgebraMain =
    " 3 , 2 , 2 , 2 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    "\r\n"
    "ADAMS, JOHN\r\n 9 \r\n20411\r\n\r\nKQW\r\n"
    "BAKER, MARIA\r\n 10 \r\n20417\r\nA\r\nTRB\r\n"
    " .6 \r\nHomework\r\n .4 \r\nTests\r\n";
inline const std::string kAlgebraGrades =
    "Homework 1  09-05\r\n1\r\n95\r\nm-\r\n"
    "Test 1, chapter 2\r\n2\r\n88\r\nnw\r\n";

// No assignments, and so no grades file on the disk.
inline const std::string kHistoryMain =
    " 1 , 1 , 1 , 0 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    "\r\n"
    "LOPEZ, ISABELLA\r\n 11 \r\n30102\r\n\r\nHVA\r\n"
    " 1 \r\nReading\r\n";

inline const std::string kArtMain =
    " 2 , 1 , 1 , 1 , 0 , 0 , 0 , 89.5 , 79.5 , 69.5 , 59.5 \r\n"
    "\r\n"
    "PATEL, PRIYA\r\n 11 \r\n30127\r\n\r\nUGK\r\n"
    " 1 \r\nProjects\r\n";
inline const std::string kArtGrades = "Still life\r\n1\r\n91\r\n";

inline const std::string kPersonal = "Dana Brooks\r\nLincoln High School, Springfield\r\n555-0142\r\n";

// A headless backend that keeps every screen it was asked to show, so that a screen drawn
// while the program works (and gone by the next key wait) can be looked at.
struct FrameRecorder : HeadlessBackend {
  std::vector<ScreenCells> frames;

  void present(const ScreenCells& cells, int cursor_row, int cursor_col, int border) override {
    HeadlessBackend::present(cells, cursor_row, cursor_col, border);
    frames.push_back(cells);
  }
  // The first frame with text at row, col (1-based), or nullptr.
  const ScreenCells* frame_with(int row, int col, const std::string& text) const {
    for (const ScreenCells& frame : frames) {
      bool same = col - 1 + text.size() <= static_cast<std::size_t>(kScreenCols);
      for (std::size_t i = 0; same && i < text.size(); ++i)
        same = frame[row - 1][col - 1 + i].ch == static_cast<std::uint8_t>(text[i]);
      if (same) return &frame;
    }
    return nullptr;
  }
};

inline std::chrono::year_month_day test_today() {
  using namespace std::chrono;
  return year_month_day{year{2024}, month{3}, day{15}};
}

// The test disk: `sets`, drive A (programs), drive B (three classes), an empty drive C, and
// the suite's executable qv in the folder "programs".
inline void write_test_disk(const ScratchDir& dir) {
  dir.write("sets", kSets);
  dir.write("A/README.TXT", "program disk\r\n");
  dir.write("B/filename", kDirectory);
  dir.write("B/ALGEBRA.31", kAlgebraMain);
  dir.write("B/ALGEBRA.31G", kAlgebraGrades);
  dir.write("B/HISTORY.52", kHistoryMain);
  dir.write("B/ART.71", kArtMain);
  dir.write("B/ART.71G", kArtGrades);
  dir.write("B/personal", kPersonal);
  std::filesystem::create_directory(dir.path() / "C");
  dir.write("programs/qv", "#!/bin/sh\n");
  std::filesystem::permissions(dir.path() / "programs/qv", std::filesystem::perms::owner_all);
}

// A gradebook on the test disk, headless, on a fake env that records the programs it starts
// (env.executed()) instead of starting them and fails the calls a test asks it to fail.
struct TestGradebook {
  TestGradebook() {
    write_test_disk(dir);
    env.program_dir = dir.path() / "programs";
    gb = std::make_unique<Gradebook>(hc.console, env, dir.path(), &test_today);
  }

  // Keys typed one by one; "\r" is Enter.
  void type(const std::string& text) { hc.backend.script_text(text); }
  void press(const Key& key) { hc.backend.script(key); }
  // Runs until the scripted keys are used up; returns the program's exit code.
  int run() { return run_gradebook(*gb); }
  int run_from(Operation first) { return run_gradebook(*gb, Step{first}); }
  // Goes on from the recovery screen where the last run ran out of keys: the failure still
  // pending there is answered with the keys typed since.
  int answer_failure() { return run_gradebook(*gb, Step<Gradebook>{}); }

  // Enter at the page title, then the class of that number: the main menu of that class.
  void open_class(int number) { type("\r" + std::to_string(number) + "\r"); }

  std::uint8_t attr(int row, int col) const { return hc.console.cell(row, col).attr; }

  ScratchDir dir;
  FakeEnv env;
  HeadlessConsole hc;
  std::unique_ptr<Gradebook> gb;
};

class GradebookTest : public ::testing::Test, public TestGradebook {};

}  // namespace tally::testing
