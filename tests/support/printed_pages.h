#pragma once
// A printer stream rendered by tallyprint in a scratch folder whose sets holds the given
// settings, and its PDF read back with poppler's tools (pdfinfo, pdftotext). For tests over
// any stream: hand-made ones (printer_streams.h) and those of the suite's printing code.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"
#include "support/printer_streams.h"
#include "support/test_support.h"

namespace tally::testing {

// The standard output of a shell command; a test failure when it does not end with status 0.
std::string command_output(const std::string& command);

class RenderedStream {
 public:
  // Runs tallyprint (as the program does, without arguments) over the stream as LPT1.
  RenderedStream(std::string_view stream, const Settings& settings);

  int status() const { return status_; }
  std::filesystem::path pdf() const { return scratch_.path() / "LPT1.pdf"; }
  int page_count() const;
  // Each page's lines as pdftotext -layout reads them at the printer's column pitch, the
  // form's left margin taken off, trailing blanks and blank lines left out.
  std::vector<std::vector<std::string>> page_texts() const;

 private:
  ScratchDir scratch_;
  int status_ = -1;
};

// The pages hold the expected lines: double-width print (read back with the reader's own
// blanks between its words) word by word, every other line blank for blank.
void expect_page_texts(const RenderedStream& rendered,
                       const std::vector<std::vector<PrinterStream::ExpectedLine>>& expected);

}  // namespace tally::testing
