#pragma once
// UTF-8 for the widgets: counting, cutting and deleting whole code points, so a Chinese
// name typed into a field or revealed letter by letter never shows half a character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sw::utf8 {

// The code point at byte i, moving i past it; a bad byte reads as U+FFFD and is skipped alone.
uint32_t Decode(std::string_view s, size_t& i);
void Append(std::string& out, uint32_t codepoint);
size_t Count(std::string_view s);
// Bytes taken by the first n code points (all of s when it has fewer).
size_t PrefixBytes(std::string_view s, size_t n);
// Drops the last code point; false when s was empty.
bool PopBack(std::string& s);

}  // namespace sw::utf8
