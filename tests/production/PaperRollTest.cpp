// The roll on a paper machine shrinks with what is left of the order, and never grows past a
// full roll: a long order (more cards left than one roll makes) shows a full roll.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "production/LineParts.h"

namespace Mirvane::test {
namespace {

TEST(PaperRoll, ShowsWhatIsLeftOfTheOrderAtMostAFullRoll) {
    sw::World world;
    sw::GameObject* machineObject = world.CreateGameObject("PipelineRight");
    auto* machine = machineObject->AddComponent<PaperMachine>();
    for (int i = 0; i < 3; ++i) {
        machine->paperRound[static_cast<size_t>(i)] =
            world.CreateGameObject("Paper_" + std::to_string(i), &machineObject->transform());
    }
    struct Case {
        float rate;
        float shown;
    };
    const Case cases[] = {
        {0.5f, 0.5f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {10000.0f, 1.0f}, {-2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        machine->PlayPart(1);
        machine->CreateScratchcard(1, c.rate, 0.5f);
        const sw::Vector3 scale = machine->paperRound[1]->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, 1.0f);  // the roll's width stays
        EXPECT_FLOAT_EQ(scale.y, c.shown);
        EXPECT_FLOAT_EQ(scale.z, c.shown);
    }
}

}  // namespace
}  // namespace Mirvane::test
