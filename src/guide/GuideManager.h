#pragma once
// The tutorial guide: decides when each of the four stages runs, runs one stage tree at a time
// on its own object, and offers the trees the steps they call by name (DoAfterGuide).
//
// Each fixed step CheckGuide queues every stage not yet cleared whose moment has come (the
// newbie stage at once in a new game, research when a card kind first sells out, the lotto
// stage when counter 2 opens, the offices on the first prize winner at the door); DoGuide
// starts the first queued stage when none runs. A stage ends with its CompleteGuide node, and
// the next queued one starts. The trees share the "target" variable: the object the next
// finger stands on, set by the steps and by the shop itself (the roll, the card, the customer).
//
// Created by the play start (boot/GameStartupSteps.cpp); serves GuideState and GuidePointer.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "guide/GuideID.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Singleton.h"
#include "progression/GuidePointer.h"
#include "progression/GuideState.h"

namespace Mirvane {

class GuideManager : public sw::SingletonComponent<GuideManager>,
                     public GuideState,
                     public GuidePointer {
public:
    // The variable the trees share for the finger's object.
    static constexpr const char* kTarget = "target";

    bool IsInGuide() const override { return isInGuide_; }
    bool IsGuideClear(GuideID id) const;
    // Marks the stage cleared and starts the next queued one.
    void CompleteGuide(GuideID id);
    void CheckGuide();
    void DoGuide();
    const std::deque<GuideID>& queue() const { return _listGuides; }
    sw::bt::BehaviorTree* behavior() const { return _behavior; }

    void PointAt(sw::GameObject* target) override;
    void PointAtNpc() override;
    sw::GameObject* target() const;

    // Runs the step of that name; false (logged) for a name that is no step.
    bool DoStep(std::string_view apiName);
    static const std::map<std::string, void (GuideManager::*)(), std::less<>>& Steps();

    // The steps the trees call by name --------------------------------------------------------
    void OpenCountUI();
    void CloseCountUI();
    void UnlockPipeline();
    void OpenPipelineUI();
    void FinishGuidance();
    void ShowPaper();
    void SetAdsTarget();
    void SetAdsButtonTarget();
    void ShowUnlockCashierUI();
    void ShowUnlockFoodUI();
    void OpenFoodUI();
    void OpenCountUI2();
    void GetResearchItem();
    void ShowUnlockLottoUI();
    void OpenLottoUI();
    void SetLottoAdsTarget();
    void OpenOfficeUI();
    void CardFinish_1();
    void SetLineCardTarget();
    void ShowTaskFingerWeak();
    void ShowTask();
    void SetTask();
    void SetFood();
    void SetClose();
    void CloseTask();

protected:
    void Init() override;
    void OnDestroy() override;

private:
    sw::Routine Ready2Guide();
    bool Triggered(GuideID id) const;
    void PointAtButton(sw::GameObject* panel, std::string_view path);

    // The last object pointed at, kept for the next stage's tree when no tree runs: the door
    // points at the prize winner just before the office stage loads. Cleared when a stage ends.
    sw::Handle<sw::GameObject> pointed_;
    std::map<GuideID, std::function<bool()>> _dicGuides;
    std::deque<GuideID> _listGuides;
    sw::bt::BehaviorTree* _behavior = nullptr;
    bool isInGuide_ = false;
    uint64_t checkSystem_ = 0;
};

}  // namespace Mirvane
