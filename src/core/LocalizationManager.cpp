/*
 * Loads the table of texts, settles which language is shown and answers lookups by key. The
 * language comes from the save if a valid name is stored there, otherwise from the device, and a
 * change is written back in the same quoted form that StoredLanguage reads. Lookups scan the
 * loaded rows and take the text from the column ColumnText picks.
 */
#include "core/LocalizationManager.h"

#include "core/EventManager.h"
#include "core/Save.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace Mirvane {

// The reference points into the row, so it lives no longer than the row does.
const std::string& ColumnText(const LocalizationData& row, SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return row.Chinese;
        case SystemLanguage::ChineseTraditional:
            return row.ChineseTraditional;
        case SystemLanguage::French:
            return row.French;
        case SystemLanguage::German:
            return row.German;
        case SystemLanguage::Indonesian:
            return row.Indonesian;
        case SystemLanguage::Italian:
            return row.Italian;
        case SystemLanguage::Japanese:
            return row.Japanese;
        case SystemLanguage::Korean:
            return row.Korean;
        case SystemLanguage::Portuguese:
            return row.Portuguese;
        case SystemLanguage::Russian:
            return row.Russian;
        case SystemLanguage::Spanish:
            return row.Spanish;
        case SystemLanguage::Thai:
            return row.Thai;
        case SystemLanguage::Turkish:
            return row.Turkish;
        case SystemLanguage::Vietnamese:
            return row.Vietnamese;
        // Dutch and Unknown have no case of their own and get the English text.
        default:
            return row.English;
    }
}

const std::vector<SystemLanguage>& TableLanguages() {
    using L = SystemLanguage;
    // ChineseSimplified is left out because it shares the Chinese column.
    static const std::vector<SystemLanguage> kColumns = {
        L::English,    L::Chinese, L::ChineseTraditional, L::German, L::Spanish,    L::French,
        L::Indonesian, L::Italian, L::Japanese,           L::Korean, L::Portuguese, L::Russian,
        L::Thai,       L::Turkish, L::Vietnamese,
    };
    return kColumns;
}

namespace {

// The language is stored as its name in JSON text ("\"German\"").
std::string LanguageToJson(SystemLanguage language) {
    return "\"" + EnumString(language) + "\"";
}

}  // namespace

void LocalizationManager::Init() {
    // A failed load is only logged; the language is still chosen.
    if (sw::json::Result r = sw::json::Load("JsonData/Localization.json", m_Language); !r)
        sw::log::Error("多语言表加载失败:" + r.error);
    curLanguage = StoredLanguage();
}

SystemLanguage LocalizationManager::StoredLanguage() {
    std::string text = Save::Get(keys::Language);
    // The length test guards front() and back() on an empty text and makes a lone quote fail.
    // "\"German\"" has 8 characters, so the 6 after the first are the name.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        if (auto language =
                TryParseEnum<SystemLanguage>(std::string_view(text).substr(1, text.size() - 2)))
            return *language;
    }
    // The device's answer is not saved here, so it is asked again until ChangeLanguage stores a
    // choice.
    return DeviceLanguage();
}

std::string LocalizationManager::GetValue(std::string_view key, SystemLanguage language) const {
    if (key.empty())
        return {};
    if (language == SystemLanguage::Unknown)
        language = curLanguage;
    // Starting from the key makes a missing key show itself. A row with empty German and English
    // "Shop" sets result to "" and fallback to "Shop", so "Shop" is returned.
    std::string result(key), fallback;
    bool found = false;
    for (const auto& row : m_Language) {  // no early exit: with duplicate keys the last row wins
        if (row.Key != key)
            continue;
        found = true;
        fallback = row.English;
        result = ColumnText(row, language);
    }
    if (!found)
        sw::log::Error("不存在Key为<color=red>" + std::string(key) + "</color>的多语言字段");
    return result.empty() ? fallback : result;
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
    // Set before the event goes out, so that listeners fetching their texts get the new language.
    curLanguage = language;
    Save::Set(keys::Language, LanguageToJson(language));
    EventManager::Instance().Send(EventID::LanguageChanged);
}

std::string AsLocalization(std::string_view key) {
    // Leaving the language out passes Unknown, which GetValue replaces with the current one.
    return LocalizationManager::Instance().GetValue(key);
}

}  // namespace Mirvane
