#include "platform/ui/UiText.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace sw {
namespace {
UiText::Localizer& TheLocalizer() {
    static UiText::Localizer localizer;
    return localizer;
}
}  // namespace

static const detail::ComponentRegistration swTextRegistration{
    "Text", [] { return std::unique_ptr<Component>(std::make_unique<UiText>()); }};

void UiText::SetLocalizer(Localizer localizer) {
    TheLocalizer() = std::move(localizer);
}

std::string UiText::text() const {
    if (key_.empty())
        return text_;
    return TheLocalizer() ? TheLocalizer()(key_) : key_;
}

void UiText::Draw(const UiDrawContext& ctx) {
    float alpha = DrawColor(ctx.alpha).a;
    if (alpha <= 0)
        return;
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(fontSize_ * ctx.unitScale.y));
    style.color = DrawColor(1);
    style.color.a = 1;
    style.hAlign = hAlign_;
    style.vAlign = vAlign_;
    style.wrap = wrap_;
    style.richText = richText_;
    style.lineSpacing = lineSpacing_;
    TextLayoutResult layout = LayoutText(text(), style, ctx.screen, FontLibrary::Instance());
    if (outlineWidth_ > 0) {
        // Eight copies round the glyph make an outline of even width on a thin font.
        float w = std::max(1.0f, outlineWidth_ * ctx.unitScale.y);
        float d = w * 0.7071f;
        const Vector2 offsets[8] = {{-w, 0},  {w, 0},  {0, -w}, {0, w},
                                    {-d, -d}, {d, -d}, {-d, d}, {d, d}};
        for (Vector2 o : offsets)
            DrawGlyphs(ctx, layout, o, &outlineColor_, alpha);
    } else if (shadowOffset_.x != 0 || shadowOffset_.y != 0) {
        Vector2 o{shadowOffset_.x * ctx.unitScale.x, shadowOffset_.y * ctx.unitScale.y};
        DrawGlyphs(ctx, layout, o, &shadowColor_, alpha);
    }
    DrawGlyphs(ctx, layout, {}, nullptr, alpha);
}

void UiText::DrawGlyphs(const UiDrawContext& ctx, const TextLayoutResult& layout, Vector2 offset,
                        const Color* solid, float alpha) {
    FontLibrary& fonts = FontLibrary::Instance();
    constexpr auto kPage = static_cast<float>(FontLibrary::kPageSize);
    for (const PlacedGlyph& g : layout.glyphs) {
        // Emoji keep their own colours; only their alpha follows the text.
        if (solid && g.glyph->colored)
            continue;
        Color c = g.glyph->colored ? Color::White() : (solid ? *solid : g.color);
        c.a *= alpha;
        Rect dst{g.dst.x + offset.x, g.dst.y + offset.y, g.dst.width, g.dst.height};
        Rect uv{g.glyph->source.x / kPage, g.glyph->source.y / kPage, g.glyph->source.width / kPage,
                g.glyph->source.height / kPage};
        ctx.canvas.DrawImage(dst, fonts.PageTexture(g.glyph->page), uv, c);
    }
}

}  // namespace sw
