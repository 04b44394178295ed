#pragma once
// What the production manager asks of the animated factory floor (the line animations and the
// paper rolls of PipelineManager_A), which serves it once the scene has lines. Until then there
// is nothing to animate and no paper stock to keep: a roll's feed ends at once (the waiting order
// begins right away), and the rest is logged.
#include <string>

#include "core/EventManager.h"
#include "core/Ids.h"
#include "platform/base/Log.h"
#include "platform/scene/Served.h"
#include "production/ProductionIds.h"

namespace Mirvane {

class LineAnimation {
public:
    virtual ~LineAnimation() = default;
    // A job ended: stop the line and use up its roll (PipelineManager_A.FinishScratchcard).
    virtual void FinishScratchcard(PipelineID p) = 0;
    // Load the next roll onto an idle line's machine (OutPaper(p)).
    virtual void OutPaper(PipelineID p) = 0;
    // Feed a roll into the line for a waiting or resumed order; when the feed ends the roll
    // sends MakeScratchcard Begin with the remaining count (OutPaper(p, s, remianCount)).
    virtual void OutPaper(PipelineID p, ScratchcardID s, int remaining) = 0;
    // An unfinished order kept its roll over a restart: the line's paper stock + 1.
    virtual void KeepPaper(PipelineID p) = 0;
    // The serving floor also turns MakeScratchcard Continue into a feed itself.
};

// The floor serving the current world; set when it starts, cleared when it goes.
using LineAnimationSlot = sw::Served<LineAnimation>;

inline bool HasLineAnimation() {
    return LineAnimationSlot::Instance().served != nullptr;
}

inline void FinishLineAnimation(PipelineID p) {
    if (LineAnimation* floor =
            LineAnimationSlot::Find("没有流水线场景, " + std::string(EnumName(p)) + "完成不播放"))
        floor->FinishScratchcard(p);
}

inline void LoadNextPaper(PipelineID p) {
    if (LineAnimation* floor =
            LineAnimationSlot::Find("没有流水线场景, " + std::string(EnumName(p)) + "不装卷纸"))
        floor->OutPaper(p);
}

inline void FeedPaper(PipelineID p, ScratchcardID s, int remaining) {
    if (LineAnimation* floor = LineAnimationSlot::Instance().served) {
        floor->OutPaper(p, s, remaining);
        return;
    }
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Begin, p, s, remaining});
}

inline void KeepPaperForOrder(PipelineID p) {
    if (LineAnimation* floor =
            LineAnimationSlot::Find("没有流水线场景, " + std::string(EnumName(p)) + "的卷纸不计数"))
        floor->KeepPaper(p);
}

}  // namespace Mirvane
