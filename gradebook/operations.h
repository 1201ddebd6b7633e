#pragma once
// The gradebook's operations. Each runs its screen and returns the next step.
#include <set>

#include "common/console.h"
#include "gradebook/gradebook.h"

namespace tally {

// Runs the program from `first` until it ends: 0 when the teacher leaves it (or it has
// handed over), 1 when the keyboard is gone. A failure left pending at the recovery screen
// by an earlier run is answered first.
int run_gradebook(Gradebook& gb, Step<Gradebook> first);
int run_gradebook(Gradebook& gb);  // from the start-up

// Start-up and class selection. The first start-up of a run finishes the saves a crash
// interrupted (Drives::finish_interrupted_saves) before it reads anything.
Step<Gradebook> fresh_start(Gradebook& gb);         // all values cleared, then start_up
Step<Gradebook> start_up(Gradebook& gb);            // reads `sets`, page-title screen
Step<Gradebook> class_selection(Gradebook& gb);     // reads `filename`, then the class list
Step<Gradebook> class_list(Gradebook& gb);          // the list and its prompt
Step<Gradebook> class_load(Gradebook& gb);          // loads current_class and `personal`
Step<Gradebook> start_menu_program(Gradebook& gb);  // "One Moment" and the hand-over to qv

// Main menu and function keys.
Step<Gradebook> main_menu(Gradebook& gb);
// The main menu when a class is open; otherwise the start-up (there is no menu to go to).
Step<Gradebook> main_menu_if_open(Gradebook& gb);
void enable_function_keys(Gradebook& gb);
void draw_key_legend(Console& console);
void adopt_pending_count(ClassRecord& record);
// F1-F10, Esc and Ctrl+End. On a terminal the lock-key forms of Esc and Ctrl+End arrive as
// the same keys.
std::set<Key> dispatched_keys();
Step<Gradebook> dispatch_key(Gradebook& gb, const Key& key);
Step<Gradebook> resume_current_operation(Gradebook& gb);

// Roster maintenance in the side panel (F6 add, F7 change or delete, F8 sort); each returns
// through resume_current_operation.
Step<Gradebook> roster_add(Gradebook& gb);
Step<Gradebook> roster_change(Gradebook& gb);
Step<Gradebook> roster_sort(Gradebook& gb);

// Grade entry (F2) and the assignment averages table (F4).
Step<Gradebook> grade_entry(Gradebook& gb);         // from the category screen
Step<Gradebook> grade_entry_resume(Gradebook& gb);  // the same assignment, at the student list
Step<Gradebook> assignment_table(Gradebook& gb);    // the table, "C" renames, "D" deletes

// Class roll, view, print or change grades, assignment delete and dropping low grades.
// The print-or-screen question they share is in gradebook/print_or_screen.h.
// F1: the print-or-screen question, then the printed roll or the listing on the screen.
Step<Gradebook> class_roll(Gradebook& gb);
Step<Gradebook> print_class_roll(Gradebook& gb);    // the roll sheet, with the chosen spacing
Step<Gradebook> class_roll_listing(Gradebook& gb);  // the screen roll, without the question
// F3: the category and the print-or-screen question, then the sheets or the category screen.
Step<Gradebook> view_grades(Gradebook& gb);
Step<Gradebook> category_screen(Gradebook& gb);        // the category already chosen
Step<Gradebook> print_category_sheets(Gradebook& gb);  // from print_job.category on
// F9: drop the lowest grade of a category, or raise the grades below a score.
Step<Gradebook> drop_low_grades(Gradebook& gb);
// The "D" of the assignment table: asks which assignment, removes it with its grades, and
// shows the table again.
Step<Gradebook> assignment_delete(Gradebook& gb);

// Summary and progress reports (F5): the averages with letters, then the report menu.
// Conduct entry and printing run with the function keys off, until the after-printing menu.
Step<Gradebook> reports(Gradebook& gb);
Step<Gradebook> reports_resume(Gradebook& gb);  // after a roster change: averages, summary
Step<Gradebook> report_menu(Gradebook& gb);
Step<Gradebook> conduct_entry(Gradebook& gb);
Step<Gradebook> printing_prompt(Gradebook& gb);
Step<Gradebook> print_progress_reports(Gradebook& gb);
Step<Gradebook> class_summary(Gradebook& gb);   // from the print-or-screen question
Step<Gradebook> summary_end_menu(Gradebook& gb);

// Save, backup and the end screen.
Step<Gradebook> save(Gradebook& gb);
Step<Gradebook> end_screen(Gradebook& gb);
// Leaves the class for the start-up steps, which empty it; the page title, the settings,
// save_count and skip_title stay.
Step<Gradebook> close_class(Gradebook& gb);

}  // namespace tally
