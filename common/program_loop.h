#pragma once
// The loop every program of the suite runs on.
//
// A program is a chain of steps over its own state: each step is a plain function that does
// one screen or one piece of work and returns the step to run next. The loop runs them and
// takes what the steps throw:
// - TrappedKey (an armed key pressed in any key read): the running step is abandoned and the
//   program's dispatcher names the step the key starts;
// - Failure (any file, disk or printer failure; std::bad_alloc counts as kOutOfMemory): the
//   running step is abandoned, the program's recovery form names the failure and says where
//   to go on, and the program's continuation table turns that into a step;
// - InputEnded (no key can arrive any more): the run ends with kExitInputEnded.
//
// What a program provides:
// - State: anything, with a member `std::optional<Failure> failure`, which the loop uses to
//   hold the failure its recovery is still to answer. A run that ends at the recovery screen
//   for lack of keys leaves it there, and the next run answers it first (a test can look at
//   the recovery screen, type the answer and run on).
// - ProgramHooks: its dispatcher, its recovery form and its continuation table.
//
// A program `Copier` with its first screen `opening_screen`:
//   Step<Copier> opening_screen(Copier& copier);  // and one function per further step
//   constexpr ProgramHooks<Copier, Continuation> kHooks{&dispatch, &recover_copier, &continue_at};
//   int exit_code = run_program(copier, Step{&opening_screen}, kHooks);
// gradebook/run_loop.cpp and menu/main_menu.cpp show it in full.
#include <new>
#include <optional>

#include "common/console.h"  // TrappedKey, InputEnded
#include "common/failure.h"

namespace tally {

// The step to run next; an empty step ends the run.
template <typename State>
struct Step {
  Step (*run)(State& state) = nullptr;
  bool operator==(const Step&) const = default;
};
template <typename State>
Step(Step<State> (*)(State&)) -> Step<State>;

// Where is the answer of the program's recovery form: Continuation for the gradebook and
// copier form, SetupContinuation for setup's.
template <typename State, typename Where>
struct ProgramHooks {
  // The step a trapped key starts. The step it abandons is not resumed.
  Step<State> (*dispatch)(State& state, const Key& key);
  // The recovery screen for a failure; may read keys (an armed key there goes to dispatch).
  Where (*recover)(State& state, const Failure& failure);
  // The step that goes on at the place the recovery form names.
  Step<State> (*continue_at)(State& state, Where where);
};

constexpr int kExitDone = 0;        // a step ended the run
constexpr int kExitInputEnded = 1;  // the keyboard is gone

// Runs from `first` (or from answering state.failure, when one is pending) until a step
// returns the empty step (kExitDone) or input ends (kExitInputEnded).
template <typename State, typename Where>
int run_program(State& state, Step<State> first, const ProgramHooks<State, Where>& hooks) {
  Step<State> step = first;
  for (;;) {
    try {
      if (state.failure) {
        const Where where = hooks.recover(state, *state.failure);
        state.failure.reset();
        step = hooks.continue_at(state, where);
      } else if (step.run) {
        step = step.run(state);
      } else {
        return kExitDone;
      }
    } catch (const TrappedKey& trapped) {
      state.failure.reset();  // a key pressed at the recovery screen abandons it as well
      step = hooks.dispatch(state, trapped.key);
    } catch (const Failure& failure) {
      state.failure = failure;
    } catch (const std::bad_alloc&) {
      state.failure = Failure(kOutOfMemory, "out of memory");
    } catch (const InputEnded&) {
      return kExitInputEnded;
    }
  }
}

}  // namespace tally
