/*
 * Checks that the camera's projection, its inverse and the shadow-map fit agree on where world
 * points land, on a screen whose y grows downwards. The tests set the screen size on the shared
 * RenderScene and place a camera with Make. They then compare pixels with values worked out by
 * hand, or go from world to screen and back again.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/ShadowFit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"

namespace sw {
namespace {

class CameraTest : public test::SceneTest {
protected:
    Camera* Make(bool orthographic, Vector3 position, Vector3 euler) {
        GameObject* o = world.CreateGameObject("Camera");
        auto* c = o->AddComponent<Camera>();
        c->SetOrthographic(orthographic);
        c->SetOrthographicSize(10);
        c->SetClipPlanes(0.3f, 500);
        o->transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        return c;
    }
};

TEST_F(CameraTest, TopDownOrthographicMapsWorldToKnownPixels) {
    RenderScene::Instance().SetScreenSize(540, 960);
    // A pitch of 90 degrees turns the camera straight down from y = 50, so ground points lie at
    // depth 50, the z of each expected point.
    Camera* c = Make(true, {0, 50, 0}, {90, 0, 0});
    // Size 10: 960 pixels cover 20 units, 48 px a unit; +x is right, +z is up the screen.
    EXPECT_TRUE(Vector3::ApproxEqual(c->WorldToScreenPoint({0, 0, 0}), {270, 480, 50}, 1e-3f));
    EXPECT_TRUE(Vector3::ApproxEqual(c->WorldToScreenPoint({1, 0, 0}), {318, 480, 50}, 1e-3f));
    EXPECT_TRUE(Vector3::ApproxEqual(c->WorldToScreenPoint({0, 0, 1}), {270, 432, 50}, 1e-3f));
    // The pixel is 48 right of the centre (270, 480) and 48 above it, one unit each way, so the
    // ray meets the ground at (1, 0, 1).
    auto ground = c->ScreenToPlane({318, 432});
    ASSERT_TRUE(ground);
    EXPECT_TRUE(Vector3::ApproxEqual(*ground, {1, 0, 1}, 1e-3f));
}

TEST_F(CameraTest, ATapRayPassesThroughWhatIsDrawnThere) {
    RenderScene::Instance().SetScreenSize(540, 960);
    const Vector3 points[] = {{0, 0, 0}, {3, 1, -2}, {-6, 4, 7}, {0.5f, -2, 9}};
    for (bool ortho : {true, false}) {
        Camera* c = Make(ortho, {-30, 40, -30}, {45, 45, 0});
        for (Vector3 p : points) {
            Vector3 s = c->WorldToScreenPoint(p);
            Ray ray = c->ScreenPointToRay({s.x, s.y});
            // The point lies on the ray: its distance from the ray's line is zero.
            Vector3 toPoint = p - ray.origin;
            // The dot product is the distance along the ray only because the direction has unit
            // length; GetPoint then gives the foot of the perpendicular from p.
            Vector3 closest = ray.GetPoint(Vector3::Dot(toPoint, ray.direction));
            EXPECT_LT(Vector3::Distance(closest, p), 1e-3f)
                << (ortho ? "ortho " : "persp ") << p.x << "," << p.y;
            if (ortho) {
                EXPECT_TRUE(Vector3::ApproxEqual(ray.direction, c->transform().forward(), 1e-4f));
            }
        }
        // Each pass adds a camera to the same world, so the finished one is switched off before
        // the next is made.
        c->gameObject().SetActive(false);
    }
}

TEST_F(CameraTest, ResizingKeepsTheScaleOfTheWorldAndItsAspect) {
    Camera* c = Make(true, {0, 50, 0}, {90, 0, 0});
    auto unitOnScreen = [&] {
        Vector3 o = c->WorldToScreenPoint({0, 0, 0});
        return Vector2{c->WorldToScreenPoint({1, 0, 0}).x - o.x,
                       o.y - c->WorldToScreenPoint({0, 0, 1}).y};
    };
    RenderScene::Instance().SetScreenSize(540, 960);
    Vector2 portrait = unitOnScreen();
    EXPECT_FLOAT_EQ(portrait.x, portrait.y);
    // The height still spans 20 units, so a unit stays 960 / 20 = 48 px, while the width now shows
    // 1280 / 48 = 26.7 units instead of 11.25.
    RenderScene::Instance().SetScreenSize(1280, 960);  // wider: more world, not stretched
    Vector2 landscape = unitOnScreen();
    EXPECT_FLOAT_EQ(landscape.x, landscape.y);
    EXPECT_FLOAT_EQ(landscape.y, portrait.y);
    RenderScene::Instance().SetScreenSize(1080, 1920);  // twice the pixels: twice as big
    EXPECT_FLOAT_EQ(unitOnScreen().x, 2 * portrait.x);
}

TEST_F(CameraTest, TheShadowMapCoversEverythingTheCameraSeesOfTheScene) {
    RenderScene::Instance().SetScreenSize(540, 960);
    Camera* c =
        Make(true, Vector3{0, 0, 0} - Quaternion::Euler(50, 45, 0) * Vector3::Forward() * 60,
             {50, 45, 0});
    Bounds scene{{-40, 0, -40}, {40, 6, 40}};
    ShadowFit fit = FitShadowMap(c->viewProjectionMatrix().Inverse(),
                                 Vector3{0.4f, -0.8f, -0.3f}.Normalized(), scene, 200, 1024);
    ASSERT_TRUE(fit.valid);
    // Every ground point in view must land inside the shadow map.
    for (float x = 0; x <= 540; x += 54)
        for (float y = 0; y <= 960; y += 96) {
            auto g = c->ScreenToPlane({x, y});
            ASSERT_TRUE(g);
            // The map covers -1..1 on each axis after projection. The 11 by 11 grid includes the
            // screen's borders, where a fit that is too tight fails first.
            Vector3 s = fit.viewProjection.MultiplyPointProjective(*g);
            EXPECT_LE(std::fabs(s.x), 1.0f) << x << "," << y;
            EXPECT_LE(std::fabs(s.y), 1.0f) << x << "," << y;
            EXPECT_LE(std::fabs(s.z), 1.0f) << x << "," << y;
        }
    // Nothing to cast or receive, no map.
    EXPECT_FALSE(
        FitShadowMap(c->viewProjectionMatrix().Inverse(), {0, -1, 0}, Bounds{}, 200, 1024).valid);
}

}  // namespace
}  // namespace sw
