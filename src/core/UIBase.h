#pragma once
// Base of every game panel. On top of the panel mechanics (sw::UiPanel) it gives each button
// the click sound, hands the panel every game event while it is active, guards the close
// (a second tap on a close button during the closing animation is ignored), and turns the
// camera's touch control off while a panel covers the shop: it comes back on when the last
// listed pop-up closes.
//
// A panel's own steps: set up in OnInit after calling the base, refresh in OnOpen, take back its
// own button actions in OnClose after calling the base. The Escape key (and a phone's back
// button) closes the topmost pop-up through OnBackKey, which a panel with a closing animation
// overrides to run its close button's action.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "platform/ui/PanelHost.h"

namespace sw {
class Button;
class Transform;
class UiImage;
}  // namespace sw

namespace Mirvane {

class UIBase : public sw::UiPanel {
public:
    // Every button below the panel, inactive ones too, as found at initialisation.
    std::vector<sw::Handle<sw::Button>> BtnArray;
    // The panel accepts a close request.
    bool m_HandleAble = false;
    std::vector<EventID> _events;
    bool m_IsInit = false;
    // This panel keeps the camera's touch control off while it lives (a template may preset it).
    bool _needLockCameraTouch = false;

    virtual void DoEvent(EventID eventID, const EventArgs& param);

    // Takes the shared click sound off one of the panel's buttons (it plays its own).
    void RemoveClickSound(const sw::Button& button);

    // Runs action once: only while the panel accepts a close request, which this takes.
    void CloseUI(const std::function<void()>& action = {});
    // The Escape key reached this panel, the topmost pop-up: close as its close button would.
    virtual void OnBackKey();
    // Closes the panel through the close guard, at once (a second tap does nothing).
    void CloseOnce();
    // The sliding panels' close: once (the close guard), the body sinks below the screen with
    // the mask fading, then the panel closes and `then` runs. Without a body it closes at once.
    void SlideOutAndClose(sw::UiImage* mask, sw::Transform* body, std::function<void()> then = {});
    // The popping panels' close: the same, with the body shrinking away instead.
    void ShrinkAndClose(sw::UiImage* mask, sw::Transform* body);

    // The data the panel was opened with when it is of the panel's own kind, else a new empty
    // one (kept for later asks).
    template <class D>
    D& Data() {
        auto* data = dynamic_cast<D*>(data_.get());
        if (!data) {
            data_ = std::make_shared<D>();
            data = static_cast<D*>(data_.get());
        }
        return *data;
    }

protected:
    // The button plays its own sound in its action instead of the panel's click.
    void MuteClickSound(const sw::Button* button);

    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnShow() override;
    void OnHide() override;
    void OnClose() override;
    // A panel destroyed without closing (its scene object removed, the world ending) still
    // leaves the event bus.
    void OnDestroy() override;

private:
    void Dispatch(int key, const EventArgs& param);
    void LeaveEvents();

    std::shared_ptr<sw::UiPanelData> data_;
    std::vector<uint64_t> soundListeners_;  // one per BtnArray entry
    std::vector<EventManager::Registration> registrations_;
};

}  // namespace Mirvane
