// The atlases this build drew: every sprite the game asks for is there, in the right atlas,
// looks like what it stands for, and the maps agree with the textures.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/IconTool.h"
#include "platform/framework/Resources.h"
#include "platform/sprite/SpriteAtlas.h"

namespace {

namespace fs = std::filesystem;
using Mirvane::AtlasType;
using nlohmann::json;

// Channels run from 0 to 255 but are held as int, so the tests can subtract them and add margins
// without wrapping.
struct Rgba {
    int r, g, b, a;
};

// One atlas as the game parses it, beside its raw JSON and its pixels. A failed load leaves the
// map null or the pixels empty, so tests assert these before using them.
struct Loaded {
    std::shared_ptr<sw::SpriteAtlas> map;
    json doc;  // the map's JSON, for listing its sprites
    int width = 0, height = 0;
    // Four bytes per pixel, row after row from the top, without gaps between rows.
    std::vector<unsigned char> pixels;

    // Does no bounds check, so callers must stay inside the texture. With a width of 100, pixel
    // (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
    Rgba At(int x, int y) const {
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// A test may point the checks at other atlases (drawn from changed recipes) with SW_GENERATED.
fs::path GeneratedDir() {
    // The variable names the folder that holds "Atlases", not the atlas folder itself. When it is
    // not set, the build's own folder is used.
    const char* other = std::getenv("SW_GENERATED");
    return fs::path(other ? other : SW_TEST_GENERATED_DIR) / "Atlases";
}

json ReadTable(const std::string& table) {
    std::ifstream in(fs::path(SW_TEST_ASSETS_DIR) / "JsonData" / (table + ".json"));
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of
    // throwing. The is_array() checks in the tests catch it.
    return json::parse(in, nullptr, false);
}

// Each atlas is read once for the whole suite.
const Loaded& Atlas(AtlasType type) {
    // References into a std::map stay valid when entries are added, so a test can hold one atlas
    // while loading another.
    static std::map<AtlasType, Loaded> cache;
    auto it = cache.find(type);
    if (it != cache.end())
        return it->second;
    // The entry is created before anything is read, so a failed load is remembered too and not
    // tried again.
    Loaded& a = cache[type];
    // The enum value serves as an index, which requires the entries to be listed in value order
    // starting from 0.
    std::string name(Mirvane::EnumNames<AtlasType>::kEntries[static_cast<int>(type)].name);
    std::ifstream in(GeneratedDir() / (name + ".json"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    a.map = sw::SpriteAtlas::Parse(name, text, &error);
    a.doc = json::parse(text, nullptr, false);
    int channels = 0;
    std::string png = (GeneratedDir() / (name + ".png")).string();
    // The last argument asks for four channels whatever the file holds, which is the layout At()
    // relies on. A null result leaves the pixels empty.
    unsigned char* data = stbi_load(png.c_str(), &a.width, &a.height, &channels, 4);
    if (data) {
        // The pixels are copied into the vector, so the decoder's buffer can be freed at once.
        a.pixels.assign(data, data + static_cast<size_t>(a.width) * a.height * 4);
        stbi_image_free(data);
    }
    return a;
}

std::vector<AtlasType> AllTypes() {
    std::vector<AtlasType> types;
    for (const auto& e : Mirvane::EnumNames<AtlasType>::kEntries)
        types.push_back(e.value);
    return types;
}

std::string NameOf(AtlasType t) {
    return std::string(Mirvane::EnumNames<AtlasType>::kEntries[static_cast<int>(t)].name);
}

// Mean colour of the opaque pixels in a box of the sprite (fractions of its size).
Rgba Mean(const Loaded& a, const sw::SpriteRect& r, float fx0, float fy0, float fx1, float fy1) {
    long sum[4] = {0, 0, 0, 0}, n = 0;
    // Fractions become whole pixels by truncation, and the end is exclusive. For a sprite at y 10
    // with height 40, the range 0.25 to 0.75 reads rows 20 to 39.
    for (int y = r.y + static_cast<int>(r.h * fy0); y < r.y + static_cast<int>(r.h * fy1); ++y)
        for (int x = r.x + static_cast<int>(r.w * fx0); x < r.x + static_cast<int>(r.w * fx1);
             ++x) {
            Rgba p = a.At(x, y);
            // Soft edges and see-through parts would pull the mean away from the painted colour,
            // so pixels with alpha below 200 are left out.
            if (p.a < 200)
                continue;
            sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
            ++n;
        }
    // A box without opaque pixels would divide by zero. It yields transparent black instead.
    if (n == 0)
        return {0, 0, 0, 0};
    return {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n),
            static_cast<int>(sum[2] / n), static_cast<int>(sum[3] / n)};
}

// The spread between the strongest and weakest channel, from 0 for pure grey to 255. A colour of
// (200, 180, 190) gives 20.
int Saturation(const Rgba& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

TEST(GeneratedAtlases, EveryAtlasTypeHasAMapTheGameReadsAndATextureOfItsSize) {
    for (AtlasType type : AllTypes()) {
        SCOPED_TRACE(NameOf(type));
        const Loaded& a = Atlas(type);
        ASSERT_TRUE(a.map) << "map missing or unreadable";
        ASSERT_FALSE(a.pixels.empty()) << "texture missing or not a PNG";
        EXPECT_EQ(a.map->texture, NameOf(type) + ".png");
        EXPECT_EQ(a.width, a.map->width);
        EXPECT_EQ(a.height, a.map->height);
        EXPECT_LE(std::max(a.width, a.height), 2048);
    }
}

// The data folder wins over generated folders in the game's lookup: nothing shipped may stand
// in for a generated map or texture.
TEST(GeneratedAtlases, TheGameFindsTheGeneratedFilesAndNotTheirRecipes) {
    sw::Resources::ClearSearchDirs();
    sw::Resources::SetDataDir(SW_TEST_ASSETS_DIR);
    // The parent folder is added because the lookup below already begins with "Atlases/".
    sw::Resources::AddSearchDir(GeneratedDir().parent_path());
    for (AtlasType type : AllTypes())
        for (const char* ext : {".json", ".png"}) {
            std::string file = NameOf(type) + ext;
            auto found = sw::Resources::Resolve("Atlases/" + file);
            ASSERT_TRUE(found);
            // Both paths are normalised first, so two spellings of the same file compare equal.
            EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(GeneratedDir() / file));
        }
    sw::Resources::ClearSearchDirs();
}

TEST(GeneratedAtlases, SpritesLieInsideTheTextureApartAndAreDrawn) {
    for (AtlasType type : AllTypes()) {
        SCOPED_TRACE(NameOf(type));
        const Loaded& a = Atlas(type);
        ASSERT_TRUE(a.map && !a.pixels.empty());
        std::vector<std::pair<std::string, sw::SpriteRect>> rects;
        // Names come from the raw JSON but rectangles from the parsed map, so the checks below see
        // the numbers the game will use.
        for (auto& [name, _] : a.doc["sprites"].items())
            rects.emplace_back(name, *a.map->Find(name));
        for (size_t i = 0; i < rects.size(); ++i) {
            const auto& [name, r] = rects[i];
            SCOPED_TRACE(name);
            // These four must be fatal: the pixel loop further down reads through At(), which
            // would run outside the buffer for a rectangle beyond the texture.
            ASSERT_GE(r.x, 0);
            ASSERT_GE(r.y, 0);
            ASSERT_LE(r.x + r.w, a.width);
            ASSERT_LE(r.y + r.h, a.height);
            // Strictly less, so at least one column is left between the borders. A sprite 30 wide
            // with borders of 15 and 15 fails.
            EXPECT_LT(r.borderLeft + r.borderRight, r.w);
            EXPECT_LT(r.borderTop + r.borderBottom, r.h);
            // Starting at i + 1 compares each pair once and never a sprite with itself.
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const sw::SpriteRect& o = rects[j].second;
                // Two rectangles are apart when one ends at or before the other's start on either
                // axis. Touching is allowed: x 0 with width 10 and x 10 do not overlap.
                bool apart =
                    r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
                EXPECT_TRUE(apart) << "overlaps " << rects[j].first;
            }
            int visible = 0;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    visible += a.At(x, y).a > 32;
            // More than a tenth of the area must have alpha above 32. A 20 by 20 sprite needs at
            // least 41 such pixels.
            EXPECT_GT(visible, r.w * r.h / 10) << "sprite is (nearly) transparent";
        }
    }
}

TEST(GeneratedAtlases, EveryAtlasHasItsButtonsTheLockAndTheMoneyIcons) {
    namespace Icon = Mirvane::IconTool;
    for (AtlasType type : AllTypes()) {
        SCOPED_TRACE(NameOf(type));
        const Loaded& a = Atlas(type);
        ASSERT_TRUE(a.map);
        // The names are asked from the game's own helper for both values of its flag, so a renamed
        // icon there fails here until the atlas has it too.
        for (std::string_view name :
             {Icon::GetBntIconName(true, type), Icon::GetBntIconName(false, type),
              Icon::GetBntLockName(), Icon::GetMoneyIconName(true), Icon::GetMoneyIconName(false)})
            EXPECT_TRUE(a.map->Find(name)) << name;
    }
}

TEST(GeneratedAtlases, TheMainAtlasHasTheFiveCustomerFaces) {
    const Loaded& a = Atlas(AtlasType::MainUIAtlas);
    ASSERT_TRUE(a.map);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(a.map->Find("Img_zy_emoji" + std::to_string(i))) << i;
}

TEST(GeneratedAtlases, EveryIconTheTablesNameIsInItsAtlas) {
    struct Case {
        const char* table;
        const char* field;
        AtlasType atlas;
    };
    // Each row ties a table's column to the atlas that must hold its icons. A new icon column is
    // covered only once it is added here.
    const Case cases[] = {
        {"Equipment", "Icon", AtlasType::ScratchcardAtlas},
        {"Scratchcard", "Icon", AtlasType::ScratchcardAtlas},
        {"Food", "Icon", AtlasType::FoodAtlas},
        {"Office", "Icon", AtlasType::OfficeAtlas},
        {"Research", "Icon", AtlasType::ResearchAtlas},
        {"ResearchItem", "IconName", AtlasType::IconAtlas},
        {"ResearchUI", "IconName", AtlasType::IconAtlas},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        json rows = ReadTable(c.table);
        // An empty table would pass the loop below without checking anything, so it counts as a
        // failure.
        ASSERT_TRUE(rows.is_array() && !rows.empty());
        const Loaded& a = Atlas(c.atlas);
        ASSERT_TRUE(a.map);
        for (const json& row : rows) {
            // A missing field falls back to an empty string, which the next line rejects along
            // with icons left blank.
            std::string icon = row.value(c.field, "");
            ASSERT_FALSE(icon.empty()) << row.value("ID", "?");
            EXPECT_TRUE(a.map->Find(icon)) << row.value("ID", "?") << " names " << icon;
        }
    }
}

TEST(GeneratedAtlases, ButtonsShowGoNotAffordableAndLockedByColour) {
    const Loaded& a = Atlas(AtlasType::CommonAtlas);
    ASSERT_TRUE(a.map);
    auto face = [&](const char* name) {
        const sw::SpriteRect* r = a.map->Find(name);
        EXPECT_TRUE(r) << name;
        // Averages a box in the middle of the button, away from its outline and corners. A missing
        // sprite is reported above and then gives zeros, so the lambda can still return.
        return r ? Mean(a, *r, 0.3f, 0.45f, 0.7f, 0.7f) : Rgba{0, 0, 0, 0};
    };
    Rgba go = face("Bt_ty_green1"), off = face("Bt_ty_grey1"), locked = face("Bt_ty_red1");
    // Green must lead both other channels by more than 40, which a grey or merely tinted button
    // could not do.
    EXPECT_GT(go.g, go.r + 40);
    EXPECT_GT(go.g, go.b + 40);
    EXPECT_GT(locked.r, locked.g + 60);
    EXPECT_LT(Saturation(off), 30);
    const Loaded& m = Atlas(AtlasType::MainUIAtlas);
    const sw::SpriteRect* main = m.map->Find("Bt_zy_green");
    ASSERT_TRUE(main);
    Rgba mainGo = Mean(m, *main, 0.3f, 0.45f, 0.7f, 0.7f);
    EXPECT_GT(mainGo.g, mainGo.r + 40);
}

TEST(GeneratedAtlases, GreyVariantsAreGreyAndTheirOriginalsAreNot) {
    const Loaded& a = Atlas(AtlasType::CommonAtlas);
    ASSERT_TRUE(a.map);
    const sw::SpriteRect* cash = a.map->Find("Img_ty_cash2");
    const sw::SpriteRect* grey = a.map->Find("Img_ty_cash2grey");
    ASSERT_TRUE(cash && grey);
    // Both sprites are sampled in the same box. The gap between the limits, over 60 and under 12,
    // leaves no spread that would pass as both coloured and grey.
    EXPECT_GT(Saturation(Mean(a, *cash, 0.2f, 0.2f, 0.8f, 0.8f)), 60);
    EXPECT_LT(Saturation(Mean(a, *grey, 0.2f, 0.2f, 0.8f, 0.8f)), 12);
}

// A card's frame is printed in its kind's outer colour: a recipe that ignored the table would
// draw every card alike.
TEST(GeneratedAtlases, EachCardIsDrawnInItsKindsOuterColour) {
    const Loaded& a = Atlas(AtlasType::ScratchcardAtlas);
    ASSERT_TRUE(a.map);
    json rows = ReadTable("Scratchcard");
    ASSERT_TRUE(rows.is_array());
    for (const json& row : rows) {
        std::string id = row.value("ID", "?");
        SCOPED_TRACE(id);
        const sw::SpriteRect* r = a.map->Find(row.value("Icon", ""));
        ASSERT_TRUE(r);
        std::string hex = row.value("OutDyeColor", "");
        if (!hex.empty() && hex[0] == '#')
            hex = hex.substr(1);
        // Fatal, because the substr and stoi calls below need six digits. Any digits after the
        // sixth are ignored.
        ASSERT_GE(hex.size(), 6u);
        int want[3];
        // Reads two hex digits per channel: "FF8000" becomes 255, 128 and 0.
        for (int c = 0; c < 3; ++c)
            want[c] = std::stoi(hex.substr(c * 2, 2), nullptr, 16);
        // The left edge of the frame, half-way down, where its shading is the plain colour.
        Rgba got = Mean(a, *r, 0.08f, 0.47f, 0.12f, 0.53f);
        // Each channel may differ by 24 steps out of 255, which leaves room for shading and
        // averaging but not for a clearly different colour.
        EXPECT_NEAR(got.r, want[0], 24);
        EXPECT_NEAR(got.g, want[1], 24);
        EXPECT_NEAR(got.b, want[2], 24);
    }
}

}  // namespace
