#pragma once
// A new player in the whole game who does only what the tutorial shows: taps the strong finger
// (the middle of its button where it is drawn) and taps the dialogue bubble to read on.
#include <optional>

#include "core/UIManager.h"
#include "guide/UIFinger.h"
#include "support/GameHarness.h"
#include "support/WidgetTap.h"
#include "ui/UIDialog.h"

namespace Mirvane::test {

// One player's move: a tap on the finger, or on the bubble; false when neither is shown.
inline bool FollowOnce(GameHarness& game) {
    if (UIFinger* finger = UIManager::Instance().GetUI<UIFinger>()) {
        game.StepSeconds(0.3);  // it fades in and stands on its target
        // A player taps only a finger they can see: shown, and on the screen.
        sw::Transform* button = finger->transform().Find("Finger");
        if (button && button->gameObject().activeInHierarchy()) {
            const sw::Vector2 at = MiddleOf(*button);
            if (at.x >= 0 && at.y >= 0 && at.x < 1080 && at.y < 1920)
                game.Tap(at);
        }
        game.StepSeconds(0.3);
        return true;
    }
    if (UIManager::Instance().GetUI<UIDialog>()) {
        game.Tap({540, 1500});  // completes the line being typed ...
        game.StepSeconds(0.1);
        game.Tap({540, 1500});  // ... and asks for the next
        game.StepSeconds(0.3);
        return true;
    }
    return false;
}

// Follows until done holds or the game time runs out; answers the game seconds taken.
template <class Done>
std::optional<double> Follow(GameHarness& game, Done done, double limit) {
    for (double t = 0; t < limit;) {
        if (done())
            return t;
        if (!FollowOnce(game))
            game.StepSeconds(0.5);
        t += 0.6;
    }
    return std::nullopt;
}

}  // namespace Mirvane::test
