#pragma once
// A text widget: a literal string or a localization key looked up through a resolver the
// game installs (the platform knows no languages), laid out in its rectangle with an outline
// or a drop shadow so numbers stay legible over the world.
#include <functional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace sw {

class UiText : public Graphic {
public:
    using Localizer = std::function<std::string(std::string_view key)>;
    // Without one, a key shows as itself.
    static void SetLocalizer(Localizer localizer);

    UiText() { raycastTarget_ = false; }

    // A new text (or key) shows whole: a running reveal stops without its callback.
    void SetText(std::string text) {
        text_ = std::move(text);
        key_.clear();
        reveal_ = {};
    }
    void SetKey(std::string key) {
        key_ = std::move(key);
        reveal_ = {};
    }
    const std::string& key() const { return key_; }
    // What is shown: the key's value when a key is set.
    std::string text() const;

    float fontSize() const { return fontSize_; }
    void SetFontSize(float units) { fontSize_ = units; }
    void SetAlignment(HAlign h, VAlign v) {
        hAlign_ = h;
        vAlign_ = v;
    }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    void SetRichText(bool rich) { richText_ = rich; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    // Width in canvas units; 0 turns it off.
    void SetOutline(Color color, float width) {
        outlineColor_ = color;
        outlineWidth_ = width;
    }
    // Offset in canvas units (y down the screen); a zero offset turns it off.
    void SetShadow(Color color, Vector2 offset) {
        shadowColor_ = color;
        shadowOffset_ = offset;
    }

    // Typewriter: the characters (code points, colour tags not counted) appear one by one over
    // `seconds` of unscaled time (game time with scaled), then `done` runs. A tag is applied
    // whole from the start, so a half-shown line never shows half a tag.
    void StartReveal(float seconds, std::function<void()> done = {}, bool scaled = false);
    // Shows everything now and runs the callback.
    void SkipReveal();
    bool revealing() const { return reveal_.running; }
    // Characters shown, and in the whole text.
    size_t visibleCharacters() const;
    size_t characterCount() const;
    // What is shown so far, tags left out.
    std::string visibleText() const;

    // A text field's caret after the last character.
    void SetCaret(bool visible, Color color) {
        caretVisible_ = visible;
        caretColor_ = color;
    }

    // How the whole text lays out in a screen rectangle at `pixelsPerUnit` (what Draw draws),
    // so a tool can tell whether it fits its box.
    TextLayoutResult Layout(const Rect& screen, float pixelsPerUnit) const;

    void Draw(const UiDrawContext& ctx) override;

protected:
    void Update() override;

private:
    struct Reveal {
        bool running = false;
        bool scaled = false;
        float duration = 0, elapsed = 0;
        size_t total = 0;
        std::function<void()> done;
    };
    void FinishReveal();

    void DrawGlyphs(const UiDrawContext& ctx, const TextLayoutResult& layout, Vector2 offset,
                    const Color* solid, float alpha);

    std::string text_, key_;
    float fontSize_ = 40;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Middle;
    bool wrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 1;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0;
    Color shadowColor_{0, 0, 0, 0.5f};
    Vector2 shadowOffset_;
    Reveal reveal_;
    bool caretVisible_ = false;
    Color caretColor_ = Color::Black();
};

}  // namespace sw
