// Class selection: the class list read from `filename`, choosing a class, striking one from
// the list held in memory.
#include "common/class_choice.h"
#include "common/screen.h"
#include "gradebook/io.h"
#include "gradebook/operations.h"

namespace tally {

Step<Gradebook> class_selection(Gradebook& gb) {
  leave_class(gb);
  gb.run.recovery.retry_point = RetryPoint::kClassSelection;
  gb.run.data_drive = gb.run.settings.data_drive_letter + ":";
  clear_and_title(gb.console);
  gb.console.print_at(12, 35, "ONE MOMENT");
  gb.console.refresh();  // shown while the directory is read
  gb.open_class.directory = read_class_directory(read_data_file(gb, kLocationReadDirectory,
                                                                "filename"));
  return {&class_list};
}

Step<Gradebook> class_list(Gradebook& gb) {
  const ClassChoice choice = choose_class(gb.console, gb.open_class.directory,
                                          screen_colors(gb.run.settings), kGradebookClassPrompt);
  switch (choice.kind) {
    case ClassChoice::kQuit: return {};
    case ClassChoice::kEscape: return {&fresh_start};
    case ClassChoice::kChosen: break;
  }
  gb.open_class.current_class = choice.number;
  return {&class_load};
}

}  // namespace tally
