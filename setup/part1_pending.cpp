// Steps of the first part of setup still being built.
#include "setup/operations.h"

namespace tally::setup {

// Each step leaves the Setup untouched, draws nothing and waits for no key; it only names the step
// to run next. That is the setup menu, except that new_term_clearing and save_then_student_list go
// on to the student-list menu.
Step<Setup> disk_question(Setup&) { return {&setup_menu}; }
Step<Setup> class_list(Setup&) { return {&setup_menu}; }
Step<Setup> new_class_entry(Setup&) { return {&setup_menu}; }
Step<Setup> class_load(Setup&) { return {&setup_menu}; }
Step<Setup> new_term_screen(Setup&) { return {&setup_menu}; }
Step<Setup> letter_minimums(Setup&) { return {&setup_menu}; }
Step<Setup> letter_minimums_entry(Setup&) { return {&setup_menu}; }
Step<Setup> new_term_clearing(Setup&) { return {&student_list_menu}; }
Step<Setup> teacher_information(Setup&) { return {&setup_menu}; }
Step<Setup> save_then_student_list(Setup&) { return {&student_list_menu}; }
Step<Setup> save_then_setup_menu(Setup&) { return {&setup_menu}; }

}  // namespace tally::setup
