/*
 * Runs the lotto stage's panel from flags kept in LottoStageManager: not paid, paid with the share
 * open, share fixed, prize waiting. The buttons joined up in Wire change those flags and RefreshUI
 * redraws from them, so a panel opened midway shows where the stage stands. Two routes fix the
 * share: GetOdds stops the pointer and gets the value back through SetOdds, while AdsGetOdds sets
 * kAdvertShare itself. Both go through RunTrail, which pops the share in and then folds the dial
 * away. OnInit must run Bind first, since the other steps use the fields it fills.
 */
#include "lotto/UIPowerBall.h"

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/NumberFormat.h"
#include "core/RewardedAds.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "lotto/Dial.h"
#include "lotto/LottoStageManager.h"
#include "lotto/PanelWidgets.h"
#include "lotto/UILottoStagePanel.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/GuideState.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIPowerBall);

namespace {

namespace tween = sw::tween;

LottoStageManager& Stage() {
    return LottoStageManager::Instance();
}

std::string Money(float amount) {
    return NumberFormat::float2String(amount);
}

// A missing text is skipped, so callers can pass a bound field without testing it.
void SetText(sw::UiText* text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

}  // namespace

// Looks the parts up by name under the panel, so the strings here must match the object names in
// the scene data. No result is checked at this point; code that dereferences one of these pointers
// tests it first.
void UIPowerBall::Bind() {
    const sw::GameObject& panel = gameObject();
    particleOpen = FindObject(panel, "particleOpen");
    particleGet = FindObject(panel, "particleGet");
    particleAdsGet = FindObject(panel, "particleAdsGet");
    particleSet = FindObject(panel, "particleSet");
    particleAdsSet = FindObject(panel, "particleAdsSet");
    particleAdsOpen = FindObject(panel, "particleAdsOpen");
    particleUnOpen = FindObject(panel, "particleUnOpen");
    Bg = FindTransform(panel, "Bg");
    bntClose = FindNamed<sw::Button>(panel, "bntClose");
    bntTip1 = FindNamed<sw::Button>(panel, "bntTip1");
    bntTip2 = FindNamed<sw::Button>(panel, "bntTip2");
    texExpected = FindNamed<sw::UiText>(panel, "texExpected");
    texCurrent = FindNamed<sw::UiText>(panel, "texCurrent");
    texTopPrice = FindNamed<sw::UiText>(panel, "texTopPrice");
    texExpercted = FindNamed<sw::UiText>(panel, "texExpercted");
    texPrice = FindNamed<sw::UiText>(panel, "texPrice");
    texOdds = FindNamed<sw::UiText>(panel, "texOdds");
    texRate = FindNamed<sw::UiText>(panel, "texRate");
    bntGetOdds = FindNamed<sw::Button>(panel, "bntGetOdds");
    bntAdsGetOdds = FindNamed<sw::Button>(panel, "bntAdsGetOdds");
    rtCurson = FindTransform(panel, "rtCurson");
    imgCursor = FindNamed<Cursor>(panel, "imgCursor");
    rtTrailBegin = FindTransform(panel, "rtTrailBegin");
    rtPTrail = FindTransform(panel, "rtPTrail");
    rtPEnd = FindTransform(panel, "rtPEnd");
    rtOpen = FindObject(panel, "rtOpen");
    bntOpen = FindNamed<sw::Button>(panel, "bntOpen");
    texOpenPrice = FindNamed<sw::UiText>(panel, "texOpenPrice");
    rtUnOpen = FindObject(panel, "rtUnOpen");
    bntUnOpen = FindNamed<sw::Button>(panel, "bntUnOpen");
    texUnOpenPrice = FindNamed<sw::UiText>(panel, "texUnOpenPrice");
    bntAdsOpen = FindNamed<sw::Button>(panel, "bntAdsOpen");
    rtRemainTime = FindObject(panel, "rtRemainTime");
    texRemainMoney = FindNamed<sw::UiText>(panel, "texRemainMoney");
    texTime = FindNamed<sw::UiText>(panel, "texTime");
    rtGetMoney = FindObject(panel, "rtGetMoney");
    texGetMoney = FindNamed<sw::UiText>(panel, "texGetMoney");
    bntGetMoney = FindNamed<sw::Button>(panel, "bntGetMoney");
    bntAdsGetMoney = FindNamed<sw::Button>(panel, "bntAdsGetMoney");
}

void UIPowerBall::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Bind();
    for (sw::GameObject* effect : {particleOpen, particleGet, particleAdsGet, particleSet,
                                   particleAdsSet, particleAdsOpen, particleUnOpen})
        Show(effect, false);
    ShowShare(false);
    // The dial is only needed between paying and fixing the share.
    if (Bg) {
        LottoStageManager& stage = Stage();
        // A panel opened after paying but before the share is fixed starts unfolded; one opened
        // before paying, during the draw or with a prize waiting starts folded. Zero seconds sets
        // the height at once, so the body already has its final size when DoMoveUp brings it in.
        const bool dialNeeded = !stage.CanAcceptPrize() && stage.IsPay() && !stage.IsSetOdds();
        ShowDial(dialNeeded, 0);
        Util::DoMoveUp(*Bg, kBottomMargin);
    }
    if (imgCursor) {
        imgCursor->SetContact(false);
        // The way back from the pointer: GetOdds touches the cursor, and the share reported
        // through onTouch goes on to SetOdds.
        imgCursor->onTouch = [this](float odds) { SetOdds(odds); };
    }
    StartSwing();
    Wire();
    // The share buttons sound their own "YX_Get".
    for (sw::Button* button : {bntGetOdds, bntAdsGetOdds})
        if (button)
            RemoveClickSound(*button);
    Show(rtPTrail, false);
    Show(rtPEnd, false);
    RefreshUI();
}

void UIPowerBall::StartSwing() {
    if (!rtCurson)
        return;
    const sw::Vector3 rest = rtCurson->localEulerAngles();
    // Swings between the resting angle and 44 degrees below it: from a rest of 22 it goes to -22
    // and back, half a second each way at the default rotationTime. The tween is kept in myTween
    // so that fixing the share can pause it.
    myTween = tween::DOLocalRotate(*rtCurson, {0, 0, rest.z - kSwingDegrees}, rotationTime)
                  .SetEase(tween::Ease::Linear)
                  .SetLoops(-1, tween::LoopType::Yoyo)
                  .SetTarget(rtCurson)
                  .SetLink(&rtCurson->gameObject());
}

void UIPowerBall::Wire() {
    // Joins a button to its action: the button's effect is replayed first, then the action runs. A
    // button that was not found is left out, and nullptr stands for no effect.
    auto on = [](sw::Button* button, sw::GameObject* effect, std::function<void()> action) {
        if (!button)
            return;
        button->AddListener([effect, action = std::move(action)] {
            ReplayEffect(effect);
            action();
        });
    };
    on(bntOpen, particleOpen, [this] { OpenPowerBall(); });
    on(bntUnOpen, particleUnOpen, [this] { UnOpen(); });
    on(bntAdsOpen, particleAdsOpen, [this] { AdsOpen(); });
    on(bntGetOdds, particleSet, [this] { GetOdds(); });
    on(bntAdsGetOdds, particleAdsSet, [this] { AdsGetOdds(); });
    on(bntGetMoney, particleGet, [this] { GetMoney(); });
    on(bntAdsGetMoney, particleAdsGet, [this] { AdsGetMoney(); });
    on(bntClose, nullptr, [this] { Close(); });
    auto help = [](bool top) {
        auto data = std::make_shared<UIPowerBallTipData>();
        data->top = top;
        UIManager::Instance().OpenUI<UIPowerBallTip>(UILevel::PopUp, data);
    };
    // The stage's upgrade tracks are offered here, next to the draw they belong to.
    on(FindNamed<sw::Button>(gameObject(), "bntUpgrades"), nullptr,
       [] { UIManager::Instance().OpenUI<UILottoStagePanel>(UILevel::PopUp); });
    on(bntTip1, nullptr, [help] { help(true); });
    on(bntTip2, nullptr, [help] { help(false); });
}

// The trail and fold callbacks hold a plain pointer to this panel, so they are killed here and
// cannot run on after the close.
void UIPowerBall::OnClose() {
    UIBase::OnClose();
    for (const sw::Handle<sw::Button>& handle : BtnArray)
        if (sw::Button* button = handle.Get())
            button->RemoveAllListeners();
    trail_.Kill();
    fold_.Kill();
    myTween.Kill();
}

void UIPowerBall::Close() {
    CloseOnce();
}

void UIPowerBall::Update() {
    // Ticks the clock only while the draw runs; before that RefreshUI writes the standing time
    // once. The cast drops the fraction, so 59.9 seconds reads as 59.
    if (Stage().IsLottoStageing())
        SetText(texTime, NumberFormat::Second2Times_1(static_cast<int>(Stage().RemianLottoTime)));
}

void UIPowerBall::DoEvent(EventID eventID, const EventArgs& param) {
    // The event's arguments are not used: the panel is redrawn whole from the stage's present
    // state.
    UIBase::DoEvent(eventID, param);
    // Tickets sold while the draw runs raise the current share shown, so every data refresh
    // counts, not only those before paying.
    if (eventID == EventID::LottoStateChange || eventID == EventID::RefreshDataUI)
        RefreshUI();
}

// The first draw, opened by the lotto stage's tutorial, is on the house like its fixed share:
// a player short of the fee would otherwise be shown a button that cannot be pressed.
float UIPowerBall::OpeningFee() {
    // Both conditions must hold: the lotto tutorial not yet saved as done, and a guide running
    // now. RefreshUI and OpenPowerBall both ask here, which keeps the price shown equal to the
    // price charged.
    if (!Save::Get(keys::LottoGuidance) && IsInGuide())
        return 0;
    return LottoStageManager::OpenPrice();
}

void UIPowerBall::RefreshUI() {
    LottoStageManager& stage = Stage();
    // Everything is hidden first, then one branch below shows its own group, so two states cannot
    // be on screen together.
    for (sw::GameObject* group : {rtOpen, rtUnOpen, rtRemainTime, rtGetMoney})
        Show(group, false);
    Show(bntAdsOpen, false);
    // A forecast until the share is fixed and the draw sells; from then on what it has sold.
    Show(texExpected, !stage.IsSetOdds());
    Show(texCurrent, stage.IsSetOdds());
    SetText(texPrice, Money(LottoStageManager::Price()));
    // The takings are the house's: what collecting pays. The top prize is the winner's part of
    // the ticket money, never the player's, so it is shown beside them and not added in.
    if (stage.IsSetOdds()) {
        SetText(texExpercted, Money(stage.ProfitPrice()));
        SetText(texTopPrice, Money(stage.TopPrice()));
    } else {
        SetText(texExpercted, Money(stage.ExperctedPrice()));
        SetText(texTopPrice, "0");
    }
    // Tested before the paid flag because that flag is still up while a prize waits: GetMoney and
    // AdsGetMoney lower it only after the payout. The other way round, a finished draw would show
    // the clock instead of the collect buttons.
    if (stage.CanAcceptPrize()) {
        Show(rtGetMoney, true);
        SetText(texGetMoney, Money(stage.ProfitPrice()));
    } else if (!stage.IsPay()) {
        const float fee = OpeningFee();
        // Having exactly the fee is enough: with a fee of 500, a player holding 500 gets rtOpen
        // and one holding 499 gets rtUnOpen. OpenPowerBall refuses at the same boundary. The
        // advert button is offered in both cases.
        Show(DataManager::Instance().Money() >= fee ? rtOpen : rtUnOpen, true);
        Show(bntAdsOpen, true);
        SetText(texOpenPrice, Money(fee));
        SetText(texUnOpenPrice, Money(fee));
    } else {
        // A paid draw that has not begun shows lottoContinueTime; once it runs, the remaining time
        // is shown and Update keeps it moving.
        SetText(texTime,
                NumberFormat::Second2Times_1(static_cast<int>(
                    stage.IsLottoStageing() ? stage.RemianLottoTime : stage.lottoContinueTime)));
        Show(rtRemainTime, true);
        SetText(texRemainMoney, Money(stage.ProfitPrice()));
    }
}

// Writes the fixed share, or clears the text while there is none. With pop set, the text also
// grows from nothing to full size in 0.3 seconds; OnInit passes false so that an already fixed
// share simply stands there.
void UIPowerBall::ShowShare(bool pop) {
    if (!texOdds)
        return;
    const bool fixed = Stage().IsSetOdds();
    texOdds->SetText(fixed ? NumberFormat::float2String(Stage().Odds()) + "%" : std::string());
    if (!pop)
        return;
    sw::Transform& t = texOdds->transform();
    // An earlier pop on the same transform would go on writing the scale against the new one.
    tween::Kill(&t);
    t.SetLocalScale({0, 0, 1});
    tween::DOScale(t, 1, 0.3f).SetTarget(&t).SetLink(&texOdds->gameObject());
}

// Starts from dialShown_, not from a fixed end, so a fold interrupted halfway turns round where it
// stands instead of jumping. The old tween is killed first because both would write the same
// value.
void UIPowerBall::ShowDial(bool shown, float seconds) {
    fold_.Kill();
    const float to = shown ? 1.0f : 0.0f;
    if (seconds <= 0) {
        SetDialShown(to);
        return;
    }
    fold_ = tween::Float(dialShown_, to, seconds, [this](float amount) { SetDialShown(amount); })
                .SetEase(tween::Ease::OutQuad)
                .SetUpdate(true)
                .SetTarget(this)
                .SetLink(this);
}

// Sets one step of the fold, from 0 (folded) to 1 (open), and remembers it for the next ShowDial.
void UIPowerBall::SetDialShown(float amount) {
    dialShown_ = amount;
    // Only the height changes. Folded it is 1560 - 500 = 1060, halfway 1560 - 250 = 1310, and open
    // the full 1560.
    if (auto* body = Bg ? Bg->gameObject().GetComponent<sw::RectTransform>() : nullptr)
        body->SetSizeDelta({body->sizeDelta().x, kBodyHeight - kDialHeight * (1 - amount)});
    sw::Transform* dial = Bg ? Bg->Find("DialArea") : nullptr;
    if (auto* fade = dial ? dial->gameObject().GetComponent<sw::FadeGroup>() : nullptr) {
        fade->SetAlpha(amount);
        // The dial takes presses only when fully open, so its buttons cannot be hit while it is
        // still fading in or already fading out.
        fade->SetBlocksRaycasts(amount >= 1);
        fade->SetInteractable(amount >= 1);
    }
}

void UIPowerBall::OpenPowerBall() {
    // The fee is read once and used for both the test and the charge, so the two cannot differ.
    const float fee = OpeningFee();
    if (DataManager::Instance().Money() < fee) {
        RefreshUI();  // the money went meanwhile: offer the bonus instead
        return;
    }
    DataManager::Instance().UseMoney(fee);
    Pay();
}

// The common end of both ways to open, by money and by advert. It charges nothing itself: the
// caller must have settled the fee already.
void UIPowerBall::Pay() {
    Stage().SetIsPay(true);
    ShowDial(true, kSlideSeconds);
    RefreshUI();
}

// Takes the place of paying when the money is short: it opens the bonus panel and leaves the stage
// unpaid.
void UIPowerBall::UnOpen() {
    OpenVipBonusPanel();
}

void UIPowerBall::AdsOpen() {
    // The panel may be closed before the advert reports back, so the callback holds a handle. If
    // the panel is gone the stage is still marked as paid, and the next panel opens with the dial
    // unfolded.
    sw::Handle<UIPowerBall> self(this);
    ShowRewardAds(AdsType::JL_Start, [self](bool earned) {
        if (!earned)
            return;
        if (UIPowerBall* panel = self.Get())
            panel->Pay();
        else
            Stage().SetIsPay(true);
    });
}

void UIPowerBall::GetOdds() {
    AudioManager::Instance().PlaySound("YX_Get");
    // The share is fixed once per draw. The running trail is tested too, because on the advert
    // route the share is not set until a second into the trail.
    if (Stage().IsSetOdds() || trail_.IsActive())
        return;
    // The draw opens first; the segment under the pointer fixes the share in the same moment.
    if (!Stage().IsLottoStageing())
        Stage().OpenLottoStage();
    // The pointer is stopped before the touch, so it stays on the segment that was read.
    myTween.Pause();
    if (imgCursor) {
        imgCursor->SetContact(true);
        imgCursor->Touch();
    }
}

void UIPowerBall::SetOdds(float odds) {
    // The value goes in ahead of the flag: RefreshUI and ShowShare trust the share as soon as the
    // flag is up.
    Stage().SetOdds(odds);
    Stage().SetIsSetOdds(true);
    if (imgCursor)
        imgCursor->SetContact(false);
    RunTrail([this] { ShowShare(true); }, 1.2f);
}

void UIPowerBall::AdsGetOdds() {
    AudioManager::Instance().PlaySound("YX_Get");
    if (Stage().IsSetOdds() || trail_.IsActive())
        return;
    // Shared by the free tutorial path and the advert path. Both the panel and the flag are tested
    // again here, since the panel may have closed or the share been fixed while the advert played.
    auto goOn = [self = sw::Handle<UIPowerBall>(this)] {
        UIPowerBall* panel = self.Get();
        if (!panel || LottoStageManager::Instance().IsSetOdds())
            return;
        panel->myTween.Pause();
        if (panel->rtCurson)
            tween::DOLocalRotate(*panel->rtCurson, {0, 0, 0}, panel->rotationTime)
                .SetTarget(panel->rtCurson)
                .SetLink(&panel->rtCurson->gameObject());
        // Unlike SetOdds, the share is set only when the trail has arrived. The trail's own
        // refresh comes before that and still shows the forecast, hence the second RefreshUI after
        // the flags change.
        panel->RunTrail(
            [panel] {
                LottoStageManager& stage = LottoStageManager::Instance();
                if (!stage.IsLottoStageing())
                    stage.OpenLottoStage();
                stage.SetOdds(kAdvertShare);
                stage.SetIsSetOdds(true);
                panel->RefreshUI();
                panel->ShowShare(true);
            },
            1.0f);
    };
    // The tutorial gives the best share away; afterwards it costs an advert.
    if (!Save::Get(keys::LottoGuidance)) {
        goOn();
        return;
    }
    ShowRewardAds(AdsType::JL_Odds, [goOn](bool earned) {
        if (earned)
            goOn();
    });
}

void UIPowerBall::RunTrail(std::function<void()> atShare, float slideAfter) {
    // Plays the whole ending in fixed steps: 0.5 seconds of travel, a refresh, 0.3 of waiting, the
    // burst, 0.2 more, then atShare at 1.0 second. The dial starts folding slideAfter later, at
    // 2.2 seconds for SetOdds and 2.0 for AdsGetOdds.
    trail_.Kill();
    trail_ = tween::NewSequence();
    if (rtPTrail && rtTrailBegin && rtPEnd) {
        rtPTrail->SetPosition(rtTrailBegin->position());
        Show(rtPTrail, true);
        trail_.Append(tween::DOMove(*rtPTrail, rtPEnd->position(), kTrailSeconds)
                          .SetEase(tween::Ease::Linear));
    } else {
        // With no trail to move, the same time is waited out, so the later steps and atShare still
        // happen on schedule.
        trail_.AppendInterval(kTrailSeconds);
    }
    trail_.AppendCallback([this] { RefreshUI(); })
        .AppendInterval(0.3f)
        .AppendCallback([this] {
            Show(rtPTrail, false);
            AudioManager::Instance().PlaySound("YX_Tail");
            // Turned off and on again so that an rtPEnd left active by an earlier trail starts
            // afresh.
            Show(rtPEnd, false);
            Show(rtPEnd, true);
            if (rtPEnd)
                ReplayEffect(&rtPEnd->gameObject());
        })
        .AppendInterval(0.2f)
        .AppendCallback(std::move(atShare))
        .AppendInterval(slideAfter)
        .AppendCallback([this] { ShowDial(false, kSlideSeconds); });
    trail_.SetUpdate(true).SetTarget(this).SetLink(this);
}

// The share is paid before the fixed share is forgotten: cleared first, it would read 30.
void UIPowerBall::GetMoney() {
    Stage().Clearing(false);
    Stage().SetIsSetOdds(false);
    Close();
    // The paid flag falls last, after the payout and the close; from then on the stage asks for a
    // fee again.
    Stage().SetIsPay(false);
}

void UIPowerBall::AdsGetMoney() {
    // The callback uses the stage alone and captures nothing from the panel, which closes right
    // below without waiting for the advert. If the reward is not earned, the flags stay as they
    // were and the prize can still be collected.
    ShowRewardAds(AdsType::JL_PowerBall, [](bool earned) {
        if (!earned)
            return;
        LottoStageManager& stage = LottoStageManager::Instance();
        stage.Clearing(true);
        stage.SetIsSetOdds(false);
        stage.SetIsPay(false);
    });
    Close();
}

}  // namespace Mirvane
