#pragma once
// F9: drop each student's lowest grade in a category, or raise every grade below a score.
#include <string>

#include "common/class_record.h"

namespace tally {

// For every student, the lowest grade among the assignments whose code is category_code
// becomes "nw": the first of equal ones, an empty grade (worth 0) before any score, never
// one of 999 or more, never an "nw". "m-" (worth 0) takes part only when missing_drops.
void drop_lowest_grades(ClassRecord& record, const std::string& category_code,
                        bool missing_drops);

// Every grade of the category worth less than the score becomes the score text; "nw" stays,
// and "m-" is raised only when missing_raised.
void raise_grades_below(ClassRecord& record, const std::string& category_code,
                        const std::string& score, bool missing_raised);

// A score the grades file can hold as one item: at most three digits, then an optional
// point and at most three more digits ("60", "7.5", "100.25"). Anything else (a comma, a
// quote, a word, a long line) is refused.
bool is_score_text(const std::string& text);

}  // namespace tally
