/*
 * Limits typed lines to the side panel: from column 47 that leaves 30 characters.
 */
#include "gradebook/roster_panel.h"

namespace tally {

namespace {
constexpr int kPanelLastColumn = 76;
}

std::string read_in_panel(Console& console, int row, int col) {
  console.locate(row, col);
  return console.read_line(static_cast<std::size_t>(kPanelLastColumn - col + 1));
}

}  // namespace tally
