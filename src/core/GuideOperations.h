#pragma once
// The presses the tutorial's strong finger makes for the player: a finger stands on a button
// (or an object in the shop) and, when pressed, calls that button's own handler, found here by
// the class and operation names the stage's tree gives. Each library adds the handlers of its
// panels and scene objects in its own registration file (a Register...GuideOperations function
// the boot calls), so the guide drives any panel without the panel knowing about the guide.
//
//     GuideOperations::Add<UIMain>("UIMain", "PaperCarReady", &UIMain::PaperCarReady);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Mirvane {

class GuideOperations {
public:
    using Operation = std::function<void(sw::Component&)>;

    struct Class {
        std::string name;
        // The class's component on one object, or null.
        std::function<sw::Component*(const sw::GameObject&)> on;
        std::map<std::string, Operation, std::less<>> operations;

        const Operation* Find(std::string_view operation) const;
        // The handler for a finger on target: the class's component on the target or one of its
        // parents, else in its children (inactive ones too: a row's button may be hidden).
        sw::Component* HandlerFor(const sw::GameObject& target) const;
    };

    // Adding the same operation again replaces it (a restarted game registers once more).
    template <class C>
    static void Add(std::string_view className, std::string_view operation, void (C::*method)()) {
        Add<C>(className, operation, [method](C& c) { (c.*method)(); });
    }
    template <class C>
    static void Add(std::string_view className, std::string_view operation,
                    void (C::*method)() const) {
        Add<C>(className, operation, [method](C& c) { (c.*method)(); });
    }
    template <class C>
    static void Add(std::string_view className, std::string_view operation,
                    std::function<void(C&)> call) {
        Class& c = Declare(className, [](const sw::GameObject& o) -> sw::Component* {
            return o.GetComponent<C>();
        });
        c.operations[std::string(operation)] = [call = std::move(call)](sw::Component& handler) {
            if (auto* typed = dynamic_cast<C*>(&handler))
                call(*typed);
        };
    }

    // Null when no library registered the class.
    static const Class* Find(std::string_view className);

private:
    static Class& Declare(std::string_view className,
                          std::function<sw::Component*(const sw::GameObject&)> on);
};

}  // namespace Mirvane
