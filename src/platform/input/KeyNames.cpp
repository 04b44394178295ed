/*
 * Translates between keys and their spelled names through one constant table, which both lookups
 * scan from the start, so the two directions cannot disagree.
 */
#include "platform/input/KeyNames.h"

#include <iterator>
#include <utility>

namespace sw {
namespace {

// Each key belongs here exactly once, since a lookup stops at its first match. The names are
// literals, so the views handed out stay valid for the whole run.
constexpr std::pair<Key, std::string_view> kNames[] = {
    {Key::Escape, "Escape"},
    {Key::AppBack, "AppBack"},
    {Key::Enter, "Enter"},
    {Key::Space, "Space"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::Delete, "Delete"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},
    {Key::LeftShift, "LeftShift"},
    {Key::RightShift, "RightShift"},
    {Key::LeftCtrl, "LeftCtrl"},
    {Key::RightCtrl, "RightCtrl"},
    {Key::LeftAlt, "LeftAlt"},
    {Key::RightAlt, "RightAlt"},
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::A, "A"},
    {Key::B, "B"},
    {Key::C, "C"},
    {Key::D, "D"},
    {Key::E, "E"},
    {Key::F, "F"},
    {Key::G, "G"},
    {Key::H, "H"},
    {Key::I, "I"},
    {Key::J, "J"},
    {Key::K, "K"},
    {Key::L, "L"},
    {Key::M, "M"},
    {Key::N, "N"},
    {Key::O, "O"},
    {Key::P, "P"},
    {Key::Q, "Q"},
    {Key::R, "R"},
    {Key::S, "S"},
    {Key::T, "T"},
    {Key::U, "U"},
    {Key::V, "V"},
    {Key::W, "W"},
    {Key::X, "X"},
    {Key::Y, "Y"},
    {Key::Z, "Z"},
    {Key::Num0, "Num0"},
    {Key::Num1, "Num1"},
    {Key::Num2, "Num2"},
    {Key::Num3, "Num3"},
    {Key::Num4, "Num4"},
    {Key::Num5, "Num5"},
    {Key::Num6, "Num6"},
    {Key::Num7, "Num7"},
    {Key::Num8, "Num8"},
    {Key::Num9, "Num9"},
    {Key::Minus, "Minus"},
    {Key::Equals, "Equals"},
};
// Count equals the number of enumerators before it, and one of those is Unknown, which has no
// entry: 72 - 1 = 71 rows. Adding a key without a row stops the build here.
static_assert(std::size(kNames) == static_cast<size_t>(Key::Count) - 1, "a key without a name");

}  // namespace

// The whole spelling has to match exactly, so "F1" does not find F12 and "escape" finds nothing.
std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [key, spelled] : kNames)
        if (spelled == name)
            return key;
    return std::nullopt;
}

// Unknown and Count match no row and give an empty view, so callers can test the result with
// empty().
std::string_view KeyName(Key key) {
    for (const auto& [k, spelled] : kNames)
        if (k == key)
            return spelled;
    return {};
}

}  // namespace sw
