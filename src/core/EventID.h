#pragma once
// The global events of the game, each with its payload (an EventArgs list):
//   LanguageChanged        none
//   RefreshDataUI          none, or [LayerID 乐透台] from the lotto stage
//   RefreshTaskUI          none
//   UnLockDevice           [LayerID area, unlock level (int) or FoodID]
//   UnLockItem             [LayerID 架子区]
//   Upgrade                [LayerID area, optional PipelineID / FoodID]
//   MakeScratchcard        [MakeID, PipelineID (CounterID for Put), ScratchcardID, optional count],
//                          or [MakeID Winer] alone
//   LottoStateChange       [bool: open for entries (true) / the draw starts (false)]
//   Ads, CompleteAllTask, RefreshResearchUI, FinishGuidance, Paper, ExitDance   none
//   AddReward              [int kind (1 money, 2 diamonds), double amount,
//                           optional int IncomeSource of money (default Other)]
//   RefreshResearchItemUI  [string research item ID]
// None, EnableTestMode, 5, OfficeUpgrade and Loading are never sent.
#include "core/EnumNames.h"

namespace Mirvane {

enum class EventID : int {
    None = 0,
    EnableTestMode = 1,
    LanguageChanged = 2,
    RefreshDataUI = 3,
    RefreshTaskUI = 4,
    Unused5 = 5,
    UnLockDevice = 6,
    UnLockItem = 7,
    Upgrade = 8,
    MakeScratchcard = 9,
    OfficeUpgrade = 10,
    LottoStateChange = 11,
    Ads = 12,
    CompleteAllTask = 13,
    AddReward = 14,
    RefreshResearchUI = 15,
    FinishGuidance = 16,
    Paper = 17,
    RefreshResearchItemUI = 18,
    ExitDance = 19,
    Loading = 20,
};

template <>
struct EnumNames<EventID> {
    static constexpr std::string_view kTypeName = "EventID";
    static constexpr EnumEntry<EventID> kEntries[] = {
        {EventID::None, "None"},
        {EventID::EnableTestMode, "EnableTestMode"},
        {EventID::LanguageChanged, "LanguageChanged"},
        {EventID::RefreshDataUI, "RefreshDataUI"},
        {EventID::RefreshTaskUI, "RefreshTaskUI"},
        {EventID::Unused5, "Unused5"},
        {EventID::UnLockDevice, "UnLockDevice"},
        {EventID::UnLockItem, "UnLockItem"},
        {EventID::Upgrade, "Upgrade"},
        {EventID::MakeScratchcard, "MakeScratchcard"},
        {EventID::OfficeUpgrade, "OfficeUpgrade"},
        {EventID::LottoStateChange, "LottoStateChange"},
        {EventID::Ads, "Ads"},
        {EventID::CompleteAllTask, "CompleteAllTask"},
        {EventID::AddReward, "AddReward"},
        {EventID::RefreshResearchUI, "RefreshResearchUI"},
        {EventID::FinishGuidance, "FinishGuidance"},
        {EventID::Paper, "Paper"},
        {EventID::RefreshResearchItemUI, "RefreshResearchItemUI"},
        {EventID::ExitDance, "ExitDance"},
        {EventID::Loading, "Loading"},
    };
};

}  // namespace Mirvane
