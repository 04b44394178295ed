/*
 * Opens the research overview first and then, if the topic is known, that topic's panel with the
 * wanted item. Serve puts the opener's address into the slot, from where OpenResearch is called.
 */
#include "researchpanels/ResearchPanelServer.h"

#include "core/DataManager.h"
#include "core/UIManager.h"
#include "progression/ResearchPanels.h"
#include "researchpanels/UIResearch.h"
#include "researchpanels/UIResearchMain.h"

namespace Mirvane {
namespace {

class ResearchPanelsOpener final : public ResearchPanels {
public:
    void OpenResearch(std::string_view topicId, std::string_view itemId) override {
        UIManager::Instance().OpenUI<UIResearchMain>(UILevel::PopUp);
        const DataManager& data = DataManager::Instance();
        const ResearchUIData* topic = data.GetResearchUIData(topicId);
        if (!topic)
            return;  // the overview alone (the lookup has warned)
        // An empty or unknown item id need not stop the opening: UIResearch selects its first node
        // when no item is given.
        const ResearchItemData* item = itemId.empty() ? nullptr : data.GetResearchItemData(itemId);
        UIResearch::Open(*topic, item);
    }
};

}  // namespace

void ResearchPanelServer::Serve() {
    static ResearchPanelsOpener panels;  // holds nothing: one serves every world
    ResearchPanelsSlot::Instance().served = &panels;
}

}  // namespace Mirvane
