/*
 * Turns key events and language changes into calls on the served window and the audio manager.
 * Init() subscribes on the UI input layer, and the subscription member holds the listener; OnKey()
 * returns true for the keys it consumes. Update() compares the window and language with the last
 * pair it titled and rewrites the title when either differs.
 */
#include "desktop/DesktopControls.h"

#include "core/AudioManager.h"
#include "core/LocalizationManager.h"
#include "core/TipsManager.h"
#include "desktop/GameWindow.h"

namespace Mirvane {

void DesktopControls::Init() {
    keys_ = sw::Input::Instance().AddKeyListener(
        sw::InputLayer::UI, [this](const sw::KeyEvent& e) { return OnKey(e); });
}

bool DesktopControls::OnKey(const sw::KeyEvent& e) {
    if (e.key == sw::Key::F11) {
        // One toggle per press: repeats and the release are still consumed below but change
        // nothing.
        if (e.down && !e.repeat)
            if (GameWindow* window = GameWindowSlot::Find("no window, F11 has nothing to fill"))
                window->SetFullscreen(!window->fullscreen());
        return true;
    }
    // An M typed into a field is a letter, not a mute.
    if (e.key == sw::Key::M && !sw::Input::Instance().textInputWanted()) {
        if (e.down && !e.repeat) {
            AudioManager& audio = AudioManager::Instance();
            // Toggled before the tip is picked, so muted() already gives the new state.
            audio.ToggleMute();
            TipsManager::Instance().ShowTips(audio.muted() ? kMutedTipKey : kUnmutedTipKey);
        }
        return true;
    }
    return false;
}

void DesktopControls::Update() {
    GameWindow* window = GameWindowSlot::Instance().served;
    const SystemLanguage language = LocalizationManager::Instance().curLanguage;
    if (!window || (window == titledWindow_ && language == titledLanguage_))
        return;
    window->SetTitle(AsLocalization(kTitleKey));
    titledWindow_ = window;
    titledLanguage_ = language;
}

void InstallDesktopControls() {
    DesktopControls::Instance();
}

}  // namespace Mirvane
