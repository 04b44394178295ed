/*
 * Builds the language list from one row of the localization table. NameRow finds the row of names,
 * OfferedLanguages keeps the columns that have text in it, and Build makes a toggle for each and
 * ties it to LocalizationManager. The listeners are remembered so that Clear can take them back.
 */
#include "ui/LanguageRow.h"

#include "core/LocalizationManager.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiText.h"

namespace Mirvane {
namespace {

constexpr std::string_view kNameKey = "UI_LanguageName";

const LocalizationData* NameRow() {
    const LocalizationData* found = nullptr;
    for (const LocalizationData& row : LocalizationManager::Instance().rows())
        if (row.Key == kNameKey)
            found = &row;  // the last row of a key wins, as in every lookup
    return found;
}

}  // namespace

// Without the row of names the list is empty.
std::vector<SystemLanguage> OfferedLanguages() {
    std::vector<SystemLanguage> offered;
    if (const LocalizationData* names = NameRow())
        for (SystemLanguage language : TableLanguages())
            if (!ColumnText(*names, language).empty())
                offered.push_back(language);
    return offered;
}

bool SameColumn(SystemLanguage a, SystemLanguage b) {
    auto column = [](SystemLanguage l) {
        return l == SystemLanguage::ChineseSimplified ? SystemLanguage::Chinese : l;
    };
    return column(a) == column(b);
}

void LanguageRow::Build(sw::Transform& content) {
    // Takes the listeners off an earlier build's toggles; the items themselves are not destroyed
    // here.
    Clear();
    const LocalizationData* names = NameRow();
    LocalizationManager& localization = LocalizationManager::Instance();
    for (SystemLanguage language : OfferedLanguages()) {
        sw::GameObject* item = sw::Panels::Instantiate("UILanguageItem", &content);
        if (!item)
            return;
        item->SetName(EnumString(language));
        // names can't be null inside the loop: without that row no language is offered.
        if (auto* label = sw::FindWidget<sw::UiText>(*item, "Label"))
            label->SetText(ColumnText(*names, language));  // its own name, in any language
        auto* toggle = item->GetComponent<sw::Toggle>();
        if (!toggle)
            continue;
        // Sets the starting state without notifying, since showing the current language is not a
        // choice.
        toggle->SetIsOnWithoutNotify(SameColumn(language, localization.curLanguage));
        uint64_t id = toggle->AddListener([language](bool on) {
            LocalizationManager& l = LocalizationManager::Instance();
            // Reacts only to an item going on, and only when the column differs: with
            // ChineseSimplified current, the Chinese item changes nothing.
            if (on && !SameColumn(language, l.curLanguage))
                l.ChangeLanguage(language);
        });
        items_.push_back({toggle, id});
    }
    // A device language the table does not carry leaves every item off: the list must not
    // pick one by itself.
    if (auto* group = content.gameObject().GetComponent<sw::ToggleGroup>();
        group && !group->AnyTogglesOn())
        group->SetAllowSwitchOff(true);
}

void LanguageRow::Clear() {
    // The handle may come back null for a toggle that is already gone, which is then skipped.
    for (Item& item : items_)
        if (sw::Toggle* toggle = item.toggle.Get())
            toggle->RemoveListener(item.listener);
    items_.clear();
}

}  // namespace Mirvane
