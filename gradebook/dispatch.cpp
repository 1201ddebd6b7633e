// What the trapped keys start, and the way back into the operation that was interrupted by a
// roster or assignment change. A new operation is one row in each table.
#include <vector>

#include "common/screen.h"
#include "gradebook/operations.h"

namespace tally {

namespace {

constexpr int kUnchanged = 0;

struct KeyAction {
  Key key;
  int operation_code;  // what current_operation becomes, or kUnchanged
  Operation start;
};

// Keys are strings, so the table is built on first use.
const std::vector<KeyAction>& key_actions() {
  static const std::vector<KeyAction> actions = {
    {function_key(1), kOperationClassRoll, &class_roll},        // class roll
    {function_key(2), kOperationGradeEntry, &grade_entry},      // grade entry
    {function_key(3), kOperationViewGrades, &view_grades},      // view, print or change grades
    {function_key(4), kUnchanged, &assignment_table},           // assignment averages and names
    {function_key(5), kOperationReports, &reports},             // summary and progress reports
    {function_key(6), kUnchanged, &roster_add},                 // add a student
    {function_key(7), kUnchanged, &roster_change},              // change or delete a student
    {function_key(8), kUnchanged, &roster_sort},                // alphabetize the roll
    {function_key(9), kUnchanged, &drop_low_grades},            // drop lowest grades
    {function_key(10), kUnchanged, &save},
    {keys::kEsc, kOperationMainMenu, &main_menu},
    {keys::kCtrlEnd, kUnchanged, &end_screen},
  };
  return actions;
}

struct ResumePoint {
  int operation_code;
  Operation resume;
};

const ResumePoint kResumePoints[] = {
    {kOperationClassRoll, &class_roll},                 // the class roll from its start
    {kOperationGradeEntryResume, &grade_entry_resume},  // grade entry of the same assignment
    {kOperationViewGrades, &category_screen},           // the view of the chosen category
    {kOperationMainMenu, &main_menu},
    {kOperationReports, &reports_resume},               // averages, then the class summary
    {kOperationGradeEntry, &grade_entry},               // grade entry from its start
    {kOperationClassRollListing, &class_roll_listing},  // the listing, without the question
};

}  // namespace

std::set<Key> dispatched_keys() {
  std::set<Key> keys;
  for (const KeyAction& action : key_actions()) keys.insert(action.key);
  return keys;
}

void adopt_pending_count(ClassRecord& record) {
  if (record.pending_assignment_count > record.assignment_count) {
    record.assignment_count = record.pending_assignment_count;
  }
}

Step<Gradebook> dispatch_key(Gradebook& gb, const Key& key) {
  OpenClass& open = gb.open_class;
  if (!open.loaded) return {&start_up};  // keys are off without a class; never reached
  adopt_pending_count(open.record);
  for (const KeyAction& action : key_actions()) {
    if (action.key != key) continue;
    if (action.operation_code != kUnchanged) open.current_operation = action.operation_code;
    return {action.start};
  }
  return {&main_menu};
}

Step<Gradebook> resume_current_operation(Gradebook& gb) {
  close_side_panel(gb.console);
  adopt_pending_count(gb.open_class.record);
  for (const ResumePoint& point : kResumePoints) {
    if (point.operation_code == gb.open_class.current_operation) return {point.resume};
  }
  return {&main_menu};
}

}  // namespace tally
