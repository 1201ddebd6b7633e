// The top-level loop: runs the steps, hands trapped keys to the dispatcher and failures to
// the disk-error recovery, and maps where the recovery says to go on onto the steps.
#include <new>

#include "common/recovery.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

Step step_for(Gradebook& gb, Continuation where) {
  switch (where) {
    case Continuation::kStartUp: return {&start_up};
    case Continuation::kMainMenu: return main_menu_if_open(gb);
    case Continuation::kClassSelection: return {&class_selection};
    case Continuation::kReloadClass: return {&class_load};
    // A save can only be restarted while its class is still open.
    case Continuation::kRestartSave: return gb.class_open ? Step{&save} : Step{&start_up};
    case Continuation::kStartMenuProgram: return {&start_menu_program};
    case Continuation::kAfterMainFileRead: return {&load_grades_file};
    case Continuation::kAfterGradesFileRead: return {&load_teacher_file};
  }
  return {&start_up};
}

}  // namespace

Step recover_from_failure(Gradebook& gb) {
  if (!gb.failure) return main_menu_if_open(gb);
  // The failure stays pending until its screen has been answered.
  const Continuation where = recover(gb.console, gb.settings, gb.recovery, gb.data_drive,
                                     *gb.failure);
  gb.failure.reset();
  // Every continuation starts an operation that sets its own end-of-file selector.
  gb.recovery.end_of_file_point = 0;
  return step_for(gb, where);
}

int run_gradebook(Gradebook& gb) { return run_gradebook(gb, {&start_up}); }

int run_gradebook(Gradebook& gb, Step first) {
  Step step = first;
  while (step.run) {
    try {
      step = step.run(gb);
    } catch (const TrappedKey& trapped) {
      step = dispatch_key(gb, trapped.key);
    } catch (const Failure& failure) {
      gb.failure = failure;
      step = {&recover_from_failure};
    } catch (const std::bad_alloc&) {
      gb.failure = Failure(kOutOfMemory, "out of memory");
      step = {&recover_from_failure};
    } catch (const InputEnded&) {
      return 1;
    }
  }
  return 0;
}

}  // namespace tally
