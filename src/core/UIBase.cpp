/*
 * Ties a panel's life to the click sounds, the event bus and the camera's touch control. OnInit
 * attaches all three and keeps the listener and registration handles, which OnClose uses to detach
 * them. Events arrive through Dispatch, which passes them to the overridable DoEvent. The closing
 * helpers all pass through CloseUI, which lets one request in by clearing m_HandleAble; the panel
 * itself is closed by UIManager, at once or when the animation ends.
 */
#include "core/UIBase.h"

#include "core/AudioManager.h"
#include "core/CameraTouch.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/ui/Button.h"

namespace Mirvane {

void UIBase::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    data_ = data;
    for (sw::Button* button : gameObject().GetComponentsInChildren<sw::Button>(true)) {
        BtnArray.emplace_back(button);
        soundListeners_.push_back(
            button->AddListener([] { AudioManager::Instance().PlaySound("YX_button"); }));
    }
    m_HandleAble = true;
    const int length = GameManager::Instance().EventLength();
    EventManager& bus = EventManager::Instance();
    for (int i = 0; i < length; ++i) {
        EventID id = EnumNames<EventID>::kEntries[i].value;
        _events.push_back(id);
        // Registers for the whole event range, so a derived panel picks its events inside DoEvent
        // rather than subscribing itself.
        registrations_.push_back(
            bus.Register(id, [this](int key, const EventArgs& param) { Dispatch(key, param); }));
    }
    m_IsInit = true;
    if (IsCameraTouchOn())
        _needLockCameraTouch = true;
    // Also true when a template preset the flag, even if touch was already off.
    if (_needLockCameraTouch)
        EnableCameraTouch(false);
}

void UIBase::RemoveClickSound(const sw::Button& button) {
    // The two lists are matched by index, and OnClose empties only the listener list, hence both
    // bounds.
    for (size_t i = 0; i < BtnArray.size() && i < soundListeners_.size(); ++i)
        if (BtnArray[i].Get() == &button && soundListeners_[i] != 0) {
            BtnArray[i].Get()->RemoveListener(soundListeners_[i]);
            soundListeners_[i] = 0;
        }
}

void UIBase::OnShow() {
    m_HandleAble = true;
}

void UIBase::OnHide() {
    m_HandleAble = false;
}

void UIBase::MuteClickSound(const sw::Button* button) {
    for (size_t i = 0; i < BtnArray.size() && i < soundListeners_.size(); ++i)
        if (sw::Button* b = BtnArray[i].Get(); b && b == button)
            b->RemoveListener(soundListeners_[i]);
}

void UIBase::OnClose() {
    m_HandleAble = false;
    if (!m_IsInit)
        return;
    LeaveEvents();
    for (size_t i = 0; i < BtnArray.size(); ++i)
        if (sw::Button* button = BtnArray[i].Get())
            button->RemoveListener(soundListeners_[i]);
    soundListeners_.clear();
    // Touch stays off while another listed pop-up is still open.
    if (UIManager::Instance().GetAllTopUICount() == 0)
        EnableCameraTouch(true);
}

void UIBase::OnDestroy() {
    LeaveEvents();
}

void UIBase::LeaveEvents() {
    // The bus may already be gone at shutdown. Clearing the registrations afterwards makes the
    // second call, from OnDestroy after OnClose, do nothing.
    if (EventManager::HasInstance()) {
        EventManager& bus = EventManager::Instance();
        for (const auto& r : registrations_)
            bus.UnRegister(r);
    }
    registrations_.clear();
}

void UIBase::Dispatch(int key, const EventArgs& param) {
    // Events that arrive while the panel is inactive are dropped, not queued, so it must refresh
    // its state when shown again.
    if (gameObject().activeInHierarchy())
        DoEvent(static_cast<EventID>(key), param);
}

void UIBase::DoEvent(EventID, const EventArgs&) {}

void UIBase::CloseUI(const std::function<void()>& action) {
    if (!m_HandleAble)
        return;
    // Cleared before the action runs, so a close request made from inside the action is ignored
    // too.
    m_HandleAble = false;
    if (action)
        action();
}

void UIBase::SlideOutAndClose(sw::UiImage* mask, sw::Transform* body, std::function<void()> then) {
    CloseUI([this, mask, body, then = std::move(then)] {
        auto finish = [this, then] {
            UIManager::Instance().CloseUI(this);
            if (then)
                then();
        };
        if (body && mask)
            Util::DoMoveUpBackWithMask(*mask, *body, finish);
        else if (body)
            Util::DoMoveUpBack(*body, finish);
        else
            finish();
    });
}

void UIBase::CloseOnce() {
    CloseUI([this] { UIManager::Instance().CloseUI(this); });
}

void UIBase::ShrinkAndClose(sw::UiImage* mask, sw::Transform* body) {
    CloseUI([this, mask, body] {
        auto finish = [this] { UIManager::Instance().CloseUI(this); };
        // Needs both parts: a body without a mask closes at once, whereas SlideOutAndClose would
        // still animate it.
        if (body && mask)
            Util::DoHideWithMask(*mask, *body, finish);
        else
            finish();
    });
}

void UIBase::OnBackKey() {
    CloseOnce();
}

}  // namespace Mirvane
