/*
 * Brings the map's buildings in line with saved progress and keeps them so as things are unlocked
 * or upgraded. Init gathers the counters and food stores, registers for two events and sets up
 * each area; LateInit adds the car park and cashier desks. Later events come through DoEvent,
 * which reruns only the setup of the area concerned. The setup methods read the current level and
 * set visibility both ways, so they can be run again, but Init must come first because they work
 * through map_.
 */
#include "map/MapBuildings.h"

#include <map>

#include "core/Save.h"
#include "map/MapPanels.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "production/Pipeline.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "progression/OfficeManager.h"
#include "shop/Counter.h"
#include "shop/CounterManager.h"
#include "shop/FoodStore.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

void Show(sw::GameObject* object, bool show) {
    if (object)
        object->SetActive(show);
}

// Shows a model by growing it out of the floor: height 0 to 1 with a bounce.
void PopIn(sw::GameObject& object, std::function<void()> done = {}) {
    object.SetActive(true);
    sw::Transform& t = object.transform();
    t.SetLocalScale({1, 0, 1});
    auto tween = sw::tween::DOScaleY(t, 1, 0.5f);
    tween.SetEase(sw::tween::Ease::OutBounce);
    // Runs only when the bounce is over and the model has its full height.
    if (done)
        tween.OnComplete(std::move(done));
}

}  // namespace

void MapBuildings::Init() {
    map_ = &MapManager::Instance();
    const sw::GameObject& root = map_->gameObject();
    counters_ = root.GetComponentsInChildren<::Counter>(true);
    foodStores_ = root.GetComponentsInChildren<::FoodStore>(true);
    // The id is captured because both registrations share one handler. The returned registrations
    // are kept so OnDestroy can undo them.
    for (EventID id : {EventID::UnLockDevice, EventID::Upgrade})
        registrations_.push_back(EventManager::Instance().Register(
            id, [this, id](int, const EventArgs& param) { DoEvent(id, param); }));
    CounterInit();
    PipelineInit();
    FoodInit();
    LottoInit();
}

void MapBuildings::OnDestroy() {
    // The callbacks hold this object's pointer and must not outlive it; the check covers a
    // teardown in which the event manager went first.
    if (EventManager::HasInstance())
        for (const auto& r : registrations_)
            EventManager::Instance().UnRegister(r);
    registrations_.clear();
}

::Counter* MapBuildings::GetCounter(CounterID id) {
    return CounterManager::GetCounter(id);
}

::Pipeline* MapBuildings::GetPipeline(PipelineID id) {
    // Logs an error and returns null when the floor is absent or has no such line, so callers have
    // to test the result.
    if (PipelineManager_A::HasInstance())
        if (::Pipeline* line = PipelineManager_A::Instance().Line(id))
            return line;
    sw::log::Error("不能找到ID为" + std::string(EnumName(id)) + "的Pipeline");
    return nullptr;
}

void MapBuildings::CounterInit() {
    for (::Counter* counter : counters_)
        counter->Init();
}

void MapBuildings::PipelineInit() {
    PipelineManager_A& floor = PipelineManager_A::Instance();
    floor.InitLines();
    int level = PipelineManager::GetPipelineLevel();
    // The extension opens at level 3: at 2 pipelineExtendDoor still shows while the extra
    // equipment and door are hidden, and at 3 all of them swap.
    if (map_->pipelineExtendEquip.size() > 1)
        Show(map_->pipelineExtendEquip[1], level > 2);
    Show(map_->pipelineExtendDoor, level < 3);
    Show(map_->door, level > 2);
}

void MapBuildings::FoodInit() {
    for (::FoodStore* store : foodStores_)
        store->Init();
}

void MapBuildings::LottoInit() {
    bool begun = Save::Get(keys::LottoBegin);
    Show(map_->lottoUnlock, !begun);
    Show(map_->lotto, begun);
}

void MapBuildings::LateInit() {
    RefreshPark();
    CashierInit();
}

void MapBuildings::RefreshPark() {
    // The two park objects go one level at a time: level 1 shows both, level 2 hides the first,
    // and level 3 hides the second as well.
    int size = OfficeManager::CarParkLevel(OfficeManager::NpcCreateCount());
    if (!map_->park.empty())
        Show(map_->park[0], size < 2);
    if (map_->park.size() > 1)
        Show(map_->park[1], size < 3);
}

void MapBuildings::CashierInit() {
    // During the first tutorial only the first desk works, whatever the office says.
    int working = Save::Get(keys::FinishGuidance) ? OfficeManager::CashierCount() : 1;
    for (size_t i = 0; i < map_->cashier.size(); ++i) {
        // With three cashiers, indexes 0 to 2 are shown, and their effects are Guitai_1 to
        // Guitai_3 because those names count from one. The effects are left out during the first
        // tutorial.
        bool shown = static_cast<int>(i) < working;
        Show(map_->cashier[i], shown);
        if (shown && Save::Get(keys::FinishGuidance))
            map_->PlayParticle("Guitai_" + std::to_string(i + 1));
    }
}

// The live counterpart of LottoInit: it makes the same swap with an animation and does not touch
// the saved flag. The ball machine is reset once the building has finished growing, or at once if
// there is no building to grow.
void MapBuildings::UnlockLotto() {
    Show(map_->lottoUnlock, false);
    if (!map_->lotto) {
        ResetBallMachine();
        return;
    }
    PopIn(*map_->lotto, [] { ResetBallMachine(); });
}

void MapBuildings::DoUnLockDevice(LayerID layer) {
    if (layer == LayerID::流水线区)
        PipelineInit();
    else if (layer == LayerID::架子区)
        CounterInit();
}

void MapBuildings::DoPipelineUpgrade(PipelineID line) {
    ::Pipeline* pipeline = GetPipeline(line);
    if (!pipeline)
        return;
    // Init may change the line's level, so the old one is noted first. The speed is raised only on
    // a real change: going from 1 to 2 calls UpgradeSpeed, staying at 2 does not.
    int before = pipeline->pipelineLevel;
    pipeline->Init();
    if (pipeline->pipelineLevel != before)
        PipelineManager_A::Instance().UpgradeSpeed(line);
}

void MapBuildings::DoEvent(EventID eventID, const EventArgs& param) {
    // The first argument names the area, so an event without arguments cannot be placed and is
    // dropped. A pipeline upgrade also needs the line's id as its second argument.
    if (param.size() == 0)
        return;
    LayerID layer = param[0].As<LayerID>();
    if (eventID == EventID::UnLockDevice) {
        DoUnLockDevice(layer);
    } else if (eventID == EventID::Upgrade) {
        if (layer == LayerID::流水线区 && param.size() > 1) {
            DoPipelineUpgrade(param[1].As<PipelineID>());
        } else if (layer == LayerID::办公室) {
            RefreshPark();
            CashierInit();
        }
    }
}
}  // namespace Mirvane
