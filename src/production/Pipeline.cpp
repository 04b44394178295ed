/*
 * Shows one line's state in the scene. Bind looks up the scene pieces by path, and Init reads the
 * line's record and the equipment table to decide which of them are visible, so Bind has to run
 * before Init. Init works the tiers out anew each time, so a later call picks up changed equipment
 * levels.
 */
#include "production/Pipeline.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"
#include "production/EquipmentRecord.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"

using namespace Mirvane;

int Pipeline::Tier(int level) {
    // The cap matches the four models Tier_0 to Tier_3: level 9 gives 0, level 25 gives 2, and
    // level 47 gives 3 rather than 4.
    return std::min(level / PipelineManager::DefaultEquipUpgrade, 3);
}

void Pipeline::Bind() {
    sw::Transform& t = gameObject().transform();
    auto find = [&t](const std::string& path) -> sw::GameObject* {
        sw::Transform* found = t.Find(path);
        return found ? &found->gameObject() : nullptr;
    };
    line = find("Outline");
    hole = find("Hole");
    pipeline = find("Machinery");
    const char* pieces[] = {"Wheel", "Coloring", "Fan", "Printing", "Stamp"};
    std::array<std::array<sw::GameObject*, 4>*, 5> sets = {&wheels, &colorings, &fans, &printings,
                                                           &stamps};
    // The order of pieces must match that of sets, because k indexes both. A model missing from
    // the scene stays null and Init skips it.
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 4; ++j)
            (*sets[k])[j] =
                find("Machinery/" + std::string(pieces[k]) + "/Tier_" + std::to_string(j));
}

void Pipeline::Init() {
    const PipelineData* data = PipelineRecord::Find(pipelineID);
    if (!data)
        return;
    PipelineRecord record(*data);
    if (line)
        line->SetActive(record.CanUnlock());
    if (hole)
        hole->SetActive(!record.IsUnLock());
    if (pipeline) {
        if (record.IsJustUnlock()) {
            // A line just bought rises out of the floor.
            pipeline->SetActive(true);
            pipeline->transform().SetLocalScale({1, 0, 1});
            sw::tween::DOScaleY(pipeline->transform(), 1, 0.5f).SetEase(sw::tween::Ease::OutBounce);
        } else {
            pipeline->SetActive(record.IsUnLock());
        }
    }
    levels = {};
    int i = 0;
    for (const EquipmentData& row : DataManager::Instance().GetAllEquipmentData()) {
        EquipmentRecord equipment(row);
        // The n-th row of this line drives the n-th set below, so table order decides which piece
        // gets which level. Rows past the fifth are ignored, and a piece without a row stays at
        // tier 0.
        if (equipment.Pipeline() != pipelineID || i >= 5)
            continue;
        levels[i++] = Tier(equipment.GetLevel());
    }
    pipelineLevel = 0;
    for (int level : levels)
        pipelineLevel += level;
    std::array<std::array<sw::GameObject*, 4>*, 5> sets = {&wheels, &colorings, &fans, &printings,
                                                           &stamps};
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 4; ++j)
            if (sw::GameObject* model = (*sets[k])[j])
                model->SetActive(levels[k] == j);
}
