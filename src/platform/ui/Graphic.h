#pragma once
// What the canvas draws: the base of Image and Text, and FadeGroup, which fades a whole
// subtree and can take it out of pointer routing.
#include <functional>

#include "platform/render/Canvas2D.h"
#include "platform/scene/GameObject.h"

namespace sw {

struct UiDrawContext {
    Canvas2D& canvas;
    Rect screen;        // pixels, top-left origin
    Vector2 unitScale;  // screen pixels per canvas unit, per axis
    float alpha = 1;    // the fade groups above, multiplied
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Whether the pointer can hit it (text is see-through to the pointer by default).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // A button's press tint, multiplied into the colour.
    void SetTint(Color tint) { tint_ = tint; }

    virtual void Draw(const UiDrawContext& ctx) = 0;

protected:
    Color DrawColor(float alpha) const {
        Color c = color_ * tint_;
        c.a *= alpha;
        return c;
    }
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

class FadeGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = mathf::Clamp01(a); }
    // Off: the pointer passes through everything below (it reaches what is behind).
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Off: buttons below still block the pointer but do not click.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace sw
