#pragma once
// Keys as the PC keyboard gives them: one character, or the zero character followed by a
// scan code for keys without a character (function and cursor keys).
#include <string>

namespace tally {

using Key = std::string;

inline Key extended_key(int scan_code) { return Key{'\0', static_cast<char>(scan_code)}; }
inline bool is_extended(const Key& key) { return key.size() == 2 && key[0] == '\0'; }

namespace keys {
inline const Key kEnter = "\r";
inline const Key kBackspace = "\b";
inline const Key kEsc = "\x1b";
inline const Key kTab = "\t";
inline const Key kHome = extended_key(71);
inline const Key kUp = extended_key(72);
inline const Key kPageUp = extended_key(73);
inline const Key kLeft = extended_key(75);
inline const Key kRight = extended_key(77);
inline const Key kEnd = extended_key(79);
inline const Key kDown = extended_key(80);
inline const Key kPageDown = extended_key(81);
inline const Key kInsert = extended_key(82);
inline const Key kDelete = extended_key(83);
inline const Key kCtrlEnd = extended_key(117);
}  // namespace keys

// F1 = zero + 59 ... F10 = zero + 68.
inline Key function_key(int n) { return extended_key(58 + n); }

}  // namespace tally
