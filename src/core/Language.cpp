/*
 * Derives the interface language from the environment's locale settings. DeviceLanguage picks the
 * variable to believe and LanguageFromLocale splits its value and matches the parts, with English
 * as the answer when nothing fits.
 */
#include "core/Language.h"

#include <cstdlib>

namespace Mirvane {

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // "zh_TW.UTF-8" becomes "zh_TW", then "zh" and "TW"; a plain "de" has an empty region.
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    std::string_view lang = base.substr(0, base.find('_'));
    std::string_view region =
        base.find('_') == std::string_view::npos ? "" : base.substr(base.find('_') + 1);
    // Only Chinese depends on the region; a bare "zh" is Simplified.
    if (lang == "zh") {
        if (region == "TW" || region == "HK" || region == "MO" || region == "Hant")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    struct Pair {
        std::string_view code;
        SystemLanguage language;
    };
    static constexpr Pair kCodes[] = {
        {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
        {"vi", SystemLanguage::Vietnamese}, {"nl", SystemLanguage::Dutch},
    };
    for (const auto& p : kCodes)
        if (p.code == lang)
            return p.language;
    return SystemLanguage::English;
}

SystemLanguage DeviceLanguage() {
    // The first usable value settles it, even an unknown one: LC_ALL=sv_SE with LANG=de_DE gives
    // English.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value)
            continue;
        std::string_view v(value);
        // Skipped so that a later variable can still name a language; the last test catches
        // "C.UTF-8".
        if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0)
            continue;
        return LanguageFromLocale(v);
    }
    return SystemLanguage::English;
}

}  // namespace Mirvane
