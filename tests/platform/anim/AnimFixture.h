/*
 * Supplies short builders for clips and events, and a fixture whose world already holds a card
 * with an Animator and two levels of children. A listener registered in the constructor appends
 * every event the animator fires to one list, stamped with the world's frame count. A test adds a
 * clip, plays it, steps with Frames and then reads the list directly or through Names and Fires.
 */
#pragma once
// An animated object with two levels of children, and a record of the events it fires.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/SceneFixture.h"

namespace sw::test {

inline AnimationClip Clip(std::string name, float length, bool loop,
                          std::vector<AnimationEvent> events = {}) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    c.events = std::move(events);
    return c;
}

inline AnimationEvent Event(std::string name, float time, int parameter = 0) {
    AnimationEvent e;
    e.functionName = std::move(name);
    e.time = time;
    e.intParameter = parameter;
    return e;
}

class AnimTest : public SceneTest {
protected:
    // 64 frames a second: every frame is an exact binary fraction, so event frames are exact.
    static constexpr double kDt = 1.0 / 64;

    struct Fired {
        std::string name;
        long frame;
        int intParameter;
    };

    AnimTest() {
        card = world.CreateGameObject("Card");
        GameObject* sheet = world.CreateGameObject("Sheet", &card->transform());
        world.CreateGameObject("Face", &sheet->transform());
        animator = card->AddComponent<Animator>();
        // Passing the card as owner ties the listener to the card's life, so it hears nothing once
        // the card is destroyed.
        animator->AddEventListener(
            [this](const AnimationEvent& e) {
                fired.push_back({e.functionName, world.time().frameCount(), e.intParameter});
            },
            card);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& f : fired)
            names.push_back(f.name);
        return names;
    }
    long Fires(const std::string& name) const {
        long n = 0;
        for (const auto& f : fired)
            n += f.name == name;
        return n;
    }
    // At normal time scale 64 frames make one second of game time, so Frames(192) is 3 s.
    void Frames(int n) { Step(n, kDt); }

    GameObject* card = nullptr;
    Animator* animator = nullptr;
    std::vector<Fired> fired;
};

}  // namespace sw::test
