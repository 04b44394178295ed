/*
 * Drives the bubble over an agent's head: a progress bar, a face, a paid amount and a prestige
 * gain. The widgets are looked up once by child name, and a missing one is tolerated, while the
 * flags, texts and tweened values are still kept. A show call raises its flag, switches its part
 * on and leaves a timer or tween to switch it off again. Showing a payment or a prestige gain also
 * credits it, so those calls change the player's totals and must be made once per gain. OnEnable
 * puts everything back to hidden for the next use of a pooled agent.
 */
#include "customers/HeadTips.h"

#include "core/AtlasManager.h"
#include "core/DataManager.h"
#include "core/NumberFormat.h"
#include "core/UiBindings.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Mirvane {

namespace {

constexpr float kPayShowSeconds = 2;
constexpr float kPrestigeSeconds = 1;
constexpr float kPopSeconds = 0.25f;

// The bubble's pictures in the main atlas.
constexpr const char* kBarTrack = "Img_zy_barBg";
constexpr const char* kBarFill = "Img_zy_barFill";
constexpr const char* kMsgPill = "Img_zy_pill";
constexpr const char* kCoin = "Img_zy_flyCoin";
constexpr const char* kStar = "Img_zy_prestige";

// Null passes straight through: a missing root, child or component gives nullptr, so lookups can
// be chained without checks in between.
template <class T>
T* FindIn(const sw::Transform* root, std::string_view name) {
    sw::Transform* t = root ? root->Find(name) : nullptr;
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// Climbs from the widget to the object that is switched on or off; 0 levels means the widget's own
// object. Gives nullptr if the hierarchy ends first.
sw::GameObject* Up(const sw::Component* widget, int levels) {
    if (!widget)
        return nullptr;
    const sw::Transform* t = &widget->transform();
    for (int i = 0; i < levels && t; ++i)
        t = t->parent();
    return t ? &t->gameObject() : nullptr;
}

bool MainAtlasLoaded() {
    // Checked first, so that a game without an atlas manager keeps the template's look.
    if (!AtlasManager::HasInstance())
        return false;
    for (const AtlasData& a : AtlasManager::Instance().AtlasDatas)
        if (a.Type == AtlasType::MainUIAtlas)
            return true;
    return false;
}

// The template colours the pictures for a game without atlases (the tests); with the atlas the
// sprite shows in its own colours.
void Dress(sw::UiImage* image, std::string_view sprite, bool sliced) {
    if (!image || !MainAtlasLoaded())
        return;
    SetIcon(*image, AtlasType::MainUIAtlas, sprite);
    image->SetColor(sw::Color::White());
    if (sliced)
        image->SetType(sw::ImageType::Sliced);
}

}  // namespace

void HeadTips::Awake() {
    // OnEnable calls this too; whichever comes first does the search and the other returns at
    // once.
    FindParts();
}

void HeadTips::OnEnable() {
    // A pooled agent comes back with a clean bubble; timers and tweens died with the recycle.
    FindParts();
    progress_.Kill();
    timer.Cancel();
    payTimer_.Cancel();
    progressOn_ = emojiOn_ = payOn_ = prestigeOn_ = false;
    Show(Bar(), false);
    Show(FaceBubble(), false);
    Show(MsgBubble(), false);
    Show(PrestigeBubble(), false);
    // ShowPrestige rises from the current height, so the rest height must be restored here. Alpha
    // needs no reset, because ShowPrestige sets it to 1 itself.
    SetPrestigeY(kPrestigeRestY);
}

void HeadTips::FindParts() {
    if (found_)
        return;
    // Set before the search, so a part that is missing now is not looked for again, even if it is
    // added later.
    found_ = true;
    const sw::Transform& root = transform();
    sw::Transform* bar = root.Find("Progress");
    sw::Transform* msg = root.Find("Msg");
    sw::Transform* prestige = root.Find("Prestige");
    _imgProgress = FindIn<sw::UiImage>(bar, "Fill");
    _imgEmoji = FindIn<sw::UiImage>(root.Find("Emoji"), "Face");
    _txtMsg = FindIn<sw::UiText>(msg, "Txt");
    _txtPrestige = FindIn<sw::UiText>(prestige, "Txt");
    prestigeFade_ =
        _txtPrestige ? _txtPrestige->gameObject().GetComponentInParent<sw::FadeGroup>() : nullptr;
    if (_imgProgress) {  // the bar grows from its left edge
        _imgProgress->SetType(sw::ImageType::Filled);
        _imgProgress->SetFillMethod(sw::FillMethod::Horizontal);
    }
    if (bar)
        Dress(bar->gameObject().GetComponent<sw::UiImage>(), kBarTrack, true);
    // Passing false matters: Sliced would replace the Filled type set above, and the fill amount
    // would no longer shape the bar.
    Dress(_imgProgress, kBarFill, false);
    if (msg)
        Dress(msg->gameObject().GetComponent<sw::UiImage>(), kMsgPill, true);
    Dress(FindIn<sw::UiImage>(msg, "Coin"), kCoin, false);
    Dress(FindIn<sw::UiImage>(prestige, "Star"), kStar, false);
}

// These four return null when their widget was not found, which Show and PopIn ignore.
sw::GameObject* HeadTips::Bar() const {
    return Up(_imgProgress, 1);
}
sw::GameObject* HeadTips::FaceBubble() const {
    return Up(_imgEmoji, 2);
}
sw::GameObject* HeadTips::MsgBubble() const {
    return Up(_txtMsg, 1);
}
sw::GameObject* HeadTips::PrestigeBubble() const {
    return Up(_txtPrestige, 1);
}

void HeadTips::Show(sw::GameObject* part, bool on) {
    if (part)
        part->SetActive(on);
}

void HeadTips::PopIn(sw::GameObject* part, float from) {
    // A bubble springs in rather than popping up at full size.
    if (!part)
        return;
    // The start scale is written at once, so the first frame is already small. OutBack overshoots
    // full size slightly before settling: the pay bubble goes from 0.6 past 1 and back within 0.25
    // s.
    part->transform().SetLocalScale(sw::Vector3::One() * from);
    sw::tween::DOScale(part->transform(), 1, kPopSeconds)
        .SetEase(sw::tween::Ease::OutBack)
        .SetLink(part);
}

// Copies the camera's own axes rather than aiming at its position, so every bubble lies parallel
// to the screen however its agent turns. The root's scale is rewritten each frame too, which is
// why PopIn scales the parts and not this object.
void HeadTips::LateUpdate() {
    transform().SetLocalScale(sw::Vector3::One() * kScale);
    if (sw::Camera* camera = sw::Camera::main()) {
        const sw::Transform& eye = camera->transform();
        transform().SetRotation(sw::Quaternion::LookRotation(eye.forward(), eye.up()));
    }
}

bool HeadTips::IsProgressShowing() const {
    return progressOn_;
}
bool HeadTips::IsEmojiShowing() const {
    return emojiOn_;
}
bool HeadTips::IsPayShowing() const {
    return payOn_;
}
bool HeadTips::IsPrestigeShowing() const {
    return prestigeOn_;
}

void HeadTips::SetProgressFill(float fill) {
    // Kept beside the image so that the tween has a value to read back even without a picture.
    fill_ = fill;
    if (_imgProgress)
        _imgProgress->SetFillAmount(fill);
}

sw::tween::Tween HeadTips::ShowProgress(float time, std::function<void()> callback) {
    // There is one bar, so a new call drops the running tween and starts again from empty. The
    // fill is linear: with a time of 4 s it stands at half after 2 s.
    progress_.Kill();
    progressOn_ = true;
    Show(Bar(), true);
    SetProgressFill(0);
    progress_ =
        sw::tween::To([this] { return fill_; }, [this](float f) { SetProgressFill(f); }, 1, time)
            .SetEase(sw::tween::Ease::Linear)
            .SetTarget(this)
            .SetLink(this)
            .OnComplete([this, callback = std::move(callback)] {
                // The flag and the bar are cleared before the callback runs, so a callback that
                // starts the next progress does not have its new bar hidden.
                progressOn_ = false;
                Show(Bar(), false);
                if (callback)
                    callback();
            });
    return progress_;
}

void HeadTips::CreditBill(double value) {
    DataManager::Instance().AddMoney(value, true, false);
}

void HeadTips::ShowPay(double value) {
    // The money is credited at once and does not depend on the message being visible or its widget
    // existing.
    CreditBill(value);
    payText_ = "+" + NumberFormat::Num2String(value);
    if (_txtMsg)
        _txtMsg->SetText(payText_);
    payOn_ = true;
    Show(MsgBubble(), true);
    PopIn(MsgBubble(), 0.6f);
    // Without this the previous payment's timer would hide the new message early: with payments at
    // 0 s and 1.5 s it would vanish at 2 s instead of 3.5 s.
    payTimer_.Cancel();
    payTimer_ = sw::timer::After(
        kPayShowSeconds,
        [this] {
            payOn_ = false;
            Show(MsgBubble(), false);
        },
        sw::timer::TimeMode::Game, this);
}

void HeadTips::SetPrestigeY(float y) {
    prestigeY_ = y;
    if (!_txtPrestige)
        return;
    sw::Vector3 p = _txtPrestige->transform().localPosition();
    p.y = y;
    _txtPrestige->transform().SetLocalPosition(p);
}

void HeadTips::SetPrestigeAlpha(float alpha) {
    prestigeAlpha_ = alpha;
    if (prestigeFade_)
        prestigeFade_->SetAlpha(alpha);
}

void HeadTips::ShowPrestige(double value, std::function<void()> action) {
    DataManager::Instance().AddPrestige(value);
    prestigeOn_ = true;
    Show(PrestigeBubble(), true);
    SetPrestigeAlpha(1);
    prestigeText_ = "+" + NumberFormat::Num2String(value);
    if (_txtPrestige)
        _txtPrestige->SetText(prestigeText_);
    // The rise and the fade are separate tweens of equal length; the completion work hangs on the
    // fade alone, so changing one duration means changing both.
    sw::tween::To([this] { return prestigeY_; }, [this](float y) { SetPrestigeY(y); },
                  kPrestigeTopY, kPrestigeSeconds)
        .SetEase(sw::tween::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(this)
        .SetLink(this);
    sw::tween::To([this] { return prestigeAlpha_; }, [this](float a) { SetPrestigeAlpha(a); }, 0,
                  kPrestigeSeconds)
        .SetEase(sw::tween::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(this)
        .SetLink(this)
        .OnComplete([this, action = std::move(action)] {
            // The bubble is hidden and lowered before the action runs, so an action that shows
            // prestige again starts from the rest height.
            prestigeOn_ = false;
            Show(PrestigeBubble(), false);
            SetPrestigeY(kPrestigeRestY);
            if (action)
                action();
        });
}

void HeadTips::ShowEmoji(EmojiType emoji, float time) {
    // Happy faces show only half the time, and a face never replaces another.
    if (emoji == EmojiType::emoji1 && sw::random::Looks().Value() < 0.5f)
        return;
    // The new request is dropped whole, its time included: a face shown at 0 s for 3 s still goes
    // at 3 s, even if another was asked for at 2 s.
    if (emojiOn_)
        return;
    // The sprite name is built from the enumerator's name, emoji3 giving Img_zy_emoji3, so the
    // EnumNames entries and the atlas must stay in step.
    emojiSprite_ = "Img_zy_" + EnumString(emoji);
    if (_imgEmoji)
        SetIcon(*_imgEmoji, AtlasType::MainUIAtlas, emojiSprite_);
    emojiOn_ = true;
    Show(FaceBubble(), true);
    PopIn(Up(_imgEmoji, 1), 0.5f);
    timer.Cancel();
    timer = sw::timer::After(
        time, [this] { HideUnHappy(); }, sw::timer::TimeMode::Game, this);
}

// Hides whichever face is showing, the happy one included, and also serves as the end of
// ShowEmoji's timer. Cancelling the timer keeps an early hide from cutting short the next face.
void HeadTips::HideUnHappy() {
    timer.Cancel();
    emojiOn_ = false;
    Show(FaceBubble(), false);
}

}  // namespace Mirvane
