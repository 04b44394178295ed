/*
 * Lets the tutorial press the task panel's buttons by registering their click methods under a
 * class name and a method name.
 */
#include "tasks/TaskGuideOperations.h"

#include "core/GuideOperations.h"
#include "tasks/TaskItemUI.h"
#include "tasks/UITaskPanel.h"

namespace Mirvane {

void RegisterTaskGuideOperations() {
    // The tutorial looks operations up by these texts, so renaming a method must leave them alone
    // or change both sides.
    GuideOperations::Add<TaskItemUI>("TaskItemUI", "OnClaimClick", &TaskItemUI::OnClaimClick);
    GuideOperations::Add<TaskItemUI>("TaskItemUI", "OnMoveClick", &TaskItemUI::OnMoveClick);
    GuideOperations::Add<UITaskPanel>("UITaskPanel", "OnCloseClick", &UITaskPanel::OnCloseClick);
}

}  // namespace Mirvane
