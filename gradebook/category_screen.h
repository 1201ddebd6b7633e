#pragma once
// The category screen with which grade entry starts, and its list, which the drop tool and
// the view of grades show as well.
#include <optional>
#include <string>

#include "common/class_record.h"
#include "common/console.h"
#include "gradebook/gradebook.h"

namespace tally {

// kGradeEntry: "Enter or correct grades." above the list, the extra-credit line and its side
// panel. kDrop: the drop tool's screen: "CATEGORY TO DROP OR CHANGE" above the list, no
// extra-credit line.
enum class CategoryScreenForm { kGradeEntry, kDrop };

// Draws the screen (frame, function keys on, window, list) and reads keys until a category
// is chosen, by its number or by the first letter of its title. Returns its code as grade
// entry stores it in assignment_category: "1" to n, or for extra credit of category c the
// number n + c in number form without its trailing blank (" 6").
std::string choose_category(Gradebook& gb, CategoryScreenForm form);
// The same, with a key already read that is taken as the first key of the screen.
std::string choose_category(Gradebook& gb, CategoryScreenForm form, std::optional<Key> first);

// "SELECT CATEGORY" at row 5, column 34 and the numbered titles from row 7, column 30, in the
// console's colours; with extra_credit_line, " X . Extra Credit." below them, reversed.
void draw_category_list(Console& console, const ClassRecord& record, bool extra_credit_line);

// Codes by value: c for an assignment of category c, n + c for extra credit of category c.
// Each gives the category c, or 0 when the code is not of that kind (a damaged file may hold
// "0", "99" or text).
int ordinary_category(const ClassRecord& record, const std::string& code);
int extra_credit_category(const ClassRecord& record, const std::string& code);
// The title of category c, empty when c is not a category of the class.
std::string category_title(const ClassRecord& record, int category);

}  // namespace tally
