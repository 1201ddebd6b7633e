#pragma once
// The printed progress report of one student, as the printer receives it.
#include <string>

#include "gradebook/gradebook.h"

namespace tally {

// Given name and surname of a roster name written surname first: the surname is the part
// before the first blank, the given name the rest. A name without a blank is all surname.
struct NameParts {
  std::string given;
  std::string surname;
};
NameParts split_name(const std::string& name);

// The report's lines, CR LF each, from the heading to the double rule (the page eject that
// follows every second report is the printing run's). Uses the averages and letter of the
// last averaging pass.
std::string progress_report_text(const Gradebook& gb, int student);

// The printing run: every student with a report mark, or the whole class, a form feed after
// every second report and one at the end.
std::string progress_reports_text(const Gradebook& gb, bool whole_class);

}  // namespace tally
