// Setup on the program loop: failures go to setup's form of the disk-error recovery, and
// where it says to go on is mapped onto the steps here. Setup arms no keys.
#include "common/program_loop.h"
#include "common/recovery.h"
#include "setup/operations.h"

namespace tally::setup {

namespace {

SetupContinuation recover(Setup& setup, const Failure& failure) {
  // Each showing of the recovery screen for a failed start of qv asks for the program disk.
  if (setup.handing_over) setup.recovery.program_disk_flag = true;
  return recover_setup(setup.console, setup.recovery, setup.drive_prefix, failure);
}

// A typed drive becomes the data drive (and so goes into the next saved `sets`), or the
// program drive when the program disk was asked for. Setup goes on where the new drive is
// of use: the start of qv again, the student-list menu (where a failed save is repeated,
// with the class still in memory), or the setup menu.
Step<Setup> drive_typed(Setup& setup) {
  const std::string letter = setup.drive_prefix.substr(0, 1);
  if (setup.handing_over) {
    setup.settings.program_drive = letter;
    return {&start_menu_program};
  }
  setup.settings.data_drive_letter = letter;
  if (setup.recovery.escape_allowed) return {&student_list_menu};
  return {&setup_menu};
}

Step<Setup> continue_at(Setup& setup, SetupContinuation where) {
  if (!setup.settings_read) return {&start_up};  // there is no menu without `sets`
  switch (where) {
    case SetupContinuation::kSetupMenu: return {&setup_menu};
    case SetupContinuation::kStudentListResume: return {&student_list_menu};
    case SetupContinuation::kDriveTyped: return drive_typed(setup);
  }
  return {&setup_menu};
}

// No key is armed in setup; were one trapped, setup would go back to its menu.
Step<Setup> dispatch(Setup&, const Key&) { return {&setup_menu}; }

constexpr ProgramHooks<Setup, SetupContinuation> kHooks{&dispatch, &recover, &continue_at};

}  // namespace

int run_setup(Setup& setup) { return run_setup(setup, {&start_up}); }

int run_setup(Setup& setup, Step<Setup> first) { return run_program(setup, first, kHooks); }

}  // namespace tally::setup
