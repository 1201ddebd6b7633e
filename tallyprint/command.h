#pragma once
// The tallyprint command: the printer stream the programs wrote, as PDF pages.
//   tallyprint [STREAM | -] [-o FILE.pdf | -o -] [--since-last] [--lp] [--font FAMILY]
// STREAM defaults to LPT1 in the working folder; "-" reads standard input. The control
// codes come from the `sets` of the working folder. The PDF goes to LPT1.pdf unless -o names
// another file ("-o -": standard output).
// --since-last renders only what was added to the stream after the previous run over it:
// every run over a stream file notes, in STREAM.printed beside it, how far it read (only
// when everything asked for succeeded, so a failed run is done again in full next time).
// A stream shorter than the note (it was emptied) is read from its start.
// --lp hands the PDF to the print queue with `lp`.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace tally::print {

struct CommandContext {
  std::filesystem::path work_dir;  // where `sets`, LPT1 and relative names are
  std::string search_path;         // the PATH that `lp` is looked for in
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// The exit status: 0 done (also when nothing new was printed), 1 failed (said on err),
// 2 wrong arguments (the usage on err).
int run_tallyprint(const std::vector<std::string>& args, const CommandContext& context);

// Where --since-last keeps its note for a stream.
std::filesystem::path printed_note_path(const std::filesystem::path& stream);

}  // namespace tally::print
