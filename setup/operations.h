#pragma once
// The setup program's steps. Each runs its screen and returns the next step.
//
// The flows:
// - new class: setup_menu "1" -> disk_question -> new_class_entry -> student_list_entry ->
//   letter_minimums_entry -> categories (option, weights) -> student_list_menu
// - new term or correction: setup_menu "2" -> class_list -> class_load -> new_term_screen ->
//   letter_minimums -> categories -> (new_term_clearing) -> student_list_menu
// - roster: setup_menu "3" -> class_list -> class_load -> student_list_menu
// - teacher: setup_menu "4" -> teacher_information -> (save_teacher_information) -> setup_menu
// The student-list menu saves with save_then_student_list ("5") or save_then_setup_menu ("6").
#include "setup/setup.h"

namespace tally::setup {

// Runs the program from `first` until it ends: 0 when the teacher leaves it (or it has
// handed over), 1 when the keyboard is gone. A failure left pending at the recovery screen
// by an earlier run is answered first.
int run_setup(Setup& setup, Step<Setup> first);
int run_setup(Setup& setup);  // from the start-up

// Start-up, the setup menu and the hand-over to qv.
Step<Setup> start_up(Setup& setup);            // beep, reads `sets`, then the setup menu
Step<Setup> setup_menu(Setup& setup);
Step<Setup> start_menu_program(Setup& setup);  // menu "5" or "*": starts QV.EXE

// The data disk and the class list.
Step<Setup> disk_question(Setup& setup);  // menu "1": a new disk, or a disk with classes
Step<Setup> class_list(Setup& setup);     // menu "2" and "3": reads `filename`, chooses a class

// New class and new term.
Step<Setup> new_class_entry(Setup& setup);  // name, period and term of a new class
Step<Setup> class_load(Setup& setup);       // loads current_class
Step<Setup> new_term_screen(Setup& setup);  // a new term, or Enter to correct the class
// The letter-grade minimums: the confirmation screen, and the entry itself (where the
// student list entry ends and where the categories go back to).
Step<Setup> letter_minimums(Setup& setup);
Step<Setup> letter_minimums_entry(Setup& setup);
// A new term turned into an empty class of the same roster and categories; then the
// student-list menu. The categories step ends here when setup_mode is kNewTerm.
Step<Setup> new_term_clearing(Setup& setup);

// Categories, grading option and weights, from the review of the categories held to the
// end of the weights; then new_term_clearing or the student-list menu.
Step<Setup> categories(Setup& setup);

// Students: the full-screen list of a new class (ending at letter_minimums_entry), the
// student-list menu, and one student added from it.
Step<Setup> student_list_entry(Setup& setup);
Step<Setup> student_list_menu(Setup& setup);
Step<Setup> add_one_student(Setup& setup);

// Teacher information: shown, and typed anew unless the teacher confirms it; then the
// confirmation that writes `personal`.
Step<Setup> teacher_information(Setup& setup);
Step<Setup> save_teacher_information(Setup& setup);

// Saving the class in memory: the directory, its two class files, `sets` and `personal`.
// Nothing is saved when there is no class to save (the directory holds no entry for it).
void save_class(Setup& setup);
Step<Setup> save_then_student_list(Setup& setup);  // student-list menu "5"
Step<Setup> save_then_setup_menu(Setup& setup);    // student-list menu "6"

}  // namespace tally::setup
