#pragma once
// The suite's main menu (qv): reads `sets`, shows the choices and starts the chosen program
// in its place. Disk failures go through the recovery screen; a program that is not
// installed is reported on the menu itself.
#include "common/console.h"
#include "common/drives.h"

namespace tally {

enum class MenuOutcome {
  kLeftToSystem,  // the teacher chose to leave the suite
  kHandedOver,    // another program was started (returns only when a test's env stands in)
  kInputEnded,    // no more keys can arrive
};

// Finishes the saves a crash interrupted (Drives::finish_interrupted_saves), then runs until
// the teacher leaves, another program has been started or input ends.
MenuOutcome run_main_menu(Console& console, Drives& drives);

}  // namespace tally
