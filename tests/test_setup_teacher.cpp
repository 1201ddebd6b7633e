// Menu choice 4: the teacher's name, school and phone.
#include <string>
#include <utility>

#include "test_setup_fixture.h"

namespace tally::testing {
namespace {

using TeacherInformation = SetupTest;

TEST_F(TeacherInformation, ShowsWhatPersonalHoldsAndYesWritesNothing) {
  type("4");
  run();
  EXPECT_TRUE(shows(5, 22, "Teacher's name, school and phone do not"));
  EXPECT_TRUE(shows(8, 27, "Dana Brooks"));
  EXPECT_TRUE(shows(10, 27, "Lincoln High School, Springfield"));
  EXPECT_TRUE(shows(12, 27, "555-0142"));
  EXPECT_TRUE(shows(14, 27, "Is this correct? Y/N."));
  EXPECT_EQ(attr(14, 27), make_attr(kSetupHighlight, kSetupBg));
  // Counted before the answer is typed, so that only writes made after "y" can change the number.
  const int writes = env.calls(FakeOp::kWrite);
  type("y");
  // The first run ended at the question; this call shows the screen again from its start and takes
  // the "y".
  run_from(&setup::teacher_information);
  EXPECT_TRUE(shows(5, 20, "1.  Initialize a new class"));
  EXPECT_EQ(env.calls(FakeOp::kWrite), writes);
}

// A typed line replaces a value only when it sorts after "0".
TEST_F(TeacherInformation, TypedLinesReplaceOnlyWhenTheySortAfterZero) {
  // The empty name line keeps Dana Brooks and "R" sorts after "0", so the school changes. "(" has
  // code 40, below 48 for "0", so the old phone stays. The last Enter saves.
  type("4n\rRiverside Middle\r(555) 555-0100\r\r");
  run();
  EXPECT_EQ(dir.read("B/personal"),
            "Dana Brooks\r\nRiverside Middle\r\n555-0142\r\n");
  EXPECT_TRUE(shows(5, 20, "1.  Initialize a new class"));

  // The leading blank makes " Pat Lee" sort before "0", so that name is refused, while a phone
  // beginning with "5" is accepted.
  type("4n Pat Lee\r\r555-555-0100\r\r");
  run_from(&setup::setup_menu);
  EXPECT_EQ(dir.read("B/personal"), "Dana Brooks\r\nRiverside Middle\r\n555-555-0100\r\n");
  EXPECT_EQ(setup->teacher, (TeacherInfo{"Dana Brooks", "Riverside Middle", "555-555-0100"}));
}

// "*" writes nothing now, but what was typed is held, for the next class save to write.
TEST_F(TeacherInformation, StarAtTheLastPromptLeavesPersonalUnchangedAndKeepsWhatWasTyped) {
  type("4nAna Ruiz\r\r\r*");
  run();
  EXPECT_TRUE(shows(5, 20, "1.  Initialize a new class"));
  EXPECT_EQ(dir.read("B/personal"), kSetupPersonal);
  EXPECT_EQ(setup->teacher,
            (TeacherInfo{"Ana Ruiz", "Lincoln High School, Springfield", "555-0142"}));
}

// The last prompt takes a key that was typed before it was shown.
TEST_F(TeacherInformation, TheLastPromptTakesAKeyTypedAhead) {
  const std::pair<Key, std::string> cases[] = {
      {"*", kSetupPersonal},
      {"\r", "Ana Ruiz\r\nLincoln High School, Springfield\r\n555-0142\r\n"},
  };
  for (const auto& [key, personal] : cases) {
    SCOPED_TRACE(::testing::PrintToString(key));
    // Each case needs its own disk and setup, because the Enter case rewrites `personal`.
    TestSetup t;
    t.type("4nAna Ruiz\r\r\r");
    t.run();
    EXPECT_TRUE(t.shows(23, 3, "If this is correct, insert DATA disk and HIT <ENTER>. <*> escape"));
    EXPECT_EQ(t.attr(23, 3), make_attr(setup::kBlack, kSetupBg));
    // The key is waiting before the screen is entered again, so clearing the keyboard ahead of the
    // prompt would lose it. The typed name is still held in the setup object from the first run.
    t.hc.backend.type_ahead(key);
    t.run_from(&setup::save_teacher_information);
    EXPECT_TRUE(t.shows(5, 20, "1.  Initialize a new class"));
    EXPECT_EQ(t.dir.read("B/personal"), personal);
  }
}

TEST_F(TeacherInformation, ADiskWithoutPersonalShowsTheDefaultsAndCreatesIt) {
  std::filesystem::remove(dir.path() / "B/personal");
  type("4");
  run();
  EXPECT_TRUE(shows(8, 27, "YOUR NAME"));
  EXPECT_TRUE(shows(10, 27, "YOUR SCHOOL"));
  EXPECT_TRUE(shows(12, 27, "YOUR PHONE"));
  // Only the name is typed. The "YOUR SCHOOL" and "YOUR PHONE" on the screen are not what gets
  // stored: the untouched fields are written as "School address." and "Phone number."
  type("nAna Ruiz\r\r\r\r");
  run_from(&setup::teacher_information);
  EXPECT_EQ(dir.read("B/personal"), "Ana Ruiz\r\nSchool address.\r\nPhone number.\r\n");
}

}  // namespace
}  // namespace tally::testing
