// The copier on the program loop: failures go to the gradebook's form of the disk-error
// recovery, and where it says to go on is mapped onto the copier's own steps.
#include "copier/copier.h"

namespace tally::copier {

namespace {

Continuation recover_copier(Copier& copier, const Failure& failure) {
  return recover(copier.console, copier.settings, copier.recovery, copier.data_drive, failure);
}

Step<Copier> continue_at(Copier& copier, Continuation where) {
  const CopyJob& job = copier.job;
  switch (where) {
    case Continuation::kStartUp: return {&start_up};
    // Out of memory: the new-name screen, when there is a loaded class to name.
    case Continuation::kMainMenu: return job.loaded ? Step{&new_name} : Step{&start_up};
    case Continuation::kClassSelection: return {&class_selection};
    case Continuation::kReloadClass:
      return job.source_class >= 1 ? Step{&class_load} : Step{&start_up};
    case Continuation::kRestartSave:
      return job.loaded && job.copy ? Step{&save_copy} : Step{&start_up};
    case Continuation::kStartMenuProgram: return {&leave};
    case Continuation::kRetryPrint: return {&start_up};  // the copier prints nothing
  }
  return {&start_up};
}

// The copier arms no keys; were one trapped, it would start over.
Step<Copier> dispatch(Copier&, const Key&) { return {&start_up}; }

constexpr ProgramHooks<Copier, Continuation> kHooks{&dispatch, &recover_copier, &continue_at};

}  // namespace

Copier::Copier(Console& console_in, Env& env, std::filesystem::path start_dir)
    : console(console_in), drives(std::move(start_dir), env) {}

int run_copier(Copier& copier) { return run_copier(copier, {&start_up}); }

int run_copier(Copier& copier, Step<Copier> first) { return run_program(copier, first, kHooks); }

std::string read_data_file(Copier& copier, Location location, std::string_view name) {
  copier.recovery.location = location;
  return copier.drives.read_file(copier.data_drive + std::string(name));
}

void write_data_files(Copier& copier, std::vector<FileInSet> files) {
  for (FileInSet& file : files) file.dos_name = copier.data_drive + file.dos_name;
  copier.drives.write_file_set(files, copier.recovery.location);
}

}  // namespace tally::copier
