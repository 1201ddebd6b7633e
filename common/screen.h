#pragma once
// Screen and key routines shared by the screen programs.
#include "common/console.h"

namespace tally {

// Clears the screen in the current background and draws the logo in rows 1-3, columns
// 1-13; the cursor is left at row 4, column 1.
void clear_and_title(Console& console);
// The logo alone, over whatever rows 1-3 hold; the cursor is left where it was.
void draw_title_logo(Console& console);

// Framed window in the current colours with a two-column right shadow and a bottom shadow;
// covers rows top to top + height + 1 and columns left to left + width + 1. width is 3 to 67
// and height at least 1 (other values are folded into that range).
void draw_window(Console& console, int top, int left, int height, int width);

// One key; a first character code above 96 is lowered by 32 (so "q" gives "Q" and "{" "[").
// Keys typed ahead are read first. Like every key read, an armed key throws TrappedKey.
Key wait_key(Console& console);
// That upper-casing alone, for a key read another way.
Key upper_cased_key(Key key);
// Setup's waits: the type-ahead is emptied first and the key is returned unchanged.
Key flush_and_wait_key(Console& console);
// With keep_polling false returns after one look (an empty key when none was pressed).
Key flush_and_poll_key(Console& console, bool keep_polling);

// The gradebook's side panel at rows 18-23 from column 45, and its removal (rows 17-24).
void open_side_panel(Console& console);
void close_side_panel(Console& console);

// How every screen starts: its colours set, then clear_and_title.
void new_screen(Console& console, int fg, int bg);

}  // namespace tally
