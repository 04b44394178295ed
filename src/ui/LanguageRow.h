#pragma once
// The settings panel's language list: one item per language the localization table carries a
// name for (the key "UI_LanguageName", each column holding that language's name for itself),
// so a language added to the table shows up here. Choosing one switches the game's language
// (every localized text follows at once) and keeps it in the save.
#include <vector>

#include "core/Language.h"
#include "platform/scene/Object.h"

namespace sw {
class Toggle;
class Transform;
}  // namespace sw

namespace Mirvane {

// The languages offered, in the table's column order.
std::vector<SystemLanguage> OfferedLanguages();
// Two languages that read from the same column (Chinese, Chinese Simplified) are one choice.
bool SameColumn(SystemLanguage a, SystemLanguage b);

class LanguageRow {
public:
    // Builds an item ("Panels/UILanguageItem.json", named after the language) per language
    // under content.
    void Build(sw::Transform& content);
    // Takes back the items' actions.
    void Clear();

private:
    struct Item {
        sw::Handle<sw::Toggle> toggle;
        uint64_t listener = 0;
    };
    std::vector<Item> items_;
};

}  // namespace Mirvane
