// The settings file `sets`: the screen programs' reader, the order form's reader, the writer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/failure.h"
#include "common/settings.h"

namespace tally {
namespace {

constexpr char kOnePerLine[] =
    " 1 \r\n 15 \r\n 1 \r\n 11 \r\n 6 \r\n 27 \r\n 14 \r\n 20 \r\nA\r\nB:\r\nA\r\n2\r\n 12 \r\n";

Settings sample() {
  return Settings{1, 15, 1, 11, 6, 27, 14, 20, "A", "B:", "A", "2", 12};
}

TEST(Settings, ReadsOneItemPerLine) { EXPECT_EQ(parse_settings(kOnePerLine), sample()); }

TEST(Settings, ReadsItemsJoinedByCommasOnFewerLines) {
  EXPECT_EQ(parse_settings("1,15,1,11\r\n6,27,14,20,A,B:\r\nA,2,12\r\n"), sample());
}

TEST(Settings, WriterGivesOneItemPerLineInNumberForm) {
  EXPECT_EQ(settings_file_text(sample()), kOnePerLine);
}

TEST(Settings, WrittenFileReadsBackTheSameValues) {
  Settings unusual = sample();
  unusual.window_background = 0.5f;
  unusual.printer_escape = -27;
  unusual.printer_form_feed = 1e7f;
  unusual.printer_spacing_reset = "";  // an empty text is an empty line, read back empty
  unusual.printer_spacing_command = "3 x";
  EXPECT_EQ(parse_settings(settings_file_text(unusual)), unusual);
}

// A "," typed as the drive letter at the recovery prompt reaches the next saved `sets`; written
// bare it would end item 9 early and shift every later setting.
TEST(Settings, TextHoldingACommaIsWrittenQuotedAndReadsBackWhole) {
  Settings typed = sample();
  typed.program_drive = ",";
  const std::string text = settings_file_text(typed);
  EXPECT_NE(text.find("\r\n\",\"\r\n"), std::string::npos);
  EXPECT_EQ(parse_settings(text), typed);
}

TEST(Settings, FileEndingEarlyIsReadPastTheEnd) {
  const std::string all_but_last(kOnePerLine, std::string_view(kOnePerLine).rfind(" 12 "));
  for (const std::string& bytes : {std::string(), std::string(" 1 \r\n 15 \r\n"), all_but_last}) {
    try {
      parse_settings(bytes);
      ADD_FAILURE() << "read a short file: " << bytes;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code(), kReadPastEnd);
    }
  }
}

TEST(OrderformSettings, TakesWholeNumbersAndFirstCharacters) {
  const Settings read = parse_orderform_settings(
      " 1 \r\n 15 \r\n 1.7 \r\n\r\n 11 \r\nx\r\n 27 ,9\r\n 14 \r\n 20 \r\n"
      "Ab\r\nB:\r\n\r\n2\r\n 12 \r\n");
  EXPECT_EQ(read.window_background, 1);
  EXPECT_EQ(read.text_color, 15);
  EXPECT_EQ(read.screen_background, 1);   // fraction cut off
  EXPECT_EQ(read.hint_color, 11);         // after a blank line
  EXPECT_EQ(read.highlight_color, 0);     // a line without a number
  EXPECT_EQ(read.printer_escape, 27);     // rest of the line skipped
  EXPECT_EQ(read.printer_heading_off, 20);
  EXPECT_EQ(read.program_drive, "A");
  EXPECT_EQ(read.data_drive_letter, "B");
  EXPECT_EQ(read.printer_spacing_command, "");
  EXPECT_EQ(read.printer_spacing_reset, "2");
  EXPECT_EQ(read.printer_form_feed, 12);
}

TEST(OrderformSettings, CommaJoinedFileIsNotReadAsTheScreenProgramsReadIt) {
  // One item per line is required: the first line yields only its first number.
  try {
    parse_orderform_settings("1,15,1,11\r\n6,27,14,20,A,B:\r\nA,2,12\r\n");
    ADD_FAILURE() << "read 13 items from 3 lines";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code(), kReadPastEnd);
  }
}

}  // namespace
}  // namespace tally
