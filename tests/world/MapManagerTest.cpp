/*
 * Tests the map manager on a tiny shop of two counters, an office, a door and a few effects, seen
 * by the fixture's camera. Lookups, effects and the door are called directly. Taps go the whole
 * way: a press and release at a screen point pick a building, the hooks decide whether it may be
 * clicked, the camera flies to its view, and the click hook records its name on arrival. That is
 * why the tap tests step time before reading the record.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/base/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "world/MapManager.h"

namespace Mirvane::test {
namespace {

using sw::Vector2;
using sw::Vector3;

class MapManagerTest : public CameraWorld {
protected:
    // The buildings, effects and door are created before the map manager joins the root, since the
    // tests expect it to find them among the root's children.
    MapManagerTest() {
        root = world.CreateGameObject("Shop");
        Area("Counter_1", LayerID::架子区, NumberID::One, {0, 0, 0});
        Area("Counter_2", LayerID::架子区, NumberID::Tow, {12, 0, 0});
        Area("Office", LayerID::办公室, NumberID::One, {0, 0, 14});
        sw::GameObject* particles = Child(root, "Particles");
        for (const char* name : {"TV", "Fan_1"})
            Child(particles, name)->AddComponent<sw::ParticleSystem>();
        Child(particles, "Empty");
        sw::GameObject* twin = Child(particles, "Stamp_1");
        // The effect's two systems sit on children rather than on the named object, so playing it
        // by name has to reach both.
        Child(twin, "A")->AddComponent<sw::ParticleSystem>();
        Child(twin, "B")->AddComponent<sw::ParticleSystem>();
        Child(root, "OfficeDoor");
        map = root->AddComponent<MapManager>();
        // The hooks read the fixture's fields at the moment of the tap, so a test can change
        // tutorialDone or locked without setting the hooks again.
        map->tapAllowed = [this] { return tutorialDone; };
        map->canClickPos = [this](LayerBase& l) { return l.gameObject().name() != locked; };
        map->clickPos = [this](LayerBase& l) { clicked.push_back(l.gameObject().name()); };
        MapManager::Instance();
        // Each view centres its building for a camera 30 high, pitched 50 and turned 45 degrees:
        // 30 / tan 50° is about 25.2 along the ground, or 17.8 on each axis. Counter 2 stands at x
        // 12, hence -17.8 + 12 = -5.8, and the office at z 14, hence -3.8.
        manager->counterOffSets = {{-17.8f, 30, -17.8f}, {-5.8f, 30, -17.8f}};
        manager->officeOffSets = {-17.8f, 30, -3.8f};
        // Halfway in z between the views of the first counter and the office, so the camera starts
        // on neither and a tap on any of the three has a distance to fly.
        manager->transform().SetPosition({-17.8f, 30, -10.8f});
        Step(2);  // colliders enter the physics world
    }
    sw::GameObject* Child(sw::GameObject* parent, const std::string& name) {
        return world.CreateGameObject(name, &parent->transform());
    }
    void Area(const std::string& name, LayerID kind, NumberID number, Vector3 at) {
        sw::GameObject* o = Child(root, name);
        o->SetLayer(LayerBase::kPhysicsLayer);
        o->transform().SetPosition(at);
        auto* layer = o->AddComponent<LayerBase>();
        layer->layerID = kind;
        layer->numberID = number;
        // The tap tests aim 1.5 above the building's position, half of this box's height of 3.
        o->AddComponent<sw::BoxCollider>()->SetSize({6, 3, 6});
    }
    // Drops the depth, which pointer events do not carry. The result depends on where the camera
    // is now, so it must be worked out again after a flight.
    Vector2 Screen(Vector3 point) {
        Vector3 p = camera->WorldToScreenPoint(point);
        return {p.x, p.y};
    }
    void Press(Vector2 at) {
        map->OnPointer({sw::PointerPhase::Down, 0, sw::PointerKind::Mouse, at, {}, at});
    }
    // Takes the press point as well, since the distance from it separates a tap from a drag.
    void Release(Vector2 at, Vector2 from) {
        map->OnPointer({sw::PointerPhase::Up, 0, sw::PointerKind::Mouse, at, {}, from});
    }

    sw::GameObject* root = nullptr;
    MapManager* map = nullptr;
    bool tutorialDone = true;
    // The name of the one building that may not be clicked; empty locks none, as no building here
    // has an empty name.
    std::string locked;
    // Names in the order their clicks arrived, so a test also notices a building opened twice.
    std::vector<std::string> clicked;
};

TEST_F(MapManagerTest, FindsLayersByNameAndByKindAndLogsMisses) {
    EXPECT_EQ(map->layers().size(), 3u);
    EXPECT_EQ(map->GetLayer("Counter_2")->numberID, NumberID::Tow);
    EXPECT_EQ(&map->GetLayer(LayerID::办公室, NumberID::One)->gameObject(),
              &root->transform().Find("Office")->gameObject());
    sw::LogCapture log;
    EXPECT_EQ(map->GetLayer("Food_1"), nullptr);
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "不能找到layerID为Food_1"));
    // A lookup by kind and number logs both as plain numbers, here 2 and 1, while one by name logs
    // the name. Either way a miss returns null, which callers have to check.
    EXPECT_EQ(map->GetLayer(LayerID::食品区, NumberID::One), nullptr);
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "不能找到layerID为2,NumberID为1的layer"));
}

TEST_F(MapManagerTest, EffectsStartStoppedExceptTheTvAndPlayByName) {
    auto systems = [this](const char* effect) {
        return root->transform()
            .Find(effect)
            ->gameObject()
            .GetComponentsInChildren<sw::ParticleSystem>(true);
    };
    EXPECT_TRUE(systems("TV")[0]->IsPlaying());
    EXPECT_FALSE(systems("Fan_1")[0]->IsPlaying());
    map->PlayParticle("Stamp_1");
    for (auto* s : systems("Stamp_1"))
        EXPECT_TRUE(s->IsPlaying());
    map->StopParticle("Stamp_1");
    // Stopping is judged by emission, not by IsPlaying, because particles already in the air may
    // outlive the stop.
    for (auto* s : systems("Stamp_1"))
        EXPECT_FALSE(s->IsEmitting());
    // The shared slot reaches this map.
    PlayMapParticle("Fan_1");
    EXPECT_TRUE(systems("Fan_1")[0]->IsPlaying());

    sw::LogCapture log;
    map->PlayParticle("Coloring_9");
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "MapManager找不到Coloring_9的特效"));
    // This effect's object exists but holds no particle system, and that is reported as a miss
    // just like a name that is not there at all.
    map->StopParticle("Empty");
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "MapManager找不到Empty的特效可以停止播放"));
}

TEST_F(MapManagerTest, OfficeDoorSwingsOpenAndShut) {
    map->ChangeOfficeDoor(true);
    // Each swing must be finished within 0.3 s, the closing one starting from the fully open 120
    // degrees.
    StepSeconds(0.3);
    EXPECT_NEAR(map->officeDoor->transform().localEulerAngles().y, 120, 0.1);
    map->ChangeOfficeDoor(false);
    StepSeconds(0.3);
    EXPECT_NEAR(map->officeDoor->transform().localEulerAngles().y, 0, 0.1);
}

TEST_F(MapManagerTest, ATapOnABuildingFliesThereThenOpensIt) {
    Vector2 at = Screen({12, 1.5f, 0});
    Press(at);
    // The release lands about 2 pixels from the press; such a small slip still counts as a tap.
    Release(at + Vector2{2, 1}, at);
    EXPECT_TRUE(clicked.empty());  // only once the camera is there
    StepSeconds(1);
    ASSERT_EQ(clicked, std::vector<std::string>{"Counter_2"});
    EXPECT_NEAR(manager->transform().position().x, -5.8f, 1e-3);
}

TEST_F(MapManagerTest, NoTapWhenDraggedLockedOrDuringTheTutorial) {
    struct Case {
        const char* why;
        Vector2 releaseOffset;
        std::string locked;
        bool tutorialDone;
    };
    // Each case breaks just one condition and leaves the others in order, so a failure points at
    // the check that let the tap through.
    for (const Case& c : {Case{"dragged away", {0, 800}, "", true},
                          Case{"may not be clicked", {0, 0}, "Office", true},
                          Case{"tutorial running", {0, 0}, "", false}}) {
        locked = c.locked;
        tutorialDone = c.tutorialDone;
        clicked.clear();
        // Worked out again for each case, so the press lands on the office even if an earlier case
        // had moved the camera.
        Vector2 at = Screen({0, 1.5f, 14});
        Press(at);
        Release(at + c.releaseOffset, at);
        // Clicks arrive only after a flight, so an immediate check would pass even for a tap that
        // was wrongly accepted.
        StepSeconds(2);
        EXPECT_TRUE(clicked.empty()) << c.why;
    }
}

TEST_F(MapManagerTest, BuildingCameraPositionsComeFromTheCamera) {
    EXPECT_TRUE(map->GetOffSet(LayerID::架子区, 1) == (Vector3{-5.8f, 30, -17.8f}));
    EXPECT_TRUE(map->GetOffSet(LayerID::柜台区, 0) == Vector3{});
}

}  // namespace
}  // namespace Mirvane::test
