#pragma once
// The factory floor of the six lines: animates a line while it runs a job (cards travel along
// it at a speed set by the equipment tiers), keeps each line's paper-roll stock, loads and feeds
// rolls on the two paper machines and unloads a paper truck's delivery. It follows the
// production manager's MakeScratchcard events and serves it as the LineAnimation, and the HUD
// its paper stock.
#include <array>
#include <map>
#include <vector>

#include "core/Component_Ex.h"
#include "core/EventManager.h"
#include "core/Ids.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Singleton.h"
#include "production/LineAnimation.h"
#include "production/LineParts.h"
#include "production/ProductionIds.h"
#include "ui/PaperStock.h"

class Pipeline;

class PipelineManager_A : public sw::SingletonComponent<PipelineManager_A>,
                          public Mirvane::LineAnimation,
                          public Mirvane::PaperStock {
public:
    using PipelineID = Mirvane::PipelineID;
    using ScratchcardID = Mirvane::ScratchcardID;
    static constexpr int kLineCount = Mirvane::kLineCount;

    static constexpr int defaultAnimationFrame = 30;
    static constexpr int pipelineFrame = 850;
    static constexpr int createIntervalFrame = 60;
    static constexpr float defaultTime = 15;
    static constexpr float reduceTime = 0.5f;
    static constexpr std::array<int, 6> frames = {60, 120, 390, 450, 640, 760};

    // Timing (pure) -----------------------------------------------------------------------
    static float GetSpeed(float time) { return pipelineFrame / time / defaultAnimationFrame; }
    static float GetPartTime(PipelinePartID pp) { return GetPartTime(frames[int(pp)]); }
    static float GetPartTime(int frame) { return float(frame) / defaultAnimationFrame; }
    // Rolls a truck brings a line of that level and stock: up to its order slots plus 3.
    static int PaperDeliveryCount(int lineLevel, int stock);
    static int GetIndex(PipelineID p) { return Mirvane::GetIndex(p); }
    static PipelineID GetP_ID(int index) { return Mirvane::GetP_ID(index); }

    float GetPipelineSpeed(PipelineID p) const { return GetSpeed(pipelineTimes[GetIndex(p)]); }
    float GetIntervalTime(PipelineID p) const { return 2 / GetPipelineSpeed(p); }
    float PipelineTime(PipelineID p) const { return pipelineTimes[GetIndex(p)]; }
    void SetPipelineSpeeds(const std::map<int, int>& levels);  // line index -> tier sum
    void UpgradeSpeed(PipelineID p);
    void SpeedUp(PipelineID p);
    // Runs Pipeline.Init on every line and sets the speeds from their tiers (the map's set-up).
    void InitLines();

    // Jobs -----------------------------------------------------------------------------------
    void BeginCreate(PipelineID p, ScratchcardID s);
    void FinishScratchcard(PipelineID p) override;
    void OutPaper(PipelineID p, ScratchcardID s, int remianCount) override;
    void OutPaper(PipelineID p) override;
    void KeepPaper(PipelineID p) override;
    void AutoFill() override;
    bool IsAnimating(PipelineID p) const { return isMakeScratchcard[GetIndex(p)]; }

    // Paper ----------------------------------------------------------------------------------
    void CreatePaper(int machineIndex, int index);
    // The truck backed up to the machine; done() lets it leave.
    void PaperTransport(int machineIndex, std::function<void()> done);
    void AddPaperCount(PipelineID p, std::vector<int>& list) const;
    void FinishPaperAssembly(int index);
    bool CanMakeScratchcard(PipelineID p) const;
    bool IsNeedPaper() const override;
    int GetPaperCount() const override;
    int PaperCount(int index) const { return paperCountMap.at(index); }
    void SetPaperCount(int index, int count) { paperCountMap[index] = count; }
    PaperMachine* Machine(int index) const;
    int MachineOf(int index) const { return index < 3 ? 0 : 1; }

    // Cards ----------------------------------------------------------------------------------
    void ScratchcardMake(PipelineID p, ScratchcardID s, bool first);
    void PlayPart(PipelineID p, PipelinePartID pp);
    void RemoveCard(::ScratchcardMake& card);
    void ShowCardPlace(PipelineID p);
    void HideCardPlace(int index);
    const std::vector<::ScratchcardMake*>& Cards(PipelineID p) const { return map.at(p); }
    bool IsCardPlaceShown(int index) const;
    bool HasScene() const { return bound_; }
    // The scene object of the line; null without a factory floor.
    Pipeline* Line(PipelineID p) const {
        int i = GetIndex(p);
        return i >= 0 && i < kLineCount ? lines_[i] : nullptr;
    }

    void DoEvent(Mirvane::EventID eventID, const Mirvane::EventArgs& param);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    bool BindScene();
    void EnsurePools();
    void StopRoutine(int index);
    void RecycleCards(PipelineID p);
    sw::Routine IBeginCreate(PipelineID p, ScratchcardID s);
    sw::Routine IPaperTransport(int machineIndex, std::vector<int> list,
                                std::function<void()> done);

    std::array<PipelineAniamtions, kLineCount> p_Aniamtions{};
    std::array<sw::Transform*, kLineCount> createParents{};
    std::array<sw::GameObject*, kLineCount> cardPlace{};
    std::array<Pipeline*, kLineCount> lines_{};
    std::array<float, kLineCount> pipelineTimes{};
    std::array<float, kLineCount> createIntervalTimes{};
    std::array<bool, kLineCount> isMakeScratchcard{};
    std::array<ScratchcardID, kLineCount> makes_ID{};
    std::array<sw::RoutineHandle, kLineCount> makeRoutine{};
    std::array<sw::Handle<Paper>, kLineCount> papers{};
    std::vector<PaperMachine*> paperMachines;
    std::map<PipelineID, std::vector<::ScratchcardMake*>> map;
    std::map<int, int> paperCountMap;
    bool bound_ = false;
    std::vector<Mirvane::EventManager::Registration> registrations_;
};
