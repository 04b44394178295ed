#include <vector>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/WidgetFixture.h"

namespace sw::test {
namespace {

// A 1000-unit wide group anchored by its top edge (so a fitted height grows downwards).
class LayoutGroupTest : public WidgetTest {
protected:
    GameObject* Group(float height) {
        GameObject* g = Widget("Group", {1000, height}, {0, 800});
        g->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
        return g;
    }
    std::vector<GameObject*> Children(GameObject* g, int n, Vector2 size) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(Widget("Child" + std::to_string(i), size, {}, &g->transform()));
        return out;
    }
    // A child's top-left corner from the group's, in units (= pixels here), y down.
    static Vector2 Offset(const GameObject& child, const GameObject& group) {
        Rect c = ScreenRect(child), g = ScreenRect(group);
        return {c.x - g.x, c.y - g.y};
    }
};

TEST_F(LayoutGroupTest, AGridFillsRowsOfItsColumnCountAndGrowsToFitThem) {
    struct Case {
        int children, columns;
        int expectedColumns;  // 0 columns: as many as fit the width
        float height;         // fitted, padding 20 top and bottom
    };
    // 200-unit cells, 10 apart, 20 padding all round.
    const Case cases[] = {
        {7, 3, 3, 20 + 3 * 200 + 2 * 10 + 20},
        {6, 3, 3, 20 + 2 * 200 + 10 + 20},
        {1, 4, 4, 20 + 200 + 20},
        {9, 0, 4, 20 + 3 * 200 + 2 * 10 + 20},  // (1000 - 40 + 10) / 210 = 4 across
        {0, 3, 3, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.children << " in " << c.columns);
        GameObject* g = Group(50);
        auto* grid = g->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({200, 200});
        grid->SetSpacing({10, 10});
        grid->SetPadding({20, 20, 20, 20});
        grid->SetConstraintCount(c.columns);
        grid->SetFitHeight(true);
        std::vector<GameObject*> kids = Children(g, c.children, {50, 50});
        for (int i = 0; i < c.children; ++i) {
            Vector2 o = Offset(*kids[static_cast<size_t>(i)], *g);
            EXPECT_NEAR(o.x, 20 + static_cast<float>(i % c.expectedColumns) * 210, 0.01f) << i;
            EXPECT_NEAR(o.y, 20 + static_cast<float>(i / c.expectedColumns) * 210, 0.01f) << i;
            EXPECT_NEAR(ScreenRect(*kids[static_cast<size_t>(i)]).width, 200, 0.01f);
        }
        EXPECT_NEAR(ScreenRect(*g).height, c.height, 0.01f);
        world().DestroyImmediate(g);
    }
}

TEST_F(LayoutGroupTest, AColumnStacksActiveChildrenWithSpacingAndAlignment) {
    GameObject* g = Group(900);
    auto* column = g->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({30, 10, 40, 0});
    column->SetSpacing(12);
    std::vector<GameObject*> kids = Children(g, 4, {300, 100});
    kids[2]->SetActive(false);  // hidden rows leave no gap

    struct Case {
        ChildAlignment alignment;
        bool controlWidth;
        float x, width;  // of every child
        float top;       // of the first child
    };
    // Block: 100 + 12 + 60 + 12 + 100 = 284 tall; 900 - 40 - 284 = 576 spare.
    const Case cases[] = {
        {ChildAlignment::UpperLeft, true, 30, 960, 40},
        {ChildAlignment::UpperLeft, false, 30, 300, 40},
        {ChildAlignment::UpperCenter, false, 30 + 330, 300, 40},
        {ChildAlignment::UpperRight, false, 30 + 660, 300, 40},
        {ChildAlignment::MiddleCenter, false, 30 + 330, 300, 40 + 288},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        column->SetChildAlignment(c.alignment);
        column->SetControlChildWidth(c.controlWidth);
        column->SetFitHeight(false);
        for (GameObject* k : kids)  // a width the group controlled stays with the child
            k->GetComponent<RectTransform>()->SetSizeDelta({300, 100});
        kids[1]->GetComponent<RectTransform>()->SetSizeDelta({300, 60});
        float tops[] = {c.top, c.top + 112, -1, c.top + 184};
        for (size_t i : {0u, 1u, 3u}) {
            Vector2 o = Offset(*kids[i], *g);
            EXPECT_NEAR(o.x, c.x, 0.01f) << i;
            EXPECT_NEAR(o.y, tops[i], 0.01f) << i;
            EXPECT_NEAR(ScreenRect(*kids[i]).width, c.width, 0.01f) << i;
        }
    }
    column->SetFitHeight(true);
    EXPECT_NEAR(ScreenRect(*g).height, 40 + 284, 0.01f);
    kids[2]->SetActive(true);  // a row shown again: the content grows
    EXPECT_NEAR(ScreenRect(*g).height, 40 + 284 + 112, 0.01f);
}

}  // namespace
}  // namespace sw::test
