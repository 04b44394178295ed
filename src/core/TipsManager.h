#pragma once
// The floating tip: a short message that pops up, holds, then drifts up and fades. A new tip
// replaces the one showing at once. The interface draws the body, the text and the alpha kept
// here (its text widget and fade group bind to them when the interface starts).
#include <string>
#include <string_view>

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

    const std::string& message() const { return message_; }
    float alpha() const { return alpha_; }
    sw::Transform& body() { return *_transBg; }

protected:
    void Init() override;

private:
    sw::Transform* _transBg = nullptr;
    std::string message_;
    float alpha_ = 0;
};

}  // namespace Mirvane
