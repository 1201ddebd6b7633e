#pragma once
// The student list of a new class: one student per screen row, typed field by field, with
// the trapped keys F1 (end the list), F2 (back to the end of the list) and the arrow keys
// (review earlier rows, erase, blank). Also the line editor the list's fields are typed in.
#include <string>

#include "common/console.h"
#include "setup/setup.h"

namespace tally::setup {

// The list: from the first line (names, grades and IDs already in the record are kept by
// Enter) until F1 is answered "Y" or "y", or the 90th student has been typed. Then
// student_count is set, empty names and IDs become ".", and assignment_count is 0.
void enter_student_list(Setup& setup);

}  // namespace tally::setup
