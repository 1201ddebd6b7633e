#pragma once
// Pieces of the printed reports' lines.
#include <algorithm>
#include <string>

namespace tally {

// No blanks at all for a count below 1 (a fill worked out from a text too long for it).
inline std::string blanks(int count) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// The text cut to `width`, or padded with blanks to it.
inline std::string padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text.substr(0, width)
                              : text + std::string(width - text.size(), ' ');
}

}  // namespace tally
