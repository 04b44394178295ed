/*
 * Builds widget trees from small JSON templates and checks what the loaders make of them. Each
 * template is parsed, handed to Prefabs::Build under the test canvas, and comes back as a root
 * object or as null. One test reads the layout, text, canvas, slider and scroll view back by path;
 * the other feeds in components with one bad setting each and expects no object at all.
 */
#include <nlohmann/json.hpp>

#include "platform/prefab/Prefabs.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Panels.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiText.h"
#include "platform/ui/WidgetFixture.h"

namespace sw::test {
namespace {

using nlohmann::json;

class WidgetLoadersTest : public WidgetTest {
protected:
    // The text must be valid JSON: json::parse throws on a syntax error, so a null result always
    // comes from the loader and not from the parser.
    GameObject* Build(const char* text) {
        return Prefabs::Build(json::parse(text), &canvas().transform(), "test");
    }
};

TEST_F(WidgetLoadersTest, ATemplateSetsUpTheWidgetsItNames) {
    GameObject* root = Build(R"({ "name": "Root",
      "components": [{ "type": "RectTransform", "anchor": "stretch", "size": [0, 0] }],
      "children": [
        { "name": "Grid", "components": [
            { "type": "RectTransform", "anchor": "top", "size": [660, 0] },
            { "type": "GridLayoutGroup", "cellSize": [200, 100], "spacing": [30, 20],
              "constraintCount": 3, "padding": [0, 0, 10, 10], "fitHeight": true } ],
          "children": [
            { "name": "A", "components": [{ "type": "RectTransform" }] },
            { "name": "B", "components": [{ "type": "RectTransform" }] },
            { "name": "C", "components": [{ "type": "RectTransform" }] },
            { "name": "D", "components": [{ "type": "RectTransform" }] } ] },
        { "name": "Line", "components": [
            { "type": "RectTransform" },
            { "type": "Text", "text": "abcd", "reveal": 2 } ] },
        { "name": "Tag", "components": [
            { "type": "RectTransform", "size": [200, 80] },
            { "type": "Canvas", "mode": "world", "worldOffset": [0, 2, 0], "pixelScale": 0.5,
              "zoomReference": 12 } ] },
        { "name": "Slider", "components": [
            { "type": "RectTransform" },
            { "type": "Slider", "wholeNumbers": true, "value": 7.6, "max": 10, "min": 5 } ] },
        { "name": "List", "components": [
            { "type": "RectTransform" },
            { "type": "ScrollRect", "content": "Content", "horizontal": true, "vertical": false,
              "movementType": "clamped", "inertia": false } ],
          "children": [{ "name": "Content", "components": [{ "type": "RectTransform" }] }] } ] })");
    ASSERT_NE(root, nullptr);

    // The found transform is used without a check, so a path must name an object of the template
    // above, counted from the root's children down.
    auto rect = [&](std::string_view path) {
        return ScreenRect(root->transform().Find(path)->gameObject());
    };
    // Two rows of three 200 x 100 cells, 30 across and 20 down apart, 10 padding above.
    Rect grid = rect("Grid");
    // The template gives the grid a height of 0, so these 240 units come from fitHeight and the
    // four cells.
    EXPECT_NEAR(grid.height, 10 + 100 + 20 + 100 + 10, 0.01f);
    Rect d = rect("Grid/D");
    EXPECT_NEAR(d.x - grid.x, 0, 0.01f);
    EXPECT_NEAR(d.y - grid.y, 10 + 100 + 20, 0.01f);
    Rect c = rect("Grid/C");
    // C is third in the first row, with two cells and two gaps to its left: 2 x (200 + 30) = 460.
    EXPECT_NEAR(c.x - grid.x, 460, 0.01f);

    auto* line = FindWidget<UiText>(*root, "Line");
    EXPECT_TRUE(line->revealing());
    // No time has been stepped since the build, so none of "abcd" is out yet.
    EXPECT_EQ(line->visibleText(), "");

    auto* tag = FindWidget<Canvas>(*root, "Tag");
    EXPECT_EQ(tag->mode(), CanvasMode::World);
    EXPECT_EQ(tag->worldOffset(), (Vector3{0, 2, 0}));
    EXPECT_EQ(tag->pixelScale(), 0.5f);
    EXPECT_EQ(tag->zoomReference(), 12);

    // The value is held to the template's range whatever order the members come in.
    auto* slider = FindWidget<Slider>(*root, "Slider");
    EXPECT_EQ(slider->minValue(), 5);
    EXPECT_EQ(slider->maxValue(), 10);
    // 7.6 lies within 5 to 10 and wholeNumbers rounds it to the nearest, 8; cutting the fraction
    // off would give 7.
    EXPECT_EQ(slider->value(), 8);

    auto* list = FindWidget<ScrollRect>(*root, "List");
    EXPECT_EQ(list->content(), FindWidget<RectTransform>(*root, "List/Content"));
    EXPECT_TRUE(list->horizontal());
    EXPECT_FALSE(list->vertical());
    EXPECT_EQ(list->movementType(), ScrollMovement::Clamped);
}

// A single bad component must lose the whole node, not just the component: Build gives null rather
// than a "W" with defaults filled in.
TEST_F(WidgetLoadersTest, AMisspeltOrBadMemberRefusesTheTemplate) {
    const char* bad[] = {
        R"({ "type": "Slider", "vaule": 3 })",
        R"({ "type": "Slider", "min": 4, "max": 2 })",
        R"({ "type": "Toggle", "isOn": "yes" })",
        R"({ "type": "InputField", "characterLimit": -1 })",
        R"({ "type": "ScrollRect", "movementType": "bouncy" })",
        R"({ "type": "VerticalLayoutGroup", "padding": [1, 2] })",
        R"({ "type": "GridLayoutGroup", "childAlignment": "top" })",
        R"({ "type": "RectMask", "soft": 2 })",
        R"({ "type": "Canvas", "mode": "overlay" })",
        R"({ "type": "Button", "target": 3 })",
    };
    for (const char* component : bad) {
        SCOPED_TRACE(component);
        std::string node = std::string(R"({ "name": "W", "components": [)") + component + "] }";
        EXPECT_EQ(Build(node.c_str()), nullptr);
    }
}

}  // namespace
}  // namespace sw::test
