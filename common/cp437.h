#pragma once
// The IBM PC character set (code page 437) and Unicode. Every one of the 256 codes has its own
// character, codes 0-31 and 127 included (the glyphs the PC shows for them), so the mapping is
// one to one both ways.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

// The Unicode character of a PC code. Code 0 maps to U+0000, which is shown as a blank.
char32_t cp437_to_unicode(std::uint8_t code);

// The PC code of a Unicode character, or nullopt when the PC set has no such character.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

// A character in UTF-8, appended to out.
void append_utf8(std::string& out, char32_t ch);
// PC text in UTF-8, every byte by cp437_to_unicode (code 0 included, as U+0000).
std::string cp437_to_utf8(std::string_view pc_text);

}  // namespace tally
