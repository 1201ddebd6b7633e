#pragma once
// The student-list menu's screens: the class list display, deleting a student and
// alphabetizing.
#include "setup/setup.h"

namespace tally::setup {

// The roster, 42 students to a page, names shown with at most 17 characters (the roster
// keeps them whole); ends with "PRESS ANY KEY" and a key.
void show_class_list(Setup& setup);

// "Delete Student": by name (its first three letters, either case) or by number, with the
// question "DELETE?"; every field of the later students moves up.
void delete_a_student(Setup& setup);

// The alphabetize screens and the sort, standard or by grade/group.
void alphabetize(Setup& setup);

}  // namespace tally::setup
