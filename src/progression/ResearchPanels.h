#pragma once
// The research panels (the overview and a topic's tree) belong to the interface. Research asks
// them to open through this seam; while no panel layer serves it (a headless run, or before the
// panels exist) the request is logged as not available and nothing opens.
#include <string_view>

#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class ResearchPanels {
public:
    virtual ~ResearchPanels() = default;
    // Opens UIResearchMain and on top of it UIResearch for the topic, with the item
    // preselected; an empty item preselects nothing.
    virtual void OpenResearch(std::string_view topicId, std::string_view itemId) = 0;
};

// The panels serving the current world. The server sets itself when it starts and clears the
// slot when it goes; a new world starts empty.
using ResearchPanelsSlot = sw::Served<ResearchPanels>;

inline void OpenResearchPanels(std::string_view topicId, std::string_view itemId) {
    if (ResearchPanels* panels = ResearchPanelsSlot::Find(
            "研究面板尚未接入, 无法打开" + std::string(topicId) + "/" + std::string(itemId),
            sw::LogLevel::Warning))
        panels->OpenResearch(topicId, itemId);
}

}  // namespace Mirvane
