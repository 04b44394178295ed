/*
 * Drives a pooled node of the research tree. Init binds an item and a click callback, RefreshUI
 * chooses between the unlocked, ready and locked faces, and Update runs the countdown while the
 * ready face shows progress. The node keeps no progress of its own: it asks ResearchItemRecord
 * each time, so an event or a finished research only has to trigger RefreshUI. OnRecycle undoes
 * what Init and the animations left behind.
 */
#include "researchpanels/ResearchItemUI.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/NumberFormat.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/ResearchItemRecord.h"
#include "researchpanels/ResearchTexts.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(ResearchItemUI);

namespace {
// The tree has three columns: the node below an item sits three Index further on.
constexpr int kColumns = 3;
}  // namespace

void ResearchItemUI::Awake() {
    const sw::GameObject& node = gameObject();
    toggle_ = node.GetComponent<sw::Toggle>();
    // The coloured and the grey icon share one sprite, so Init sets them in one loop.
    for (const char* path : {"imgIcon", "objLock/imgIconGrey"})
        if (auto* icon = sw::FindWidget<sw::UiImage>(node, path))
            icons_.push_back(icon);
    texNum = sw::FindWidget<sw::UiText>(node, "texNum");
    objLineTop = FindChildObject(node, "objLineTop");
    objLineDown = FindChildObject(node, "objLineDown");
    objUnlocked = FindChildObject(node, "objUnlocked");
    objReady = FindChildObject(node, "objReady");
    objLock = FindChildObject(node, "objLock");
    objProgress = FindChildObject(node, "objReady/objProgress");
    objTip = FindChildObject(node, "objReady/objTip");
    imgProgress = sw::FindWidget<sw::UiImage>(node, "objReady/objProgress/imgFill");
    texCountdown = sw::FindWidget<sw::UiText>(node, "objReady/objProgress/texCountdown");
    texTime1 = sw::FindWidget<sw::UiText>(node, "objReady/objTip/texTime");
    texPrice1 = sw::FindWidget<sw::UiText>(node, "objReady/objTip/texPrice");
    texTime2 = sw::FindWidget<sw::UiText>(node, "objLock/texTime");
    texPrice2 = sw::FindWidget<sw::UiText>(node, "objLock/texPrice");
    particle = FindChildObject(node, "particle");
}

void ResearchItemUI::Init(const ResearchItemData& item, OnClick onClick) {
    _data = &item;
    _onClick = std::move(onClick);
    ShowObject(objLineTop, false);
    ShowObject(objLineDown, false);
    ShowObject(particle, false);
    if (toggle_) {
        // Removes the earlier listener first, so a second Init on the same node doesn't report
        // each press twice.
        toggle_->RemoveListener(toggleListener_);
        toggleListener_ = toggle_->AddListener([this](bool on) {
            if (_data && _onClick)
                _onClick(*_data, on, *this);
        });
    }
    // Index 0 gets only the top line. Other nodes get a line down if the topic has an item one row
    // below: Index 4 looks for Index 7.
    if (item.Index == 0)
        ShowObject(objLineTop, true);
    else
        ShowObject(objLineDown,
                   DataManager::Instance().CheckHasIndex(item.StudyID, item.Index + kColumns));
    for (sw::UiImage* icon : icons_) {
        icon->SetSprite("IconAtlas", item.IconName);
        icon->SetNativeSize();
    }
    RefreshUI();
}

void ResearchItemUI::RefreshUI() {
    if (!_data)
        return;
    ResearchItemRecord record(*_data);
    // Shows the last character of the ID, such as 1 for kTutorialResearchItem. The empty case is
    // split off because size() - 1 would wrap around and make substr throw.
    SetLabel(texNum, _data->ID.empty() ? "" : _data->ID.substr(_data->ID.size() - 1));
    const bool done = record.Level() > 0;
    // A researched item is neither ready nor locked, so exactly one of the three faces shows.
    const bool ready = !done && record.IsConditionMet();
    const bool running = ready && IsResearching(*_data);
    ShowObject(objUnlocked, done);
    ShowObject(objReady, ready);
    ShowObject(objLock, !done && !ready);
    ShowObject(objProgress, running);
    ShowObject(objTip, ready && !running);
    const std::string time = NumberFormat::Second2Times(_data->Duration);
    const std::string price = NumberFormat::Num2String(_data->Price);
    // The ready and locked faces have their own labels, so only those of the face on show are
    // filled; a researched item writes to the hidden locked ones.
    SetLabel(ready ? texTime1 : texTime2, time);
    SetLabel(ready ? texPrice1 : texPrice2, price);
    // Fills the countdown now, so a reused node doesn't show its former text until the next frame.
    if (running)
        Update();
}

// Calls RefreshUI and is called by it, yet they can't loop: RefreshUI comes here only while
// IsResearching holds, and this method goes back only when it doesn't.
void ResearchItemUI::Update() {
    if (!_data || !objProgress || !objProgress->activeSelf())
        return;
    if (!IsResearching(*_data)) {
        RefreshUI();
        return;
    }
    const int remaining = std::max(0, ResearchItemRecord(*_data).RemainingTime());
    SetLabel(texCountdown, NumberFormat::Second2Times(remaining));
    // With Duration 600 and 150 seconds left the bar stands at 0.75. A Duration of 0 is skipped to
    // avoid dividing by zero.
    if (imgProgress && _data->Duration > 0)
        imgProgress->SetFillAmount(static_cast<float>(_data->Duration - remaining) /
                                   static_cast<float>(_data->Duration));
}

// Grows to 1.1 in 0.1 seconds and shrinks back in the second loop. The scale is reset first
// because a pulse cut off halfway would otherwise become the size the new one returns to.
void ResearchItemUI::Pulse() {
    sw::tween::Kill(&transform());
    transform().SetLocalScale({1, 1, 1});
    sw::tween::DOScale(transform(), 1.1f, 0.1f).SetLoops(2, sw::tween::LoopType::Yoyo);
}

void ResearchItemUI::PlayComplete() {
    Pulse();
    Replay(particle);
}

// Money changes arrive here too, though the faces depend only on levels, prerequisites and running
// research.
void ResearchItemUI::DoEvent(EventID eventID, const EventArgs& param) {
    PoolObj::DoEvent(eventID, param);
    if (eventID == EventID::RefreshResearchItemUI || eventID == EventID::RefreshDataUI)
        RefreshUI();
}

void ResearchItemUI::OnRecycle() {
    // The listener goes before the toggle is switched off, and the switch is silent, so recycling
    // doesn't look like a press. Leaving the group keeps a pooled node from affecting the toggles
    // still on show.
    if (toggle_) {
        toggle_->RemoveListener(toggleListener_);
        toggle_->SetIsOnWithoutNotify(false);
        toggle_->SetGroup(nullptr);
    }
    toggleListener_ = 0;
    _data = nullptr;
    _onClick = nullptr;
    // A pulse still running would go on scaling the node after its return to the pool.
    sw::tween::Kill(&transform());
    transform().SetLocalScale({1, 1, 1});
}

}  // namespace Mirvane
