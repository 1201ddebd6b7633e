#pragma once
// The record side of the category entry: deleting a category with the assignment codes and
// non-counting slots following their categories, changing the number of categories, and the
// answers to the non-counting question.
#include "common/class_record.h"

namespace tally::setup {

// Deletes category k (1 to category_count): later titles and weights move up one position
// and category_count drops by one. Every assignment keeps pointing at the category it had:
// codes of later categories drop by one, and the deleted category's assignments join the one
// before it (for k = 1 the one after it, which becomes category 1). Extra-credit codes n + c
// become the new count plus the new number of their category. A non-counting slot of the
// deleted category is emptied; slots of later categories drop by one. Codes that name no
// category (0, text, out of range) are left as they are.
void delete_category(ClassRecord& record, int k);

// Sets category_count to count (0 to 7) and keeps every assignment code meaning the same
// category: extra-credit codes are written again for the new count, and assignments of
// categories beyond the new count join the last one. Non-counting slots beyond it are emptied.
void change_category_count(ClassRecord& record, int count);

// The answer to "Should this one count?" for category c: an earlier answer for c is replaced.
// Not counting puts c into the first empty slot; returns which slot (1 to 3), or 0 when
// counting was answered or all three slots were already taken.
int answer_noncounting(ClassRecord& record, int c, bool counts);

}  // namespace tally::setup
