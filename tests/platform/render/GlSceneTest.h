#pragma once
// A world drawn by the real GL renderer into an offscreen window (SDL's offscreen driver on
// llvmpipe), on a virtual clock. Skips the test when no GL context can be made at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/GlDevice.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace sw::test {

class GlSceneTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    void SetUp() override { Open({}); }
    void TearDown() override {
        world_.reset();  // device objects go while the context is still there
        window_.reset();
    }

    void Open(WindowDesc desc) {
        desc.width = desc.width == WindowDesc{}.width ? kWidth : desc.width;
        desc.height = desc.height == WindowDesc{}.height ? kHeight : desc.height;
        if (!desc.offscreen && !std::getenv("DISPLAY"))
            desc.offscreen = true;
        desc.hidden = desc.offscreen;
        std::string error;
        window_ = Window::Create(desc, &error);
        if (!window_)
            GTEST_SKIP() << "no GL window can be made here: " << error;
        world_ = std::make_unique<World>();
        clock_ = std::make_shared<VirtualClock>();
        world_->time().SetRealClock(clock_);
        auto backend = CreateGlBackend(&error);
        ASSERT_TRUE(backend) << error;
        Renderer::Instance().SetBackend(std::move(backend));
        SyncScreen();
    }
    void SyncScreen() {
        PixelSize d = window_->drawableSize();
        RenderScene::Instance().SetScreenSize(d.width, d.height);
    }

    // Steps one frame (the renderer draws in its Render phase) and reads it back.
    Image DrawFrame() {
        clock_->Advance(1.0 / 60.0);
        world_->Frame();
        auto frame = Renderer::Instance().ReadFrame();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : Image{};
    }

    // A camera looking straight down at the origin from above, `size` world units half-height.
    Camera* TopDownCamera(float size = 10) {
        GameObject* o = world_->CreateGameObject("Camera");
        o->SetTag("MainCamera");
        auto* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        c->SetClipPlanes(0.3f, 200);
        c->SetBackgroundColor({0, 0, 0, 1});
        o->transform().SetPositionAndRotation({0, 50, 0}, Quaternion::Euler(90, 0, 0));
        return c;
    }
    MeshRenderer* AddMesh(MeshKind kind, Vector3 size, Vector3 position, Color color,
                          bool isStatic = false) {
        GameObject* o = world_->CreateGameObject(std::string(ToString(kind)));
        o->transform().SetLocalPosition(position);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(kind, size);
        r->SetColor(color);
        r->SetStatic(isStatic);
        return r;
    }
    // Lighting with no sun and a flat white sky: colours come out as written.
    static Lighting FlatLight() {
        Lighting l;
        l.sunIntensity = 0;
        l.skyColor = l.groundColor = Color::White();
        l.hemisphereIntensity = 1;
        l.ambientIntensity = 0;
        return l;
    }

    World& world() { return *world_; }
    Window& window() { return *window_; }
    Renderer& renderer() { return Renderer::Instance(); }

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<World> world_;
    std::shared_ptr<VirtualClock> clock_;
};

// Channel distance between two colours (0..1 per channel, max over r, g, b).
inline float ColorDistance(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}
inline float Brightness(Color c) {
    return (c.r + c.g + c.b) / 3;
}

// Pixels of the frame inside the rectangle that pass the test.
template <class Pred>
int CountPixels(const Image& img, const Rect& r, Pred pred) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
            n += pred(img.At(x, y)) ? 1 : 0;
    return n;
}

}  // namespace sw::test
