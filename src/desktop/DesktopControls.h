#pragma once
// What a desktop player expects of the keyboard and the title bar: F11 turns full screen on
// and off, M mutes and unmutes the game (not while typing into a field), and the title shows
// the game's name in the language the player reads.
#include "core/Language.h"
#include "platform/input/Input.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class DesktopControls : public sw::SingletonComponent<DesktopControls> {
public:
    // The localization key of the window's title, and of the tips the M key shows.
    static constexpr const char* kTitleKey = "UI_GameTitle";
    static constexpr const char* kMutedTipKey = "声音已关闭";
    static constexpr const char* kUnmutedTipKey = "声音已打开";

protected:
    void Init() override;
    void Update() override;

private:
    bool OnKey(const sw::KeyEvent& e);

    sw::InputSubscription keys_;
    // The window and language the title was last written for.
    const void* titledWindow_ = nullptr;
    SystemLanguage titledLanguage_ = SystemLanguage::Unknown;
};

// Starts listening in the current world; asking again changes nothing.
void InstallDesktopControls();

}  // namespace Mirvane
