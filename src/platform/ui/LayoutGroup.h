#pragma once
// Layout groups place their active children (rows of a list, cells of a grid) inside their
// own rectangle, from the top: padding round the edge, spacing between, and an alignment
// for a block smaller than the rectangle. With fitHeight the group's own height follows its
// children, so a scroll view's content grows as rows are added. The UI walk lays a group out
// just before its children, every frame; children then keep the anchors the group gives.
#include <vector>

#include "platform/ui/RectTransform.h"

namespace sw {

enum class ChildAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    ChildAlignment childAlignment() const { return alignment_; }
    void SetChildAlignment(ChildAlignment a) { alignment_ = a; }
    bool fitHeight() const { return fitHeight_; }
    void SetFitHeight(bool on) { fitHeight_ = on; }

    // The height its children need at a given width (units), padding included.
    virtual float PreferredHeight(float width) const = 0;
    // Places the children in the group's rectangle (its local rect, units).
    virtual void Arrange(const Rect& rect) = 0;

protected:
    // The children it places: active ones with a RectTransform, in order.
    std::vector<RectTransform*> Children() const;
    // 0, 0.5 or 1: how far into the spare room a block sits, across and down.
    float AlignX() const;
    float AlignY() const;
    // Puts a child's top-left corner (x, y) units right of and below the group's top-left.
    static void Place(RectTransform& child, float x, float y, float width, float height);

private:
    Padding padding_;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
    bool fitHeight_ = false;
};

// One column of children, each as tall as its own size says.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    // On (the default): children are stretched across the group's width, padding aside.
    bool controlChildWidth() const { return controlWidth_; }
    void SetControlChildWidth(bool on) { controlWidth_ = on; }

    float PreferredHeight(float width) const override;
    void Arrange(const Rect& rect) override;

private:
    float spacing_ = 0;
    bool controlWidth_ = true;
};

// Equal cells in rows, left to right then down.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    // Cells per row; 0 fits as many as the width takes.
    int constraintCount() const { return columns_; }
    void SetConstraintCount(int columns) { columns_ = std::max(0, columns); }
    int ColumnsFor(float width) const;

    float PreferredHeight(float width) const override;
    void Arrange(const Rect& rect) override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    int columns_ = 0;
};

}  // namespace sw
