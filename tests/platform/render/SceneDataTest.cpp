/*
 * Checks the data behind rendering without drawing anything: colours read from JSON, the settings
 * of each quality tier, and mesh renderers and materials described in text. The fixture writes
 * material files into a temporary folder and points Resources at it, so that MaterialLibrary finds
 * them by name. Failures show in two ways: ReadJson returns a message, empty on success, while the
 * material library logs an error and returns null.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/render/ColorUtil.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFixture.h"

namespace sw {
namespace {

using nlohmann::json;

TEST(ColorUtil, ReadsTheFormsDataFilesUse) {
    struct Case {
        json value;
        std::optional<Color> expected;
    };
    // Hex text takes six or eight digits in either case, with or without the hash; arrays take
    // three or four numbers. Alpha is 1 when left out, and hex 80 becomes 128 / 255, about 0.502.
    // Other lengths, other characters and a bare number give no colour, not a default one.
    const Case cases[] = {
        {"#FF8000", Color{1, 128 / 255.0f, 0, 1}},
        {"ff800080", Color{1, 128 / 255.0f, 0, 128 / 255.0f}},
        {json::array({0.5, 0.25, 1}), Color{0.5f, 0.25f, 1, 1}},
        {json::array({0, 0, 0, 0.5}), Color{0, 0, 0, 0.5f}},
        {"#FF80", std::nullopt},
        {"#GG8000", std::nullopt},
        {"", std::nullopt},
        {json::array({1, 2}), std::nullopt},
        {json::array({1, "x", 0}), std::nullopt},
        {42, std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = ColorFromJson(c.value);
        // Stops here on a mismatch, so the expected value is read below only when there is one.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.value.dump();
        if (got) {
            EXPECT_EQ(*got, *c.expected) << c.value.dump();
        }
    }
}

TEST(QualityTable, EachLevelSetsItsColumnAndKeepsWhatItLeavesUnchanged) {
    // The starting vsync count of 3 matches no tier's own value (0 at Low, 2 at High), so a field
    // that a tier leaves alone can be told from one it sets.
    RenderSettings custom;
    custom.shadowResolution = 512;
    custom.vsyncCount = 3;
    custom.targetFrameRate = 45;

    // ApplyQuality returns a changed copy. All three calls start from the same custom settings, so
    // nothing carries over from one tier to the next.
    RenderSettings low = ApplyQuality(custom, QualityTier::Low);
    EXPECT_EQ(low.antiAliasing, 0);
    EXPECT_EQ(low.shadows, ShadowQuality::Off);
    EXPECT_EQ(low.vsyncCount, 0);
    EXPECT_EQ(low.pixelLightCount, 2);
    EXPECT_EQ(low.shadowResolution, 512);  // unchanged at Low

    RenderSettings mid = ApplyQuality(custom, QualityTier::Mid);
    EXPECT_EQ(mid.antiAliasing, 2);
    EXPECT_EQ(mid.shadows, ShadowQuality::Hard);
    EXPECT_EQ(mid.vsyncCount, 3);  // unchanged at Mid
    EXPECT_GT(mid.shadowResolution, 512);

    RenderSettings high = ApplyQuality(custom, QualityTier::High);
    EXPECT_EQ(high.antiAliasing, 8);
    EXPECT_EQ(high.shadows, ShadowQuality::Soft);
    EXPECT_EQ(high.vsyncCount, 2);
    EXPECT_EQ(high.pixelLightCount, 4);
    EXPECT_GT(high.shadowResolution, mid.shadowResolution);
    for (auto s : {low, mid, high})
        EXPECT_EQ(s.targetFrameRate, 45);
}

class RenderDataTest : public test::SceneTest {
protected:
    void SetUp() override {
        // Tests in one process share this path, so TearDown deletes the folder to keep one test's
        // files from the next.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("render-data-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "Materials");
        Resources::SetDataDir(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it. The folder must exist already; SetUp makes only Materials.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir_ / relative) << text;
    }

    std::filesystem::path dir_;
};

TEST_F(RenderDataTest, AMeshRendererMadeByNameReadsItsDescription) {
    // The material file has to be there before ReadJson runs, because the description names it.
    Write("Materials/Mat_Card.json",
          R"({"shader": "Lit", "tint": "#808080", "floats": {"_GrayRange": 0.25}})");
    GameObject* o = world.CreateGameObject("Card");
    auto* r = dynamic_cast<MeshRenderer*>(ComponentRegistry::Add(*o, "MeshRenderer"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ReadJson(
                  json::parse(R"({"type": "MeshRenderer", "mesh": "RoundedBox", "size": [2, 0.1, 3],
        "radius": 0.05, "color": "#FF000080", "material": "Mat_Card", "static": true, "castShadows": false})")),
              "");
    EXPECT_EQ(r->shape().kind, MeshKind::RoundedBox);
    EXPECT_EQ(r->shape().size, (Vector3{2, 0.1f, 3}));
    EXPECT_FLOAT_EQ(r->shape().radius, 0.05f);
    EXPECT_NEAR(r->color().a, 128 / 255.0f, 1e-6f);
    EXPECT_TRUE(r->isStatic());
    EXPECT_FALSE(r->castShadows());
    EXPECT_EQ(r->material()->name(), "Mat_Card");
    EXPECT_FLOAT_EQ(r->material()->GetFloat("_GrayRange"), 0.25f);
    // Compares pointers: the renderer and the library must hold the same object, not equal copies.
    EXPECT_EQ(r->material(), MaterialLibrary::Instance().Get("Mat_Card"));  // shared, read once
    EXPECT_TRUE(Vector3::ApproxEqual(r->worldBounds().size(), {2, 0.1f, 3}));

    // Its own copy leaves the shared one alone.
    r->MaterialInstance().SetFloat("_GrayRange", 1);
    // The renderer's copy now holds 1, while the shared material must still have the 0.25 from the
    // file.
    EXPECT_FLOAT_EQ(MaterialLibrary::Instance().Get("Mat_Card")->GetFloat("_GrayRange"), 0.25f);
}

TEST_F(RenderDataTest, BadDescriptionsSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each fragment has to appear somewhere in the returned message, so the rest of the wording
    // may change freely. A misspelt field is an error too, and is not skipped.
    const Case cases[] = {
        {R"({"mesh": "Pyramid"})", "unknown mesh"},
        {R"({"size": [1, 2]})", "size"},
        {R"({"color": "#12"})", "bad color"},
        {R"({"material": "Nope"})", "no material"},
        {R"({"static": 1})", "static"},
        {R"({"radius": "big"})", "radius"},
        {R"({"colour": "#FFFFFF"})", "unknown MeshRenderer field 'colour'"},
    };
    GameObject* o = world.CreateGameObject("Thing");
    // One renderer takes all the cases in turn, so each must be refused whatever the earlier ones
    // left behind.
    auto* r = o->AddComponent<MeshRenderer>();
    LogCapture quiet;
    for (const auto& c : cases)
        EXPECT_NE(r->ReadJson(json::parse(c.text)).find(c.fragment), std::string::npos) << c.text;
}

TEST_F(RenderDataTest, MaterialFilesAreCheckedWhenRead) {
    // The first file is valid JSON with an unknown shader, the second does not parse, and a third
    // name below has no file at all; each must end in null.
    Write("Materials/Broken.json", R"({"shader": "Toon"})");
    Write("Materials/NotJson.json", "{");
    LogCapture log;
    EXPECT_EQ(MaterialLibrary::Instance().Get("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown shader"));
    EXPECT_EQ(MaterialLibrary::Instance().Get("NotJson"), nullptr);
    EXPECT_EQ(MaterialLibrary::Instance().Get("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Materials/Missing.json"));
    // No file of this name is written here, so the library has to supply the material itself.
    EXPECT_NE(MaterialLibrary::Instance().Get("Transparent"), nullptr);
    EXPECT_TRUE(MaterialLibrary::Instance().Get("Transparent")->IsTransparent());
}

}  // namespace
}  // namespace sw
