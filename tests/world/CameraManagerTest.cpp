/*
 * Exercises the camera manager and its touch control on a virtual clock: flights to buildings,
 * looks at a position, following a moving target, zooming and panning. The tests start an action,
 * step time, then read the camera's position, size or touch state. Flights, looks and follows all
 * drive the one camera, so much of the checking is about which of them owns it: a newer request
 * replaces the running one, and the player's touch is off while a scripted move or follow holds
 * the camera.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WorldFixture.h"

namespace Mirvane::test {
namespace {

using sw::Vector3;

// Adds nothing to the fixture; it only gives these tests their own suite name.
class CameraManagerTest : public CameraWorld {};

TEST_F(CameraManagerTest, ABuildingMoveTakesDistanceOverSpeedInRealTime) {
    world.time().SetTimeScale(0.25f);  // a slowed game must not slow the camera
    int reached = 0;
    manager->Move2Pos(Vector3{300, 0, 0}, [&] { ++reached; });
    EXPECT_FALSE(manager->IsReach);
    EXPECT_FALSE(manager->IsEnableCameraTouch());
    // The two steps bracket the arrival: 300 units are covered between 1.9 s and 2.1 s, which fits
    // 150 units per second. If the flight used scaled time, the 0.25 scale would stretch it to
    // about 8 s and the second check would fail.
    StepSeconds(1.9);
    EXPECT_EQ(reached, 0);
    StepSeconds(0.2);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(manager->IsReach);
    EXPECT_TRUE(manager->IsEnableCameraTouch());
    EXPECT_NEAR(Position().x, 300, 1e-3);
    // A building flight also ends at the manager's own view size, whatever the size was before.
    EXPECT_NEAR(camera->orthographicSize(), manager->size, 1e-3);
}

TEST_F(CameraManagerTest, ANewMoveCancelsTheRunningOnesCallback) {
    int first = 0, second = 0;
    manager->Move2Pos(Vector3{150, 0, 0}, [&] { ++first; });
    StepSeconds(0.5);
    // The first move needs about 1 s, so at 0.5 s it is still under way when the second replaces
    // it. The 3 s that follow would be enough for both, so a zero count means the first callback
    // was dropped, not merely late.
    manager->Move2Pos(Vector3{0, 0, 30}, [&] { ++second; });
    StepSeconds(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A building number past the configured views keeps the view where it is instead of flying the
// camera to the ground at the origin, where the whole shop would stand behind it.
TEST_F(CameraManagerTest, ABuildingWithoutAViewOfItsOwnLeavesTheCameraWhereItIs) {
    // With a single view configured, index 0 is the only valid one. Indexes 1 and 29 run past the
    // end and -1 lies before the start; each must give back the camera's current position.
    manager->pipelineOffSets = {Vector3{10, 30, 10}};
    EXPECT_NEAR(Vector3::Distance(manager->OffSet(LayerID::流水线区, 0), {10, 30, 10}), 0, 1e-6);
    const Vector3 start = Position();
    for (int index : {1, 29, -1})
        EXPECT_NEAR(Vector3::Distance(manager->OffSet(LayerID::流水线区, index), start), 0, 1e-6)
            << index;
}

TEST_F(CameraManagerTest, BackToABuildingRestoresWhereTheCameraWas) {
    Vector3 start = Position();
    // The returned key identifies the view that was left, and Back4Building needs it to find the
    // way back. The null callback shows that a flight may be started without one.
    std::string key = manager->Move2Pos(Vector3{60, 30, 60}, nullptr);
    StepSeconds(2);
    manager->Back4Building(key);
    StepSeconds(2);
    EXPECT_NEAR(Vector3::Distance(Position(), start), 0, 1e-3);
    // 18 is the size the fixture gave the camera, so the zoom is restored along with the position.
    EXPECT_NEAR(camera->orthographicSize(), 18, 1e-3);
}

TEST_F(CameraManagerTest, FollowingStaysThirtyAboveTheGroundWhateverTheTargetsHeight) {
    sw::GameObject* target = world.CreateGameObject("Cart");
    manager->FollowOffset = {-5, 2, -5};
    manager->FollowObj(&target->transform());
    EXPECT_FALSE(manager->IsEnableCameraTouch());
    // The targets stand at heights 0, 7.5 and -2, yet the camera stays at 32, which is 30 plus the
    // offset's 2. Only x and z come from the target: for the first one, 10 - 5 = 5 and 4 - 5 = -1.
    for (Vector3 at : {Vector3{10, 0, 4}, Vector3{-20, 7.5f, 13}, Vector3{3, -2, -8}}) {
        target->transform().SetPosition(at);
        StepSeconds(0.5);
        EXPECT_NEAR(Position().x, at.x - 5, 1e-3);
        EXPECT_NEAR(Position().y, 32, 1e-3);
        EXPECT_NEAR(Position().z, at.z - 5, 1e-3);
        EXPECT_NEAR(camera->orthographicSize(), CameraManager::kLookSize, 1e-3);
    }
    // A null target ends the follow. The last target stood at x 3, so the camera must stay at 3 -
    // 5 = -2 even though the target then jumps to 50.
    manager->FollowObj(nullptr);
    target->transform().SetPosition({50, 0, 50});
    StepSeconds(0.5);
    EXPECT_NEAR(Position().x, -2, 1e-3);  // stays where the last follow left it
}

TEST_F(CameraManagerTest, AFollowEndedOrReplacedWhileFlyingInNeverTakesTheCameraBack) {
    // The follow's approach takes 0.3 s; it ends, or a look elsewhere starts, before it lands.
    const std::function<void()> ends[] = {
        [this] { manager->FollowObj(nullptr); },
        [this] {
            manager->Move2Pos(Vector3{40, 0, 40});
        },
    };
    // Both endings run on the same camera one after the other, so the second pass starts from
    // wherever the first one left it.
    for (const auto& end : ends) {
        sw::GameObject* target = world.CreateGameObject("Customer");
        target->transform().SetPosition({10, 0, 10});
        manager->FollowOffset = {};
        manager->FollowObj(&target->transform());
        // 0.1 s is inside the approach, so the ending strikes while the camera is still flying in.
        StepSeconds(0.1);
        end();
        const Vector3 left = Position();
        StepSeconds(0.5);
        // The reference is taken only after 0.5 s because the second ending starts a look that
        // needs time to land. Moving the customer afterwards must then change nothing; a leftover
        // approach or follow would pull the camera towards -60.
        const Vector3 settled = Position();
        target->transform().SetPosition({-60, 0, -60});
        StepSeconds(0.5);
        EXPECT_NEAR(Vector3::Distance(Position(), settled), 0, 1e-3)
            << "the camera went after the customer again, from " << left.x << ", " << left.z;
    }
}

// Asking again for the same target must not restart the approach. If it did, the camera would
// start afresh each frame and trail the car, which moves 0.5 units a frame and ends at x 29.5.
TEST_F(CameraManagerTest, AFollowAskedForEveryFrameKeepsUpWithItsTarget) {
    sw::GameObject* car = world.CreateGameObject("Car");
    manager->FollowOffset = {};
    for (int frame = 0; frame < 60; ++frame) {
        car->transform().SetPosition({frame * 0.5f, 0, 0});
        manager->FollowObj(&car->transform());
        StepSeconds(1.0 / 30);
    }
    EXPECT_NEAR(Position().x, car->transform().position().x, 1e-3);
}

TEST_F(CameraManagerTest, ObjectLookArrivesOverThePosition) {
    manager->FollowOffset = {-17.8f, 0, -17.8f};
    // This overload, without a callback, looks at a position instead of flying to it. FollowOffset
    // is added to x and z, giving 20 - 17.8 = 2.2 and 10 - 17.8 = -7.8, while the height is 30 and
    // ignores the position's own 5.
    manager->Move2Pos(Vector3{20, 5, 10});
    EXPECT_FALSE(manager->IsReach);
    StepSeconds(0.4);
    EXPECT_TRUE(manager->IsReach);
    EXPECT_NEAR(Position().x, 2.2f, 1e-3);
    EXPECT_NEAR(Position().y, 30, 1e-3);
    EXPECT_NEAR(Position().z, -7.8f, 1e-3);
}

TEST_F(CameraManagerTest, CullingMaskOffThenOnRestoresTheStartingMask) {
    manager->SetCullingMask(false);
    EXPECT_EQ(camera->cullingMask(), 0u);
    manager->SetCullingMask(true);
    EXPECT_EQ(camera->cullingMask(), 0x00FF00FFu);
}

TEST_F(CameraManagerTest, BuildingPositionsByKindAndNumber) {
    manager->counterOffSets = {{1, 0, 1}, {2, 0, 2}};
    manager->officeOffSets = {9, 9, 9};
    // The index counts from zero, so 1 picks the second counter view. Unlike the production lines,
    // a kind without views or a counter index out of range gives the zero vector, not the current
    // position.
    EXPECT_TRUE(manager->OffSet(LayerID::架子区, 1) == (Vector3{2, 0, 2}));
    EXPECT_TRUE(manager->OffSet(LayerID::办公室, 0) == (Vector3{9, 9, 9}));
    EXPECT_TRUE(manager->OffSet(LayerID::柜台区, 0) == Vector3{});
    EXPECT_TRUE(manager->OffSet(LayerID::架子区, 5) == Vector3{});  // no such counter
    // The slot the rules fly through reaches this camera.
    bool reached = false;
    MoveCameraToBuilding(LayerID::办公室, 0, [&] { reached = true; });
    StepSeconds(1);
    EXPECT_TRUE(reached);
    EXPECT_NEAR(Position().x, 9, 1e-3);
}

TEST_F(CameraManagerTest, WorldWidgetsFaceTheCamera) {
    sw::GameObject* widget = world.CreateGameObject("Widget");
    manager->LookAtCamera(widget->transform());
    EXPECT_NEAR(widget->transform().localScale().x, CameraManager::kWidgetScale, 1e-6);
    // The widget takes the camera's own forward direction rather than aiming at the camera's
    // position, so it lies parallel to the screen wherever it stands.
    Vector3 f = widget->transform().forward(), c = manager->transform().forward();
    EXPECT_NEAR(Vector3::Distance(f, c), 0, 1e-4);
}

TEST_F(CameraManagerTest, TouchZoomKeepsWithinTheLimits) {
    struct Case {
        bool big;
        float scale;
        float size;
    };
    // A scale above 1 zooms in and lowers the size. The extreme scales push past the limits so the
    // clamp decides the result: 10 to 20 in the normal mode, 2 to 150 in the big one.
    for (Case c : {Case{false, 100, 10}, Case{false, 0.01f, 20}, Case{true, 100, 2},
                   Case{true, 0.001f, 150}}) {
        c.big ? manager->BigSize() : manager->ResetSize();
        touch->OnZoom({c.scale, {540, 960}, sw::ZoomSource::Pinch});
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-3) << c.big << " " << c.scale;
    }
}

TEST_F(CameraManagerTest, DraggingPansWithinTheBoundaryAndNotDuringAMove) {
    manager->ResetSize();
    manager->transform().SetPosition({0, 30, 0});
    // One full drag with a single mouse pointer. The last argument of each event is the point
    // where the press began, which stays the same for all three.
    auto drag = [&](sw::Vector2 from, sw::Vector2 to) {
        touch->OnPointer({sw::PointerPhase::Down, 0, sw::PointerKind::Mouse, from, {}, from});
        touch->OnPointer({sw::PointerPhase::Move, 0, sw::PointerKind::Mouse, to, to - from, from});
        touch->OnPointer({sw::PointerPhase::Up, 0, sw::PointerKind::Mouse, to, {}, from});
    };
    drag({540, 960}, {540, 1400});  // pulling the ground down moves the camera up the screen
    Vector3 moved = Position();
    EXPECT_GT(moved.x + moved.z, 1);
    EXPECT_NEAR(moved.y, 30, 1e-3);
    // Two hundred long drags in one direction would carry the camera far outside the shop, so the
    // boundary of 100 in x and 120 in z has to stop it.
    for (int i = 0; i < 200; ++i)
        drag({540, 960}, {540, 1900});
    EXPECT_LE(Position().x, 100 + 1e-3);
    EXPECT_LE(Position().z, 120 + 1e-3);
    // A tap is no drag.
    Vector3 before = Position();
    // The pointer shifts by only 3 and 2 pixels, which must count as a tap and leave the view
    // where it was.
    drag({540, 960}, {543, 962});
    EXPECT_NEAR(Vector3::Distance(Position(), before), 0, 1e-4);
    // Scripted moves switch the player's hand off.
    manager->Move2Pos(Vector3{0, 30, 0}, nullptr);
    drag({540, 960}, {540, 500});
    // The step is kept tiny so that the flight back from the boundary is still running when the
    // touch state is read.
    StepSeconds(0.01);
    EXPECT_FALSE(manager->IsEnableCameraTouch());
}

}  // namespace
}  // namespace Mirvane::test
