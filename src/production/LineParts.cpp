/*
 * Runs the moving pieces of a production line: its animators, the paper rolls on a machine, and
 * the card that travels through printing. Rolls and cards are timed by events added to their
 * animation clips; each event name is routed by OnClipEvent to the step it triggers. A roll ends
 * by filling a machine slot or by sending MakeScratchcard Begin, which asks for a job to start. A
 * card creates its printed face partway through, restyles it, then reports to PipelineManager_A
 * and returns to the pool. Pooled objects are reused, so each Init must reset what the former use
 * left behind.
 */
#include "production/LineParts.h"

#include <algorithm>

#include "core/Colors.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/Save.h"
#include "core/TutorialFlags.h"
#include "platform/render/MaterialLibrary.h"
#include "production/PipelineManager_A.h"
#include "production/ProductionIds.h"
#include "progression/GuidePointer.h"
#include "world/MapEffects.h"

using namespace Mirvane;

namespace {

// Effect names count lines from 1: index 0 gives "1", as in "Coloring_1".
std::string LineNumber(PipelineID p) {
    return std::to_string(PipelineManager_A::GetIndex(p) + 1);
}

}  // namespace

// PipelineAniamtions ---------------------------------------------------------------------------

void PipelineAniamtions::Init(float speed) {
    if (fan) {
        fan->SetSpeed(speed);
        fan->Play("Fan");
    }
    if (wheel) {
        wheel->SetSpeed(speed);
        wheel->Play("Wheel");
    }
    // Part animators only take the speed here; their clips start one at a time in PlayPart.
    for (sw::Animator* part : partArray)
        if (part)
            part->SetSpeed(speed);
}

void PipelineAniamtions::Stop() {
    if (fan)
        fan->Stop();
    if (wheel)
        wheel->Stop();
}

void PipelineAniamtions::PlayPart(PipelinePartID part) {
    // Clip names count from 1 while the enum value also indexes partArray: value 4 plays "Part_5"
    // on partArray[4].
    const std::string clip = "Part_" + std::to_string(int(part) + 1);
    if (sw::Animator* player = partArray[int(part)])
        player->PlayFromStart(clip);
}

// PaperMachine ---------------------------------------------------------------------------------

void PaperMachine::Init() {
    for (sw::GameObject* roll : paperRound)
        if (roll)
            roll->SetActive(false);
    // Every slot starts empty, so it both accepts a roll and asks for one.
    canPutPapers = {true, true, true};
    isNeedPapers = {true, true, true};
}

void PaperMachine::PlayPart(int index) {
    // The index may run past the three slots and wraps round: index 4 uses slot 1.
    isNeedPapers[index % 3] = false;
    if (sw::GameObject* roll = paperRound[index % 3]) {
        roll->SetActive(true);
        // FinishPart leaves the roll at scale zero, so full size must be restored or the next roll
        // would be invisible.
        roll->transform().SetLocalScale(sw::Vector3::One());
    }
}

void PaperMachine::CreateScratchcard(int index, float rate, float /*duration*/) {
    // An order longer than one roll (the count left can pass a full roll's) shows a full roll,
    // never one blown up across the whole shop.
    rate = std::clamp(rate, 0.0f, 1.0f);
    // Only y and z shrink while x stays at 1, so the roll gets thinner as paper is used: a rate of
    // 0.25 gives (1, 0.25, 0.25).
    if (sw::GameObject* roll = paperRound[index % 3])
        roll->transform().SetLocalScale({1, rate, rate});
}

void PaperMachine::FinishPart(int index) {
    isNeedPapers[index % 3] = true;
    canPutPapers[index % 3] = true;
    if (sw::GameObject* roll = paperRound[index % 3]) {
        roll->transform().SetLocalScale({0, 0, 0});
        roll->SetActive(false);
    }
    // Sent after the slot's flags are freed, so a listener that looks at the machine finds it
    // ready for a new roll.
    EventManager::Instance().Send(EventID::Paper);
}

bool PaperMachine::IsRollShown(int index) const {
    sw::GameObject* roll = paperRound[index % 3];
    return roll && roll->activeSelf();
}

// Paper ------------------------------------------------------------------------------------------

void Paper::Awake() {
    Bind();
}

void Paper::OnCreate(const std::string& poolName) {
    PoolObj::OnCreate(poolName);
    Bind();
}

void Paper::Bind() {
    // Awake and OnCreate both come here; the guard keeps the clip listener from being added twice,
    // which would run every event twice.
    if (bound_)
        return;
    bound_ = true;
    ani = gameObject().GetComponent<sw::Animator>();
    if (sw::Transform* holder = gameObject().transform().Find("Holder")) {
        papar = &holder->gameObject();
        for (int i = 0; i < 6; ++i)
            if (sw::Transform* t = holder->Find("Paper_" + std::to_string(i)))
                papers[i] = &t->gameObject();
    }
    if (ani)
        ani->AddEventListener([this](const sw::AnimationEvent& e) { OnClipEvent(e); }, this);
}

void Paper::Show(int variant) {
    if (papar)
        papar->SetActive(true);
    // Shows one of the six papers and hides the rest; a variant outside 0 to 5 shows none.
    for (int i = 0; i < 6; ++i)
        if (papers[i])
            papers[i]->SetActive(i == variant);
}

void Paper::Init(int machine, int lineIndex) {
    machineIndex = machine;
    index = lineIndex;
    // No order belongs to this roll; it ends in OnFinish, which does not read p_ID.
    p_ID = PipelineID::None;
    Show(lineIndex % 3);
    if (!ani)
        return;
    // The same roll can play this clip many times, so old events are cleared before the two are
    // added again. Guide at 4 hands the roll to the machine, Finish at 6 shows it there.
    ani->ClearEvents("Paper");
    ani->AddEvent("Paper", {.functionName = "Guide", .time = 4});
    ani->AddEvent("Paper", {.functionName = "Finish", .time = 6});
    ani->PlayFromStart("Paper");
}

void Paper::OutPaper(int machine, int lineIndex, PipelineID p, ScratchcardID s, int remaining) {
    machineIndex = machine;
    index = lineIndex;
    p_ID = p;
    s_ID = s;
    remianCount = remaining;
    Show(lineIndex);
    if (!ani)
        return;
    ani->ClearEvents("PaperOut");
    // This feed ends in OnFinishPaperOut, which starts the stored order; the overload without an
    // order ends in OnFinish and only loads the machine.
    ani->AddEvent("PaperOut", {.functionName = "FinishPaperOut", .time = 2});
    ani->PlayFromStart("PaperOut");
}

void Paper::OutPaper(int machine, int lineIndex) {
    machineIndex = machine;
    index = lineIndex;
    p_ID = PipelineID::None;
    Show(lineIndex);
    if (!ani)
        return;
    ani->ClearEvents("PaperOut");
    ani->AddEvent("PaperOut", {.functionName = "Finish", .time = 2});
    ani->PlayFromStart("PaperOut");
}

void Paper::OnClipEvent(const sw::AnimationEvent& e) {
    if (e.functionName == "Guide")
        OnGuide();
    else if (e.functionName == "Finish")
        OnFinish();
    else if (e.functionName == "FinishPaperOut")
        OnFinishPaperOut();
}

void Paper::OnGuide() {
    if (papar)
        papar->SetActive(false);
    PipelineManager_A& floor = PipelineManager_A::Instance();
    // Reported before the slot is tested, so a roll that finds its slot full is still counted as
    // assembled.
    floor.FinishPaperAssembly(index);
    PaperMachine* machine = floor.Machine(machineIndex);
    if (machine && !machine->CanPutPaper(index)) {
        RecycleSelf();  // the slot is full: this roll only adds to the stock
        return;
    }
    // Claims the slot now, while the roll itself appears on the machine later, when OnFinish calls
    // PlayPart.
    if (machine)
        machine->PutPaper(index);
    if (!FirstTutorialFinished())
        Save::Set(keys::CanUnlockPipeline, true);
}

void Paper::OnFinish() {
    if (FirstTutorialFinished()) {
        if (PaperMachine* machine = PipelineManager_A::Instance().Machine(machineIndex))
            machine->PlayPart(index);
    } else if (!Save::Get(keys::FirstMakeS)) {
        // The tutorial's first job starts as soon as its first roll is on the machine.
        Save::Set(keys::FirstMakeS, true);
        EventManager::Instance().Send(
            EventID::MakeScratchcard,
            {MakeID::Begin, PipelineID::Pipeline_1, ScratchcardID::Scratchcard_1});
    }
    EventManager::Instance().Send(EventID::Paper);
    RecycleSelf();
}

void Paper::OnFinishPaperOut() {
    // Passes on the count left, so a resumed order continues where it stopped instead of starting
    // over.
    EventManager::Instance().Send(EventID::MakeScratchcard,
                                  {MakeID::Begin, p_ID, s_ID, remianCount});
    EventManager::Instance().Send(EventID::Paper);
    RecycleSelf();
}

// ScratchcardPre ------------------------------------------------------------------------------

void ScratchcardPre::Init(ScratchcardID s, sw::GameObject* printedSheet) {
    s_Data = DataManager::Instance().GetScratchcardData(s);
    modle2 = printedSheet;
    step = 0;
    if (!meshRenderer)
        meshRenderer = gameObject().GetComponentInChildren<sw::MeshRenderer>(true);
    // The library loads each material once and shares it; each face works on its own copy.
    const std::shared_ptr<sw::Material> card = sw::MaterialLibrary::Instance().Get(kCardMaterial);
    if (!meshRenderer || !card)
        return;
    sw::Material& own = meshRenderer->MaterialInstance();
    // A reused face may still carry the scratch look that SetPart gave it; copying the card
    // material back clears that before the dye colour is set.
    own.CopyPropertiesFrom(*card);
    if (s_Data)
        own.SetColor(HexToColor(s_Data->InDyeColor));
}

void ScratchcardPre::SetPart(PipelinePartID part) {
    // Without a renderer the step still advances and the printed sheet is still hidden; only the
    // material changes are skipped.
    sw::Material* own = meshRenderer ? &meshRenderer->MaterialInstance() : nullptr;
    if (part == PipelinePartID::Part_5) {
        step = 5;
        const std::shared_ptr<sw::Material> scratch =
            sw::MaterialLibrary::Instance().Get(kScratchMaterial);
        if (own && scratch) {
            own->CopyPropertiesFrom(*scratch);
            own->SetFloat(kGrayRange, s_Data ? s_Data->GrayRange : 0);
        }
    } else if (part == PipelinePartID::Part_6) {
        step = 6;
        // The face takes over from the printed sheet at packing, so the sheet that Init was given
        // is hidden here.
        if (modle2)
            modle2->SetActive(false);
        if (own)
            own->SetFloat(kGrayRange, 1);
    }
}

// ScratchcardMake ----------------------------------------------------------------------------

void ScratchcardMake::Awake() {
    Bind();
}

void ScratchcardMake::Bind() {
    if (bound_)
        return;
    bound_ = true;
    ani = gameObject().GetComponent<sw::Animator>();
    root = gameObject().transform().Find("Root");
    if (root) {
        if (sw::Transform* t = root->Find("Modle_1"))
            modle_1 = &t->gameObject();
        if (sw::Transform* t = root->Find("Modle_2"))
            modle_2 = &t->gameObject();
    }
    if (ani)
        ani->AddEventListener([this](const sw::AnimationEvent& e) { OnClipEvent(e); }, this);
}

void ScratchcardMake::SetSheetColor(sw::Color c) {
    if (!modle_2)
        return;
    if (auto* sheet = modle_2->GetComponentInChildren<sw::MeshRenderer>(true))
        sheet->MaterialInstance().SetColor(c);
}

void ScratchcardMake::RecycleFace() {
    if (s_Pre) {
        s_Pre->RecycleSelf();
        // Cleared so that a second call, from Init or OnRecycle, cannot return the same face to
        // the pool twice.
        s_Pre = nullptr;
    }
}

void ScratchcardMake::OnRecycle() {
    RecycleFace();
}

void ScratchcardMake::Init(PipelineID p, ScratchcardID s, float speed) {
    // Init may come before Awake, and the code below needs the animator and models; Bind does
    // nothing if they are already found.
    Bind();
    RecycleFace();
    p_ID = p;
    s_ID = s;
    s_Data = DataManager::Instance().GetScratchcardData(s);
    if (modle_1)
        modle_1->SetActive(true);
    if (modle_2)
        modle_2->SetActive(false);
    SetSheetColor(sw::Color::White());
    if (!ani)
        return;
    // The events carry this job's line name and would pile up on a reused card, so the whole
    // schedule is rebuilt for each job.
    ani->ClearEvents(kClip);
    auto add = [this](std::string name, int frame, int number = 0, std::string text = {}) {
        ani->AddEvent(kClip, {.functionName = std::move(name),
                              .time = PipelineManager_A::GetPartTime(frame),
                              .stringParameter = std::move(text),
                              .intParameter = number});
    };
    add("PlayPart", 60, 1);
    add("PlayPart", 120, 2);
    add("PlayPart", 390, 3);
    add("PlayParticle", 420, 1);
    add("Printing", 425);
    add("PlayPart", 450, 4);
    // The face must exist before PrePrinting at 650 and Pack at 780, which both act on it.
    add("CreatePre", 465);
    add("PlayPart", 640, 5);
    add("PrePrinting", 650);
    add("PlayParticle", 660, 2);
    add("PlayPart", 760, 6);
    add("PlayPart", 760, 6);
    add("PlayParticle", 780, 3);
    add("Pack", 780);
    add("Finish", 845, 0, std::string(EnumName(p)));
    ani->PlayFromStart(kClip, speed);
}

void ScratchcardMake::OnClipEvent(const sw::AnimationEvent& e) {
    PipelineManager_A& floor = PipelineManager_A::Instance();
    const std::string n = LineNumber(p_ID);
    const std::string& name = e.functionName;
    if (name == "PlayPart") {
        floor.PlayPart(p_ID, PipelinePartID(e.intParameter - 1));
        // The second part turns the blank model into the sheet; it is still white then and takes
        // the card's colour at Printing.
        if (e.intParameter == 2) {
            if (modle_1)
                modle_1->SetActive(false);
            if (modle_2)
                modle_2->SetActive(true);
        }
    } else if (name == "PlayParticle") {
        if (e.intParameter == 1) {
            if (s_Data)
                TintMapParticle("Coloring_" + n, s_Data->OutDyeColor);
            PlayMapParticle("Coloring_" + n);
        } else {
            // Number 2 plays "Printing_" and 3 plays "Stamp_", each with the line number added.
            PlayMapParticle((e.intParameter == 2 ? "Printing_" : "Stamp_") + n);
        }
    } else if (name == "Printing") {
        if (s_Data)
            SetSheetColor(HexToColor(s_Data->OutDyeColor));
    } else if (name == "CreatePre") {
        // With no card data or root no face is made, and the later face steps find s_Pre null and
        // do nothing.
        if (!s_Data || !root)
            return;
        s_Pre = PoolManager::Instance().CreateObj<ScratchcardPre>(s_Data->PipelineName, root);
        if (s_Pre) {
            s_Pre->Init(s_ID, modle_2);
            s_Pre->transform().SetLocalEulerAngles({90, 90, 0});
        }
    } else if (name == "PrePrinting" || name == "Pack") {
        if (s_Pre)
            s_Pre->SetPart(name == "Pack" ? PipelinePartID::Part_6 : PipelinePartID::Part_5);
    } else if (name == "Finish") {
        floor.ShowCardPlace(p_ID);
        // The floor drops its hold on the card before the card goes back to the pool, where
        // another job may take it.
        floor.RemoveCard(*this);
        // The saved flag lets the guide point at the customer just once, for the first card
        // finished during the tutorial.
        if (!FirstTutorialFinished() && !Save::Get(keys::CardFinish)) {
            PointGuideAtNpc();
            Save::Set(keys::CardFinish, true);
        }
        RecycleSelf();
    }
}
