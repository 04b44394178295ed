#pragma once
// The power-ball panel, where the player runs the lotto stage: pay the opening fee (or watch
// an advert), stop the swinging pointer on the dial to fix the house share (or watch an
// advert for a fixed 70 %), follow the running draw, and collect the share (doubled for an
// advert). The body slides up to show the dial only while the share is still to be fixed.
#include <memory>

#include "core/UIBase.h"
#include "lotto/UIPowerBallTip.h"
#include "platform/tween/Tween.h"

namespace sw {
class Button;
class GameObject;
class Transform;
class UiText;
}  // namespace sw

namespace Mirvane {

class Cursor;

class UIPowerBall : public UIBase {
public:
    static constexpr float kAdvertShare = 70;
    // The body stands a little above the bottom of the screen and folds its dial away when the
    // dial is not wanted: it grows by the dial's height to show it, and never runs off-screen.
    static constexpr float kBottomMargin = 30;
    static constexpr float kBodyHeight = 1560;
    static constexpr float kDialHeight = 500;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSwingDegrees = 44;
    static constexpr float kTrailSeconds = 0.5f;

    sw::GameObject* particleOpen = nullptr;
    sw::GameObject* particleGet = nullptr;
    sw::GameObject* particleAdsGet = nullptr;
    sw::GameObject* particleSet = nullptr;
    sw::GameObject* particleAdsSet = nullptr;
    sw::GameObject* particleAdsOpen = nullptr;
    sw::GameObject* particleUnOpen = nullptr;
    float rotationTime = 0.5f;
    sw::tween::Tween myTween;
    sw::Transform* Bg = nullptr;
    sw::Button* bntClose = nullptr;
    sw::Button* bntTip1 = nullptr;
    sw::Button* bntTip2 = nullptr;
    sw::UiText* texExpected = nullptr;
    sw::UiText* texCurrent = nullptr;
    sw::UiText* texTopPrice = nullptr;
    sw::UiText* texExpercted = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::UiText* texOdds = nullptr;
    sw::UiText* texRate = nullptr;
    sw::Button* bntGetOdds = nullptr;
    sw::Button* bntAdsGetOdds = nullptr;
    sw::Transform* rtCurson = nullptr;
    Cursor* imgCursor = nullptr;
    sw::Transform* rtTrailBegin = nullptr;
    sw::Transform* rtPTrail = nullptr;
    sw::Transform* rtPEnd = nullptr;
    sw::GameObject* rtOpen = nullptr;
    sw::Button* bntOpen = nullptr;
    sw::UiText* texOpenPrice = nullptr;
    sw::GameObject* rtUnOpen = nullptr;
    sw::Button* bntUnOpen = nullptr;
    sw::UiText* texUnOpenPrice = nullptr;
    sw::Button* bntAdsOpen = nullptr;
    sw::GameObject* rtRemainTime = nullptr;
    sw::UiText* texRemainMoney = nullptr;
    sw::UiText* texTime = nullptr;
    sw::GameObject* rtGetMoney = nullptr;
    sw::UiText* texGetMoney = nullptr;
    sw::Button* bntGetMoney = nullptr;
    sw::Button* bntAdsGetMoney = nullptr;

    void OpenPowerBall();
    void UnOpen();
    void AdsOpen();
    void GetOdds();
    void SetOdds(float odds);
    void AdsGetOdds();
    void GetMoney();
    void AdsGetMoney();
    void RefreshUI();

    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;
    void Update() override;

private:
    static float OpeningFee();
    void Bind();
    void Wire();
    void StartSwing();
    void Pay();
    // Unfolds (or folds away) the dial: the body's top rises by the dial's height while the
    // dial fades in; folded, the dial is see-through and lets presses pass.
    void ShowDial(bool shown, float seconds);
    void SetDialShown(float amount);
    // The trail from the pointer to the share, its burst, and the share popping in; then
    // the body slides the dial away.
    void RunTrail(std::function<void()> atBurst, float slideAfter);
    void ShowShare(bool pop);
    void Close();

    sw::tween::Sequence trail_;
    sw::tween::Tween fold_;
    float dialShown_ = 0;  // 0 folded .. 1 unfolded
};

}  // namespace Mirvane
