/*
 * Converts between UTF-8 bytes and code points. Count, PrefixBytes and PopBack find sequence ends
 * through Decode, so they agree on broken input too. Append goes the other way, writing one to
 * four bytes.
 */
#include "platform/ui/Utf8.h"

namespace sw::utf8 {

// i must be below s.size() on entry; each path moves it on by at least one byte, so the loops
// below end.
uint32_t Decode(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t b0 = byte(i);
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b0;
    }
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask leaves 5, 4 or 3 payload bits: for C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
    // gives 0xE9.
    uint32_t cp = b0 & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        uint8_t b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

void Append(std::string& out, uint32_t cp) {
    auto put = [&](uint32_t b) { out.push_back(static_cast<char>(b)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

size_t Count(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n)
        Decode(s, i);
    return n;
}

size_t PrefixBytes(std::string_view s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k)
        Decode(s, i);
    return i;
}

bool PopBack(std::string& s) {
    if (s.empty())
        return false;
    // Back over continuation bytes to the lead byte; a stray continuation byte goes alone.
    size_t end = s.size();
    size_t i = end - 1;
    while (i > 0 && end - i < 4 && (static_cast<uint8_t>(s[i]) & 0xC0) == 0x80)
        --i;
    size_t probe = i;
    Decode(s, probe);
    // Only a sequence that stops exactly at the end goes whole: for 'a' then A9, Decode stops
    // after 'a', so just A9 is cut.
    s.resize(probe == end ? i : end - 1);
    return true;
}

}  // namespace sw::utf8
