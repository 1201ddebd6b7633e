#pragma once
// Setup on the test disk with `sets` read and the class MATH, period 3, term 1 as the class
// worked on, so that its screens can be called one by one; pauses take no time.
#include <string>
#include <vector>

#include "common/settings.h"
#include "test_setup_fixture.h"

namespace tally::testing {

struct SetupScreens : ::testing::Test, TestSetup {
  SetupScreens() {
    setup->settings = parse_settings(kSetupSets);
    setup->settings_read = true;
    setup->drive_prefix = "B:";
    setup->directory = {{"MATH.3", "1"}};
    setup->current_class = 1;
    setup->pause = [this](Console&) { ++pauses; };
  }

  // Runs a screen that reads keys until the scripted ones are used up.
  template <typename Screen>
  void run_out_of_keys(Screen screen) {
    EXPECT_THROW(screen(*setup), InputEnded);
  }

  ClassRecord& record() { return setup->record; }
  std::string row(int r) const { return hc.row(r); }

  // A class of the given names, each with grade level 9 and the ID "ID" + number.
  void set_roster(const std::vector<std::string>& names) {
    record().student_count = static_cast<int>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      record().students[i + 1] = {names[i], 9, "ID" + std::to_string(i + 1), "", "TAG"};
    }
  }
  std::vector<std::string> names() {
    std::vector<std::string> list;
    for (int s = 1; s <= record().student_count; ++s) list.push_back(record().students[s].name);
    return list;
  }

  int pauses = 0;
};

}  // namespace tally::testing
