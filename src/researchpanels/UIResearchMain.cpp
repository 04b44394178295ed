/*
 * Fills a scrolling list with one pooled row per research topic and keeps its order in step with
 * the game. OnOpen collects the topic records and calls RefreshItems, which rebuilds the rows and
 * leaves their order to RefreshLayout. Later events either rebuild the list or only reorder it.
 * The world is not drawn behind the open panel, so both Close and OnClose switch the drawing back
 * on.
 */
#include "researchpanels/UIResearchMain.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "researchpanels/DoResearchItemUI.h"
#include "researchpanels/UIResearchPanel.h"
#include "world/CameraManager.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIResearchMain);

namespace {
constexpr const char* kTopicRowPool = "DoResearchItemUI";
constexpr float kLayoutDelay = 0.1f;
}  // namespace

void UIResearchMain::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    Mask = sw::FindWidget<sw::UiImage>(panel, "Mask");
    Bg = panel.transform().Find("Bg");
    rtContent = panel.transform().Find("Bg/Scroll/rtContent");
    btnClose = sw::FindWidget<sw::Button>(panel, "Bg/btnClose");
    btnLevels = sw::FindWidget<sw::Button>(panel, "Bg/Scroll/rtContent/Levels/btnLevels");
}

void UIResearchMain::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    if (btnClose)
        closeListener_ = btnClose->AddListener([this] { Close(); });
    if (btnLevels)
        levelsListener_ = btnLevels->AddListener(
            [] { UIManager::Instance().OpenUI<UIResearchPanel>(UILevel::PopUp); });
    isReady = false;
    // The slide may end after the panel is gone, so the callback holds a handle that then gives
    // null instead of a raw pointer.
    sw::Handle<UIResearchMain> self(this);
    auto ready = [self] {
        UIResearchMain* panel = self.Get();
        if (!panel)
            return;
        // The overview covers the whole screen: the shop behind it need not be drawn.
        panel->DrawWorld(false);
        panel->isReady = true;
    };
    // Without either widget there is no slide to wait for. ready must still run, or isReady would
    // stay false and Close would refuse every time.
    if (Bg && Mask)
        Util::DoMoveUpWithMask(*Mask, *Bg, 1.0f).OnComplete(ready);
    else
        ready();
    // Only addresses are kept, so the records must stay where they are in memory while the panel
    // uses them.
    _uiDatas.clear();
    for (const ResearchUIData& topic : DataManager::Instance().GetAllResearchUIData())
        _uiDatas.push_back(&topic);
    RefreshItems();
}

void UIResearchMain::RefreshItems() {
    // The old rows go back first, so a second call replaces the list instead of doubling it.
    RecycleItems();
    for (const ResearchUIData* topic : _uiDatas) {
        auto* row = PoolManager::Instance().CreateObj<DoResearchItemUI>(kTopicRowPool, rtContent);
        if (!row)
            continue;
        row->transform().SetLocalScale({1, 1, 1});
        if (!row->Init(*topic))
            continue;  // not offered yet: the row went back to its pool
        items.push_back(row);
    }
    RefreshLayout();
}

void UIResearchMain::RefreshLayout() {
    // Each row put at index 1 pushes the earlier ones down: A, B and C end as C, B, A behind child
    // 0. Waiting rows go to the end one after another and so keep the order of items.
    for (DoResearchItemUI* row : items) {
        if (row->WaitsForBuilding())
            row->transform().SetAsLastSibling();
        else
            row->transform().SetSiblingIndex(1);
    }
}

DoResearchItemUI* UIResearchMain::GetItem(std::string_view topicId) const {
    for (DoResearchItemUI* row : items)
        if (row->_uiData && row->_uiData->ID == topicId)
            return row;
    return nullptr;
}

void UIResearchMain::Close() {
    if (!isReady || !m_HandleAble)
        return;
    // The world has to be drawn again before the slide starts, as the moving panel uncovers it.
    // OnClose repeats this for a closing that did not come through here.
    DrawWorld(true);
    SlideOutAndClose(Mask, Bg);
}

void UIResearchMain::SetCovered(bool covered) {
    if (!Bg)
        return;
    // Faded out rather than switched off, so its rows still hear the research they count.
    auto* fade = Bg->gameObject().GetComponent<sw::FadeGroup>();
    // The fade group is added at the first covering and found again by later calls.
    if (!fade)
        fade = Bg->gameObject().AddComponent<sw::FadeGroup>();
    fade->SetAlpha(covered ? 0 : 1);
    // Alpha 0 only hides the list. Without this its unseen buttons would still take touches.
    fade->SetBlocksRaycasts(!covered);
}

void UIResearchMain::CoverWhileOpen(bool over) {
    if (UIResearchMain* overview = UIManager::Instance().GetUI<UIResearchMain>())
        overview->SetCovered(over);
}

void UIResearchMain::DrawWorld(bool on) {
    if (CameraManager::HasInstance())
        CameraManager::Instance().SetCullingMask(on);
}

void UIResearchMain::RecycleItems() {
    for (DoResearchItemUI* row : items)
        PoolManager::Instance().Recycle(kTopicRowPool, *row);
    // The rows belong to the pool again, so GetItem must no longer find them here.
    items.clear();
}

void UIResearchMain::OnClose() {
    UIBase::OnClose();
    SetCovered(false);  // the next opening shows its list even if a panel was still on top
    if (btnClose)
        btnClose->RemoveListener(closeListener_);
    if (btnLevels)
        btnLevels->RemoveListener(levelsListener_);
    closeListener_ = levelsListener_ = 0;
    RecycleItems();
    DrawWorld(true);
    isReady = false;
}

void UIResearchMain::DoEvent(EventID eventID, const EventArgs& param) {
    UIBase::DoEvent(eventID, param);
    switch (eventID) {
        case EventID::RefreshDataUI:
        case EventID::RefreshResearchItemUI: {
            // The reordering waits for kLayoutDelay. By then a closed panel has no items left to
            // move and a destroyed one gives a null handle.
            sw::Handle<UIResearchMain> self(this);
            sw::tween::DelayedCall(
                kLayoutDelay,
                [self] {
                    if (UIResearchMain* panel = self.Get())
                        panel->RefreshLayout();
                },
                true);
            break;
        }
        // A new building calls for a full rebuild: topics that Init turned down have no row in
        // items, so reordering alone could not bring them in.
        case EventID::UnLockDevice:
            RefreshItems();
            break;
        default:
            break;
    }
}

}  // namespace Mirvane
