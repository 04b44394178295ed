#pragma once
// A single-line text field over a Text widget (the developer panel's cheat box). A tap
// focuses it; while focused it takes the platform's typed text, Backspace deletes one code
// point, Enter submits and Escape just lets go. A placeholder graphic shows while it is empty,
// and a character limit (in code points) stops typing past it. The caret sits at the end.
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiText.h"

namespace sw {

class InputField : public Selectable {
public:
    using Listener = ListenerList<const std::string&>::Listener;
    static constexpr float kCaretBlinkSeconds = 0.5f;

    const std::string& text() const { return text_; }
    // Cut to the character limit; value listeners hear a change.
    void SetText(std::string text);
    // 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int codePoints);

    UiText* textComponent() const { return textComponent_.Get(*this); }
    void SetTextComponent(UiText* t);
    void SetTextComponentPath(std::string path) { textComponent_.SetPath(std::move(path)); }
    Graphic* placeholder() const { return placeholder_.Get(*this); }
    void SetPlaceholder(Graphic* g);
    void SetPlaceholderPath(std::string path) { placeholder_.SetPath(std::move(path)); }
    void SetCaretColor(Color c) { caretColor_ = c; }

    bool focused() const { return focused_; }
    void Focus();
    void Blur();

    // What typing does; the input hook calls these while focused.
    void Insert(std::string_view utf8);
    void Backspace();
    // Lets go of the focus and tells the submit listeners (a console may focus it again).
    void Submit();

    uint64_t AddSubmitListener(Listener l) { return submit_.Add(std::move(l)); }
    uint64_t AddValueChangedListener(Listener l) { return changed_.Add(std::move(l)); }
    void RemoveSubmitListener(uint64_t id) { submit_.Remove(id); }
    void RemoveValueChangedListener(uint64_t id) { changed_.Remove(id); }

    void OnClick(const UiPointerEvent&) override { Focus(); }
    void OnDeselect() override { EndEditing(); }

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Update() override;

private:
    void EndEditing();
    void Changed();
    void Show();
    bool OnKey(const KeyEvent& e);

    std::string text_;
    int characterLimit_ = 0;
    WidgetRef<UiText> textComponent_;
    WidgetRef<Graphic> placeholder_;
    Color caretColor_{0.2f, 0.2f, 0.2f, 1};
    bool focused_ = false;
    float blink_ = 0;
    InputSubscription keySub_, textSub_;
    ListenerList<const std::string&> submit_, changed_;
};

}  // namespace sw
