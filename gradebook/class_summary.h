#pragma once
// The class summary as the printer receives it.
#include <string>

#include "gradebook/gradebook.h"
#include "gradebook/print_or_screen.h"

namespace tally {

// The whole listing: heading, one row per student (by name, or by ID), the class average
// and distribution, the category weights and the form feed. With custom spacing every row
// is preceded by the spacing command. Uses the averages of the last averaging pass.
std::string class_summary_text(const Gradebook& gb, bool by_names, const PrintSpacing& spacing);

// Whether any student has a conduct entry (a conduct text that sorts after "0"): only then
// the summary has a CONDUCT column.
bool any_conduct_entry(const ClassRecord& record);

}  // namespace tally
