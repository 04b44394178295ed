#pragma once
// Whether the HUD's auto-filling boost (a rewarded advertisement) runs: while it runs, lines
// take paper without using up the paper count. The boost panels serve it once they exist; until
// then no boost runs, which is said once in the log.
#include "platform/scene/Served.h"

namespace Mirvane {

class AutoFillBoost {
public:
    virtual ~AutoFillBoost() = default;
    // The HUD's IsAutoFilling flag.
    virtual bool IsAutoFilling() const = 0;
};

// The boost serving the current world; set when it starts, cleared when it goes.
using AutoFillBoostSlot = sw::Served<AutoFillBoost>;

inline bool IsAutoFilling() {
    AutoFillBoost* boost = AutoFillBoostSlot::Find("没有自动补纸加成, 视为未开启");
    return boost && boost->IsAutoFilling();
}

}  // namespace Mirvane
