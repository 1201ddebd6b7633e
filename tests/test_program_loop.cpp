// The program loop on a small state of its own: steps, trapped keys, failures, the end of
// input, and a failure left pending at the recovery screen.
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "common/program_loop.h"

namespace tally {
namespace {

enum class Where { kAfterFailure };

// The state handed through the loop. Steps and hooks append to log, so a test reads the path taken
// as a list of words; failure holds what a run left unanswered, and the other fields tell
// after_failure and recover when to throw.
struct Toy {
  std::vector<std::string> log;
  std::optional<Failure> failure;
  int recoveries_left_to_fail = 0;  // the step after a recovery fails this many times again
  bool recovery_meets_key = false;  // a trapped key is pressed at the recovery screen (once)
  bool recovery_runs_out = false;   // the keys run out at the recovery screen (once)
};

// An empty Step names no successor, which ends the run with kExitDone.
Step<Toy> done(Toy& toy) {
  toy.log.push_back("done");
  return {};
}
Step<Toy> two_steps(Toy& toy) {
  toy.log.push_back("first");
  return {&done};
}
Step<Toy> fails(Toy& toy) {
  toy.log.push_back("fails");
  throw Failure(kFileNotFound, "");
}
// Throws something other than a Failure; the loop has to turn it into code 7 before recover sees
// it.
Step<Toy> runs_out_of_memory(Toy& toy) {
  toy.log.push_back("no memory");
  throw std::bad_alloc();
}
Step<Toy> meets_key(Toy& toy) {
  toy.log.push_back("key");
  throw TrappedKey{"F"};
}
Step<Toy> input_ends(Toy& toy) {
  toy.log.push_back("input ends");
  throw InputEnded{};
}
// Counts down before it throws, so a start value of 2 gives two failures with code 61 and the
// third visit goes on to done.
Step<Toy> after_failure(Toy& toy) {
  toy.log.push_back("after failure");
  if (toy.recoveries_left_to_fail > 0) {
    --toy.recoveries_left_to_fail;
    throw Failure(kDiskFull, "");
  }
  return {&done};
}

Step<Toy> dispatch(Toy& toy, const Key& key) {
  toy.log.push_back("dispatch " + key);
  return {&done};
}
// Each flag is cleared before its throw, so the next visit to the recovery gets through. The log
// entry comes first and therefore shows even a recovery that was broken off.
Where recover(Toy& toy, const Failure& failure) {
  toy.log.push_back("recover " + std::to_string(failure.code()));
  if (toy.recovery_meets_key) {
    toy.recovery_meets_key = false;
    throw TrappedKey{"Esc"};
  }
  if (toy.recovery_runs_out) {
    toy.recovery_runs_out = false;
    throw InputEnded{};
  }
  return Where::kAfterFailure;
}
// The place is left unnamed because Where has a single value here; the log line alone shows that
// the loop passed through.
Step<Toy> continue_at(Toy& toy, Where) {
  toy.log.push_back("continue");
  return {&after_failure};
}

// The order matters: trapped keys go to the first hook, failures to the second, and the place it
// returns to the third.
constexpr ProgramHooks<Toy, Where> kHooks{&dispatch, &recover, &continue_at};

TEST(ProgramLoop, WhereEachStepAndEachThrowLeads) {
  struct Case {
    const char* name;
    Step<Toy> first;
    int refails;           // how often the step after a recovery fails again
    bool key_at_recovery;  // a trapped key is pressed at the recovery screen
    std::vector<std::string> log;
    int exit_code;
  };
  // Log entries come from both steps and hooks, so a row fixes the exact order. With two repeated
  // failures, the row has one "recover 53" for the first failure and two "recover 61" for those
  // thrown by after_failure.
  const std::vector<Case> cases = {
      {"steps until the empty one", {&two_steps}, 0, false, {"first", "done"}, kExitDone},
      {"nothing to run", {}, 0, false, {}, kExitDone},
      {"a trapped key goes to the dispatcher",
       {&meets_key}, 0, false, {"key", "dispatch F", "done"}, kExitDone},
      {"a failure goes to the recovery and on where it says",
       {&fails}, 0, false,
       {"fails", "recover 53", "continue", "after failure", "done"}, kExitDone},
      {"out of memory is failure 7",
       {&runs_out_of_memory}, 0, false,
       {"no memory", "recover 7", "continue", "after failure", "done"}, kExitDone},
      {"a failure again after the recovery is answered again",
       {&fails}, 2, false,
       {"fails", "recover 53", "continue", "after failure", "recover 61", "continue",
        "after failure", "recover 61", "continue", "after failure", "done"},
       kExitDone},
      {"a trapped key at the recovery screen leaves it for good",
       {&fails}, 0, true, {"fails", "recover 53", "dispatch Esc", "done"}, kExitDone},
      {"input ends", {&input_ends}, 0, false, {"input ends"}, kExitInputEnded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toy toy;
    toy.recoveries_left_to_fail = c.refails;
    toy.recovery_meets_key = c.key_at_recovery;
    EXPECT_EQ(run_program(toy, c.first, kHooks), c.exit_code);
    EXPECT_EQ(toy.log, c.log);
    // Holds for the trapped key at the recovery screen as well: leaving that screen by a key drops
    // the failure instead of keeping it for the next run.
    EXPECT_FALSE(toy.failure.has_value());
  }
}

TEST(ProgramLoop, AFailureLeftAtTheRecoveryScreenIsAnsweredFirstByTheNextRun) {
  Toy toy;
  // The keys end while recover is still asking, so the failure has no answer yet and must remain
  // in the state when the run returns.
  toy.recovery_runs_out = true;
  EXPECT_EQ(run_program(toy, Step{&fails}, kHooks), kExitInputEnded);
  ASSERT_TRUE(toy.failure.has_value());
  EXPECT_EQ(toy.failure->code(), kFileNotFound);

  toy.log.clear();
  EXPECT_EQ(run_program(toy, Step{&two_steps}, kHooks), kExitDone);
  // Neither "first" nor "fails" appears: the kept failure goes straight to recover, and the path
  // continues from there, so the two_steps handed to this run is not executed.
  EXPECT_EQ(toy.log, (std::vector<std::string>{"recover 53", "continue", "after failure", "done"}));
  EXPECT_FALSE(toy.failure.has_value());
}

}  // namespace
}  // namespace tally
