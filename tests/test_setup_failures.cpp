// Disk failures at each place setup reaches the data disk, through its real run loop: the
// message of setup's recovery screen, and where setup goes on after "*" and after a drive
// letter (the setup menu, with the typed drive as the data drive).
#include <cerrno>
#include <string>
#include <vector>

#include "test_setup_fixture.h"

namespace tally::testing {
namespace {

struct Place {
  std::string name;
  std::string keys;  // from the start-up to the failing operation
  std::string entry;  // the entry whose open or read fails
  FakeOp op;
};

const std::vector<Place> kPlaces = {
    {"class list", "2", "FILENAME", FakeOp::kOpen},
    {"disk question", "1\r", "FILENAME", FakeOp::kRead},
    {"class load", "21\r", "MATH.31", FakeOp::kOpen},
    {"grades file", "31\r", "MATH.31g", FakeOp::kRead},
    {"teacher information", "4", "personal", FakeOp::kOpen},
    {"teacher save", "4n\r\r\r\r", ".personal.*", FakeOp::kOpen},
};

struct Cause {
  int error_number;
  int row, col;
  std::string message;
};

const std::vector<Cause> kCauses = {
    {ENOENT, 8, 28, "FILE NOT FOUND IN DRIVE B:"},
    {ENOMEDIUM, 8, 28, "DISK NOT READY IN DRIVE B:"},
    {EACCES, 10, 30, "DRIVE B: IS NOT AVAILABLE."},
    {EIO, 8, 28, "DISK NOT READY IN DRIVE B:"},
};

TEST(SetupFailures, EachPlaceNamesTheFailureAndGoesOnAtTheMenu) {
  for (const Place& place : kPlaces) {
    for (const Cause& cause : kCauses) {
      if (place.op == FakeOp::kRead && cause.error_number == ENOENT) continue;  // open only
      SCOPED_TRACE(place.name + ", errno " + std::to_string(cause.error_number));
      for (const char* answer : {"*", "C"}) {
        SCOPED_TRACE(answer);
        TestSetup t;
        std::filesystem::copy(t.dir.path() / "B", t.dir.path() / "C");
        t.env.add_fault({place.op, 1, cause.error_number, place.entry});
        t.type(place.keys);
        t.run();
        EXPECT_TRUE(t.shows(cause.row, cause.col, cause.message));
        EXPECT_TRUE(t.shows(12, 17, "INSERT DATA DISK AND ENTER DRIVE DESIGNATION (A-G)"));
        EXPECT_TRUE(t.shows(19, 35, "<*> ESCAPE"));
        EXPECT_TRUE(t.shows(21, 10, std::string(20, ' '))) << "no exit offer off the roster";

        t.type(answer);
        t.answer_failure();
        EXPECT_TRUE(t.shows(5, 20, "1.  Initialize a new class"));
        EXPECT_EQ(t.setup->settings.data_drive_letter, answer == std::string("C") ? "C" : "B");
      }
    }
  }
}

// A class key that names no file (a directory edited by hand) is a program error: any key
// goes back to the menu.
TEST(SetupFailures, AKeyThatNamesNoFileIsAProgramError) {
  TestSetup t;
  t.dir.write("B/FILENAME", " 1 \r\nMA/TH.3,1\r\n");
  t.type("31\r");
  t.run();
  EXPECT_TRUE(t.shows(8, 25, "PROGRAM ERROR # 64 "));
  t.type("x");
  t.answer_failure();
  EXPECT_TRUE(t.shows(5, 20, "1.  Initialize a new class"));
}

}  // namespace
}  // namespace tally::testing
