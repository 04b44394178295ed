#pragma once
// One task of the chain with its rules: how far the world has got on what it measures, whether
// that is enough, and whether its reward was claimed ("TaskID" + its ID, for good).
#include "core/Ids.h"
#include "core/Records.h"

namespace Mirvane {

class TaskRecord {
public:
    explicit TaskRecord(const TaskData& data) : data_(&data) {}
    const TaskData& data() const { return *data_; }
    TaskID id() const;

    // Progress by kind (1-11); any other kind never moves. A target that names no record
    // stays at 0 (the lookup warns).
    int CurCount() const;
    bool IsReady2Complete() const { return CurCount() >= data_->NeedCount; }
    bool IsCompleted() const;
    void SetIsCompleted(bool claimed);
    // Claims it; the panels refresh on RefreshTaskUI.
    void OnTaskComplete();

private:
    const TaskData* data_;
};

}  // namespace Mirvane
