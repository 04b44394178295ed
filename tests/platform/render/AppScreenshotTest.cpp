#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "XvfbServer.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"

namespace sw::test {
namespace {

// `scratchworks --screenshot FILE --seconds N`, in-process: windowed on Xvfb, and headless on
// an offscreen GL surface.
class AppScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "/app-shot-" + std::to_string(::getpid()) + ".png";
        // A folder of its own: the default is the player's, and locked by a running game.
        saveDir_ = ::testing::TempDir() + "/app-shot-save-" + std::to_string(::getpid());
    }
    void TearDown() override {
        std::filesystem::remove(path_);
        std::filesystem::remove_all(saveDir_);
    }

    int RunApp(bool headless) {
        AppOptions o;
        o.headless = headless;
        o.seconds = 0.5;
        o.screenshot = path_;
        return RunApp(o);
    }
    int RunApp(AppOptions o) {
        o.dataDir = ::testing::TempDir();
        o.saveDir = saveDir_;
        Application app(o);
        if (o.drive)
            app.SetLoop([this](Application& a) {
                for (int i = 0; i < 3; ++i)
                    a.RunFrame(1.0 / 60);
                return a.WriteScreenshot(path_).empty() ? 0 : 1;
            });
        app.SetSetup([](Application& a) {
            GameObject* cam = a.world().CreateGameObject("Camera");
            cam->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});
            cam->transform().SetPositionAndRotation({0, 20, 0}, Quaternion::Euler(90, 0, 0));
            auto* box = a.world().CreateGameObject("Box")->AddComponent<MeshRenderer>();
            box->SetMesh(MeshKind::Box, {6, 6, 6});
            box->SetColor({1, 0, 0, 1});
        });
        return app.Run();
    }
    // The picture is the window's size and shows the red box in its middle.
    void ExpectPicture() {
        auto png = Image::ReadPng(path_);
        ASSERT_TRUE(png) << "no picture at " << path_;
        EXPECT_EQ(png->width, 540);
        EXPECT_EQ(png->height, 960);
        Color middle = png->At(270, 480);
        EXPECT_GT(middle.r, 0.5f);
        EXPECT_LT(middle.g, 0.2f);
        EXPECT_EQ(png->At(5, 5), Color::Black());
    }

    std::string path_;
    std::string saveDir_;
};

TEST_F(AppScreenshotTest, AWindowedRunWritesItsLastFrameAndEndsWell) {
    XvfbServer xvfb;
    if (xvfb.display().empty())
        GTEST_SKIP() << "no X server: " << xvfb.error;
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(RunApp(false), 0);
    ExpectPicture();
}

TEST_F(AppScreenshotTest, AHeadlessRunDrawsOffscreenForThePicture) {
    unsetenv("DISPLAY");  // no X server at all
    ASSERT_EQ(RunApp(true), 0);
    ExpectPicture();
}

// A driven session in a window (SDL's offscreen driver here) takes its picture when asked,
// between frames.
TEST_F(AppScreenshotTest, ADrivenWindowWritesThePictureWhenAsked) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    AppOptions o;
    o.drive = true;
    o.size = ScreenSize{540, 960};
    ASSERT_EQ(RunApp(o), 0);
    unsetenv("SDL_VIDEODRIVER");
    ExpectPicture();
}

}  // namespace
}  // namespace sw::test
