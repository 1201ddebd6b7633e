#pragma once
// The class list that the gradebook, the copier and setup show for choosing a class: one
// page of up to 40 directory entries in two columns, and a page hint when the directory
// holds more than one page.
#include <string>
#include <vector>

#include "common/class_directory.h"
#include "common/console.h"

namespace tally {

constexpr int kClassesPerPage = 40;

// Where a program's list goes and how it names a class.
struct ClassListForm {
  int first_row;       // row of the page's first entry; entries 1-19 of a page go down from it
  bool name_with_dot;  // "ALGEBRA." (setup) or "ALGEBRA" (gradebook and copier)
  int hint_row, hint_col;
};

// Entries 1-19 at rows 4-22, column 1; 20-40 at rows 5-25, column 40. The hint sits on the
// free row between the prompt and the list.
inline constexpr ClassListForm kGradebookClassList{4, false, 3, 23};
// Entries 1-19 at rows 5-23 (below "CLASSES ON DISK." on row 4), 20-40 as the gradebook's.
// The hint stays left of setup's "ILLEGAL ENTRY." at row 3, column 45.
inline constexpr ClassListForm kSetupClassList{5, true, 3, 15};

// The number of pages a list of that many entries takes; an empty list is one empty page.
int class_list_pages(int entry_count);

// One entry's line: " 12 . PERIOD 3 ALGEBRA, TERM 1" (with the form's name).
std::string class_list_line(int number, const ClassEntry& entry, const ClassListForm& form);

// Draws page `page` (1-based; a page beyond the last shows the last) in the current colours:
// entry i of the directory at the place of entry ((i - 1) mod 40) + 1 of the first page,
// shown with its own number. With more than one page, "PAGE p OF n   <+> NEXT PAGE" (on the
// last page "<+> FIRST PAGE") is shown at the form's hint place in hint_color. The screen is
// not cleared first. Returns the page drawn.
int draw_class_list_page(Console& console, const std::vector<ClassEntry>& entries, int page,
                         const ClassListForm& form, int hint_color);

}  // namespace tally
