/*
 * Runs one field of the list as a loop: draw the text, wait for a key, then either return with
 * that key or change the text and draw again. A key may come as a return value or as a thrown
 * TrappedKey; read_list_key turns both into a plain Key, so the loop has one kind of input to sort
 * out.
 */
#include "setup/student_list_entry_editor.h"

#include <cstdint>

#include "common/keys.h"

namespace tally::setup {

Key read_list_key(Console& con) {
  try {
    con.flush_keys();
    return con.read_key();
  } catch (const TrappedKey& trapped) {
    return trapped.key;
  }
}

namespace {

ListKey list_key_of(const Key& key) {
  if (key == keys::kEnter) return ListKey::kEnter;
  if (key == function_key(1)) return ListKey::kEndList;
  if (key == function_key(2)) return ListKey::kResume;
  if (key == keys::kUp) return ListKey::kUp;
  if (key == keys::kDown) return ListKey::kDown;
  return ListKey::kNone;
}

bool is_typed_character(const Key& key) {
  // Without the cast, bytes 128 to 255 would be negative where char is signed and would fail the
  // test against 32.
  return key.size() == 1 && static_cast<std::uint8_t>(key[0]) >= 32 && key[0] != '\x7f';
}

}  // namespace

EditorResult edit_list_field(Console& con, std::string text, std::size_t max_length) {
  const int row = con.row(), col = con.col();
  // The text, its mark when there is text, and a blank over a mark left one place further.
  auto show = [&](bool with_mark) {
    con.print_at(row, col, text + (with_mark && !text.empty() ? "_ " : "  "));
    con.locate(row, col + static_cast<int>(text.size()));
  };
  show(true);
  for (;;) {
    const Key key = read_list_key(con);
    const ListKey list_key = list_key_of(key);
    if (list_key != ListKey::kNone) {
      show(false);
      return {list_key, text};
    }
    if (key == keys::kBackspace || key == keys::kLeft) {
      const bool had_text = !text.empty();
      if (had_text) text.pop_back();
      // From "A", Left erases and beeps at once; Backspace erases silently and beeps only when
      // pressed again on the empty field.
      if (text.empty() && (key == keys::kLeft || !had_text)) con.beep();
    } else if (key == keys::kRight || is_typed_character(key)) {
      if (text.size() >= max_length) continue;
      text += key == keys::kRight ? " " : key;
    } else {
      continue;
    }
    show(true);
  }
}

}  // namespace tally::setup
