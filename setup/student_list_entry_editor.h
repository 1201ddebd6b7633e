#pragma once
// The line editor of the student list: the text typed so far with a "_" mark after it.
#include <cstddef>
#include <string>

#include "common/console.h"

namespace tally::setup {

// A key of the list that is not typed into the field.
enum class ListKey { kNone, kEnter, kEndList, kResume, kUp, kDown };

struct EditorResult {
  ListKey key;       // what ended the editing (never kNone)
  std::string text;  // the text typed so far
};

// Edits a field at the cursor, starting from `text`, in the current colours, until Enter or
// one of the list keys F1, F2, Up or Down. Backspace and Left erase the last character (with
// a beep when nothing is left), Right types a blank; other keys without a character, control
// keys and typing past max_length are ignored. Each wait first empties the type-ahead.
EditorResult edit_list_field(Console& console, std::string text, std::size_t max_length);

// One key of the list, the trapped ones included (they arrive as TrappedKey).
Key read_list_key(Console& console);

}  // namespace tally::setup
