/*
 * Shows a string, or the localized value of a key, as glyphs with an optional outline or shadow, a
 * caret and a typewriter reveal. The text is resolved and laid out afresh on each draw, always
 * whole; the reveal only leaves out glyphs whose index is not reached yet. Update moves the
 * reveal's clock, and both its natural end and a skip go through FinishReveal, which runs the
 * callback.
 */
#include "platform/ui/UiText.h"

#include <cmath>
#include <limits>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/Utf8.h"

namespace sw {
namespace {
UiText::Localizer& TheLocalizer() {
    // Built on first use, so it is ready even if another file's static setup installs a localizer.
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
    // Looked up at each call, so a newly installed localizer shows at the next draw without
    // touching the widgets.
    return TheLocalizer() ? TheLocalizer()(key_) : key_;
}

size_t UiText::characterCount() const {
    return ParseRichText(text(), color_, richText_).size();
}

size_t UiText::visibleCharacters() const {
    if (!reveal_.running)
        return std::numeric_limits<size_t>::max();
    float share = reveal_.duration > 0 ? reveal_.elapsed / reveal_.duration : 1;
    // Rounds down, so a character appears once its full share of time has passed: 10 characters
    // over 2 seconds show 2 after 0.5 seconds.
    return static_cast<size_t>(std::floor(static_cast<float>(reveal_.total) * share));
}

std::string UiText::visibleText() const {
    std::vector<TextRun> runs = ParseRichText(text(), color_, richText_);
    size_t n = std::min(runs.size(), visibleCharacters());
    std::string out;
    for (size_t i = 0; i < n; ++i)
        utf8::Append(out, runs[i].codepoint);
    return out;
}

void UiText::StartReveal(float seconds, std::function<void()> done, bool scaled) {
    // The total is counted once, here. A reveal already running is replaced and its callback
    // dropped. With no time or no characters, done runs before this method returns.
    reveal_ = {true, scaled, std::max(0.0f, seconds), 0, characterCount(), std::move(done)};
    if (reveal_.duration <= 0 || reveal_.total == 0)
        FinishReveal();
}

void UiText::SkipReveal() {
    if (reveal_.running)
        FinishReveal();
}

void UiText::FinishReveal() {
    // The state is cleared before the callback runs, so done may start another reveal without
    // having it wiped afterwards.
    std::function<void()> done = std::move(reveal_.done);
    reveal_ = {};
    if (done)
        done();
}

void UiText::Update() {
    if (!reveal_.running)
        return;
    const Time& t = world().time();
    reveal_.elapsed += reveal_.scaled ? t.deltaTime() : t.unscaledDeltaTime();
    if (reveal_.elapsed >= reveal_.duration)
        FinishReveal();
}

TextLayoutResult UiText::Layout(const Rect& screen, float pixelsPerUnit) const {
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(fontSize_ * pixelsPerUnit));
    style.color = DrawColor(1);
    // Laid out opaque because DrawGlyphs multiplies the alpha in; keeping it here would fade the
    // text twice.
    style.color.a = 1;
    style.hAlign = hAlign_;
    style.vAlign = vAlign_;
    style.wrap = wrap_;
    style.richText = richText_;
    style.lineSpacing = lineSpacing_;
    return LayoutText(text(), style, screen, FontLibrary::Instance());
}

void UiText::Draw(const UiDrawContext& ctx) {
    float alpha = DrawColor(ctx.alpha).a;
    if (alpha <= 0)
        return;
    TextLayoutResult layout = Layout(ctx.screen, ctx.unitScale.y);
    // The outline takes precedence: a shadow set as well is not drawn.
    if (outlineWidth_ > 0) {
        // Eight copies round the glyph make an outline of even width on a thin font.
        float w = std::max(1.0f, outlineWidth_ * ctx.unitScale.y);
        // Brings the diagonal copies to the same distance as the straight ones: w 2 gives 1.414 on
        // each axis, which is 2 along the diagonal.
        float d = w * 0.7071f;
        const Vector2 offsets[8] = {{-w, 0},  {w, 0},  {0, -w}, {0, w},
                                    {-d, -d}, {d, -d}, {-d, d}, {d, d}};
        for (Vector2 o : offsets)
            DrawGlyphs(ctx, layout, o, &outlineColor_, alpha);
    } else if (shadowOffset_.x != 0 || shadowOffset_.y != 0) {
        Vector2 o{shadowOffset_.x * ctx.unitScale.x, shadowOffset_.y * ctx.unitScale.y};
        DrawGlyphs(ctx, layout, o, &shadowColor_, alpha);
    }
    // Drawn after the copies so the text itself lies on top of them.
    DrawGlyphs(ctx, layout, {}, nullptr, alpha);
    if (caretVisible_) {
        float w = std::max(2.0f, std::round(3 * ctx.unitScale.x));
        Color c = caretColor_;
        c.a *= alpha;
        // Placed at the end of the whole layout, even while a reveal is still running.
        ctx.canvas.DrawRect({layout.end.x + 1, layout.end.y, w, layout.lineHeight}, c);
    }
}

void UiText::DrawGlyphs(const UiDrawContext& ctx, const TextLayoutResult& layout, Vector2 offset,
                        const Color* solid, float alpha) {
    FontLibrary& fonts = FontLibrary::Instance();
    constexpr auto kPage = static_cast<float>(FontLibrary::kPageSize);
    size_t visible = visibleCharacters();
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.index >= visible)
            continue;  // not revealed yet (the layout is the whole text's, so nothing reflows)
        // Emoji keep their own colours; only their alpha follows the text.
        if (solid && g.glyph->colored)
            continue;
        Color c = g.glyph->colored ? Color::White() : (solid ? *solid : g.color);
        c.a *= alpha;
        Rect dst{g.dst.x + offset.x, g.dst.y + offset.y, g.dst.width, g.dst.height};
        // Pages grow downwards: the height is the page's as drawn now.
        const Texture* page = fonts.PageTexture(g.glyph->page);
        // A glyph 512 pixels down a page 1024 high starts at 0.5, but at 0.25 once the page is
        // 2048 high, so a fixed height would sample the wrong rows.
        const float pageHeight = page ? static_cast<float>(page->height()) : kPage;
        Rect uv{g.glyph->source.x / kPage, g.glyph->source.y / pageHeight,
                g.glyph->source.width / kPage, g.glyph->source.height / pageHeight};
        ctx.canvas.DrawImage(dst, page, uv, c);
    }
}

}  // namespace sw
