#include "tallyprint/page_layout.h"

#include <optional>

#include "common/cp437.h"
#include "common/number_text.h"

namespace tally::print {
namespace {

// A code of the settings as the byte it stands for; a code outside 0-255 matches no byte.
std::optional<unsigned char> code_byte(float code) {
  const int value = as_whole(code);
  if (value < 0 || value > 255) return std::nullopt;
  return static_cast<unsigned char>(value);
}

bool starts_with_at(std::string_view stream, std::size_t at, std::string_view text) {
  return stream.substr(at, text.size()) == text;
}

// The printer's carriage, paper and print mode as the stream moves them.
class Carriage {
 public:
  Carriage() { pages_.emplace_back(); }

  void print(unsigned char code) {
    const int width = wide_ ? 2 : 1;
    if (column_ + width > kColumns) next_line();
    line_.push_back({cp437_to_unicode(code), column_, wide_});
    column_ += width;
  }
  void carriage_return() { column_ = 0; }
  void line_feed() {
    next_line();
    wide_ = false;
  }
  void form_feed() {
    finish_line();
    column_ = 0;
    wide_ = false;
    position_ = 0;
    if (!(turned_automatically_ && pages_.back().lines.empty())) pages_.emplace_back();
    turned_automatically_ = false;
  }
  void set_spacing(int spacing) { spacing_ = spacing; }
  void set_wide(bool wide) { wide_ = wide; }

  std::vector<PrintedPage> take_pages() {
    finish_line();
    if (pages_.back().lines.empty()) pages_.pop_back();
    return std::move(pages_);
  }

 private:
  // The paper moves on by the line spacing, to the next page when this one is full.
  void next_line() {
    finish_line();
    column_ = 0;
    position_ += spacing_;
    if (position_ + kLineHeight > kFormLength) {
      pages_.emplace_back();
      position_ = 0;
      turned_automatically_ = true;
    }
  }

  // A line is kept up to its last character that is not a blank; one without such a
  // character left nothing on the paper.
  void finish_line() {
    while (!line_.empty() && line_.back().ch == U' ') line_.pop_back();
    if (!line_.empty()) pages_.back().lines.push_back({position_, std::move(line_)});
    line_.clear();
  }

  std::vector<PrintedPage> pages_;
  std::vector<PrintedChar> line_;
  int column_ = 0;
  int position_ = 0;
  int spacing_ = kNormalSpacing;
  bool wide_ = false;
  bool turned_automatically_ = false;
};

}  // namespace

std::vector<PrintedPage> lay_out_pages(std::string_view stream, const Settings& settings) {
  const auto escape = code_byte(settings.printer_escape);
  const auto heading_on = code_byte(settings.printer_heading_on);
  const auto heading_off = code_byte(settings.printer_heading_off);
  const auto form_feed = code_byte(settings.printer_form_feed);
  const std::string_view spacing_command = settings.printer_spacing_command;
  const std::string_view spacing_reset = settings.printer_spacing_reset;
  // When one command text begins with the other, the longer is tried first.
  const bool command_first = spacing_command.size() >= spacing_reset.size();

  Carriage carriage;
  std::size_t i = 0;
  while (i < stream.size()) {
    const auto byte = static_cast<unsigned char>(stream[i++]);
    if (byte == escape) {
      const bool is_command = starts_with_at(stream, i, spacing_command) &&
                              i + spacing_command.size() < stream.size();
      const bool is_reset = starts_with_at(stream, i, spacing_reset);
      if (is_command && (command_first || !is_reset)) {
        i += spacing_command.size();
        carriage.set_spacing(static_cast<unsigned char>(stream[i++]));
      } else if (is_reset) {
        i += spacing_reset.size();
        carriage.set_spacing(kNormalSpacing);
      }
    } else if (byte == form_feed) {
      carriage.form_feed();
      if (starts_with_at(stream, i, "\r\n")) {
        i += 2;
      } else if (starts_with_at(stream, i, "\n")) {
        i += 1;
      }
    } else if (byte == heading_on) {
      carriage.set_wide(true);
    } else if (byte == heading_off) {
      carriage.set_wide(false);
    } else if (byte == '\r') {
      carriage.carriage_return();
    } else if (byte == '\n') {
      carriage.line_feed();
    } else if (byte >= ' ' && byte != 127) {
      carriage.print(byte);
    }
  }
  return carriage.take_pages();
}

std::string line_text(const PrintedLine& line) {
  std::u32string cells(kColumns, U' ');
  for (const PrintedChar& c : line.chars) cells[c.column] = c.ch;
  cells.erase(cells.find_last_not_of(U' ') + 1);
  std::string text;
  for (char32_t ch : cells) append_utf8(text, ch);
  return text;
}

}  // namespace tally::print
