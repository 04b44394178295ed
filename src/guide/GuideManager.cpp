/*
 * Polls saved progress flags in the GuideCheck slot of the frame, queues the tutorial stages whose
 * condition holds and runs the front one as a behaviour tree on this object. CheckGuide fills the
 * queue, DoGuide starts the coroutine that loads the tree, and CompleteGuide clears the stage and
 * moves on. Trees call back through DoStep, whose steps open panels, place unlock markers and
 * mostly finish by pointing at something. PointAt keeps the object in pointed_ and also writes it
 * to a loaded tree's shared variable, so a target given before a stage loads is still there for
 * it. isInGuide_ keeps a second stage from starting.
 */
#include "guide/GuideManager.h"

#include "ads/SDKManager.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameFrameOrder.h"
#include "core/PoolManager.h"
#include "core/Save.h"
#include "core/SoftFinger.h"
#include "core/UIManager.h"
#include "customers/NPC.h"
#include "customers/NPCManager.h"
#include "factoryui/FactoryPanels.h"
#include "factoryui/UIEquipmentItem.h"
#include "factoryui/UIPipelinePanel.h"
#include "factoryui/UIProcudeCardItem.h"
#include "factoryui/UIScratchcardItem.h"
#include "factoryui/UIScratchcardPanel.h"
#include "foodpanel/UIFood.h"
#include "foodpanel/UIFoodItem.h"
#include "guide/UIFingerWeak.h"
#include "map/MapBuildings.h"
#include "map/UnlockWorldUI.h"
#include "officepanels/UIOfficeItem.h"
#include "officepanels/UIOffices.h"
#include "offline/UIOFFLINEINCOME.h"
#include "platform/base/Log.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "production/LineParts.h"
#include "production/PipelineManager_A.h"
#include "progression/OfficeRecord.h"
#include "shop/CounterRecord.h"
#include "shop/FoodRecord.h"
#include "shop/FoodStore.h"
#include "tasks/TaskItemUI.h"
#include "tasks/UITaskPanel.h"
#include "ui/UIMain.h"
#include "world/MapEffects.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

// Null in, null out: a step can look up a button on a panel that is closed without testing the
// panel first. A path that leads nowhere gives null too, and PointAt then clears the target.
sw::GameObject* Child(sw::GameObject* object, std::string_view path) {
    if (!object)
        return nullptr;
    sw::Transform* found = object->transform().Find(std::string(path));
    return found ? &found->gameObject() : nullptr;
}

sw::GameObject* PanelObject(const std::string& type) {
    UIBase* panel = UIManager::Instance().GetUI(type);
    return panel ? &panel->gameObject() : nullptr;
}

// The first pooled row of a panel's list (the rows' own order in the list).
template <class Row>
sw::GameObject* RowAt(const std::vector<Row*>& rows, size_t index) {
    // A list shorter than asked and an empty slot both give null, so a step may ask for row 0 of a
    // panel that has not filled its list.
    return index < rows.size() && rows[index] ? &rows[index]->gameObject() : nullptr;
}

// The first of a row's buttons that is shown, else the row itself: a card row shows one of
// its buttons by the kind's state, and the finger stands on the one the player sees.
sw::GameObject* ShownButton(sw::GameObject* row, std::initializer_list<std::string_view> paths) {
    // The order of the paths is their priority: the first one shown wins. activeInHierarchy also
    // rules out a button whose parent is hidden. A null row finds no child and comes back as null.
    for (std::string_view path : paths)
        if (sw::GameObject* button = Child(row, path); button && button->activeInHierarchy())
            return button;
    return row;
}

// A marker from the pool standing at a point under parent; its press runs then.
UnlockWorldUI* TakeMarker(sw::Transform* parent, sw::Vector3 at, std::function<void()> then) {
    if (!parent) {
        sw::log::Error("引导的解锁标记没有位置");
        return nullptr;
    }
    auto* marker =
        PoolManager::Instance().CreateObj<UnlockWorldUI>(UnlockWorldUI::kPoolName, at, parent);
    if (!marker)
        return nullptr;
    // The callback runs long after this function has returned, so it holds a handle and not the
    // pointer. The marker is looked up again after then has run, because that call may already
    // have removed it.
    sw::Handle<UnlockWorldUI> self(marker);
    marker->Init([self, then = std::move(then)] {
        AudioManager::Instance().PlaySound("YX_Unlock");
        if (then)
            then();
        if (UnlockWorldUI* used = self.Get())
            PoolManager::Instance().Recycle(*used);
    });
    return marker;
}

}  // namespace

// Stages ---------------------------------------------------------------------------------------

void GuideManager::Init() {
    // The conditions are read from the save at the moment of the call, so a stage left unfinished
    // in an earlier session triggers again. With OfficeBegin saved and OfficeGuidance not, the
    // office stage is due on the first check.
    _dicGuides = {
        {GuideID::新手引导, [] { return !Save::Get(keys::FinishGuidance); }},
        {GuideID::研究引导,
         [] { return Save::Get(keys::CardSellOut) && !Save::Get(keys::ResearchGuidance); }},
        // Counter 2 open counts too: start-up clears "LottoBegin" while this stage is not done,
        // and a player who quit in its middle would otherwise never meet it again.
        {GuideID::乐透台引导,
         [] {
             // With LottoBegin unset, counter level 1 gives false and level 2 gives true, until
             // LottoGuidance is saved.
             return (Save::Get(keys::LottoBegin) || CounterRecord::GetCounterLevel() >= 2) &&
                    !Save::Get(keys::LottoGuidance);
         }},
        {GuideID::办公室引导,
         [] { return Save::Get(keys::OfficeBegin) && !Save::Get(keys::OfficeGuidance); }},
    };
    // Stages finished in earlier sessions leave the map here, so CheckGuide has no condition of
    // theirs left to ask.
    std::erase_if(_dicGuides, [this](const auto& stage) { return IsGuideClear(stage.first); });
    _listGuides.clear();
    isInGuide_ = false;
    _behavior = gameObject().GetComponent<sw::bt::BehaviorTree>();
    if (!_behavior)
        _behavior = gameObject().AddComponent<sw::bt::BehaviorTree>();
    // Other code reaches the guide through these two slots by interface. They hold a plain pointer
    // to this object, so OnDestroy must take it out again.
    GuideStateSlot::Instance().served = this;
    GuidePointerSlot::Instance().served = this;
    // The system captures this; its id is kept so that OnDestroy can remove it before the object
    // is gone.
    checkSystem_ =
        gameObject().world().AddSystem(SlotOf(GameFrameSlot::GuideCheck), [this] { CheckGuide(); });
}

void GuideManager::OnDestroy() {
    // Cleared only while the slot still names this object: a newer guide that has taken the slot
    // over keeps it.
    if (GuideStateSlot::Instance().served == this)
        GuideStateSlot::Instance().served = nullptr;
    if (GuidePointerSlot::Instance().served == this)
        GuidePointerSlot::Instance().served = nullptr;
    if (checkSystem_)
        gameObject().world().RemoveSystem(checkSystem_);
    checkSystem_ = 0;
}

bool GuideManager::IsGuideClear(GuideID id) const {
    // The stage's name is part of the save key, so changing a string in GuideName would make
    // players' finished stages count as not cleared.
    return Save::Get(keys::GuideID, GuideName(id));
}

bool GuideManager::Triggered(GuideID id) const {
    // A stage already cleared is no longer in the map and so reads as not triggered, whatever its
    // flags say.
    auto it = _dicGuides.find(id);
    return it != _dicGuides.end() && it->second();
}

void GuideManager::CompleteGuide(GuideID id) {
    Save::Set(keys::GuideID, GuideName(id), true);
    // The gate must open before DoGuide below, which returns at once while isInGuide_ is set.
    isInGuide_ = false;
    pointed_ = {};  // the next stage starts from what the shop points at after this
    _dicGuides.erase(id);
    // The running stage stays at the front of the queue until this point. With research and lotto
    // queued, finishing research leaves lotto alone in the queue and DoGuide starts it.
    auto queued = std::find(_listGuides.begin(), _listGuides.end(), id);
    if (queued != _listGuides.end()) {
        _listGuides.erase(queued);
        DoGuide();
    }
}

namespace {

// Screens the player answers first; a stage starts once they are closed. An advert is a screen
// of its own: the stage's dimming would cover its close button and the stage would wait on
// panels that cannot open. The welcome-back offer would be swept away with the night's takings
// by the pop-ups the stage closes as it starts.
bool PlayerIsAnswering() {
    // HasInstance is asked first, so the check also works where no SDK manager has been created.
    if (SDKManager::HasInstance() && SDKManager::Instance().IsShowingAdvert())
        return true;
    return UIManager::Instance().GetUI<UIOFFLINEINCOME>() != nullptr;
}

}  // namespace

void GuideManager::CheckGuide() {
    // Nothing is lost by leaving early: the conditions read saved state, so a stage that is due is
    // found again on a later check.
    if (PlayerIsAnswering())
        return;
    // The map is ordered by the enum's value, so of two stages due in the same pass the one with
    // the lower number is queued first.
    for (const auto& [id, predicate] : _dicGuides) {
        if (IsGuideClear(id) || !predicate())
            continue;
        // The condition of a waiting or running stage usually stays true, so without this test the
        // stage would be queued again on the next check.
        if (std::find(_listGuides.begin(), _listGuides.end(), id) != _listGuides.end())
            continue;
        _listGuides.push_back(id);
        DoGuide();
    }
}

void GuideManager::DoGuide() {
    if (_listGuides.empty() || isInGuide_)
        return;
    // Set before the coroutine starts, so that a further DoGuide call during the same pass finds
    // the gate closed and leaves its stage waiting.
    isInGuide_ = true;
    StartCoroutine(Ready2Guide());
}

sw::Routine GuideManager::Ready2Guide() {
    // Clears the pop-ups away first, so the tree's first steps do not find an old panel over the
    // shop.
    UIManager::Instance().CloseAllTopUI();
    const GuideID first = _listGuides.front();
    if (!Triggered(first)) {
        // Its moment passed while it waited (its marker is set already, say): drop it.
        isInGuide_ = false;
        // Only the queue entry goes. The stage keeps its place in _dicGuides, so CheckGuide can
        // queue it again if its condition becomes true later.
        _listGuides.pop_front();
        DoGuide();
        co_return;
    }
    // Load comes before PointAt because the target variable belongs to the loaded tree's
    // blackboard; PointAt called earlier would only store the object in pointed_.
    if (!_behavior->Load(GuideName(first)))
        sw::log::Error("引导树加载失败: " + std::string(GuideName(first)));
    else if (sw::GameObject* kept = pointed_.Get())
        PointAt(kept);
    co_await sw::WaitForFrame{};
}

// The pointer ------------------------------------------------------------------------------------

void GuideManager::PointAt(sw::GameObject* target) {
    // Stored before the early return, which is what lets Ready2Guide hand the object to a tree
    // loaded later.
    pointed_ = sw::Handle<sw::GameObject>(target);
    if (!_behavior || !_behavior->HasTree() || !_behavior->tree()->blackboard().Has(kTarget))
        return;  // no stage runs: the next one finds it
    // A null target clears the variable, so the tree does not go on pointing at the object of the
    // previous step.
    if (target)
        _behavior->SetVariable(kTarget, sw::Handle<sw::GameObject>(target));
    else
        _behavior->tree()->blackboard().Clear(kTarget);
}

void GuideManager::PointAtNpc() {
    // GuidNpc is a handle, so a customer who has left gives null and the target is cleared.
    NPC* npc = NPCManager::Instance().GuidNpc.Get();
    PointAt(npc ? &npc->gameObject() : nullptr);
}

sw::GameObject* GuideManager::target() const {
    if (!_behavior)
        return nullptr;
    // Null covers both cases: the variable is not set, or the object it names no longer exists.
    auto value = _behavior->GetVariable<sw::Handle<sw::GameObject>>(kTarget);
    return value ? value->Get() : nullptr;
}

void GuideManager::PointAtButton(sw::GameObject* panel, std::string_view path) {
    PointAt(Child(panel, path));
}

// Steps by name --------------------------------------------------------------------------------

const std::map<std::string, void (GuideManager::*)(), std::less<>>& GuideManager::Steps() {
    // The one list of names a tree may call: DoStep runs from it and DoAfterGuide::Validate checks
    // against it, so a new step needs an entry here as well as its method. std::less<> lets a
    // string_view be looked up without building a string.
    static const std::map<std::string, void (GuideManager::*)(), std::less<>> steps = {
        {"OpenCountUI", &GuideManager::OpenCountUI},
        {"CloseCountUI", &GuideManager::CloseCountUI},
        {"UnlockPipeline", &GuideManager::UnlockPipeline},
        {"OpenPipelineUI", &GuideManager::OpenPipelineUI},
        {"FinishGuidance", &GuideManager::FinishGuidance},
        {"ShowPaper", &GuideManager::ShowPaper},
        {"SetAdsTarget", &GuideManager::SetAdsTarget},
        {"SetAdsButtonTarget", &GuideManager::SetAdsButtonTarget},
        {"ShowUnlockCashierUI", &GuideManager::ShowUnlockCashierUI},
        {"ShowUnlockFoodUI", &GuideManager::ShowUnlockFoodUI},
        {"OpenFoodUI", &GuideManager::OpenFoodUI},
        {"OpenCountUI2", &GuideManager::OpenCountUI2},
        {"GetResearchItem", &GuideManager::GetResearchItem},
        {"ShowUnlockLottoUI", &GuideManager::ShowUnlockLottoUI},
        {"OpenLottoUI", &GuideManager::OpenLottoUI},
        {"SetLottoAdsTarget", &GuideManager::SetLottoAdsTarget},
        {"OpenOfficeUI", &GuideManager::OpenOfficeUI},
        {"CardFinish_1", &GuideManager::CardFinish_1},
        {"SetLineCardTarget", &GuideManager::SetLineCardTarget},
        {"ShowTaskFingerWeak", &GuideManager::ShowTaskFingerWeak},
        {"ShowTask", &GuideManager::ShowTask},
        {"SetTask", &GuideManager::SetTask},
        {"SetFood", &GuideManager::SetFood},
        {"SetClose", &GuideManager::SetClose},
        {"CloseTask", &GuideManager::CloseTask},
    };
    return steps;
}

bool GuideManager::DoStep(std::string_view apiName) {
    auto it = Steps().find(apiName);
    if (it == Steps().end()) {
        sw::log::Error("引导中不存在名为:" + std::string(apiName) + "的步骤");
        return false;
    }
    (this->*(it->second))();
    return true;
}

void GuideManager::OpenCountUI() {
    // The panel has to be open before its rows are read, since GetUI finds nothing for a closed
    // one. The finger goes to the first row's produce button, or to its in-progress button if that
    // is the one shown.
    FactoryPanels::Instance().OpenScratchcardPanel(CounterID::Counter_1);
    auto* panel = UIManager::Instance().GetUI<UIScratchcardPanel>();
    PointAt(ShownButton(panel ? RowAt(panel->scratchcardItems(), 0) : nullptr,
                        {"bntProcuce", "bntInProgress"}));
}

void GuideManager::OpenCountUI2() {
    FactoryPanels::Instance().OpenScratchcardPanel(CounterID::Counter_1);
    auto* panel = UIManager::Instance().GetUI<UIScratchcardPanel>();
    if (!panel) {
        PointAt(nullptr);
        return;
    }
    // The second kind, or the first after it still to research: a player who followed the
    // tasks may have studied the second one already, and a finger on its produce button would
    // lead nowhere.
    const auto& rows = panel->scratchcardItems();
    for (size_t i = 1; i < rows.size(); ++i) {
        sw::GameObject* row = RowAt(rows, i);
        sw::GameObject* button = ShownButton(row, {"bntCanUnlock", "bntLocked"});
        // ShownButton returns the row itself when neither button is shown, so a different object
        // means a kind still to research. If row 1 shows neither and row 2 shows bntCanUnlock, the
        // finger goes to row 2. A missing row gives null on both sides and is passed over.
        if (button != row) {
            PointAt(button);
            return;
        }
    }
    // With no kind left to research the finger falls back to the whole second row; a list of one
    // row gives null and clears the target.
    PointAt(RowAt(rows, 1));
}

void GuideManager::CloseCountUI() {
    UIManager::Instance().CloseUI("UIScratchcardPanel");
    UIManager::Instance().CloseUI("UIProductionOrder");
}

void GuideManager::UnlockPipeline() {
    Save::Set(keys::UnlockPipeline, true);
    // The first roll on the paper machine of the first line.
    sw::GameObject* machine = gameObject().world().Find("PipelineRight");
    // Child accepts a null machine, so a scene without PipelineRight ends in a cleared target.
    PointAt(Child(machine, "PaperRight/Paper_0"));
}

void GuideManager::OpenPipelineUI() {
    FactoryPanels::Instance().OpenPipelinePanel(PipelineID::Pipeline_1);
    auto* panel = UIManager::Instance().GetUI<UIPipelinePanel>();
    PointAt(panel ? RowAt(panel->equipmentItems(), 0) : nullptr);
}

void GuideManager::FinishGuidance() {
    // Saved before the event goes out, so a listener that reads the flag already sees it set. From
    // here the newbie stage's condition is false, though the stage itself is cleared separately by
    // CompleteGuide.
    Save::Set(keys::FinishGuidance, true);
    EventManager::Instance().Send(EventID::FinishGuidance);
}

void GuideManager::ShowPaper() {
    auto* hud = UIManager::Instance().GetUI<UIMain>();
    sw::GameObject* panel = hud ? &hud->gameObject() : nullptr;
    // Puts the paper button in its empty state: imgUnPaper shown, imgPaper hidden. Each child is
    // tested on its own, so a missing one does not stop the others.
    if (sw::GameObject* paper = Child(panel, "Bg/rtPaper"))
        paper->SetActive(true);
    if (sw::GameObject* empty = Child(panel, "Bg/rtPaper/bntPaper/imgUnPaper"))
        empty->SetActive(true);
    if (sw::GameObject* full = Child(panel, "Bg/rtPaper/bntPaper/imgPaper"))
        full->SetActive(false);
    PointAt(hud ? hud->bntPaper() : nullptr);
}

void GuideManager::SetAdsTarget() {
    auto* panel = UIManager::Instance().GetUI<UIPipelinePanel>();
    if (panel)
        panel->ProduceRefresh();  // the order began after the panel opened
    // Read after the refresh, which may change the rows. The row is then switched on, because a
    // finger on a hidden row would have nothing to stand on.
    sw::GameObject* row = panel ? RowAt(panel->procudeCardItems(), 0) : nullptr;
    if (row)
        row->SetActive(true);
    PointAt(row);
}

void GuideManager::SetAdsButtonTarget() {
    sw::GameObject* button = Child(PanelObject("UIProductionOrderAds"), "Bg/bntAds");
    if (button)
        button->SetActive(true);
    PointAt(button);
}

void GuideManager::ShowUnlockCashierUI() {
    sw::GameObject* cashier = gameObject().world().Find("Cashier_1");
    // The press comes at a moment the player chooses, so the desk is held by handle and skipped if
    // it is gone by then.
    sw::Handle<sw::GameObject> desk(cashier);
    UnlockWorldUI* marker =
        TakeMarker(cashier ? &cashier->transform() : nullptr, {0, 3, 0}, [desk] {
            if (sw::GameObject* object = desk.Get()) {
                sw::Transform& t = object->transform();
                // The desk is flattened to height 0 and grows back to 1 in half a second with a
                // bounce. SetLink ties the tween to the desk, so it does not outlive the object it
                // scales.
                t.SetLocalScale({1, 0, 1});
                sw::tween::DOScaleY(t, 1, 0.5f).SetEase(sw::tween::Ease::OutBounce).SetLink(object);
            }
            PlayMapParticle("Guitai_1");
        });
    // TakeMarker gives null when the cashier is missing; the target is then cleared.
    PointAt(marker && marker->bntUnlocked ? &marker->bntUnlocked->gameObject() : nullptr);
}

void GuideManager::ShowUnlockFoodUI() {
    sw::GameObject* area = gameObject().world().Find("零食区");
    sw::Handle<sw::GameObject> snacks(area);
    UnlockWorldUI* marker = TakeMarker(area ? &area->transform() : nullptr, {0, 5, 0}, [snacks] {
        // The record is unlocked only if it is still locked, so a food the player already owns is
        // left as it is. The snack area is then set up before its own Unlock is called.
        if (const FoodData* food = FoodRecord::Find(FoodID::Food_1); food)
            if (FoodRecord record(*food); !record.IsUnLock())
                record.UnLock();
        if (sw::GameObject* object = snacks.Get())
            if (auto* store = object->GetComponent<FoodStore>()) {
                store->Init();
                store->Unlock();
            }
    });
    PointAt(marker && marker->bntUnlocked ? &marker->bntUnlocked->gameObject() : nullptr);
}

void GuideManager::OpenFoodUI() {
    auto* panel = UIManager::Instance().OpenUI<UIFood>(UILevel::PopUp);
    PointAt(panel ? RowAt(panel->items, 0) : nullptr);
}

void GuideManager::SetFood() {
    // Points at the first food again without opening anything; with the panel closed the target is
    // cleared.
    auto* panel = UIManager::Instance().GetUI<UIFood>();
    PointAt(panel ? RowAt(panel->items, 0) : nullptr);
}

void GuideManager::SetClose() {
    PointAtButton(PanelObject("UIFood"), "Bg/bntClose");
}

void GuideManager::GetResearchItem() {
    PointAtButton(PanelObject("UIResearch"), "Bg/Info/objStart");
}

void GuideManager::ShowUnlockLottoUI() {
    MapManager& map = MapManager::Instance();
    UnlockWorldUI* marker =
        TakeMarker(map.lottoUnlock ? &map.lottoUnlock->transform() : nullptr, {0, 3, 0}, [] {
            // The saved flag keeps the lotto stage's condition true by itself, without waiting for
            // the counter's level.
            Save::Set(keys::LottoBegin, true);  // the stage stands from now on
            MapBuildings::Instance().UnlockLotto();
            PlayMapParticle("TX_Pr_Unlockpower");
        });
    PointAt(marker && marker->bntUnlocked ? &marker->bntUnlocked->gameObject() : nullptr);
}

void GuideManager::OpenLottoUI() {
    if (!PanelObject("UIPowerBall"))  // the HUD's power-ball button may have opened it
        UIManager::Instance().OpenUI("UIPowerBall", UILevel::PopUp);
    // Looked up again and not reused from the test above, because the panel may have been opened
    // just now.
    PointAtButton(PanelObject("UIPowerBall"), "Bg/Actions/rtOpen/bntOpen");
}

void GuideManager::SetLottoAdsTarget() {
    PointAtButton(PanelObject("UIPowerBall"), "Bg/DialArea/bntAdsGetOdds");
}

void GuideManager::OpenOfficeUI() {
    auto data = std::make_shared<UIOfficesData>();
    // Set before OpenUI, which takes the data as the panel opens.
    data->IsGuide = true;
    auto* panel = UIManager::Instance().OpenUI<UIOffices>(UILevel::PopUp, data);
    UIOfficeItem* first = panel && !panel->items.empty() ? panel->items.front() : nullptr;
    if (first && first->data()) {
        // The stage gives the first level: a wallet short of its diamonds is made up to the
        // price, so the finger stands on a button that buys instead of one that asks for an
        // advert.
        OfficeRecord office(*first->data());
        DataManager& wallet = DataManager::Instance();
        // With a price of 30 and 12 diamonds in the wallet, 18 are added; a wallet of 30 or more
        // gives zero or less and gets nothing. An office at its top level is left out, since there
        // is no upgrade left to pay for.
        const double shortBy = office.UpgradeDiamond() - wallet.Diamond();
        if (!office.IsMaxLevel() && shortBy > 0) {
            wallet.AddDiamond(shortBy);
            // The row was drawn with the old wallet. It is refreshed before ShownButton below asks
            // which button is visible.
            first->RefreshUI();
        }
    }
    PointAt(ShownButton(first ? &first->gameObject() : nullptr, {"bntUpgrade"}));
}

void GuideManager::SetLineCardTarget() {
    // The newest card on the first line has the whole line still ahead of it; none (the batch
    // is done) leaves the tree's own look at the line.
    sw::GameObject* newest = nullptr;
    // Each match overwrites the one before, so the last active card in the list is taken; this
    // relies on Cards listing the newest last. Hidden cards and cards without a root are passed
    // over.
    if (PipelineManager_A::HasInstance())
        for (::ScratchcardMake* card : PipelineManager_A::Instance().Cards(PipelineID::Pipeline_1))
            if (card && card->root && card->gameObject().activeInHierarchy())
                newest = &card->root->gameObject();
    PointAt(newest);
}

void GuideManager::CardFinish_1() {
    PlayMapParticle("CardFinish_1");
    AudioManager::Instance().PlaySound("YX_Unlock");
}

void GuideManager::ShowTaskFingerWeak() {
    auto* hud = UIManager::Instance().GetUI<UIMain>();
    sw::GameObject* button = Child(hud ? &hud->gameObject() : nullptr, "Bg/rtTask/bntTask");
    // No button, no hint: the step ends quietly and the stage's target stays as it was, because
    // this finger is separate from the one that follows the target variable.
    if (!button)
        return;
    auto data = std::make_shared<UIFingerWeakData>();
    data->Pos = button;
    data->Offset = {0, -50, 0};
    // Turns true as soon as the task panel is open, which is what the hint is meant to bring
    // about.
    data->action = [] { return UIManager::Instance().GetUI("UITaskPanel") != nullptr; };
    UIManager::Instance().OpenUI<UIFingerWeak>(UILevel::Canvas, data);
}

void GuideManager::ShowTask() {
    auto* hud = UIManager::Instance().GetUI<UIMain>();
    sw::GameObject* panel = hud ? &hud->gameObject() : nullptr;
    // The bar is switched on before its button is pointed at, since the button lies inside it.
    if (sw::GameObject* bar = Child(panel, "Bg/rtTask"))
        bar->SetActive(true);
    EventManager::Instance().Send(EventID::Paper);
    PointAtButton(panel, "Bg/rtTask/bntTask");
}

void GuideManager::SetTask() {
    auto* panel = UIManager::Instance().GetUI<UITaskPanel>();
    // Needs the task panel to be open already; otherwise the target is cleared.
    PointAt(panel ? RowAt(panel->items(), 0) : nullptr);
}

void GuideManager::CloseTask() {
    UIManager::Instance().CloseUI("UITaskPanel");
}

}  // namespace Mirvane
