/*
 * Registers UIResearch::OnBuyClick under the names by which guide operations can call it.
 */
#include "researchpanels/ResearchGuideOperations.h"

#include "core/GuideOperations.h"
#include "researchpanels/UIResearch.h"

namespace Mirvane {

void RegisterResearchGuideOperations() {
    GuideOperations::Add<UIResearch>("UIResearch", "OnBuyClick", &UIResearch::OnBuyClick);
}

}  // namespace Mirvane
