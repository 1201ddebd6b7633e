/*
 * Renders a screen's cells as text and compares that text with a stored copy, reporting the rows
 * that differ. Writing and comparing share the same row, letter and legend helpers, so a file
 * written from a screen compares equal to that screen. The shared state is the Palette: writing
 * starts it empty and it collects attributes as colour rows are rendered, while comparing must
 * first load it from the stored legend, so that the letters of the file are reused. The public
 * check on top either rewrites the stored file or reads it and turns a non-empty difference report
 * into a test failure.
 */
#include "support/screen_compare.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "common/cp437.h"

namespace tally::testing {

namespace {

// The letters that stand for the colours of a screen, in order of first use.
constexpr std::string_view kColourLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

constexpr std::array<const char*, 16> kColourNames = {
    "black", "blue",        "green",        "cyan",        "red",        "magenta",
    "brown", "white",       "grey",         "bright blue", "bright green", "bright cyan",
    "bright red", "bright magenta", "yellow", "bright white",
};

// Bit 7 is the blink bit and is carried as 16 above the colour number: 0x9E gives 14 + 16 = 30.
int foreground_of(std::uint8_t attr) { return (attr & 15) + ((attr & 0x80) ? 16 : 0); }
// The mask drops the blink bit, so the result stays within 0 to 7: 0x9E gives 1.
int background_of(std::uint8_t attr) { return (attr >> 4) & 7; }

// "|" + the row's characters as UTF-8 + "|". Code 0 shows as a blank, as on the screen.
std::string text_row(const ScreenCells& cells, int row) {
  std::string out = "|";
  for (const Cell& cell : cells[row]) append_utf8(out, cell.ch == 0 ? U' ' : cp437_to_unicode(cell.ch));
  return out + "|";
}

// The part up to the numbers must stay in the form read_legend parses; the names after it are for
// the reader alone. For 'A' and 0x1E the line is "A = 14 on 1   yellow on blue".
std::string legend_line(char letter, std::uint8_t attr) {
  const int fg = foreground_of(attr), bg = background_of(attr);
  // The name is looked up without the blink part, since the table has 16 entries and fg can reach
  // 31.
  std::string line = std::string(1, letter) + " = " + std::to_string(fg) + " on " +
                     std::to_string(bg) + "   " + kColourNames[fg & 15];
  if (fg > 15) line += " blinking";
  return line + " on " + kColourNames[bg];
}

// Colour letters: those of a legend first, new attributes get the next unused letters.
struct Palette {
  std::map<std::uint8_t, char> letter_of;
  std::vector<std::uint8_t> added;  // attributes the legend did not have, in order

  // Looks the attribute up, or gives it the first letter that no known attribute holds. A legend
  // may use letters with gaps: with A and C taken, the next new attributes get B and then D. Once
  // all 62 letters are taken the result is empty and nothing is recorded.
  std::optional<char> letter(std::uint8_t attr) {
    if (auto found = letter_of.find(attr); found != letter_of.end()) return found->second;
    for (char candidate : kColourLetters) {
      bool used = false;
      for (const auto& [known, letter] : letter_of) used = used || letter == candidate;
      if (used) continue;
      letter_of[attr] = candidate;
      // Kept besides the map because the map is sorted by attribute and would lose the order of
      // first use.
      added.push_back(attr);
      return candidate;
    }
    return std::nullopt;
  }

  std::string colour_row(const ScreenCells& cells, int row) {
    std::string out;
    for (const Cell& cell : cells[row]) out += letter(cell.attr).value_or('?');
    return out;
  }
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The files are read in binary, so a checkout with CRLF line ends would otherwise differ in
    // each row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

constexpr std::size_t kFirstColourLine = kScreenRows + 1;
constexpr std::size_t kFirstLegendLine = 2 * kScreenRows + 2;

// The legend of an expected file, or an error text.
std::optional<std::string> read_legend(const std::vector<std::string>& lines, Palette& palette) {
  // This test comes before any indexing, and screen_differences relies on it too when it reads the
  // text and colour rows without a check of its own.
  if (lines.size() < kFirstLegendLine) return "the file has fewer than 52 lines";
  if (!lines[kScreenRows].empty() || !lines[kFirstLegendLine - 1].empty()) {
    return "lines 26 and 52 must be empty (they end the text rows and the colour rows)";
  }
  for (std::size_t i = kFirstLegendLine; i < lines.size(); ++i) {
    int fg = -1, bg = -1;
    const std::string& line = lines[i];
    if (line.empty()) continue;
    // The shortest line has the letter, " = " and one more character. Scanning starts behind the
    // equals sign and stops after the second number, so the colour names are not checked. The
    // range test keeps out values that an attribute byte cannot hold.
    if (line.size() < 5 || line.compare(1, 3, " = ") != 0 ||
        std::sscanf(line.c_str() + 4, "%d on %d", &fg, &bg) != 2 || fg < 0 || fg > 31 ||
        bg < 0 || bg > 7) {
      return "legend line " + std::to_string(i + 1) + " is not \"L = fg on bg\": " + line;
    }
    palette.letter_of[make_attr(fg, bg)] = line[0];
  }
  return std::nullopt;
}

// The 1-based place of the first character in which two UTF-8 texts differ.
std::size_t first_differing_character(const std::string& a, const std::string& b) {
  // k is a byte offset; the steps below turn it into a character place, because box characters and
  // accents take several bytes.
  std::size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  // In UTF-8 a byte of the form 10xxxxxx continues a character and does not start one.
  const auto continues = [](const std::string& s, std::size_t i) {
    return i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
  };
  std::size_t started = 0;  // characters started before byte k
  // For "|ab" against "|ac", k is 2 and two characters have started, so the result is 3. For two
  // accented letters that share their first byte, k points at a continuation byte, and the
  // character already counted is the one that differs.
  for (std::size_t i = 0; i < k; ++i) started += continues(a, i) ? 0 : 1;
  // A difference inside a character's bytes lies in the character started last.
  return continues(a, k) || continues(b, k) ? started : started + 1;
}

// first_column: the character place of column 1 in the rendered rows (0 and below is the
// frame in front of it).
void add_row_difference(std::string& report, const char* what, int row, int first_column,
                        const std::string& expected, const std::string& actual) {
  // Text rows pass 2 because the frame is character 1: a difference at character 3 is then
  // reported as column 2. Colour rows have no frame and pass 1.
  const int column = static_cast<int>(first_differing_character(expected, actual)) + 1 - first_column;
  report += std::string(what) + " row " + std::to_string(row) + ", from column " +
            std::to_string(column) + ":\n  expected " + expected + "\n  actual   " + actual +
            "\n";
}

bool update_mode() {
  // Just the exact value "1" switches to rewriting; an unset variable or another value leaves the
  // check in force.
  const char* value = std::getenv("TALLY_UPDATE_SCREENS");
  return value != nullptr && std::string(value) == "1";
}

}  // namespace

std::string screen_file_text(const ScreenCells& cells) {
  Palette palette;
  std::string text;
  for (int r = 0; r < kScreenRows; ++r) text += text_row(cells, r) + "\n";
  text += "\n";
  // The colour rows must be rendered before the legend, because rendering them is what fills
  // palette.added.
  for (int r = 0; r < kScreenRows; ++r) text += palette.colour_row(cells, r) + "\n";
  text += "\n";
  for (std::uint8_t attr : palette.added) text += legend_line(palette.letter_of[attr], attr) + "\n";
  return text;
}

std::string screen_differences(const ScreenCells& cells, const std::string& expected) {
  const std::vector<std::string> lines = lines_of(expected);
  Palette palette;
  // A malformed file ends the comparison here with the error alone, as the rows below could not be
  // indexed or their letters understood.
  if (auto error = read_legend(lines, palette)) return "expected screen: " + *error + "\n";

  std::string report;
  for (int r = 0; r < kScreenRows; ++r) {
    const std::string actual = text_row(cells, r);
    if (lines[r] != actual) add_row_difference(report, "text", r + 1, 2, lines[r], actual);
  }
  bool colours_differ = false;
  for (int r = 0; r < kScreenRows; ++r) {
    // An attribute missing from the legend gets a letter the legend does not use, and the list
    // below then marks that letter as added.
    const std::string actual = palette.colour_row(cells, r);
    const std::string& wanted = lines[kFirstColourLine + r];
    if (wanted == actual) continue;
    add_row_difference(report, "colour", r + 1, 1, wanted, actual);
    colours_differ = true;
  }
  if (colours_differ) {
    // The palette is keyed by attribute; turning it round lists the legend in letter order.
    std::map<char, std::uint8_t> by_letter;
    for (const auto& [attr, letter] : palette.letter_of) by_letter[letter] = attr;
    report += "colour letters:\n";
    for (const auto& [letter, attr] : by_letter) {
      const bool added = std::find(palette.added.begin(), palette.added.end(), attr) !=
                         palette.added.end();
      report += "  " + legend_line(letter, attr) + (added ? "   (not in the expected legend)" : "") +
                "\n";
    }
  }
  return report;
}

std::filesystem::path expected_screen_path(const std::string& name) {
  // This file is tests/support/screen_compare.cpp.
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "screens" /
         (name + ".txt");
}

::testing::AssertionResult screen_matches(const ScreenCells& cells, const std::string& name) {
  const std::filesystem::path path = expected_screen_path(name);
  if (update_mode()) {
    // Lets the first expected file be written when the folder does not exist yet.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << screen_file_text(cells);
    // The stream buffers its output, so a write error may show only after the flush. A file that
    // could not be opened also ends up here.
    if (!out.flush()) return ::testing::AssertionFailure() << "could not write " << path;
    return ::testing::AssertionSuccess() << "rewrote " << path;
  }

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // A missing file fails the test instead of creating the file, so a mistyped name cannot pass.
    return ::testing::AssertionFailure()
           << "no expected screen " << path << "; TALLY_UPDATE_SCREENS=1 writes it from:\n"
           << screen_file_text(cells);
  }
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string differences = screen_differences(cells, expected);
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "screen differs from " << path << "\n"
         << differences
         << "(if the change is intended, TALLY_UPDATE_SCREENS=1 rewrites the expected files)";
}

}  // namespace tally::testing
