#pragma once
// Small enumerations shared by every moving agent and the customer flow.
#include "core/EnumNames.h"

namespace Mirvane {

// Faces of the head bubble: emoji1 is happy, emoji3..emoji5 are the unhappy ones.
enum class EmojiType : int { emoji1 = 0, emoji2 = 1, emoji3 = 2, emoji4 = 3, emoji5 = 4 };

// Why a customer came: to shop, to collect a card prize, or as the lotto draw's winner.
enum class WinID : int { None = 0, Card = 1, Lotto = 2 };

template <>
struct EnumNames<EmojiType> {
    static constexpr std::string_view kTypeName = "EmojiType";
    static constexpr EnumEntry<EmojiType> kEntries[] = {{EmojiType::emoji1, "emoji1"},
                                                        {EmojiType::emoji2, "emoji2"},
                                                        {EmojiType::emoji3, "emoji3"},
                                                        {EmojiType::emoji4, "emoji4"},
                                                        {EmojiType::emoji5, "emoji5"}};
};
template <>
struct EnumNames<WinID> {
    static constexpr std::string_view kTypeName = "WinID";
    static constexpr EnumEntry<WinID> kEntries[] = {
        {WinID::None, "None"}, {WinID::Card, "Card"}, {WinID::Lotto, "Lotto"}};
};

}  // namespace Mirvane
