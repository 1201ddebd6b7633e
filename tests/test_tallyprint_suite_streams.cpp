// tallyprint over the printer streams the suite itself sends: the gradebook's reports on the
// demo disk and the order form. Each stream's pages and their text are worked out from its
// bytes alone and must be what the PDF shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "common/settings.h"
#include "orderform/orderform.h"
#include "support/printed_pages.h"
#include "test_gradebook_fixture.h"

namespace tally::testing {
namespace {

namespace fs = std::filesystem;
using ExpectedPages = std::vector<std::vector<PrinterStream::ExpectedLine>>;

const fs::path kDemo = fs::path(__FILE__).parent_path().parent_path() / "demo";

std::string read_demo(const fs::path& relative) {
  std::ifstream in(kDemo / relative, std::ios::binary);
  EXPECT_TRUE(in) << "missing demo file " << relative;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Printed {
  std::string stream;
  Settings settings;  // those of the `sets` the program ran with
};

// The gradebook on a copy of the demo disk, "FALL REPORTS" as the page title; keys then open
// ALGEBRA (ten students, four categories, option 3), press a function key and type on.
struct DemoGradebook : TestGradebook {
  explicit DemoGradebook(const std::string& sets = read_demo("sets")) {
    dir.write("sets", sets);
    for (const auto& entry : fs::directory_iterator(kDemo / "B")) {
      const std::string name = entry.path().filename().string();
      dir.write("B/" + name, read_demo("B/" + name));
    }
  }
  Printed after(int function, const std::string& typed) {
    type("FALL REPORTS\r1\r");
    press(function_key(function));
    type(typed);
    run();
    const bool printed = fs::exists(dir.path() / "LPT1");
    return {printed ? dir.read("LPT1") : "", parse_settings(dir.read("sets"))};
  }
};

// The demo's settings with other heading codes: enlarged print starts with 18, the spacing
// number the roll is printed with, and ends with 15.
std::string sets_with_heading_codes_18_and_15() {
  Settings settings = parse_settings(read_demo("sets"));
  settings.printer_heading_on = 18;
  settings.printer_heading_off = 15;
  return settings_file_text(settings);
}

void erase_all(std::string& text, const std::string& piece) {
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
    text.erase(at, piece.size());
}

// The lines one line of a page's bytes prints: the heading codes switch double width on
// and off (the line end switches it off), other control codes print nothing, and a
// character that would pass column 80 (a double-width one takes two) starts the next line.
void add_printed_lines(const std::string& line, const Settings& settings,
                       std::vector<PrinterStream::ExpectedLine>& page) {
  std::string text;
  int columns = 0;
  bool wide = false, any_wide = false;
  const auto finish = [&] {
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) page.push_back({cp437_to_utf8(text), any_wide});
    text.clear();
    columns = 0;
    any_wide = false;
  };
  for (const char byte : line) {
    const auto code = static_cast<unsigned char>(byte);
    if (code == as_whole(settings.printer_heading_on)) {
      wide = true;
    } else if (code == as_whole(settings.printer_heading_off)) {
      wide = false;
    } else if (code >= ' ' && code != 127) {
      if (columns + (wide ? 2 : 1) > 80) finish();
      text += byte;
      columns += wide ? 2 : 1;
      any_wide = any_wide || wide;
    }
  }
  finish();
}

// The pages a stream must give, from its bytes: a form feed ends a page (the line end behind
// it still belongs to that page, and an empty page is ejected blank); what the stream's end
// leaves without text is no page. The spacing commands print nothing.
ExpectedPages expected_pages(std::string stream, const Settings& settings) {
  const std::string escape(1, static_cast<char>(as_whole(settings.printer_escape)));
  const char form_feed = static_cast<char>(as_whole(settings.printer_form_feed));
  for (auto at = stream.find(escape + settings.printer_spacing_command);
       at != std::string::npos; at = stream.find(escape + settings.printer_spacing_command, at))
    stream.erase(at, 1 + settings.printer_spacing_command.size() + 1);  // and its number
  erase_all(stream, escape + settings.printer_spacing_reset);

  ExpectedPages pages(1);
  std::string line;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    if (stream[i] == '\n' || stream[i] == form_feed) {
      add_printed_lines(line, settings, pages.back());
      line.clear();
    }
    if (stream[i] == form_feed) {
      if (stream.compare(i + 1, 2, "\r\n") == 0) i += 2;
      pages.emplace_back();
    } else if (stream[i] != '\n') {
      line += stream[i];
    }
  }
  add_printed_lines(line, settings, pages.back());
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

int count_of(const std::string& text, char c) {
  return static_cast<int>(std::count(text.begin(), text.end(), c));
}

struct SuiteStream {
  std::string name;
  std::function<Printed()> print;
  int pages;
  std::string shown;  // a line that must be on the first page, as UTF-8, or empty
};

// ADAMS excellent with a comment, BAKER incomplete without one; "@" ends the entry, "#" prints.
Printed two_progress_reports() {
  return DemoGradebook().after(5, "$EYJohn works hard; his lab notes need more care.\rIY\r@#");
}

const std::string kDoubleRule = [] {
  std::string rule;
  for (int i = 0; i < 80; ++i) rule += "\u2550";
  return rule;
}();

TEST(TallyprintSuiteStreams, EveryPageShowsTheStreamsTextLines) {
  const std::vector<SuiteStream> streams = {
      {"category sheet (F3, category 2, print)",
       [] { return DemoGradebook().after(3, "2@x"); }, 1, ""},
      {"printed roll (F1)", [] { return DemoGradebook().after(1, "@"); }, 1, ""},
      // Two reports, then the page eject after every second one and the final one: the
      // last page comes out blank. The heading centred on 40 double-width columns and the
      // page title behind it pass column 80: the title ends at the start of the next line.
      {"two progress reports (F5)", two_progress_reports, 2, kDoubleRule},
      {"class summary with spacing 18 (F5)",
       [] { return DemoGradebook().after(5, "$@*#18\rN"); }, 1, ""},
      {"order form",
       [] { return Printed{orderform::order_form_text(), parse_settings(read_demo("sets"))}; },
       1, ""},
      {"grade screen hard copy (F5, conduct, ?, *)",
       [] { return DemoGradebook().after(5, "$?*"); }, 1, kDoubleRule},
      {"printed roll with spacing 18 under heading codes 18 and 15",
       [] { return DemoGradebook(sets_with_heading_codes_18_and_15()).after(1, "#18\r"); }, 1,
       ""},
  };
  for (const SuiteStream& s : streams) {
    SCOPED_TRACE(s.name);
    const Printed printed = s.print();
    ASSERT_FALSE(printed.stream.empty());
    const ExpectedPages expected = expected_pages(printed.stream, printed.settings);
    const char form_feed = static_cast<char>(as_whole(printed.settings.printer_form_feed));
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(s.pages))
        << count_of(printed.stream, form_feed) << " form feeds";
    const RenderedStream rendered(printed.stream, printed.settings);
    EXPECT_EQ(rendered.page_count(), s.pages);
    expect_page_texts(rendered, expected);
    if (!s.shown.empty()) {
      const auto first_page = rendered.page_texts().front();
      EXPECT_NE(std::find(first_page.begin(), first_page.end(), s.shown), first_page.end())
          << s.shown;
    }
  }
}

TEST(TallyprintSuiteStreams, APictureOfAProgressReportPageIsKeptToLookAt) {
  const Printed printed = two_progress_reports();
  const RenderedStream rendered(printed.stream, printed.settings);
  fs::create_directories("artifacts");
  const fs::path picture = fs::absolute("artifacts") / "tallyprint_progress_reports_page1";
  command_output("pdftoppm -png -r 100 -f 1 -l 1 -singlefile '" + rendered.pdf().string() +
                 "' '" + picture.string() + "'");
  EXPECT_GT(fs::file_size(picture.string() + ".png"), 10000u);
}

}  // namespace
}  // namespace tally::testing
