#pragma once
// A class as CSV (RFC 4180, UTF-8, CR LF line ends) for the school's other systems: a header
// row, then one row per student in roster order with the name, grade level, ID, conduct,
// every assignment's grade text, every category average, the overall average and the
// letter. The averages are the gradebook's own, shown as its screens show them: whole
// numbers, "--" for a category nobody has a grade in. Fields go without the blanks around
// them, which only the file layouts put there (setup's blank for an empty text, the blank
// of a hand-changed " m-").
#include <string>
#include <string_view>

#include "common/class_record.h"

namespace tally::export_csv {

// One field: quoted when it holds a comma, a double quote, CR or LF; quotes doubled inside.
std::string csv_field(std::string_view utf8_text);

// The texts of the record are PC characters; they are written in UTF-8.
std::string class_csv(const ClassRecord& record);

}  // namespace tally::export_csv
