#pragma once
#include <string>
#include <vector>

#include "platform/scene/SceneFixture.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"

namespace sw::tween::test {

// A world at 60 frames a second and a journal for callbacks.
class TweenTest : public sw::test::SceneTest {
protected:
    Transform& Make(const std::string& name = "T") {
        return world.CreateGameObject(name)->transform();
    }
    // A callback that writes `what` into the journal.
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    // Callbacks noted with the frame they fired in.
    std::function<void()> NoteFrame(std::string what) {
        return [this, what] {
            journal.push_back(what + "@" + std::to_string(world.time().frameCount()));
        };
    }

    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

}  // namespace sw::tween::test
