/*
 * Keeps the typed UTF-8 string and mirrors it into a text widget and a placeholder. Focus
 * subscribes to UI-layer input: typed text goes to Insert and keys to OnKey. Edits that alter the
 * string meet in Changed, which redraws through Show and then tells the value listeners. Blur,
 * deselection and disabling all end in EndEditing, whose focus flag makes repeated calls harmless.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace sw {

SW_REGISTER_COMPONENT(InputField);

void InputField::SetText(std::string text) {
    // The limit counts code points but resize takes bytes, so PrefixBytes converts between them.
    if (characterLimit_ > 0)
        text.resize(utf8::PrefixBytes(text, static_cast<size_t>(characterLimit_)));
    // Unchanged text notifies nobody, so a value listener that sets the same text again does not
    // loop.
    if (text == text_)
        return;
    text_ = std::move(text);
    Changed();
}

void InputField::SetCharacterLimit(int codePoints) {
    characterLimit_ = std::max(0, codePoints);
    // Passing the current text through SetText applies a lower limit at once: a limit of 3 cuts
    // five code points to three and notifies.
    SetText(text_);
}

void InputField::SetTextComponent(UiText* t) {
    textComponent_.Set(t);
    Show();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_.Set(g);
    Show();
}

void InputField::Focus() {
    if (focused_ || !interactable() || !isActiveAndEnabled())
        return;
    focused_ = true;
    blink_ = 0;
    UiSystem::Instance().Select(this);
    Input& input = Input::Instance();
    keySub_ = input.AddKeyListener(InputLayer::UI, [this](const KeyEvent& e) { return OnKey(e); });
    textSub_ = input.AddTextListener(InputLayer::UI, [this](std::string_view s) {
        Insert(s);
        return true;
    });
    input.BeginTextInput();
    Show();
}

void InputField::Blur() {
    if (UiSystem::HasInstance())
        UiSystem::Instance().Deselect(this);
    // Deselect may already have reached EndEditing through OnDeselect; this call covers the case
    // where it did not.
    EndEditing();
}

void InputField::EndEditing() {
    if (!focused_)
        return;
    focused_ = false;
    keySub_.Reset();
    textSub_.Reset();
    if (Input::HasInstance())
        Input::Instance().EndTextInput();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Blur();
}

// Appends code point by code point up to the limit and notifies once per call: with a limit of 5,
// "xyz" typed after "abcd" gives "abcdx".
void InputField::Insert(std::string_view s) {
    size_t count = utf8::Count(text_);
    bool added = false;
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = utf8::Decode(s, i);
        if (cp < 0x20 || cp == 0x7F)
            continue;  // a single line: no tabs, newlines or control codes
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_))
            break;
        utf8::Append(text_, cp);
        ++count;
        added = true;
    }
    blink_ = 0;
    if (added)
        Changed();
}

void InputField::Backspace() {
    blink_ = 0;
    if (utf8::PopBack(text_))
        Changed();
}

void InputField::Submit() {
    std::string submitted = text_;  // a listener may clear the field for the next command
    // Focus is released before the listeners run, so one that calls Focus again keeps it.
    Blur();
    submit_.Invoke(submitted);
}

bool InputField::OnKey(const KeyEvent& e) {
    // While typing, every key is the field's: letters must not reach the game's shortcuts.
    if (!e.down)
        return true;
    switch (e.key) {
        case Key::Backspace:
            Backspace();
            break;
        case Key::Enter:
            // A held Enter submits once; its repeats are swallowed.
            if (!e.repeat)
                Submit();
            break;
        case Key::Escape:
        case Key::AppBack:
            Blur();
            break;
        default:
            break;
    }
    return true;
}

void InputField::Changed() {
    Show();
    // Listeners get a copy, since one of them may call SetText while later ones still read the
    // argument.
    std::string now = text_;
    changed_.Invoke(now);
}

void InputField::Show() {
    if (UiText* t = textComponent()) {
        t->SetRichText(false);  // typed angle brackets stay text
        t->SetText(text_);
        // The cycle lasts one second: at 0.3 the caret shows, at 0.7 it is hidden, and at 1.2 it
        // shows again.
        bool caret = focused_ && std::fmod(blink_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
        t->SetCaret(caret, caretColor_);
    }
    if (Graphic* p = placeholder())
        p->SetEnabled(text_.empty());
}

void InputField::Update() {
    if (!focused_)
        return;
    // Unscaled time keeps the caret blinking when game time is slowed or stopped.
    blink_ += world().time().unscaledDeltaTime();
    Show();
}

}  // namespace sw
