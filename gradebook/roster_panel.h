#pragma once
// What the roster dialogs of the side panel share.
#include <string>
#include <string_view>

#include "common/class_record.h"
#include "common/console.h"

namespace tally {

// A typed line at row, col that stays inside the side panel (up to column 76).
std::string read_in_panel(Console& console, int row, int col);

// The student a search text of F7 names: a name by its first three characters, letter case
// aside, or a student number (a fraction rounded to the nearest). 0 when none matches or the
// number is outside the roster.
int student_from_search(const ClassRecord& record, std::string_view text);

}  // namespace tally
