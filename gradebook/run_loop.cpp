// The gradebook on the program loop: trapped keys go to the dispatcher, failures to the
// gradebook's form of the disk-error recovery, and where the recovery says to go on is
// mapped onto the steps here.
#include "common/program_loop.h"
#include "common/recovery.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

Continuation recover_gradebook(Gradebook& gb, const Failure& failure) {
  return recover(gb.console, gb.run.settings, gb.run.recovery, gb.run.data_drive, failure);
}

// The prints that start again after "CHECK PRINTER.", by the location the printer stopped
// at. A print without a row here goes back to the main menu instead; the class stays open
// either way.
struct PrintRetry {
  Location location;
  Operation retry;
};
constexpr PrintRetry kPrintRetries[] = {
    {kLocationPrintClassRoll, &print_class_roll},
    {kLocationPrintCategorySheets, &print_category_sheets},
    {kLocationPrintProgressReports, &print_progress_reports},
    {kLocationPrintClassSummary, &class_summary},  // asks print or screen again
};

Step<Gradebook> retry_print(Gradebook& gb) {
  if (!gb.open_class.loaded) return {&start_up};
  for (const PrintRetry& print : kPrintRetries) {
    if (print.location == gb.run.recovery.location) return {print.retry};
  }
  return {&main_menu};
}

Step<Gradebook> continue_at(Gradebook& gb, Continuation where) {
  switch (where) {
    case Continuation::kStartUp: return {&start_up};
    case Continuation::kMainMenu: return main_menu_if_open(gb);
    case Continuation::kClassSelection: return {&class_selection};
    case Continuation::kReloadClass: return {&class_load};
    // A save can only be restarted while its class is still open.
    case Continuation::kRestartSave:
      return gb.open_class.loaded ? Step{&save} : Step{&start_up};
    case Continuation::kStartMenuProgram: return {&start_menu_program};
    case Continuation::kRetryPrint: return retry_print(gb);
  }
  return {&start_up};
}

constexpr ProgramHooks<Gradebook, Continuation> kHooks{&dispatch_key, &recover_gradebook,
                                                       &continue_at};

}  // namespace

int run_gradebook(Gradebook& gb) { return run_gradebook(gb, {&start_up}); }

int run_gradebook(Gradebook& gb, Step<Gradebook> first) { return run_program(gb, first, kHooks); }

}  // namespace tally
