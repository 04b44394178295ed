#pragma once
// The production-line panel (UIPipeline) the arrows of the production manager switch between
// lines. The panel serves this seam while it is open; with no panel open there is nothing to
// re-initialise, which is logged.
#include <string>

#include "core/Ids.h"
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class LinePanel {
public:
    virtual ~LinePanel() = default;
    // Shows the given line (the panel's InitState).
    virtual void InitState(PipelineID line) = 0;
};

// The open panel of the current world; set when it opens, cleared when it closes.
using LinePanelSlot = sw::Served<LinePanel>;

inline void ShowLineInPanel(PipelineID line) {
    if (LinePanel* panel =
            LinePanelSlot::Find("流水线面板未打开, 不显示" + std::string(EnumName(line))))
        panel->InitState(line);
}

}  // namespace Mirvane
