#pragma once
// The class copier on the gradebook tests' start directory (test_gradebook_fixture.h): `sets`,
// data drive B with ALGEBRA.3 term 1, HISTORY.5 term 2 and ART.7 term 1, an empty drive C,
// program drive A and qv in "programs".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "copier/copier.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {

// Key strings of the copier's screens.
inline const std::string kCopierPrompt = "ENTER NUMBER OF CLASS TO COPY  ";
inline const std::string kNamePrompt = "ENTER NEW CLASS NAME (8 LETTERS MAX.) - NO DECIMALS";
inline const std::string kPeriodPrompt = "ENTER CLASS PERIOD (One Number). ";
inline const std::string kTermPrompt = "ENTER TERM         (One Number). ";
inline const std::string kBackupQuestion = "BACKUP COPY? Y/N";

struct TestCopier {
  TestCopier() {
    write_test_disk(dir);
    env.program_dir = dir.path() / "programs";
    copier = std::make_unique<copier::Copier>(hc.console, env, dir.path());
  }

  void type(const std::string& text) { hc.backend.script_text(text); }
  // Runs from the start-up until the keys typed are used up (a later run starts afresh).
  int run() { return copier::run_copier(*copier); }
  // Goes on from the recovery screen where the last run ran out of keys.
  int answer_failure() { return copier::run_copier(*copier, Step<copier::Copier>{}); }

  // From the start: past the opening screen, class `number` loaded: the new-name screen.
  void choose(int number) { type("x" + std::to_string(number) + "\r"); }
  // Name, period and term of the copy, each ended with Enter.
  void name_copy(const std::string& name, const std::string& period, const std::string& term) {
    type(name + "\r" + period + "\r" + term + "\r");
  }

  bool shows(int row, int col, const std::string& text) const {
    return hc.text_at(row, col, text.size()) == text;
  }
  // The prompt that stands in the new-name window: 0 name, 1 period, 2 term, -1 none.
  int prompt_shown() const {
    if (shows(10, 15, kNamePrompt)) return 0;
    if (shows(11, 15, kPeriodPrompt)) return 1;
    if (shows(12, 15, kTermPrompt)) return 2;
    return -1;
  }
  bool handed_over_to_qv() const {
    return env.executed().size() == 1 && env.executed()[0] == dir.path() / "programs/qv";
  }

  ScratchDir dir;
  FakeEnv env;
  HeadlessConsole hc;
  std::unique_ptr<copier::Copier> copier;
};

// A copier on a fresh test disk that has run on the keys until they ran out.
inline std::unique_ptr<TestCopier> copier_after(const std::string& keys) {
  auto t = std::make_unique<TestCopier>();
  t->type(keys);
  t->run();
  return t;
}

class CopierTest : public ::testing::Test, public TestCopier {};

}  // namespace tally::testing
