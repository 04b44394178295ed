#include "customers/HeadTips.h"

#include "core/DataManager.h"
#include "core/NumberFormat.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace Mirvane {

namespace {

constexpr float kPayShowSeconds = 2;
constexpr float kPrestigeSeconds = 1;

sw::GameObject* FindPart(const sw::Transform& root, std::string_view name) {
    sw::Transform* t = root.Find(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void HeadTips::Awake() {
    FindParts();
}

void HeadTips::OnEnable() {
    // A pooled agent comes back with a clean bubble; timers and tweens died with the recycle.
    FindParts();
    progress_.Kill();
    timer.Cancel();
    payTimer_.Cancel();
    progressOn_ = emojiOn_ = payOn_ = prestigeOn_ = false;
    Show(_imgProgress, false);
    Show(_imgEmoji, false);
    Show(_txtMsg, false);
    Show(_txtPrestige, false);
    SetPrestigeY(kPrestigeRestY);
}

void HeadTips::FindParts() {
    if (found_)
        return;
    found_ = true;
    _imgProgress = FindPart(transform(), "Progress");
    _imgEmoji = FindPart(transform(), "Emoji");
    _txtMsg = FindPart(transform(), "Msg");
    _txtPrestige = FindPart(transform(), "Prestige");
}

void HeadTips::Show(sw::GameObject* part, bool on) {
    if (part)
        part->SetActive(on);
}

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
    fill_ = fill;
    // The bar's "Fill" grows from its left edge: its pivot sits there.
    if (!_imgProgress)
        return;
    if (sw::Transform* bar = _imgProgress->transform().Find("Fill")) {
        sw::Vector3 scale = bar->localScale();
        scale.x = fill;
        bar->SetLocalScale(scale);
    }
}

sw::tween::Tween HeadTips::ShowProgress(float time, std::function<void()> callback) {
    progress_.Kill();
    progressOn_ = true;
    Show(_imgProgress, true);
    SetProgressFill(0);
    progress_ =
        sw::tween::To([this] { return fill_; }, [this](float f) { SetProgressFill(f); }, 1, time)
            .SetEase(sw::tween::Ease::Linear)
            .SetTarget(this)
            .SetLink(this)
            .OnComplete([this, callback = std::move(callback)] {
                progressOn_ = false;
                Show(_imgProgress, false);
                if (callback)
                    callback();
            });
    return progress_;
}

void HeadTips::ShowPay(double value) {
    DataManager::Instance().AddMoney(value, true, false);
    payText_ = "+" + NumberFormat::Num2String(value);
    payOn_ = true;
    Show(_txtMsg, true);
    payTimer_.Cancel();
    payTimer_ = sw::timer::After(
        kPayShowSeconds,
        [this] {
            payOn_ = false;
            Show(_txtMsg, false);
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
}

void HeadTips::ShowPrestige(double value, std::function<void()> action) {
    DataManager::Instance().AddPrestige(value);
    prestigeOn_ = true;
    Show(_txtPrestige, true);
    SetPrestigeAlpha(1);
    prestigeText_ = "+" + NumberFormat::Num2String(value);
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
            prestigeOn_ = false;
            Show(_txtPrestige, false);
            SetPrestigeY(kPrestigeRestY);
            if (action)
                action();
        });
}

void HeadTips::ShowEmoji(EmojiType emoji, float time) {
    // Happy faces show only half the time, and a face never replaces another.
    if (emoji == EmojiType::emoji1 && sw::random::Looks().Value() < 0.5f)
        return;
    if (emojiOn_)
        return;
    emojiSprite_ = "Img_zy_" + EnumString(emoji);
    emojiOn_ = true;
    Show(_imgEmoji, true);
    if (_imgEmoji) {
        // One face model per member under the face bubble; only the drawn one shows.
        const std::string shown = EnumString(emoji);
        for (int i = 0; i < _imgEmoji->transform().childCount(); ++i) {
            sw::GameObject& face = _imgEmoji->transform().GetChild(i)->gameObject();
            if (face.name().starts_with("emoji"))
                face.SetActive(face.name() == shown);
        }
    }
    timer.Cancel();
    timer = sw::timer::After(
        time, [this] { HideUnHappy(); }, sw::timer::TimeMode::Game, this);
}

void HeadTips::HideUnHappy() {
    timer.Cancel();
    emojiOn_ = false;
    Show(_imgEmoji, false);
}

}  // namespace Mirvane
