#include "common/item_reader.h"

#include <algorithm>
#include <cmath>

#include "common/failure.h"
#include "common/number_text.h"

namespace tally {
namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool ends_number(char c) { return c == ',' || c == ' ' || is_line_end(c); }
bool ends_text(char c) { return c == ',' || is_line_end(c); }
bool ends_quoted_text(char c) { return c == '"' || is_line_end(c); }

// Bare, a comma would end the item early, and a leading quote would start a quoted text.
bool needs_quotes(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return text.find(',') != std::string_view::npos ||
         (first != std::string_view::npos && text[first] == '"');
}

// The text append_item writes: a quote cannot stand inside quotes, so a text that needs them
// has its double quotes turned into apostrophes (after which it may need them no more).
std::string kept_text(std::string_view text) {
  std::string kept(text);
  if (needs_quotes(text)) std::replace(kept.begin(), kept.end(), '"', '\'');
  return kept;
}

}  // namespace

void ItemReader::skip_blanks() {
  while (!at_end() && peek() == ' ') ++pos_;
}

// One line end: CR LF, a bare CR or a bare LF.
void ItemReader::skip_line_end() {
  if (!at_end() && peek() == '\r') ++pos_;
  if (!at_end() && peek() == '\n') ++pos_;
}

void ItemReader::end_item() {
  skip_blanks();
  if (at_end()) return;
  if (peek() == ',') {
    ++pos_;
  } else {
    skip_line_end();
  }
}

void ItemReader::require_more() const {
  if (at_end()) throw Failure(kReadPastEnd, "read past the end of the file");
}

std::string_view ItemReader::take_until(bool (*is_stop)(char)) {
  const std::size_t start = pos_;
  while (!at_end() && !is_stop(peek())) ++pos_;
  return bytes_.substr(start, pos_ - start);
}

float ItemReader::number() {
  while (!at_end() && (peek() == ' ' || at_line_end())) ++pos_;
  require_more();
  const float value = static_cast<float>(typed_value(take_until(ends_number)));
  end_item();
  return value;
}

std::string ItemReader::text() {
  skip_blanks();
  require_more();
  std::string_view value;
  if (peek() == '"') {
    ++pos_;
    value = take_until(ends_quoted_text);
    if (!at_end() && peek() == '"') ++pos_;
  } else {
    value = take_until(ends_text);
  }
  end_item();
  return std::string(value);
}

std::string ItemReader::line() {
  require_more();
  std::string value(take_until(is_line_end));
  skip_line_end();
  return value;
}

void append_item(std::string& out, std::string_view text) {
  const std::string kept = kept_text(text);
  const bool quoted = needs_quotes(kept);
  if (quoted) out += '"';
  out += kept;
  if (quoted) out += '"';
}

std::string item_read_back(std::string_view text) {
  const std::string kept = kept_text(text);
  if (needs_quotes(kept)) return kept;
  const std::size_t first = kept.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : kept.substr(first);
}

bool is_whole_number(float value) { return std::isfinite(value) && value == std::floor(value); }

}  // namespace tally
