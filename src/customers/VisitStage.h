#pragma once
#include <cstddef>

// Where a customer is in its visit, as the run summary counts them.
enum class VisitStage : int { Arrived, Counters, Food, Lotto, Prize, Queue, Leaving };
inline constexpr VisitStage kVisitStages[] = {
    VisitStage::Arrived, VisitStage::Counters, VisitStage::Food,   VisitStage::Lotto,
    VisitStage::Prize,   VisitStage::Queue,    VisitStage::Leaving};
const char* VisitStageName(VisitStage stage);
inline constexpr size_t kVisitStageCount = sizeof(kVisitStages) / sizeof(kVisitStages[0]);
