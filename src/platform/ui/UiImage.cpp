/*
 * Draws a sprite or a flat colour into the widget's screen rectangle. Draw settles the tint, drops
 * anything invisible, then hands over to the nine-slice, the partial fill or a single whole image.
 * Each path takes its texture from DrawTexture and its source area from SpriteUv, so grey mode and
 * atlas placement work the same way in all of them. Partial fills trim the screen area and the
 * texture area together, which uncovers the picture instead of squeezing it.
 */
#include "platform/ui/UiImage.h"

#include <cmath>
#include <numbers>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace sw {

namespace {
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
// A weighted sum of the channels, with alpha kept: pure red (1, 0, 0) becomes a grey of 0.299.
Color Luma(Color c) {
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}
}  // namespace

// The JSON and the game call it "Image"; sw::Image is the pixel buffer type.
static const detail::ComponentRegistration swImageRegistration{
    "Image", [] { return std::unique_ptr<Component>(std::make_unique<UiImage>()); }};

bool UiImage::SetSprite(std::string_view atlas, std::string_view name) {
    auto s = UiSprites::Instance().Load(atlas, name);
    if (!s)
        return false;
    // Reached only after a successful load, which is how a failed one leaves the old sprite in
    // place.
    sprite_ = std::move(*s);
    return true;
}

const Texture* UiImage::DrawTexture() const {
    if (!sprite_)
        return nullptr;
    return grey_ ? sprite_.picture->Grey() : sprite_.picture->Colour();
}

Rect UiImage::SpriteUv() const {
    // Without a sprite or a usable texture size the whole unit square is used, which also avoids
    // dividing by zero.
    if (!sprite_ || sprite_.textureWidth <= 0 || sprite_.textureHeight <= 0)
        return {0, 0, 1, 1};
    auto tw = static_cast<float>(sprite_.textureWidth);
    auto th = static_cast<float>(sprite_.textureHeight);
    const SpriteRect& r = sprite_.rect;
    // Pixels to texture fractions: x 64 and w 32 in a texture 256 wide give 0.25 and 0.125.
    return {static_cast<float>(r.x) / tw, static_cast<float>(r.y) / th,
            static_cast<float>(r.w) / tw, static_cast<float>(r.h) / th};
}

void UiImage::Draw(const UiDrawContext& ctx) {
    Color c = DrawColor(ctx.alpha);
    // With a sprite, DrawTexture supplies the grey picture; a plain colour has no texture to swap,
    // so the colour itself is turned grey.
    if (grey_ && !sprite_)
        c = Luma(c);
    if (c.a <= 0 || ctx.screen.width <= 0 || ctx.screen.height <= 0)
        return;
    if (type_ == ImageType::Sliced && sprite_)
        DrawSliced(ctx, c);
    else if (type_ == ImageType::Filled)
        DrawFilled(ctx, c);
    else
        ctx.canvas.DrawImage(ctx.screen, DrawTexture(), SpriteUv(), c);
}

void UiImage::DrawSliced(const UiDrawContext& ctx, Color c) {
    const SpriteRect& r = sprite_.rect;
    const Rect& s = ctx.screen;
    Rect uv = SpriteUv();
    // Borders are in sprite pixels; unitScale brings them to screen size, separately for each
    // axis.
    float bl = static_cast<float>(r.borderLeft) * ctx.unitScale.x;
    float br = static_cast<float>(r.borderRight) * ctx.unitScale.x;
    float bt = static_cast<float>(r.borderTop) * ctx.unitScale.y;
    float bb = static_cast<float>(r.borderBottom) * ctx.unitScale.y;
    // Smaller than its corners: shrink the corners rather than overlap them.
    if (bl + br > s.width) {
        // Both sides shrink by the same factor: borders of 30 and 10 in a width of 20 get 0.5 and
        // become 15 and 5, leaving no middle column.
        float f = s.width / (bl + br);
        bl *= f;
        br *= f;
    }
    if (bt + bb > s.height) {
        float f = s.height / (bt + bb);
        bt *= f;
        bb *= f;
    }
    auto tw = static_cast<float>(sprite_.textureWidth),
         th = static_cast<float>(sprite_.textureHeight);
    float xs[4] = {s.x, s.x + bl, s.xMax() - br, s.xMax()};
    float ys[4] = {s.y, s.y + bt, s.yMax() - bb, s.yMax()};
    // Texture cuts use the full borders even when the screen corners were shrunk, so a small box
    // shows whole corners scaled down.
    float us[4] = {uv.x, uv.x + static_cast<float>(r.borderLeft) / tw,
                   uv.xMax() - static_cast<float>(r.borderRight) / tw, uv.xMax()};
    float vs[4] = {uv.y, uv.y + static_cast<float>(r.borderTop) / th,
                   uv.yMax() - static_cast<float>(r.borderBottom) / th, uv.yMax()};
    const Texture* tex = DrawTexture();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Leaves out empty cells, such as the sides of a sprite with no border or a middle
            // squeezed to nothing.
            if (dst.width <= 0 || dst.height <= 0)
                continue;
            ctx.canvas.DrawImage(
                dst, tex, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, c);
        }
}

void UiImage::DrawFilled(const UiDrawContext& ctx, Color c) {
    if (fillAmount_ <= 0)
        return;
    if (fillMethod_ == FillMethod::Radial360) {
        DrawRadial(ctx, c);
        return;
    }
    Rect dst = ctx.screen, uv = SpriteUv();
    bool fromFar = fillOrigin_ == 1;
    if (fillMethod_ == FillMethod::Horizontal) {
        // At 0.25 a bar 200 wide draws 50. From the far side its x also moves right by 150, and
        // the texture area shifts by the same share.
        float w = dst.width * fillAmount_, uw = uv.width * fillAmount_;
        if (fromFar) {
            dst.x = dst.xMax() - w;
            uv.x = uv.xMax() - uw;
        }
        dst.width = w;
        uv.width = uw;
    } else {
        float h = dst.height * fillAmount_, vh = uv.height * fillAmount_;
        if (!fromFar) {  // from the bottom: keep the lower part
            dst.y = dst.yMax() - h;
            uv.y = uv.yMax() - vh;
        }
        dst.height = h;
        uv.height = vh;
    }
    ctx.canvas.DrawImage(dst, DrawTexture(), uv, c);
}

// Sweeps a fan of up to eight triangles from the centre, one for each half side of the box, and
// cuts the last one where the fill ends.
void UiImage::DrawRadial(const UiDrawContext& ctx, Color c) {
    const Rect& s = ctx.screen;
    Rect uv = SpriteUv();
    Vector2 center{s.x + s.width / 2, s.y + s.height / 2};
    // The outline clockwise on screen from the top middle, back to it.
    Vector2 pts[9] = {{center.x, s.y},      {s.xMax(), s.y},      {s.xMax(), center.y},
                      {s.xMax(), s.yMax()}, {center.x, s.yMax()}, {s.x, s.yMax()},
                      {s.x, center.y},      {s.x, s.y},           {center.x, s.y}};
    bool mirrored = fillOrigin_ == 1;
    // Flips a point left to right about the centre, which turns the clockwise sweep into a
    // counter-clockwise one.
    auto place = [&](Vector2 p) { return mirrored ? Vector2{2 * center.x - p.x, p.y} : p; };
    auto angleOf = [&](Vector2 p, int index) {
        // The last point repeats the first, whose angle is 0; it has to count as a full turn to
        // close the ring.
        if (index == 8)
            return 2 * std::numbers::pi_v<float>;
        // The swapped arguments put 0 at the top and grow clockwise, so the right middle is a
        // quarter turn. The left half comes out negative and gets a full turn added.
        float a = std::atan2(p.x - center.x, center.y - p.y);
        return a < 0 ? a + 2 * std::numbers::pi_v<float> : a;
    };
    auto uvOf = [&](Vector2 p) {
        // Takes the position after mirroring, so the picture itself is not flipped when the sweep
        // is.
        return Vector2{uv.x + (p.x - s.x) / s.width * uv.width,
                       uv.y + (p.y - s.y) / s.height * uv.height};
    };
    float end = fillAmount_ * 2 * std::numbers::pi_v<float>;
    Vector2 dir{std::sin(end), -std::cos(end)};
    const Texture* tex = DrawTexture();
    for (int i = 0; i < 8; ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        if (angleOf(a, i) >= end)
            break;
        if (angleOf(b, i + 1) > end) {
            Vector2 edge = b - a;
            // Finds where the ray from the centre along dir crosses this edge. In a square filled
            // 1/16, the ray is 22.5 degrees from the top and t is about 0.41 of the first edge.
            float t = Cross(a - center, dir) / Cross(dir, edge);
            b = a + edge * mathf::Clamp01(t);
        }
        // DrawQuad wants four corners, so b is given twice to make a triangle.
        Vector2 corners[4] = {place(center), place(a), place(b), place(b)};
        Vector2 uvs[4] = {uvOf(corners[0]), uvOf(corners[1]), uvOf(corners[2]), uvOf(corners[3])};
        ctx.canvas.DrawQuad(corners, uvs, tex, c);
    }
}

void UiImage::SetNativeSize() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!sprite_ || !rect)
        return;
    rect->SetSizeDelta({static_cast<float>(sprite_.rect.w), static_cast<float>(sprite_.rect.h)});
}

}  // namespace sw
