#pragma once
// The bubble above an agent's head, a world canvas: a progress bar that fills over a given
// time, a face that hides itself after a while, the paid amount (the moment a bill becomes
// money) and a prestige gain that floats up and fades. It faces the camera every frame.
#include <functional>
#include <string>

#include "core/Component_Ex.h"
#include "customers/AgentTypes.h"
#include "platform/timer/Timer.h"
#include "platform/tween/Tween.h"

namespace sw {
class FadeGroup;
class GameObject;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class HeadTips : public Component_Ex {
public:
    // Local Y of the prestige text at rest and at the end of its float.
    static constexpr float kPrestigeRestY = -15;
    static constexpr float kPrestigeTopY = 45;
    static constexpr float kScale = 0.015f;

    // Shows the bar, fills it from 0 to 1 over `time` (linear), then hides it and calls back.
    sw::tween::Tween ShowProgress(float time, std::function<void()> callback);
    // Credits the wallet and shows "+value" for 2 s.
    void ShowPay(double value);
    // The moment a customer's bill becomes money: the one place a bill is credited, bubble or not.
    static void CreditBill(double value);
    // Adds prestige and floats "+value" up while fading (unscaled time), then calls back.
    void ShowPrestige(double value, std::function<void()> action);
    // Shows a face for `time` seconds; a happy face only half the time; never over another.
    void ShowEmoji(EmojiType emoji, float time);
    void HideUnHappy();

    // What the bubble shows now (the widgets below draw it).
    bool IsProgressShowing() const;
    float ProgressFill() const { return fill_; }
    bool IsEmojiShowing() const;
    const std::string& EmojiSprite() const { return emojiSprite_; }
    bool IsPayShowing() const;
    const std::string& PayText() const { return payText_; }
    bool IsPrestigeShowing() const;
    const std::string& PrestigeText() const { return prestigeText_; }
    float PrestigeAlpha() const { return prestigeAlpha_; }
    float PrestigeY() const { return prestigeY_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FindParts();
    void SetPrestigeY(float y);
    void SetPrestigeAlpha(float alpha);
    void SetProgressFill(float fill);
    // The bubbles that show and hide: the bar, the face bubble, the message and the prestige
    // bubble.
    sw::GameObject* Bar() const;
    sw::GameObject* FaceBubble() const;
    sw::GameObject* MsgBubble() const;
    sw::GameObject* PrestigeBubble() const;
    static void Show(sw::GameObject* part, bool on);
    static void PopIn(sw::GameObject* part, float from);

    // The widgets of the bubble, found once below its parts "Progress", "Emoji", "Msg" and
    // "Prestige".
    sw::UiImage* _imgProgress = nullptr;     // the bar's fill; its parent is the bar
    sw::UiImage* _imgEmoji = nullptr;        // the face; its grandparent is the face bubble
    sw::UiText* _txtMsg = nullptr;           // the amount; its parent is the message bubble
    sw::UiText* _txtPrestige = nullptr;      // the gain; its parent is the prestige bubble
    sw::FadeGroup* prestigeFade_ = nullptr;  // above the gain
    bool found_ = false;

    sw::timer::Timer timer;  // hides the face
    sw::timer::Timer payTimer_;
    sw::tween::Tween progress_;
    float fill_ = 0;
    bool progressOn_ = false;
    bool emojiOn_ = false;
    bool payOn_ = false;
    bool prestigeOn_ = false;
    std::string emojiSprite_;
    std::string payText_;
    std::string prestigeText_;
    float prestigeAlpha_ = 0;
    float prestigeY_ = kPrestigeRestY;
};

}  // namespace Mirvane
