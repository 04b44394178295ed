/*
 * Draws small scenes with the GL renderer, reads each frame back and checks single pixels or
 * counts of them. A test builds its objects, sets lighting and quality on the shared Renderer,
 * calls DrawFrame and then looks up world points with At, which needs a main camera to exist by
 * then. Settings, overlay passes and billboards have to be in place before DrawFrame, since that
 * call both steps the world and takes the picture. The last test steps a world with no device and
 * checks that requests are still answered.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GlSceneTest.h"
#include "platform/base/Log.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/MaterialLibrary.h"

namespace sw::test {
namespace {

// The top-down test camera draws 24 pixels a world unit, the origin at the frame's centre.
class RenderFrameTest : public GlSceneTest {
protected:
    // Projects through the main camera and cuts the result down to a whole pixel. Depth is
    // dropped, so under the straight-down camera the height of the point makes no difference: (-3,
    // 2, 3) and (-3, 0, 3) read the same pixel, and what is drawn on top there decides the colour.
    Color At(const Image& img, Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return img.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Green ground (12 x 12), a red box on the left and a blue ball on the right.
    void ThreeThings(bool isStatic = false) {
        // At 24 px a unit the ground is 288 px square: wider than the 270 px frame, but only rows
        // 96 to 384 of its 480. The rows above and below stay background, which other tests use as
        // a plain black area.
        TopDownCamera();
        AddMesh(MeshKind::Plane, {12, 0, 12}, {}, {0.2f, 0.7f, 0.2f, 1}, isStatic);
        AddMesh(MeshKind::Box, {2, 2, 2}, {-3, 1, 3}, {0.9f, 0.1f, 0.1f, 1}, isStatic);
        AddMesh(MeshKind::Sphere, {3, 3, 3}, {3, 1.5f, 3}, {0.1f, 0.2f, 0.9f, 1}, isStatic);
    }
};

TEST_F(RenderFrameTest, TheFrameShowsEachObjectWhereTheCameraPutsIt) {
    ThreeThings();
    for (QualityTier tier : {QualityTier::Low, QualityTier::High}) {
        SCOPED_TRACE(std::string(ToString(tier)));
        renderer().ApplyQuality(tier);
        Image img = DrawFrame();
        ASSERT_EQ(img.width, kWidth);
        ASSERT_EQ(img.height, kHeight);
        Color box = At(img, {-3, 2, 3}), ball = At(img, {3, 3, 3}), ground = At(img, {0, 0, -3});
        EXPECT_GT(box.r, 0.5f);
        // The ratios test the hue, so they hold over a range of brightness from the default
        // lighting and both tiers.
        EXPECT_GT(box.r, 3 * box.g);
        EXPECT_GT(ball.b, 0.5f);
        EXPECT_GT(ball.b, 2 * ball.r);
        EXPECT_GT(ground.g, 0.4f);
        EXPECT_GT(ground.g, 2 * ground.r);
        EXPECT_EQ(img.At(5, 5), Color::Black()) << "the background past the ground";
        EXPECT_GT(renderer().stats().drawCalls, 0);
    }
}

TEST_F(RenderFrameTest, ShadowsFallAwayFromTheSunFromMidUp) {
    ThreeThings();
    Lighting l;
    l.sunDirection = Vector3{1, -1, 0}.Normalized();  // the box's shadow falls 2 units to its right
    renderer().SetLighting(l);
    struct Case {
        QualityTier tier;
        bool shadowed;
    };
    // The box spans x from -4 to -2 and is 2 high, so this sun throws its shadow over x from -2 to
    // 0. The point x = -1, z = 3 is in the middle of it, and the same x at z = -3 is open ground.
    for (Case c : {Case{QualityTier::Low, false}, Case{QualityTier::Mid, true},
                   Case{QualityTier::High, true}}) {
        SCOPED_TRACE(std::string(ToString(c.tier)));
        renderer().ApplyQuality(c.tier);
        Image img = DrawFrame();
        float inShadow = Brightness(At(img, {-1, 0, 3}));
        float open = Brightness(At(img, {-1, 0, -3}));
        if (c.shadowed)
            EXPECT_LT(inShadow, 0.85f * open);
        else
            EXPECT_NEAR(inShadow, open, 0.01f);
        // The lit top of the box does not shadow itself.
        EXPECT_GT(Brightness(At(img, {-3, 2, 3})), 0.3f);
    }
}

TEST_F(RenderFrameTest, SoftShadowsHaveAWiderEdgeThanHardOnes) {
    ThreeThings();
    Lighting l;
    l.sunDirection = Vector3{1, -1, 0}.Normalized();
    renderer().SetLighting(l);
    auto edgeWidth = [&](QualityTier tier) {
        // The tier has to be applied first: it sets anti-aliasing itself (8 at High) and would
        // overwrite the two values chosen below.
        RenderSettings s = ApplyQuality(renderer().settings(), tier);
        s.antiAliasing = 0;        // only the shadow's own edge blurs
        s.shadowResolution = 128;  // coarse texels make the difference plain
        renderer().SetSettings(s);
        Image img = DrawFrame();
        // Walk the ground across the shadow's far edge (x = -1) and count the in-between pixels.
        float dark = Brightness(At(img, {-1.5f, 0, 3})), lit = Brightness(At(img, {0.5f, 0, 3}));
        // Only pixels between 10% and 90% of the way from dark to lit count, which keeps small
        // shading differences out. With dark 0.2 and lit 0.6 that is 0.24 to 0.56.
        int between = 0;
        // One step is 1/24 unit, exactly one pixel, so the count is the edge's width in pixels.
        for (float x = -1.6f; x <= 0.6f; x += 1.0f / 24) {
            float b = Brightness(At(img, {x, 0, 3}));
            if (b > dark + 0.1f * (lit - dark) && b < lit - 0.1f * (lit - dark))
                ++between;
        }
        return between;
    };
    int hard = edgeWidth(QualityTier::Mid), soft = edgeWidth(QualityTier::High);
    EXPECT_LE(hard, 3);
    // Both edges are measured with the same texel size and no anti-aliasing, so the extra width
    // can come only from the soft filtering.
    EXPECT_GE(soft, hard + 4);
}

TEST_F(RenderFrameTest, AntiAliasingBlendsEdgesOnlyWhenAsked) {
    ThreeThings();
    renderer().SetLighting(FlatLight());  // colours as written, so a blend is easy to tell
    auto blended = [&](QualityTier tier) {
        renderer().ApplyQuality(tier);
        // Reads the settings back after the tier is applied, so the tier's anti-aliasing stays and
        // only the shadows change.
        RenderSettings s = renderer().settings();
        s.shadows = ShadowQuality::Off;
        renderer().SetSettings(s);
        Image img = DrawFrame();
        int count = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // An even mix of ball and ground has b 0.55 and g 0.45 and is counted. Pure ball
                // fails on b 0.9 and pure ground on b 0.2; edges of the red box or of the
                // background never reach b 0.3 either.
                Color c = img.At(x, y);
                // Between the ball (b 0.9, g 0.2) and the ground (b 0.2, g 0.7).
                if (c.b > 0.3f && c.b < 0.8f && c.g > 0.25f && c.g < 0.65f)
                    ++count;
            }
        return count;
    };
    EXPECT_EQ(blended(QualityTier::Low), 0);
    EXPECT_GT(blended(QualityTier::High), 20);
}

TEST_F(RenderFrameTest, MergedAndInstancedDrawingGiveTheSamePicture) {
    ThreeThings(/*isStatic=*/true);
    renderer().ApplyQuality(QualityTier::Mid);
    Image merged = DrawFrame();
    EXPECT_GT(renderer().stats().staticChunks, 0);
    // Clearing the flag on the live renderers keeps the scene itself the same, so the next frame
    // differs only in the path that draws it; the chunk counts before and after prove that both
    // paths ran.
    for (MeshRenderer* r : RenderScene::Instance().renderers())
        r->SetStatic(false);
    Image instanced = DrawFrame();
    EXPECT_EQ(renderer().stats().staticChunks, 0);
    // Allows for rounding: a pixel differs only when a channel is off by more than 3 of 255 steps,
    // and five such pixels are accepted.
    int differing = 0;
    for (int y = 0; y < merged.height; ++y)
        for (int x = 0; x < merged.width; ++x)
            if (ColorDistance(merged.At(x, y), instanced.At(x, y)) > 3 / 255.0f)
                ++differing;
    EXPECT_LE(differing, 5);
}

TEST_F(RenderFrameTest, SeeThroughAndGreyedMaterialsAndTheCullingMask) {
    Camera* camera = TopDownCamera();
    renderer().SetLighting(FlatLight());
    AddMesh(MeshKind::Plane, {12, 0, 12}, {}, {1, 0, 0, 1});
    AddMesh(MeshKind::Box, {2, 2, 2}, {-3, 1, 3}, {1, 1, 1, 0.5f});  // half see-through white
    MeshRenderer* card = AddMesh(MeshKind::Box, {2, 2, 2}, {3, 1, 3}, {0.2f, 0.8f, 0.2f, 1});
    // The grey setting goes on the card's own material copy, so the other boxes keep their
    // colours.
    card->MaterialInstance().SetFloat("_GrayRange", 1);
    MeshRenderer* hidden = AddMesh(MeshKind::Box, {2, 2, 2}, {0, 1, -3}, {0, 0, 1, 1});
    hidden->gameObject().SetLayer(5);
    // The mask has one bit a layer. Clearing bit 5 hides the blue box, so the red ground shows in
    // its place.
    camera->SetCullingMask(Camera::kEverything & ~(1u << 5));

    Image img = DrawFrame();
    Color glass = At(img, {-3, 2, 3});
    EXPECT_NEAR(glass.r, 1.0f, 0.02f);
    // Half white over the red ground gives r = 0.5 + 0.5 = 1 and g = 0.5 + 0 = 0.5.
    EXPECT_NEAR(glass.g, 0.5f, 0.03f);
    Color grey = At(img, {3, 2, 3});
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    // The grey is the weighted sum of the card's channels: 0.060 + 0.470 + 0.023 = 0.552. Equal
    // channels alone would not catch wrong weights.
    EXPECT_NEAR(grey.g, 0.299f * 0.2f + 0.587f * 0.8f + 0.114f * 0.2f, 0.03f);
    EXPECT_EQ(At(img, {0, 2, -3}), (Color{1, 0, 0, 1})) << "layer 5 is masked out";

    // Undoing the setting must show in the very next frame: green returns to about 0.8, clearly
    // above the grey's 0.55.
    card->material()->SetFloat("_GrayRange", 0);
    EXPECT_GT(At(DrawFrame(), {3, 2, 3}).g, 0.7f);

    camera->SetCullingMask(0);
    Image nothing = DrawFrame();
    // The steps sample 13 rows of 12 pixels, enough to notice an object without comparing the
    // whole frame.
    for (int y = 0; y < nothing.height; y += 37)
        for (int x = 0; x < nothing.width; x += 23)
            ASSERT_EQ(nothing.At(x, y), Color::Black());
}

TEST_F(RenderFrameTest, TexturedMaterialsSampleTheirPicture) {
    TopDownCamera();
    renderer().SetLighting(FlatLight());
    Image checker(2, 2);
    checker.Set(0, 0, {1, 0, 0, 1});
    checker.Set(1, 0, {0, 1, 0, 1});
    checker.Set(0, 1, {0, 0, 1, 1});
    checker.Set(1, 1, {1, 1, 0, 1});
    auto material = std::make_shared<Material>("Checker", ShaderKind::Unlit);
    // The plane spans -4 to 4, so each of the four texels covers 4 by 4 units and the points at 2
    // and -2 are their centres. Image row 0 lies at the low z end, the lower half of the screen.
    material->SetTexture(renderer().CreateTexture(checker, {TextureFilter::Nearest}));
    MeshRenderer* plane = AddMesh(MeshKind::Plane, {8, 0, 8}, {}, Color::White());
    plane->SetMaterial(material);
    Image img = DrawFrame();
    // The plane's v runs along +z (up the screen), u along +x.
    EXPECT_EQ(At(img, {-2, 0, -2}), (Color{1, 0, 0, 1}));
    EXPECT_EQ(At(img, {2, 0, -2}), (Color{0, 1, 0, 1}));
    EXPECT_EQ(At(img, {-2, 0, 2}), (Color{0, 0, 1, 1}));
    EXPECT_EQ(At(img, {2, 0, 2}), (Color{1, 1, 0, 1}));
}

TEST_F(RenderFrameTest, BillboardsFaceTheCameraForOneFrame) {
    TopDownCamera();
    // Each dot is 2 units across. The point 0.9 off on both axes is 1.27 from the centre: inside
    // the square quad, but outside the circle of radius 1.
    const Billboard sparks[] = {{{-3, 1, 0}, 2, {1, 1, 0, 1}}, {{3, 1, 0}, 2, {0, 1, 1, 1}}};
    renderer().DrawBillboards(sparks);
    Image img = DrawFrame();
    EXPECT_EQ(At(img, {-3, 1, 0}), (Color{1, 1, 0, 1}));
    EXPECT_EQ(At(img, {3, 1, 0}), (Color{0, 1, 1, 1}));
    EXPECT_EQ(At(img, {-3 + 0.9f, 1, 0.9f}), Color::Black()) << "a soft round dot, not a square";
    EXPECT_EQ(At(DrawFrame(), {-3, 1, 0}), Color::Black()) << "gone when not fed again";
}

TEST_F(RenderFrameTest, ScreenLayersDrawOnTopWithScissorsAndMasks) {
    ThreeThings();
    Image ring(8, 8);
    // A texel is opaque when its squared distance from the centre (3.5, 3.5) is under 12. Corner
    // (0, 0) has 24.5 and is clear; (4, 4) has 0.5 and is opaque.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ring.Set(
                x, y,
                {1, 1, 1, (x - 3.5f) * (x - 3.5f) + (y - 3.5f) * (y - 3.5f) < 12 ? 1.0f : 0.0f});
    auto disc = renderer().CreateTexture(ring, {TextureFilter::Nearest});
    // The pass refers to the local texture, so that has to live until the frame is drawn.
    renderer().AddOverlayPass(0, [&](Canvas2D& c) {
        c.DrawRect({10, 10, 40, 40}, {1, 0, 1, 1});
        c.PushScissor({100, 10, 20, 20});
        c.DrawRect({90, 0, 100, 100}, {1, 1, 1, 1});  // clipped to 100..120
        c.PopScissor();
        // What is drawn between BeginMask and EndMask gives the shape, and it limits drawing until
        // PopMask. The yellow square comes after PopMask and is not cut.
        c.BeginMask();
        c.DrawImage({160, 10, 80, 80}, disc.get());
        c.EndMask();
        c.DrawRect({160, 10, 80, 80}, {0, 1, 1, 1});  // shows only inside the disc
        c.PopMask();
        c.DrawRect({10, 300, 20, 20}, {1, 1, 0, 0.5f});
    });
    Image img = DrawFrame();
    EXPECT_EQ(img.At(30, 30), (Color{1, 0, 1, 1}));
    EXPECT_EQ(img.At(110, 20), Color::White());
    EXPECT_EQ(img.At(95, 20), Color::Black()) << "left of the scissor";
    EXPECT_EQ(img.At(125, 20), Color::Black()) << "right of the scissor";
    // The disc is stretched to 10 px a texel from (160, 10), so pixel (200, 50) falls in texel (4,
    // 4), while (162, 12) falls in the clear corner texel (0, 0).
    EXPECT_EQ(img.At(200, 50), (Color{0, 1, 1, 1})) << "inside the mask";
    EXPECT_EQ(img.At(162, 12), Color::Black()) << "in the mask's quad but outside its shape";
    Color half = img.At(20, 310);  // half see-through yellow over the green ground
    EXPECT_GT(half.r, 0.45f);
    EXPECT_LT(half.r, 0.65f);
    EXPECT_GT(half.g, half.r);
}

TEST_F(RenderFrameTest, AScreenshotIsThePngOfTheFrame) {
    ThreeThings();
    // The process id in the name keeps test processes that run at the same time from writing the
    // same file.
    const std::string path = ::testing::TempDir() + "/shot-" + std::to_string(::getpid()) + ".png";
    bool written = false;
    renderer().RequestScreenshot(path, [&](bool ok) { written = ok; });
    // The request is served while this frame is drawn, so the callback must have run by the time
    // DrawFrame returns.
    Image frame = DrawFrame();
    ASSERT_TRUE(written);
    auto png = Image::ReadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, frame.width);
    EXPECT_EQ(png->height, frame.height);
    // PNG loses nothing, so the pixels must match exactly.
    EXPECT_EQ(png->pixels, frame.pixels);
    std::filesystem::remove(path);
}

TEST_F(RenderFrameTest, TheDebugOverlayDrawsOnlyWhileShown) {
    ThreeThings();
    DebugDraw& debug = DebugDraw::Instance();
    // Counts the provider's calls: none while the overlay is hidden, one for the frame that shows
    // it.
    int asked = 0;
    debug.AddProvider([&](DebugDraw& d) {
        ++asked;
        d.DrawLine({-5, 5, -5}, {5, 5, -5}, {1, 0, 1, 1});
    });
    Image before = DrawFrame();
    EXPECT_EQ(asked, 0);
    debug.SetVisible(true);
    Image shown = DrawFrame();
    EXPECT_EQ(asked, 1);
    // A one-pixel line along a pixel boundary: look a row either side.
    Vector3 onLine = Camera::main()->WorldToScreenPoint({0, 5, -5});
    bool magenta = false;
    // z = -5 falls at 240 + 5 * 24 = 360, right between rows 359 and 360, so either may hold the
    // line.
    for (int dy = -1; dy <= 1; ++dy)
        magenta |= shown.At(static_cast<int>(onLine.x), static_cast<int>(onLine.y) + dy) ==
                   Color{1, 0, 1, 1};
    EXPECT_TRUE(magenta);
    // The statistics panel sits in the top-left corner.
    int changed = 0;
    // This area lies above row 96, over plain background, so changes here come from the panel and
    // not from the scene.
    for (int y = 4; y < 60; ++y)
        for (int x = 4; x < 200; ++x)
            changed += ColorDistance(before.At(x, y), shown.At(x, y)) > 0.1f;
    EXPECT_GT(changed, 500);
    debug.Toggle();
    // Hiding the overlay must bring back the first picture exactly, with no trace left in later
    // frames.
    EXPECT_EQ(DrawFrame().pixels, before.pixels);
}

TEST(NullRenderer, DrawsNothingAndSaysSoForScreenshots) {
    World world;
    Renderer& r = Renderer::Instance();
    EXPECT_FALSE(r.hasDevice());
    bool answered = false, written = true;
    // A caller waiting for the picture must hear back even when there is none, so the test records
    // separately that the callback ran and what it was told.
    r.RequestScreenshot("/nonexistent/never.png", [&](bool ok) {
        answered = true;
        written = ok;
    });
    LogCapture log;
    world.Frame();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(written);
    EXPECT_FALSE(r.ReadFrame());
    // Textures keep their sizes for layout code.
    auto t = r.CreateTexture(Image(16, 8));
    EXPECT_EQ(t->width(), 16);
    EXPECT_EQ(t->handle(), 0u);
}

}  // namespace
}  // namespace sw::test
