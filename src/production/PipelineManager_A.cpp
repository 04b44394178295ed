/*
 * Runs the visible side of production. MakeScratchcard events come in through DoEvent: a Begin
 * starts the line's animation routine, a Continue goes on to OutPaper. A job lasts from
 * BeginCreate, which sets isMakeScratchcard and makes_ID, to FinishScratchcard, which clears them,
 * takes a roll from stock and recycles the line's cards. Arrays and paperCountMap use the line
 * index, while map uses the PipelineID. Init has to fill these before events are handled, and
 * paper stock and timings work even when no Factory object is found.
 */
#include "production/PipelineManager_A.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/DataManager.h"
#include "core/PoolManager.h"
#include "platform/base/Log.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/World.h"
#include "production/AutoFillBoost.h"
#include "production/Pipeline.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "world/MapEffects.h"

using namespace Mirvane;

// Level 2 with 1 roll in stock gives 2 + 3 - 1 = 4 rolls. With 6 in stock the sum is -1, so max
// turns it into 0 and a delivery never takes rolls away.
int PipelineManager_A::PaperDeliveryCount(int lineLevel, int stock) {
    return std::max(0, lineLevel + 3 - stock);
}

void PipelineManager_A::Init() {
    for (int i = 0; i < kLineCount; ++i) {
        // Each line needs its entry from the start, because Cards and PaperCount read with at(),
        // which throws on a missing key.
        map[GetP_ID(i)] = {};
        paperCountMap[i] = 0;
        pipelineTimes[i] = defaultTime;
        // GetSpeed(15) is 850 / 15 / 30, about 1.89, which gives an interval of about 1.06. The 2
        // equals createIntervalFrame / defaultAnimationFrame.
        createIntervalTimes[i] = 2 / GetSpeed(defaultTime);
        makes_ID[i] = ScratchcardID::None;
    }
    EventManager& events = EventManager::Instance();
    // The callback captures this, so the registration is kept for OnDestroy to remove before the
    // object goes away.
    registrations_.push_back(events.Register(
        EventID::MakeScratchcard,
        [this](int key, const EventArgs& param) { DoEvent(static_cast<EventID>(key), param); }));
    Mirvane::PaperStockSlot::Instance().served = this;  // the stock exists without the floor
    bound_ = BindScene();
    if (!bound_)
        return;  // no factory floor: production runs without animation
    EnsurePools();
    for (PaperMachine* machine : paperMachines)
        machine->Init();
    for (int i = 0; i < kLineCount; ++i)
        HideCardPlace(i);
    // Reached only with a bound floor, so this object does not offer itself as the line animation
    // when there is nothing to animate.
    LineAnimationSlot::Instance().served = this;
}

void PipelineManager_A::OnDestroy() {
    // HasInstance keeps teardown from reaching for a singleton that is already gone. Comparing
    // served with this leaves the slot alone if another object has taken it over.
    if (Mirvane::PaperStockSlot::HasInstance() &&
        Mirvane::PaperStockSlot::Instance().served == this)
        Mirvane::PaperStockSlot::Instance().served = nullptr;
    if (LineAnimationSlot::HasInstance() && LineAnimationSlot::Instance().served == this)
        LineAnimationSlot::Instance().served = nullptr;
    if (!EventManager::HasInstance())
        return;
    for (const auto& r : registrations_)
        EventManager::Instance().UnRegister(r);
    registrations_.clear();
}

// A missing factory or line ends the binding with false, and Init then stops early. Other missing
// children only leave their pointers unset, so code that uses them tests for null first.
bool PipelineManager_A::BindScene() {
    sw::GameObject* factory = world().Find("Factory");
    if (!factory) {
        sw::log::Info("没有工厂场景, 流水线不播放动画");
        return false;
    }
    sw::Transform& root = factory->transform();
    for (int i = 0; i < kLineCount; ++i) {
        // Scene names count from 1 and indexes from 0: index 0 is Line_1.
        sw::Transform* lineT = root.Find("Line_" + std::to_string(i + 1));
        if (!lineT) {
            sw::log::Error("场景里没有流水线<color=red>Line_" + std::to_string(i + 1) + "</color>");
            return false;
        }
        PipelineAniamtions& ani = p_Aniamtions[i];
        ani.wheel = lineT->gameObject().GetComponent<sw::Animator>();
        if (sw::Transform* machinery = lineT->Find("Machinery")) {
            ani.fan = machinery->gameObject().GetComponent<sw::Animator>();
            const char* parts[] = {"Wheel", "Coloring", "Fan", "Printing", "Stamp", "Outfeed"};
            // The order of the names fixes the slots: partArray[k] belongs to parts[k], so
            // reordering the list would swap the animators.
            for (int k = 0; k < 6; ++k)
                if (sw::Transform* part = machinery->Find(parts[k]))
                    ani.partArray[k] = part->gameObject().GetComponent<sw::Animator>();
        }
        createParents[i] = lineT->Find("CreateParent");
        if (sw::Transform* place = lineT->Find("CardPlace"))
            cardPlace[i] = &place->gameObject();
        Pipeline* line = lineT->gameObject().GetComponent<Pipeline>();
        if (!line)
            line = lineT->gameObject().AddComponent<Pipeline>();
        // The ID is assigned before Bind so that the component already knows its line when it
        // binds.
        line->pipelineID = GetP_ID(i);
        line->Bind();
        lines_[i] = line;
    }
    // Machine 0 (lines 1 to 3) on the right, machine 1 on the left; each holds its rolls in a
    // group named like the roll template it takes.
    static constexpr std::pair<const char*, const char*> kMachines[] = {
        {"PipelineRight", "PaperRight/Paper_"}, {"PipelineLeft", "PaperLeft/Paper_"}};
    for (const auto& [name, rolls] : kMachines) {
        sw::Transform* t = root.Find(name);
        if (!t)
            continue;
        PaperMachine* machine = t->gameObject().GetComponent<PaperMachine>();
        if (!machine)
            machine = t->gameObject().AddComponent<PaperMachine>();
        // Roll slots count from 0, unlike the lines: the right machine looks for
        // PaperRight/Paper_0 to Paper_2.
        for (int k = 0; k < 3; ++k)
            if (sw::Transform* slot = t->Find(rolls + std::to_string(k)))
                machine->paperRound[k] = &slot->gameObject();
        paperMachines.push_back(machine);
    }
    return true;
}

void PipelineManager_A::EnsurePools() {
    // The templates carry only models and clips; the pooled component is added here.
    PoolManager& pools = PoolManager::Instance();
    // The tag argument is a null pointer that is never read; only its type matters, as it tells
    // the lambda which component T to put on the pooled object.
    auto make = [&pools](const std::string& name, auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // The HasPool test makes a repeated call harmless and lets several cards share one
        // PipelineName. A name without a prefab gets no pool.
        if (pools.HasPool(name) || !sw::Prefabs::Exists(name))
            return;
        // The name is captured by value because the factory runs after make has returned.
        pools.CreateNewPool(name, 0, [name](sw::Transform& parent) -> PoolObj* {
            sw::GameObject* made = sw::Prefabs::Instantiate(name, &parent);
            if (!made)
                return nullptr;
            T* obj = made->GetComponent<T>();
            return obj ? obj : made->AddComponent<T>();
        });
    };
    make("PaperLeft", static_cast<Paper*>(nullptr));
    make("PaperRight", static_cast<Paper*>(nullptr));
    make("ScratchcardMake", static_cast<::ScratchcardMake*>(nullptr));
    for (const ScratchcardData& card : DataManager::Instance().GetAllScratchcardData())
        make(card.PipelineName, static_cast<ScratchcardPre*>(nullptr));
}

// Each line's Init runs before its pipelineLevel is read. Lines without a scene object are left
// out of levels and so keep their current time.
void PipelineManager_A::InitLines() {
    std::map<int, int> levels;
    for (int i = 0; i < kLineCount; ++i)
        if (lines_[i]) {
            lines_[i]->Init();
            levels[i] = lines_[i]->pipelineLevel;
        }
    SetPipelineSpeeds(levels);
}

// Times are worked out from defaultTime, so repeated calls do not add up. Tier sum 4 gives 15 -
// 0.5 * 4 = 13, a speed of about 2.18 and an interval of about 0.92. Intervals are refreshed for
// lines missing from the map too.
void PipelineManager_A::SetPipelineSpeeds(const std::map<int, int>& levels) {
    for (const auto& [i, level] : levels)
        pipelineTimes[i] = defaultTime - reduceTime * level;
    for (int i = 0; i < kLineCount; ++i)
        createIntervalTimes[i] = 2 / GetSpeed(pipelineTimes[i]);
}

// Takes one more tier off the current time, for example 13 to 12.5, so it must be called once per
// tier gained. An idle line needs no restart, since its next job reads the new time.
void PipelineManager_A::UpgradeSpeed(PipelineID p) {
    int i = GetIndex(p);
    pipelineTimes[i] -= reduceTime;
    createIntervalTimes[i] = 2 / GetSpeed(pipelineTimes[i]);
    if (isMakeScratchcard[i])
        SpeedUp(p);
}

// Restarts a running job at the new speed. The cards already on the line are recycled and the old
// routine is stopped first, so that two routines never feed the same line; makes_ID supplies the
// card kind to go on with.
void PipelineManager_A::SpeedUp(PipelineID p) {
    int i = GetIndex(p);
    p_Aniamtions[i].Init(GetPipelineSpeed(p));
    RecycleCards(p);
    StopRoutine(i);
    makeRoutine[i] = StartCoroutine(IBeginCreate(p, makes_ID[i]));
}

void PipelineManager_A::StopRoutine(int index) {
    if (makeRoutine[index])
        world().routines().Stop(makeRoutine[index]);
    // Clearing the handle makes a second call do nothing and lets FinishScratchcard see that no
    // routine is left.
    makeRoutine[index] = {};
}

void PipelineManager_A::RecycleCards(PipelineID p) {
    // The list is moved out before the loop, so a change to map[p] while a card recycles itself
    // cannot disturb the iteration. The clear leaves the moved-from vector definitely empty.
    std::vector<::ScratchcardMake*> cards = std::move(map[p]);
    map[p].clear();
    for (::ScratchcardMake* card : cards)
        card->RecycleSelf();
}

void PipelineManager_A::DoEvent(EventID eventID, const EventArgs& param) {
    // The first three parameters are read without further checks, so shorter events are dropped
    // here.
    if (eventID != EventID::MakeScratchcard || param.size() < 3)
        return;
    MakeID kind = param[0].As<MakeID>();
    // PipelineRecord::AddScratchcard sends Making under the same event ID; such progress messages
    // are ignored here.
    if (kind != MakeID::Begin && kind != MakeID::Continue)
        return;
    PipelineID p = param[1].As<PipelineID>();
    ScratchcardID s = param[2].As<ScratchcardID>();
    if (kind == MakeID::Begin)
        BeginCreate(p, s);
    else
        OutPaper(p, s, param.size() > 3 ? param[3].As<int>() : 0);
}

void PipelineManager_A::BeginCreate(PipelineID p, ScratchcardID s) {
    int i = GetIndex(p);
    // A second Begin for a line that is already running is ignored, so its routine handle is not
    // overwritten.
    if (i < 0 || i >= kLineCount || isMakeScratchcard[i])
        return;
    // Remembered so that SpeedUp can restart the routine with the same card kind.
    makes_ID[i] = s;
    PlayMapParticle("Fan_" + std::to_string(i + 1));
    isMakeScratchcard[i] = true;
    if (PaperMachine* machine = Machine(MachineOf(i)))
        machine->PlayPart(i);
    makeRoutine[i] = StartCoroutine(IBeginCreate(p, s));
}

void PipelineManager_A::FinishScratchcard(PipelineID p) {
    sw::log::Info("流水线完成");
    int i = GetIndex(p);
    isMakeScratchcard[i] = false;
    makes_ID[i] = ScratchcardID::None;
    StopMapParticle("Fan_" + std::to_string(i + 1));
    p_Aniamtions[i].Stop();
    // A running routine is stopped; only when there is none is a roll that is still active
    // recycled here.
    if (makeRoutine[i]) {
        StopRoutine(i);
    } else if (Paper* roll = papers[i].Get(); roll && roll->gameObject().activeSelf()) {
        roll->RecycleSelf();
    }
    // A finished job uses up one roll unless auto-fill is on. The max keeps the stock from going
    // below zero.
    if (!IsAutoFilling())
        paperCountMap[i] = std::max(0, paperCountMap[i] - 1);
    if (PaperMachine* machine = Machine(MachineOf(i)))
        machine->FinishPart(i);
    ShowCardPlace(p);
    RecycleCards(p);
}

// The order against FinishScratchcard matters at zero stock: kept first, the count goes 0, 1, 0;
// kept afterwards, it goes 0, 0, 1.
void PipelineManager_A::KeepPaper(PipelineID p) {
    paperCountMap[GetIndex(p)] += 1;
}

// The list is empty without a floor, so callers must expect null.
PaperMachine* PipelineManager_A::Machine(int index) const {
    return index >= 0 && index < int(paperMachines.size()) ? paperMachines[index] : nullptr;
}

// The comparison is strict: with 2 rolls a line may start while its make count is 1, but not at 2.
bool PipelineManager_A::CanMakeScratchcard(PipelineID p) const {
    return PipelineManager::Instance().GetMakeCardCount(p) < paperCountMap.at(GetIndex(p));
}

// True as soon as one line within the unlocked level has a machine asking for paper and no roll in
// stock. Without machines the answer is false.
bool PipelineManager_A::IsNeedPaper() const {
    if (IsAutoFilling())
        return false;
    for (int i = 0; i < kLineCount && i < PipelineManager::GetPipelineLevel(); ++i) {
        PaperMachine* machine = Machine(MachineOf(i));
        if (machine && machine->IsNeedPaper(i) && paperCountMap.at(i) == 0)
            return true;
    }
    return false;
}

int PipelineManager_A::GetPaperCount() const {
    int sum = 0;
    for (const auto& [i, count] : paperCountMap)
        sum += count;
    return sum;
}

void PipelineManager_A::ShowCardPlace(PipelineID p) {
    if (sw::GameObject* place = cardPlace[GetIndex(p)])
        place->SetActive(true);
}

void PipelineManager_A::HideCardPlace(int index) {
    if (sw::GameObject* place = cardPlace[index])
        place->SetActive(false);
}

// A line without a CardPlace object counts as not shown.
bool PipelineManager_A::IsCardPlaceShown(int index) const {
    return cardPlace[index] && cardPlace[index]->activeSelf();
}
