#pragma once
// Printer streams laid out the way the suite's reports send them (heading codes, spacing
// commands, form feeds from the settings), each kept with the text its pages must show.
// Header-only, so that the benchmarks can use it too.
#include <string>
#include <string_view>
#include <vector>

#include "common/cp437.h"
#include "common/settings.h"

namespace tally::testing {

class PrinterStream {
 public:
  struct ExpectedLine {
    std::string text;  // UTF-8, without its trailing blanks
    bool wide;         // holds double-width print
  };

  explicit PrinterStream(Settings settings) : settings_(std::move(settings)) {
    pages_.emplace_back();
  }

  // A line of text and its end.
  void line(std::string_view pc_text) { line_with_codes(pc_text, pc_text, false); }
  // A line of bytes holding control codes, and the text it must show.
  void line_with_codes(std::string_view bytes, std::string_view pc_text, bool wide) {
    bytes_ += bytes;
    bytes_ += "\r\n";
    expect(pc_text, wide);
  }
  // before, the heading-on code, the heading, the heading-off code (unless the line end ends
  // the double width), after.
  void heading_line(std::string_view before, std::string_view heading, std::string_view after,
                    bool off_code = true) {
    std::string bytes(before);
    bytes += code(settings_.printer_heading_on);
    bytes += heading;
    if (off_code) bytes += code(settings_.printer_heading_off);
    bytes += after;
    line_with_codes(bytes, std::string(before) + std::string(heading) + std::string(after), true);
  }
  // The spacing command for n/72 inch in front of the line.
  void spaced_line(int spacing, std::string_view pc_text) {
    bytes_ += code(settings_.printer_escape) + settings_.printer_spacing_command;
    bytes_ += static_cast<char>(spacing);
    line(pc_text);
  }
  void reset_spacing() {
    bytes_ += code(settings_.printer_escape) + settings_.printer_spacing_reset + "\r\n";
  }
  // Text sent without a line end (the screen print's rows of 80): the printer's lines of 80.
  void unbroken(std::string_view pc_text) {
    bytes_ += pc_text;
    for (std::size_t at = 0; at < pc_text.size(); at += 80) expect(pc_text.substr(at, 80), false);
  }
  void form_feed() {
    bytes_ += code(settings_.printer_form_feed) + "\r\n";
    pages_.emplace_back();
  }
  // Where the stream fills a page, as worked out by the test, the next lines are expected on
  // the next page.
  void page_full_here() { pages_.emplace_back(); }

  const std::string& bytes() const { return bytes_; }
  // The pages the stream must print, each with its lines that are not blank.
  std::vector<std::vector<ExpectedLine>> pages() const {
    auto pages = pages_;
    if (pages.back().empty()) pages.pop_back();
    return pages;
  }
  int form_feeds() const { return form_feeds_of(bytes_); }

 private:
  std::string code(float value) const { return std::string(1, static_cast<char>(value)); }

  int form_feeds_of(const std::string& bytes) const {
    int count = 0;
    for (char c : bytes) count += c == static_cast<char>(settings_.printer_form_feed);
    return count;
  }
  void expect(std::string_view pc_text, bool wide) {
    const std::size_t end = pc_text.find_last_not_of(' ');
    if (end == std::string_view::npos) return;
    pages_.back().push_back({cp437_to_utf8(pc_text.substr(0, end + 1)), wide});
  }

  Settings settings_;
  std::string bytes_;
  std::vector<std::vector<ExpectedLine>> pages_;
};

// The settings of the demo disk: a common dot-matrix printer.
inline Settings dot_matrix_settings() {
  Settings s;
  s.window_background = 1;
  s.text_color = 15;
  s.hint_color = 14;
  s.highlight_color = 3;
  s.printer_escape = 27;
  s.printer_heading_on = 14;
  s.printer_heading_off = 20;
  s.program_drive = "A";
  s.data_drive_letter = "B";
  s.printer_spacing_command = "A";
  s.printer_spacing_reset = "2";
  s.printer_form_feed = 12;
  return s;
}

// The progress reports of a class with four categories under option 3, two to a page, as
// the report printer sends them: `students` reports, then the final form feed.
inline void progress_reports(PrinterStream& out, int students) {
  const std::string rule(80, '\xcd');
  for (int s = 1; s <= students; ++s) {
    out.heading_line(std::string(4, ' '), "Lincoln High School, Springfield", "  Fall term");
    out.line("");
    out.line("STUDENT" + std::to_string(s) + " DOE, has earned the following grades in ALGEBRA.3.");
    out.line("");
    out.line("");
    out.line("");
    const char* titles[] = {"Homework", "Quizzes", "Tests", "Projects"};
    for (const char* title : titles) {
      std::string category(title);
      category.resize(39, ' ');
      out.line(category + " AVERAGE  92.50 X  0.200 =  18.50");
      out.line(" 95 90 m- 88");
    }
    for (int i = 0; i < 4; ++i) out.line("");
    out.line("CONDUCT SATISFACTORY                   OVERALL GRADE . . . . . . .  93.9 A");
    out.line("Works hard; a pleasure to have in class.");
    for (int i = 0; i < 3; ++i) out.line("");
    out.line(std::string(45, ' ') + "Dana Brooks,  Teacher");
    out.line("Parent's Signature ________________________  Phone: 555-0142");
    out.line(rule);
    if (s % 2 == 0) out.form_feed();
  }
  out.form_feed();
}

}  // namespace tally::testing
