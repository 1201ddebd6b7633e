/*
 * Renders a printer stream to a PDF with run_tallyprint, then reads that PDF back through shell
 * commands. The constructor does the rendering once; page_count() and page_texts() each run their
 * tool anew on the result. expect_page_texts() compares the pages read with the lines a test
 * expects.
 */
#include "support/printed_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "tallyprint/command.h"
#include "tallyprint/pdf_pages.h"

namespace tally::testing {
namespace {

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string collapsed_blanks(const std::string& text) {
  return std::regex_replace(text, std::regex(" +"), " ");
}

}  // namespace

std::string command_output(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "can't run " << command;
    return output;
  }
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  // The loop has read to the end of the output before this waits for the command. A bad status
  // fails the test, but the output is still returned.
  EXPECT_EQ(::pclose(pipe), 0) << command;
  return output;
}

RenderedStream::RenderedStream(std::string_view stream, const Settings& settings) {
  // Both files must be in the scratch folder before the run, which takes them from there.
  scratch_.write("sets", settings_file_text(settings));
  scratch_.write("LPT1", std::string(stream));
  std::istringstream in;
  std::ostringstream out, err;
  status_ = print::run_tallyprint({}, {scratch_.path(), "", in, out, err});
  EXPECT_EQ(status_, 0) << err.str();
}

int RenderedStream::page_count() const {
  std::smatch pages;
  // The match refers into this string, so it has to be a named variable that outlives the search.
  const std::string info = command_output("pdfinfo " + quoted(pdf()));
  return std::regex_search(info, pages, std::regex("Pages: +([0-9]+)")) ? std::stoi(pages[1])
                                                                        : -1;
}

std::vector<std::vector<std::string>> RenderedStream::page_texts() const {
  char pitch[32];
  std::snprintf(pitch, sizeof pitch, "%.6f", print::kPrintedPitch);
  const std::string text = command_output("pdftotext -layout -fixed " + std::string(pitch) +
                                          " " + quoted(pdf()) + " -");
  const std::string margin(print::kLeftMarginColumns, ' ');
  std::vector<std::vector<std::string>> pages;
  std::istringstream page_stream(text);
  std::string page;
  // "a\fb\f" gives two pages: nothing follows the last form feed, so no empty page is added.
  while (std::getline(page_stream, page, '\f')) {  // every page ends with a form feed
    std::vector<std::string> lines;
    std::istringstream line_stream(page);
    std::string line;
    while (std::getline(line_stream, line)) {
      // On a line of blanks the search gives npos, and npos + 1 wraps to 0, so the whole line is
      // erased and then skipped.
      line.erase(line.find_last_not_of(' ') + 1);
      if (line.empty()) continue;
      // Checked before the margin is cut off, or text printed too far left would lose its first
      // characters unnoticed.
      EXPECT_EQ(line.substr(0, margin.size()), margin) << line;
      lines.push_back(line.substr(margin.size()));
    }
    pages.push_back(lines);
  }
  return pages;
}

void expect_page_texts(const RenderedStream& rendered,
                       const std::vector<std::vector<PrinterStream::ExpectedLine>>& expected) {
  const auto pages = rendered.page_texts();
  // The loops index expected by the sizes of pages, so a differing count has to end the function
  // here; the same holds for the lines of each page.
  ASSERT_EQ(pages.size(), expected.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    ASSERT_EQ(pages[p].size(), expected[p].size());
    for (std::size_t l = 0; l < pages[p].size(); ++l) {
      const auto& want = expected[p][l];
      if (want.wide) {
        EXPECT_EQ(collapsed_blanks(pages[p][l]), collapsed_blanks(want.text)) << "line " << l + 1;
      } else {
        EXPECT_EQ(pages[p][l], want.text) << "line " << l + 1;
      }
    }
  }
}

}  // namespace tally::testing
