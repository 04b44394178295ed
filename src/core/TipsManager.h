#pragma once
// The floating tip: a short message that pops up, holds, then drifts up and fades. A new tip
// replaces the one showing at once. It draws itself over everything (core/TipsView.h), and
// headless it is laid out all the same.
#include <string>
#include <string_view>

#include "core/TipsView.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class TipsManager : public sw::SingletonComponent<TipsManager> {
public:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kHoldSeconds = 0.75f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kRise = 100;

    // Shows the localized text of the key.
    void ShowTips(std::string_view key);
    // Shows a text as it is (a file's path), held for `holdSeconds` before it fades.
    void ShowText(std::string text, float holdSeconds = kHoldSeconds);

    const std::string& message() const { return message_; }
    float alpha() const;
    sw::Transform& body() { return *_transBg; }
    sw::UiText& text() { return *_txtMsg; }

protected:
    void Init() override;

private:
    TipsViewParts view_;
    sw::Transform* _transBg = nullptr;
    sw::UiText* _txtMsg = nullptr;
    sw::FadeGroup* _canvasGroup = nullptr;
    std::string message_;
};

}  // namespace Mirvane
