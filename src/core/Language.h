#pragma once
// Interface languages and how the device's own language is found.
#include <string>
#include <string_view>

#include "core/EnumNames.h"

namespace Mirvane {

enum class SystemLanguage : int {
    Unknown = 0,  // names no language: "the current one" where a language is asked for
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
    Dutch,
};

template <>
struct EnumNames<SystemLanguage> {
    static constexpr std::string_view kTypeName = "SystemLanguage";
    static constexpr EnumEntry<SystemLanguage> kEntries[] = {
        {SystemLanguage::Unknown, "Unknown"},
        {SystemLanguage::Chinese, "Chinese"},
        {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
        {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
        {SystemLanguage::English, "English"},
        {SystemLanguage::French, "French"},
        {SystemLanguage::German, "German"},
        {SystemLanguage::Indonesian, "Indonesian"},
        {SystemLanguage::Italian, "Italian"},
        {SystemLanguage::Japanese, "Japanese"},
        {SystemLanguage::Korean, "Korean"},
        {SystemLanguage::Portuguese, "Portuguese"},
        {SystemLanguage::Russian, "Russian"},
        {SystemLanguage::Spanish, "Spanish"},
        {SystemLanguage::Thai, "Thai"},
        {SystemLanguage::Turkish, "Turkish"},
        {SystemLanguage::Vietnamese, "Vietnamese"},
        {SystemLanguage::Dutch, "Dutch"},
    };
};

// From a POSIX locale name such as "zh_CN.UTF-8": zh_CN is Chinese Simplified, zh_TW and zh_HK
// Chinese Traditional, de_DE German, and so on; anything unknown is English.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The first of LC_ALL, LC_MESSAGES and LANG that is set (and not "C"/"POSIX").
SystemLanguage DeviceLanguage();

}  // namespace Mirvane
