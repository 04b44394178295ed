#pragma once
// The tutorial's speech bubble. It types each line out over Speed seconds of real time (so a
// sped-up or slowed game does not change its pace); the player's first tap completes a line
// that is still typing, the next asks for the next line (CanNext), which the tutorial reads
// before calling ShowMsg with the next key or closing the panel.
#include <string>

#include "core/UIBase.h"
#include "platform/input/Input.h"

namespace sw {
class FadeGroup;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIDialogData : public sw::UiPanelData {
public:
    UIDialogData() = default;
    explicit UIDialogData(std::string key) : Key(std::move(key)) {}
    std::string Key;  // the localization key of the first line
    // The bubble stands at the bottom of the screen instead of the top, off what the line
    // points at up there.
    bool AtBottom = false;
};

class UIDialog : public UIBase {
public:
    float Speed = 2;  // seconds to type one line
    bool IsComplete = false;
    bool CanNext = false;

    // Types the key's text in the current language from the start.
    void ShowMsg(const std::string& key);
    bool typing() const;
    // Top or bottom of the screen (the data's AtBottom on opening).
    void Place(bool atBottom);

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void OnPointerDown();

    sw::FadeGroup* Dialog_ = nullptr;
    sw::UiText* txtMsg_ = nullptr;
    bool msgSpeed_ = false;  // a typewriter is running
    sw::InputSubscription pointerSub_;
};

}  // namespace Mirvane
