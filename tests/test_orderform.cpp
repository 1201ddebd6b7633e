// The order-form printer: the date and time of its header, its screen, one form (a page)
// printed per key, "*" handing over to qv, and every failure ending the program with its
// number.
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "orderform/orderform.h"
#include "support/fake_env.h"
#include "support/test_support.h"
#include "tallyprint/page_layout.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

using orderform::DateTime;

// Runs the order-form program headless with a fixed clock, a scratch folder for its drives and
// printer file, and a fake environment that records starts and injects faults. A test builds a
// TestOrderForm, may damage its files or arm a fault, calls run with the keys, then examines the
// screen, the LPT1 file or the recorded start. Damage has to be done before run, because sets is
// read and the printer opened before the first key is taken.
DateTime friday_afternoon() { return DateTime{2024, 3, 15, 5, 13, 5, 7}; }

// Colours of the order form's `sets` (one item per line, as it must be).
constexpr int kFormWindowBg = 1, kFormText = 14, kFormScreenBg = 0, kFormHighlight = 3;
// The first, second, third and fifth numbers have to agree with the colour constants above, which
// the screen tests compare against.
const std::string kFormSets =
    " 1 \r\n 14 \r\n 0 \r\n 7 \r\n 3 \r\n 27 \r\n 14 \r\n 20 \r\nA:\r\nB\r\nA\r\n2\r\n 12 \r\n";

struct TestOrderForm {
  TestOrderForm() {
    dir.write("sets", kFormSets);
    // Writing this file also makes the folder A exist, without which the hand-over to qv would
    // fail with a missing path.
    dir.write("A/README.TXT", "program disk\r\n");
    dir.write("programs/qv", "#!/bin/sh\n");
    std::filesystem::permissions(dir.path() / "programs/qv", std::filesystem::perms::owner_all);
    env.program_dir = dir.path() / "programs";
  }
  // Runs on the keys; the code of the failure that ended it, 0 for none.
  int run(const std::string& keys) {
    hc.backend.script_text(keys);
    orderform::OrderForm form(hc.console, env, dir.path(), &friday_afternoon);
    // InputEnded only means that the scripted keys ran out while the program wanted another, so it
    // is swallowed and such a run returns 0. The form is built outside this call, so a returned
    // code comes from run_orderform itself.
    return failure_code([&] {
      try {
        orderform::run_orderform(form);
      } catch (const InputEnded&) {
      }
    });
  }
  // A missing LPT1 and an empty one both give "", so a test that cares whether the printer was
  // opened must check for the file separately.
  std::string printed() const {
    return std::filesystem::exists(dir.path() / "LPT1") ? dir.read("LPT1") : "";
  }
  bool handed_over_to_qv() const {
    return !env.executed().empty() && env.executed().back() == dir.path() / "programs/qv";
  }

  ScratchDir dir;
  FakeEnv env;
  HeadlessConsole hc;
};

TEST(OrderFormHeader, DateAndTimeText) {
  struct Case {
    DateTime now;
    std::string text;
  };
  // Hours go to a twelve-hour clock, but midnight stays 0 while noon is 12: 13 becomes 1 and 23
  // becomes 11. Minutes are padded to two digits and seconds are not, so 13:05:07 reads 1:05:7.
  const std::vector<Case> cases = {
      {{2024, 3, 15, 5, 13, 5, 7}, "Friday, 3/15/2024,   1:05:7"},
      {{2024, 3, 15, 5, 0, 30, 0}, "Friday, 3/15/2024,   0:30:0"},
      {{2025, 12, 1, 1, 12, 0, 59}, "Monday, 12/1/2025,   12:00:59"},
      {{2026, 1, 4, 0, 23, 59, 9}, "Sunday, 1/4/2026,   11:59:9"},
      {{2026, 7, 7, 2, 9, 10, 10}, "Tuesday, 7/7/2026,   9:10:10"},
      {{2026, 7, 8, 3, 1, 9, 1}, "Wednesday, 7/8/2026,   1:09:1"},
      {{2026, 7, 9, 4, 11, 0, 0}, "Thursday, 7/9/2026,   11:00:0"},
      {{2026, 7, 11, 6, 22, 45, 30}, "Saturday, 7/11/2026,   10:45:30"},
  };
  for (const Case& c : cases) EXPECT_EQ(orderform::header_date_time(c.now), c.text);
}

TEST(OrderForm, ScreenWithItsHeaderAndTwoShadowedWindows) {
  TestOrderForm t;
  // With no keys the program draws its screen and stops at the first wait, which leaves the
  // opening screen to examine.
  t.run("");
  const Console& con = t.hc.console;
  EXPECT_EQ(con.char_at(1, 1), 201);  // the logo
  EXPECT_EQ(t.hc.text_at(1, 22, 27), "Friday, 3/15/2024,   1:05:7");
  EXPECT_EQ(con.cell(1, 22).attr, make_attr(kFormText, kFormHighlight));

  // The second window lies over the top right of the first.
  struct Glyph {
    int row, col, ch;
  };
  // The first window spans rows 4 to 24 and columns 3 to 67, the second rows 2 to 6 and columns 25
  // to 76. Each shadow (219) is shifted one row down and two columns right, so the first one
  // starts at column 5 of row 25. It is checked there only up to column 66, since the escape
  // prompt is written from column 67.
  const std::vector<Glyph> glyphs = {
      {4, 3, 201},  {4, 24, 205},  {24, 3, 200},  {24, 67, 188}, {23, 67, 186},
      {23, 68, 219}, {24, 69, 219}, {25, 5, 219},  {25, 4, ' '},  {25, 66, 219},
      {2, 25, 201}, {2, 76, 187},  {6, 25, 200},  {6, 76, 188},  {3, 77, 219},
      {6, 78, 219}, {7, 27, 219},  {7, 78, 219},  {8, 67, 186},  {5, 50, ' '},
  };
  for (const Glyph& g : glyphs) {
    EXPECT_EQ(con.char_at(g.row, g.col), g.ch) << g.row << "," << g.col;
  }
  EXPECT_EQ(con.cell(23, 4).attr, make_attr(kFormText, kFormWindowBg));
  EXPECT_EQ(con.cell(5, 26).attr, make_attr(kFormText, kFormWindowBg));
  EXPECT_EQ(t.hc.text_at(7, 15, 10), "ORDER FORM");
  EXPECT_EQ(t.hc.text_at(21, 6, 33), "Align the paper and press a key. ");
  EXPECT_EQ(t.hc.text_at(3, 27, 35), "TALLYMER - THE TEACHER'S GRADE BOOK");
  EXPECT_EQ(t.hc.text_at(25, 67, 12), "<*> escape. ");
  EXPECT_EQ(con.cell(25, 67).attr, make_attr(kFormText, kFormScreenBg));
}

TEST(OrderForm, EachKeyPrintsOneFormEndingInElevenBlankLines) {
  TestOrderForm t;
  // Enter counts as a key like any other, so two forms are printed before the star leaves.
  EXPECT_EQ(t.run("a\r*"), 0);
  const std::string& form = orderform::order_form_text();
  EXPECT_EQ(t.printed(), form + form);
  std::string eleven_blank_lines;
  for (int i = 0; i < 11; ++i) eleven_blank_lines += "\r\n";
  EXPECT_TRUE(form.ends_with("00000\r\n" + eleven_blank_lines));
  // A form fills its page exactly, so the next one starts at the top of a fresh page.
  const auto pages = print::lay_out_pages(t.printed(), parse_orderform_settings(kFormSets));
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].lines.size(), pages[1].lines.size());
  // Were the form one line short or long, the second copy would start at another height and these
  // positions would differ.
  for (std::size_t i = 0; i < pages[0].lines.size(); ++i) {
    EXPECT_EQ(pages[1].lines[i].position, pages[0].lines[i].position) << i;
    EXPECT_EQ(print::line_text(pages[1].lines[i]), print::line_text(pages[0].lines[i])) << i;
  }
  for (const char* part : {"(Fold in)", "(Fold out)", "Name:", "Type of computer:", "Address:",
                           "Phone:", "City / State / Zip:", "Teaching level:",
                           "Amount enclosed:", "|   STAMP    |", "TALLYMER"}) {
    EXPECT_NE(form.find(part), std::string::npos) << part;
  }
  EXPECT_TRUE(t.handed_over_to_qv());
  // After each form the prompt is back in its normal colour.
  EXPECT_EQ(t.hc.text_at(25, 67, 12), "<*> escape. ");
  EXPECT_EQ(t.hc.console.cell(25, 67).attr, make_attr(kFormText, kFormScreenBg));
}

TEST(OrderForm, StarPrintsNothingAndStartsQvFromTheFirstLetterOfTheProgramDrive) {
  TestOrderForm t;  // its `sets` names the program drive "A:"; only the "A" counts
  EXPECT_EQ(t.run("*"), 0);
  EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "LPT1"));  // opened at the start
  EXPECT_EQ(t.printed(), "");
  EXPECT_TRUE(t.handed_over_to_qv());
}

TEST(OrderForm, OneMomentBlinksWhileTheFormIsPrinted) {
  TestOrderForm t;
  // The final screen cannot show this message, because the prompt is written over it after
  // printing. The recorder keeps earlier frames, and since run() uses its own console, the form is
  // built here by hand.
  FrameRecorder frames;
  Console console(frames);
  frames.script_text("x");
  orderform::OrderForm form(console, t.env, t.dir.path(), &friday_afternoon);
  EXPECT_THROW(orderform::run_orderform(form), InputEnded);
  const ScreenCells* printing = frames.frame_with(25, 67, "One Moment. ");
  ASSERT_NE(printing, nullptr);
  // Frame cells count from zero, so row 25, column 67 is [24][66]. Adding 16 to the text colour
  // makes it blink.
  EXPECT_EQ((*printing)[24][66].attr, make_attr(kFormText + 16, kFormScreenBg));
}

TEST(OrderForm, EveryFailureEndsTheProgramWithItsNumber) {
  struct Case {
    std::string name;
    std::function<void(TestOrderForm&)> arm;
    std::string keys;
    int code;
    bool screen_drawn;
  };
  // Cutting sets to 30 characters keeps six numbers, the last without its line end, so the seventh
  // is missing. In the last row qv is still on disk and only the exec fails, which gives the same
  // number as a missing file.
  const std::vector<Case> cases = {
      {"no sets", [](TestOrderForm& t) { std::filesystem::remove(t.dir.path() / "sets"); }, "x",
       kFileNotFound, false},
      {"sets cut short",
       [](TestOrderForm& t) { t.dir.write("sets", kFormSets.substr(0, 30)); }, "x",
       kReadPastEnd, false},
      {"no printer",
       [](TestOrderForm& t) { t.env.add_fault({FakeOp::kOpen, 1, ENXIO, "LPT1"}); }, "x",
       kDeviceFault, false},
      {"out of paper",
       [](TestOrderForm& t) { t.env.add_fault({FakeOp::kWrite, 1, ENOSPC, "LPT1"}); }, "x",
       kOutOfPaper, true},
      {"no qv", [](TestOrderForm& t) { t.env.exec_errno = ENOEXEC; }, "*", kFileNotFound,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestOrderForm t;
    c.arm(t);
    const int code = t.run(c.keys);
    EXPECT_EQ(code, c.code);
    // The logo's corner shows whether drawing had begun: faults in sets or in opening the printer
    // come before it, while paper and hand-over faults need a key and so come after.
    EXPECT_EQ(t.hc.console.char_at(1, 1) == 201, c.screen_drawn);
    EXPECT_EQ(t.hc.backend.keys_left(), c.screen_drawn ? 0u : 1u);  // no retry, no more keys
    const Failure failure(code, "");
    EXPECT_EQ(orderform::runtime_error_text(failure), "Runtime error " + std::to_string(c.code));
    EXPECT_NE(orderform::runtime_error_status(failure), 0);
  }
}

}  // namespace
}  // namespace tally::testing
