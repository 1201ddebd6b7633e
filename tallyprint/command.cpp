#include "tallyprint/command.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "common/drives.h"
#include "common/settings.h"
#include "tallyprint/page_layout.h"
#include "tallyprint/pdf_pages.h"

namespace tally::print {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tallyprint [STREAM | -] [-o FILE.pdf | -o -] [--since-last] [--lp] [--font FAMILY]\n"
    "  renders the printer stream STREAM (default LPT1; - is standard input) as PDF pages,\n"
    "  with the printer codes of ./sets, into FILE.pdf (default LPT1.pdf)\n"
    "  --since-last  only what was printed after the previous run\n"
    "  --lp          send the PDF to the print queue with lp\n"
    "  --font FAMILY the monospaced font (default DejaVu Sans Mono)\n";

// A failure the teacher is told about in a sentence; the run ends with status 1.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string stream = "LPT1";  // "-" for standard input
  std::string output = "LPT1.pdf";  // "-" for standard output
  bool since_last = false;
  bool lp = false;
  std::string font = kDefaultFont;
};

// The options, or nullopt when they are wrong.
std::optional<Options> parse_options(const std::vector<std::string>& args) {
  Options options;
  bool stream_named = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "-o" && has_value) {
      options.output = args[++i];
    } else if (arg == "--font" && has_value) {
      options.font = args[++i];
    } else if (arg == "--since-last") {
      options.since_last = true;
    } else if (arg == "--lp") {
      options.lp = true;
    } else if ((arg == "-" || arg.empty() || arg.front() != '-') && !stream_named) {
      options.stream = arg;
      stream_named = true;
    } else {
      return std::nullopt;
    }
  }
  const bool from_stdin = options.stream == "-";
  const bool to_stdout = options.output == "-";
  if (options.output.empty() || (options.since_last && from_stdin) || (options.lp && to_stdout)) {
    return std::nullopt;
  }
  return options;
}

std::string read_whole_file(const fs::path& path, const std::string& shown_name) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw CommandError("can't read the printer stream " + shown_name + ": " +
                       std::strerror(errno) + (errno == ENOENT ? " (nothing printed yet?)" : ""));
  }
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) throw CommandError("can't read the printer stream " + shown_name);
  return bytes;
}

// Replaces the file as a whole: written beside it under a hidden name, then renamed over it.
void write_whole_file(const fs::path& path, const std::string& bytes) {
  const fs::path temp =
      path.parent_path() / ("." + path.filename().string() + "." + std::to_string(::getpid()));
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file << bytes;
    file.flush();
    if (!file) {
      const std::string reason = std::strerror(errno);
      std::error_code ignored;
      fs::remove(temp, ignored);
      throw CommandError("can't write " + path.string() + ": " + reason);
    }
  }
  std::error_code error;
  fs::rename(temp, path, error);
  if (error) {
    fs::remove(temp, error);
    throw CommandError("can't write " + path.string() + ": " + error.message());
  }
}

Settings read_settings(const fs::path& work_dir) {
  try {
    return parse_settings(Drives(work_dir).read_file("sets"));
  } catch (const Failure& failure) {
    const std::string reason =
        failure.code() == kReadPastEnd ? "it ends before its 13th item" : failure.what();
    throw CommandError("can't take the printer codes from sets in " + work_dir.string() + ": " +
                       reason);
  }
}

// The offset noted by the previous run; 0 when there is none or it can't be used.
std::size_t noted_offset(const fs::path& note, std::size_t stream_size) {
  std::ifstream file(note);
  std::string text;
  std::getline(file, text);
  std::size_t offset = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), offset);
  if (error != std::errc() || end == text.data() || offset > stream_size) return 0;
  return offset;
}

std::optional<fs::path> find_in_path(const std::string& program, const std::string& search_path) {
  std::istringstream folders(search_path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const fs::path candidate = fs::path(folder) / program;
    if (::access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate)) return candidate;
  }
  return std::nullopt;
}

void send_to_print_queue(const fs::path& pdf, const std::string& search_path) {
  const auto lp = find_in_path("lp", search_path);
  if (!lp) {
    throw CommandError("lp is not installed, so nothing was sent to a printer; the pages are in " +
                       pdf.string() + " (Debian: apt-get install cups-client)");
  }
  std::string program = lp->string();
  std::string argument = pdf.string();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ)) {
    throw CommandError("can't start " + program + ": " + std::strerror(error));
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw CommandError("lp did not take " + pdf.string() + "; the pages are still in it");
  }
}

bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code error_a, error_b;
  return fs::weakly_canonical(a, error_a) == fs::weakly_canonical(b, error_b) && !error_a &&
         !error_b;
}

std::string read_stream(const Options& options, const CommandContext& context) {
  if (options.stream == "-") {
    return std::string((std::istreambuf_iterator<char>(context.in)),
                       std::istreambuf_iterator<char>());
  }
  return read_whole_file(context.work_dir / options.stream, options.stream);
}

// Writes the PDF where it was asked for, and hands it to the print queue when asked.
void deliver(const std::string& pdf, std::size_t page_count, const Options& options,
             const CommandContext& context) {
  if (options.output == "-") {
    context.out << pdf << std::flush;
    if (!context.out) throw CommandError("the PDF could not be written in full");
    return;
  }
  const fs::path output = context.work_dir / options.output;
  write_whole_file(output, pdf);
  context.out << options.output << ": " << page_count << (page_count == 1 ? " page\n" : " pages\n");
  if (options.lp) send_to_print_queue(output, context.search_path);
}

int run(const Options& options, const CommandContext& context) {
  const bool from_stdin = options.stream == "-";
  const fs::path stream_path = context.work_dir / options.stream;
  if (!from_stdin && same_file(context.work_dir / options.output, stream_path)) {
    throw CommandError("the PDF would replace the printer stream " + options.stream +
                       "; name another file with -o");
  }
  const Settings settings = read_settings(context.work_dir);
  const std::string stream = read_stream(options, context);
  const fs::path note = printed_note_path(stream_path);
  const std::size_t start = options.since_last ? noted_offset(note, stream.size()) : 0;

  const std::vector<PrintedPage> pages =
      lay_out_pages(std::string_view(stream).substr(start), settings);
  if (pages.empty()) {
    context.out << options.stream << ": nothing " << (options.since_last ? "new " : "")
                << "to print\n";
  } else {
    deliver(render_pdf(pages, options.font), pages.size(), options, context);
  }
  if (!from_stdin) write_whole_file(note, std::to_string(stream.size()) + "\n");
  return 0;
}

}  // namespace

fs::path printed_note_path(const fs::path& stream) {
  fs::path note = stream;
  note += ".printed";
  return note;
}

int run_tallyprint(const std::vector<std::string>& args, const CommandContext& context) {
  const auto options = parse_options(args);
  if (!options) {
    context.err << kUsage;
    return 2;
  }
  try {
    return run(*options, context);
  } catch (const std::exception& error) {  // CommandError, RenderError, and the system's
    context.err << "tallyprint: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace tally::print
