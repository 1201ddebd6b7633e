// The tallyprint command: where the stream and the PDF are, printing each job as it comes
// (--since-last), the print queue (--lp), and a clear message for everything that is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tallyprint/command.h"
#include "support/printed_pages.h"
#include "support/printer_streams.h"

namespace tally::print {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

struct Result {
  int status;
  std::string out, err;
};

// Needs the pdftotext program on the machine that runs the tests. The closing "-" sends the text
// to standard output, where it is picked up.
std::string pdf_text(const fs::path& pdf) {
  return testing::command_output("pdftotext -layout '" + pdf.string() + "' -");
}

// A job of the given pages, each ended by a form feed as the reports end.
std::string job(const std::string& name, int pages) {
  std::string bytes;
  for (int p = 1; p <= pages; ++p) {
    // The name stands between the codes 14 and 20, heading on and heading off. Both are separate
    // from the letters after them, as a hex escape would otherwise take in following characters
    // such as the "F" of "FIRST". The line end after the form feed belongs to the job and counts
    // in its size.
    bytes += "\x0e" + name + "\x14 page " + std::to_string(p) + "\r\n\x0c\r\n";
  }
  return bytes;
}

class TallyprintCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The command takes its printer codes from this file, and without it every run would end in an
    // error.
    scratch.write("sets", settings_file_text(testing::dot_matrix_settings()));
  }
  // Everything the command uses from outside is handed over here: its folder, the search path for
  // lp, standard input and both outputs. The search path is empty by default, so a printer set up
  // on the test machine is not found through it.
  Result run(const std::vector<std::string>& args, const std::string& search_path = "",
             const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = run_tallyprint(args, {scratch.path(), search_path, in, out, err});
    return {status, out.str(), err.str()};
  }
  // Rewrites the whole file with the new bytes at its end, starting from nothing when there is no
  // stream yet.
  void append_to_stream(const std::string& bytes) {
    scratch.write("LPT1", (fs::exists(scratch.path() / "LPT1") ? scratch.read("LPT1") : "") + bytes);
  }
  // A stand-in for lp that notes its arguments and ends with the given status.
  fs::path fake_lp(int status) {
    const fs::path bin = scratch.path() / "bin";
    // The arguments go to bin/lp.args by full path, so the note lands there whatever folder lp is
    // started in.
    scratch.write("bin/lp", "#!/bin/sh\necho \"$@\" > '" + (bin / "lp.args").string() +
                                "'\nexit " + std::to_string(status) + "\n");
    // A file just written is not executable, and the script has to be for the command to start it.
    fs::permissions(bin / "lp", fs::perms::owner_all);
    return bin;
  }
  fs::path pdf() const { return scratch.path() / "LPT1.pdf"; }

  ScratchDir scratch;
};

TEST_F(TallyprintCommand, RendersLpt1IntoLpt1PdfAndSaysHowManyPages) {
  append_to_stream(job("ROLL", 2));
  const Result result = run({});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "LPT1.pdf: 2 pages\n");
  EXPECT_EQ(result.err, "");
  const std::string text = pdf_text(pdf());
  EXPECT_NE(text.find("page 2"), std::string::npos) << text;
  // The note is the size in bytes of the stream printed so far, here 2 pages of 18 bytes, "36". It
  // is kept on a plain run too, so a later --since-last can start from it.
  EXPECT_EQ(scratch.read("LPT1.printed"), std::to_string(job("ROLL", 2).size()) + "\n");
}

// The noted size is where the next run starts. FIRST is 19 bytes long and SECOND 2 * 20, so the
// note goes from 19 to 59, and the third run finds nothing behind it. The emptied stream then
// holds only 17 bytes; being shorter than the note, it is printed from its beginning.
TEST_F(TallyprintCommand, SinceLastPrintsOnlyTheJobsAddedAfterThePreviousRun) {
  append_to_stream(job("FIRST", 1));
  ASSERT_EQ(run({"--since-last"}).out, "LPT1.pdf: 1 page\n");  // no note yet: everything

  append_to_stream(job("SECOND", 2));
  Result result = run({"--since-last"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "LPT1.pdf: 2 pages\n");
  std::string text = pdf_text(pdf());
  EXPECT_NE(text.find("SECOND"), std::string::npos) << text;
  EXPECT_EQ(text.find("FIRST"), std::string::npos) << text;

  result = run({"--since-last"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "LPT1: nothing new to print\n");
  EXPECT_NE(pdf_text(pdf()).find("SECOND"), std::string::npos);  // left as it was

  // The teacher emptied the stream; the next job is shorter than what was noted.
  scratch.write("LPT1", job("NEW", 1));
  result = run({"--since-last"});
  EXPECT_EQ(result.out, "LPT1.pdf: 1 page\n");
  EXPECT_NE(pdf_text(pdf()).find("NEW"), std::string::npos);
}

TEST_F(TallyprintCommand, ANamedStreamAndOutputAndStandardInputAndOutput) {
  scratch.write("ROLL.PRN", job("ROLL", 1));
  Result result = run({"ROLL.PRN", "-o", "roll.pdf"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "roll.pdf: 1 page\n");
  EXPECT_NE(pdf_text(scratch.path() / "roll.pdf").find("ROLL"), std::string::npos);
  // The note is named after the stream, not after the PDF.
  EXPECT_TRUE(fs::exists(scratch.path() / "ROLL.PRN.printed"));

  // With "-" as output the PDF itself goes to standard output, so the line with the page count
  // must not be mixed into it. A stream from standard input leaves no note.
  result = run({"-", "-o", "-"}, "", job("PIPED", 1));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.substr(0, 5), "%PDF-");
  EXPECT_NE(result.out.find("%%EOF"), std::string::npos);
  EXPECT_FALSE(fs::exists(scratch.path() / "LPT1.pdf"));
  EXPECT_FALSE(fs::exists(scratch.path() / "-.printed"));
}

TEST_F(TallyprintCommand, LpGetsThePdfWhenItIsInstalled) {
  append_to_stream(job("ROLL", 1));
  const fs::path bin = fake_lp(0);
  const Result result = run({"--lp"}, "/nowhere:" + bin.string());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(scratch.read("bin/lp.args"), pdf().string() + "\n");
}

// The note is written only once lp has taken the job. After either failure the PDF is there but
// the note is not, so a later --since-last still starts at the same place.
TEST_F(TallyprintCommand, WithoutLpTheJobStaysToBePrintedAgain) {
  append_to_stream(job("ROLL", 1));
  struct Case {
    std::string search_path;
    int lp_status;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"/nowhere", 0,
       "tallyprint: lp is not installed, so nothing was sent to a printer; the pages are in " +
           pdf().string() + " (Debian: apt-get install cups-client)\n"},
      {"bin", 3, "tallyprint: lp did not take " + pdf().string() + "; the pages are still in it\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search_path);
    const fs::path bin = fake_lp(c.lp_status);
    const Result result =
        run({"--since-last", "--lp"}, c.search_path == "bin" ? bin.string() : c.search_path);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.message);
    EXPECT_TRUE(fs::exists(pdf()));
    EXPECT_FALSE(fs::exists(scratch.path() / "LPT1.printed"));  // so the next run has it again
  }
  EXPECT_EQ(run({"--since-last"}).out, "LPT1.pdf: 1 page\n");
}

TEST_F(TallyprintCommand, WhatIsWrongIsSaidAndNoPdfIsMade) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    // Left empty, either text means that its file does not exist in that case.
    std::string sets, stream;
    std::string message;
  };
  // Read before the loop, which removes the file that the fixture wrote.
  const std::string sets = scratch.read("sets");
  // The short settings end just before the "A" of the spacing command, their 13th item. The last
  // case names the stream as "./LPT1", so comparing the two names as text would not show that they
  // are the same file.
  const std::vector<Case> cases = {
      {"no sets", {}, "", job("A", 1), "can't take the printer codes from sets in "},
      {"sets cut short", {}, sets.substr(0, sets.find("A\r\n")), job("A", 1),
       "can't take the printer codes from sets in " + scratch.path().string() +
           ": it ends before its 13th item"},
      {"no stream", {}, sets, "",
       "can't read the printer stream LPT1: No such file or directory (nothing printed yet?)"},
      {"no such font", {"--font", "No Such Font Mono"}, sets, job("A", 1),
       "the font \"No Such Font Mono\" is not installed\n"},
      {"a font without fixed pitch", {"--font", "DejaVu Sans"}, sets, job("A", 1),
       "the font \"DejaVu Sans\" is not monospaced"},
      {"the PDF over the stream", {"-o", "./LPT1"}, sets, job("A", 1),
       "the PDF would replace the printer stream LPT1; name another file with -o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(scratch.path() / "sets");
    fs::remove(scratch.path() / "LPT1");
    if (!c.sets.empty()) scratch.write("sets", c.sets);
    if (!c.stream.empty()) scratch.write("LPT1", c.stream);
    const Result result = run(c.args);
    EXPECT_EQ(result.status, 1);
    // Only the beginning is compared, as some of the messages go on after the part given in the
    // table.
    EXPECT_EQ(result.err.rfind("tallyprint: " + c.message, 0), 0u) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(fs::exists(pdf()));
    EXPECT_FALSE(fs::exists(scratch.path() / "LPT1.printed"));
    if (!c.stream.empty()) {
      // Matters most for the PDF aimed at the stream: the refusal has to come before anything is
      // written.
      EXPECT_EQ(scratch.read("LPT1"), c.stream);
    }
  }
}

// Having nothing to print is no error: the status is 0, and a message takes the place of the PDF.
TEST_F(TallyprintCommand, AStreamWithNothingOnPaperMakesNoPdf) {
  scratch.write("LPT1", "\x1b" "2\r\n   \r\n");  // a spacing reset and a line of blanks
  const Result result = run({});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "LPT1: nothing to print\n");
  EXPECT_FALSE(fs::exists(pdf()));
}

TEST_F(TallyprintCommand, WrongArgumentsGiveTheUsage) {
  // With a printable stream and good settings in place, only the arguments can be the reason for
  // refusing.
  append_to_stream(job("A", 1));
  // Two of these fail as pairs: standard input has no earlier run for --since-last to go on from,
  // and with the PDF on standard output there is no file for --lp to hand over.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"-o"}, {"-o", ""}, {"LPT1", "OTHER"}, {"-", "--since-last"},
           {"-o", "-", "--lp"}, {"--font"}}) {
    const Result result = run(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.rfind("usage: tallyprint", 0), 0u) << result.err;
    EXPECT_FALSE(fs::exists(pdf()));
  }
}

}  // namespace
}  // namespace tally::print
