// The floor's timed work: a running line's card stream, and the rolls' trips.
#include <string>

#include "core/PoolManager.h"
#include "core/Save.h"
#include "core/TutorialFlags.h"
#include "platform/scene/World.h"
#include "production/AutoFillBoost.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "production/PipelineRecord.h"
#include "progression/GuidePointer.h"

using namespace Mirvane;

namespace {

std::string RollTemplate(int machineIndex) {
    return machineIndex != 0 ? "PaperLeft" : "PaperRight";
}

}  // namespace

// Runs until it is stopped from outside, since the loop has no exit of its own. The first card
// goes out at once and later ones follow one interval apart.
sw::Routine PipelineManager_A::IBeginCreate(PipelineID p, ScratchcardID s) {
    const int index = GetIndex(p);
    const int machine = MachineOf(index);
    float clock = 0;
    p_Aniamtions[index].Init(GetPipelineSpeed(p));
    ScratchcardMake(p, s, true);
    for (;;) {
        // The roll shrinks with what is left of the order.
        float rate = PipelineManager::PaperRate(p, s);
        if (PaperMachine* m = Machine(machine))
            m->CreateScratchcard(index, rate, createIntervalTimes[index]);
        clock += world().time().deltaTime();
        if (clock >= createIntervalTimes[index]) {
            // Subtracting rather than zeroing keeps the overshoot, so the pace does not drift:
            // with an interval of 2 s and a clock of 2.1 s, 0.1 s counts towards the next card. At
            // most one card leaves per frame.
            clock -= createIntervalTimes[index];
            ScratchcardMake(p, s, false);
        }
        co_await sw::WaitForFrame{};
    }
}

// Feeds a roll for a waiting order. Unlike the overload below, it checks neither the stock nor
// whether a roll is already shown.
void PipelineManager_A::OutPaper(PipelineID p, ScratchcardID s, int remianCount) {
    int index = GetIndex(p);
    int machine = MachineOf(index);
    PaperMachine* holder = Machine(machine);
    Paper* roll = PoolManager::Instance().CreateObj<Paper>(RollTemplate(machine),
                                                           holder ? &holder->transform() : nullptr);
    if (!roll)
        return;
    papers[index] = roll;
    roll->OutPaper(machine, index, p, s, remianCount);
}

// An empty stock stops this unless auto-fill runs, and so does a roll already shown on the slot,
// which keeps repeated calls from stacking rolls.
void PipelineManager_A::OutPaper(PipelineID p) {
    int index = GetIndex(p);
    int machine = MachineOf(index);
    PaperMachine* holder = Machine(machine);
    if (paperCountMap[index] == 0 && !IsAutoFilling())
        return;
    if (holder && holder->IsRollShown(index))
        return;
    Paper* roll = PoolManager::Instance().CreateObj<Paper>(RollTemplate(machine),
                                                           holder ? &holder->transform() : nullptr);
    if (!roll)
        return;
    papers[index] = roll;
    roll->OutPaper(machine, index);
}

// Offers a roll to each unlocked line; OutPaper itself skips those that already show one. Line
// numbers start at 1 and GetP_ID takes an index from 0, hence n - 1.
void PipelineManager_A::AutoFill() {
    for (int n = 1; n <= kLineCount; ++n)
        if (PipelineManager::PipelineIsUnLock(static_cast<NumberID>(n)))
            OutPaper(GetP_ID(n - 1));
}

// Starts the delivery trip only; the stock rises in FinishPaperAssembly.
void PipelineManager_A::CreatePaper(int machineIndex, int index) {
    PaperMachine* holder = Machine(machineIndex);
    Paper* roll = PoolManager::Instance().CreateObj<Paper>(RollTemplate(machineIndex),
                                                           holder ? &holder->transform() : nullptr);
    if (!roll)
        return;
    papers[index] = roll;
    roll->Init(machineIndex, index);
}

// Adds the line's index once per roll to deliver: two rolls for index 4 append 4, 4, and each
// entry becomes one CreatePaper call.
void PipelineManager_A::AddPaperCount(PipelineID p, std::vector<int>& list) const {
    int index = GetIndex(p);
    if (index >= PipelineManager::GetPipelineLevel())
        return;  // a locked line gets no rolls
    const PipelineData* data = PipelineRecord::Find(p);
    int level = data ? PipelineRecord(*data).GetLevel() : 0;
    int count = PaperDeliveryCount(level, paperCountMap.at(index));
    for (int k = 0; k < count; ++k)
        list.push_back(index);
}

void PipelineManager_A::PaperTransport(int machineIndex, std::function<void()> done) {
    std::vector<int> list;
    // A machine serves three neighbouring lines: machine 1 covers indexes 3, 4 and 5.
    for (int k = 0; k < 3; ++k)
        AddPaperCount(GetP_ID(machineIndex * 3 + k), list);
    StartCoroutine(IPaperTransport(machineIndex, list, std::move(done)));
    if (!FirstTutorialFinished()) {
        if (Paper* first = papers[0].Get())
            PointGuideAt(first->papar);
        Save::Set(keys::Paper, true);
    }
}

// The list is taken by value because the coroutine lives on after PaperTransport returns. The
// pause follows the last roll too, so three rolls report done after about 1.5 s.
sw::Routine PipelineManager_A::IPaperTransport(int machineIndex, std::vector<int> list,
                                               std::function<void()> done) {
    for (int index : list) {
        CreatePaper(machineIndex, index);
        co_await sw::WaitForSeconds(0.5f);
    }
    if (done)
        done();  // the truck's FinishBack: it may leave
}

void PipelineManager_A::FinishPaperAssembly(int index) {
    // The count rises before the event, so listeners that read the stock see the new roll.
    paperCountMap[index] += 1;
    EventManager::Instance().Send(EventID::Paper);
}

void PipelineManager_A::ScratchcardMake(PipelineID p, ScratchcardID s, bool first) {
    int index = GetIndex(p);
    auto* card = PoolManager::Instance().CreateObj<::ScratchcardMake>(
        "ScratchcardMake", sw::Vector3::Zero(), createParents[index]);
    if (!card)
        return;
    card->Init(p, s, GetPipelineSpeed(p));
    map[p].push_back(card);
    if (first && !FirstTutorialFinished()) {
        PointGuideAt(card->root ? &card->root->gameObject() : nullptr);
        Save::Set(keys::Card, true);
    }
}

void PipelineManager_A::PlayPart(PipelineID p, PipelinePartID pp) {
    p_Aniamtions[GetIndex(p)].PlayPart(pp);
}

// Finds the list through p_ID, so this must run before the card's line is cleared or changed. It
// only drops the pointer from the list.
void PipelineManager_A::RemoveCard(::ScratchcardMake& card) {
    auto& cards = map[card.p_ID];
    std::erase(cards, &card);
}
