/*
 * Checks that a component derived from Component_Ex is subscribed to the game's events when added,
 * hears them through DoEvent while its object is active, and is unsubscribed when destroyed.
 * Listener records the ids it receives, so the tests can compare what was sent with what arrived.
 */
#include <gtest/gtest.h>

#include "core/Component_Ex.h"
#include "core/GameManager.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

class Listener : public Component_Ex {
public:
    std::vector<EventID> heard;
    void DoEvent(EventID id, const EventArgs& param) override {
        // The base handling is kept, so recording does not replace what Component_Ex does with the
        // event.
        Component_Ex::DoEvent(id, param);
        heard.push_back(id);
    }
    const std::vector<EventID>& events() const { return _events; }
};

TEST(Events, EveryEventAwareComponentSubscribesToAllTwentyOneEvents) {
    sw::World world;
    EXPECT_EQ(GameManager::Instance().EventLength(), 21);
    auto* l = world.CreateGameObject("L")->AddComponent<Listener>();
    ASSERT_EQ(l->events().size(), 21u);
    EXPECT_EQ(l->events().front(), EventID::None);
    EXPECT_EQ(l->events().back(), EventID::Loading);
    EXPECT_EQ(EventManager::Instance().HandlerCount(EventID::Paper), 1u);
}

// Four events are sent and two heard: the second RefreshDataUI and Paper fall in the inactive
// spell and are dropped, not queued.
TEST(Events, InactiveObjectsMissEventsAndDoNotCatchUp) {
    sw::World world;
    auto* go = world.CreateGameObject("Panel");
    auto* l = go->AddComponent<Listener>();
    EventManager::Instance().Send(EventID::RefreshDataUI);
    go->SetActive(false);
    EventManager::Instance().Send(EventID::RefreshDataUI);
    EventManager::Instance().Send(EventID::Paper);
    go->SetActive(true);
    EventManager::Instance().Send(EventID::AddReward, {1, 50.0});
    EXPECT_EQ(l->heard, (std::vector<EventID>{EventID::RefreshDataUI, EventID::AddReward}));
}

TEST(Events, ADestroyedComponentUnsubscribes) {
    sw::World world;
    auto* go = world.CreateGameObject("Item");
    go->AddComponent<Listener>();
    // Destroying at once lets the handler count be checked without stepping the world.
    world.DestroyImmediate(go);
    EXPECT_EQ(EventManager::Instance().HandlerCount(EventID::RefreshDataUI), 0u);
    EventManager::Instance().Send(EventID::RefreshDataUI);  // nobody left to call
}

}  // namespace
}  // namespace Mirvane
