/*
 * Measures a group's active children and gives each a position and size. PreferredHeight adds up
 * padding, children and gaps; Arrange subtracts that from the rectangle, shifts the block by its
 * alignment and passes each child's corner to Place. The sums run right and down from the group's
 * top-left corner, and Place alone converts them to upward y and to the child's pivot.
 */
#include "platform/ui/LayoutGroup.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace sw {

SW_REGISTER_COMPONENT(VerticalLayoutGroup);
SW_REGISTER_COMPONENT(GridLayoutGroup);

// LayoutGroup -------------------------------------------------------------------------------

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        // Tests the child's own flag only, so a group under an inactive parent still measures the
        // same.
        if (!child.activeSelf())
            continue;
        if (auto* rt = child.GetComponent<RectTransform>())
            out.push_back(rt);
    }
    return out;
}

// Relies on the enum listing three columns per row: LowerCenter is 7, so 7 % 3 gives 0.5 across
// and 7 / 3 gives 1 down. Reordering the enum breaks both.
float LayoutGroup::AlignX() const {
    return static_cast<float>(static_cast<int>(alignment_) % 3) * 0.5f;
}

float LayoutGroup::AlignY() const {
    return static_cast<float>(static_cast<int>(alignment_) / 3) * 0.5f;
}

// Both anchors sit on the parent's top-left corner, which makes the size delta the real size. A
// 100 by 40 child with a centred pivot at (10, 20) is anchored at (60, -40).
void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta({width, height});
    Vector2 pivot = child.pivot();
    child.SetAnchoredPosition({x + pivot.x * width, -(y + (1 - pivot.y) * height)});
}

// VerticalLayoutGroup -----------------------------------------------------------------------

float VerticalLayoutGroup::PreferredHeight(float) const {
    std::vector<RectTransform*> children = Children();
    float h = padding().top + padding().bottom;
    for (RectTransform* c : children)
        h += c->sizeDelta().y;
    // Gaps lie between children only: three rows of 40, spacing 10 and padding of 5 at both ends
    // need 150. The check keeps the unsigned size from wrapping below zero.
    if (!children.empty())
        h += spacing_ * static_cast<float>(children.size() - 1);
    return h;
}

void VerticalLayoutGroup::Arrange(const Rect& rect) {
    const Padding& pad = padding();
    float inner = rect.width - pad.left - pad.right;
    float spare = rect.height - PreferredHeight(rect.width);
    // Children taller than the group leave negative spare room; it counts as zero, so the column
    // starts at the top padding and overflows downwards.
    float y = pad.top + std::max(0.0f, spare) * AlignY();
    for (RectTransform* c : Children()) {
        float w = controlWidth_ ? inner : c->sizeDelta().x;
        float h = c->sizeDelta().y;
        float x = pad.left + (inner - w) * AlignX();
        Place(*c, x, y, w, h);
        y += h + spacing_;
    }
}

// GridLayoutGroup ---------------------------------------------------------------------------

int GridLayoutGroup::ColumnsFor(float width) const {
    if (columns_ > 0)
        return columns_;
    float inner = width - padding().left - padding().right;
    float step = cellSize_.x + spacing_.x;
    // The last cell needs no gap after it, hence the added spacing: 320 units hold three 100-unit
    // cells with gaps of 10, as 330 / 110 is 3.
    int fit = step > 0 ? static_cast<int>(std::floor((inner + spacing_.x) / step)) : 1;
    return std::max(1, fit);
}

float GridLayoutGroup::PreferredHeight(float width) const {
    int n = static_cast<int>(Children().size());
    int columns = ColumnsFor(width);
    // Rounds up, so 7 cells in 3 columns take 3 rows and no cells take 0. ColumnsFor returns at
    // least 1, which keeps the division valid.
    int rows = (n + columns - 1) / columns;
    float h = padding().top + padding().bottom;
    if (rows > 0)
        h += static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    return h;
}

void GridLayoutGroup::Arrange(const Rect& rect) {
    const Padding& pad = padding();
    std::vector<RectTransform*> children = Children();
    int n = static_cast<int>(children.size());
    int columns = ColumnsFor(rect.width);
    // Two cells in a four-column grid align as a block two wide. A short last row keeps to the
    // block's left edge.
    int used = std::min(n, columns);
    float blockWidth = static_cast<float>(used) * cellSize_.x +
                       static_cast<float>(std::max(0, used - 1)) * spacing_.x;
    float spareX = rect.width - pad.left - pad.right - blockWidth;
    float spareY = rect.height - PreferredHeight(rect.width);
    float x0 = pad.left + std::max(0.0f, spareX) * AlignX();
    float y0 = pad.top + std::max(0.0f, spareY) * AlignY();
    for (int i = 0; i < n; ++i) {
        // With three columns, index 5 lands in column 2 of row 1, both counted from zero.
        float x = x0 + static_cast<float>(i % columns) * (cellSize_.x + spacing_.x);
        float y = y0 + static_cast<float>(i / columns) * (cellSize_.y + spacing_.y);
        Place(*children[static_cast<size_t>(i)], x, y, cellSize_.x, cellSize_.y);
    }
}

}  // namespace sw
