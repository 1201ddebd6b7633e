#pragma once
// The gradebook's operations. Each runs its screen and returns the next step.
#include <set>

#include "common/console.h"
#include "gradebook/gradebook.h"

namespace tally {

// Runs the program from `first` until it ends: 0 when the teacher leaves it (or it has
// handed over), 1 when the keyboard is gone.
int run_gradebook(Gradebook& gb, Step first);
int run_gradebook(Gradebook& gb);  // from the start-up

// Start-up and class selection.
Step fresh_start(Gradebook& gb);        // all values cleared, then start_up
Step start_up(Gradebook& gb);           // reads `sets`, page-title screen
Step class_selection(Gradebook& gb);    // reads `filename`, then the class list
Step class_list(Gradebook& gb);         // the list and its prompt
Step class_load(Gradebook& gb);         // loads current_class
Step load_grades_file(Gradebook& gb);   // the rest of a load, from the grades file on
Step load_teacher_file(Gradebook& gb);  // the rest of a load, from `personal` on
Step start_menu_program(Gradebook& gb); // "One Moment" and the hand-over to qv

// Main menu and function keys.
Step main_menu(Gradebook& gb);
// The main menu when a class is open; otherwise the start-up (there is no menu to go to).
Step main_menu_if_open(Gradebook& gb);
void enable_function_keys(Gradebook& gb);
void draw_key_legend(Console& console);
void adopt_pending_count(ClassRecord& record);
// F1-F10, Esc and Ctrl+End. On a terminal the lock-key forms of Esc and Ctrl+End arrive as
// the same keys.
std::set<Key> dispatched_keys();
Step dispatch_key(Gradebook& gb, const Key& key);
Step resume_current_operation(Gradebook& gb);
Step not_available(Gradebook& gb);  // stands in for an operation not built yet

// Save, backup and the end screen.
Step save(Gradebook& gb);
Step end_screen(Gradebook& gb);
// Empties the class and the directory and restarts at the start-up steps; keeps the page
// title, the settings, save_count and skip_title.
Step close_class(Gradebook& gb);

// Disk-error recovery for gb.failure, and where the program goes on.
Step recover_from_failure(Gradebook& gb);

}  // namespace tally
