#pragma once
// The texts of every key in every language, and the language shown.
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Records.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class LocalizationManager : public sw::Singleton<LocalizationManager> {
public:
    SystemLanguage curLanguage = SystemLanguage::Chinese;

    // The key's text in the language (Unknown: the current one). A key missing from the table
    // shows itself (and logs); an empty text falls back to English.
    std::string GetValue(std::string_view key,
                         SystemLanguage language = SystemLanguage::Unknown) const;
    // Switches the language, remembers it and tells every localized text.
    void ChangeLanguage(SystemLanguage language);
    // The stored language, or the device's own.
    static SystemLanguage StoredLanguage();

    const std::vector<LocalizationData>& rows() const { return m_Language; }

protected:
    void Init() override;

private:
    std::vector<LocalizationData> m_Language;
};

// The key's text in the current language.
std::string AsLocalization(std::string_view key);

// The row's own text in the language's column, empty when the table has none (no fallback).
const std::string& ColumnText(const LocalizationData& row, SystemLanguage language);
// One language per column of the table, in the table's column order.
const std::vector<SystemLanguage>& TableLanguages();

}  // namespace Mirvane
