/*
 * Keeps one process-wide table from class name to operations and finds the component that is to
 * handle a press. Declare fills the table, Find reads it, and HandlerFor searches outward from the
 * pressed object.
 */
#include "core/GuideOperations.h"

namespace Mirvane {
namespace {

std::map<std::string, GuideOperations::Class, std::less<>>& Classes() {
    // Built on first use, so registration does not depend on the order of static initialisation.
    static std::map<std::string, GuideOperations::Class, std::less<>> classes;
    return classes;
}

}  // namespace

const GuideOperations::Operation* GuideOperations::Class::Find(std::string_view operation) const {
    auto it = operations.find(operation);
    return it == operations.end() ? nullptr : &it->second;
}

sw::Component* GuideOperations::Class::HandlerFor(const sw::GameObject& target) const {
    // The walk begins at the target itself, so the nearest owner upward wins over any among the
    // children.
    for (const sw::Transform* t = &target.transform(); t; t = t->parent())
        if (sw::Component* c = on(t->gameObject()))
            return c;
    // Depth-first through the children.
    std::function<sw::Component*(const sw::Transform&)> below =
        [&](const sw::Transform& t) -> sw::Component* {
        for (int i = 0; i < t.childCount(); ++i) {
            const sw::Transform& child = *t.GetChild(i);
            if (sw::Component* c = on(child.gameObject()))
                return c;
            if (sw::Component* c = below(child))
                return c;
        }
        return nullptr;
    };
    return below(target.transform());
}

const GuideOperations::Class* GuideOperations::Find(std::string_view className) {
    auto it = Classes().find(className);
    return it == Classes().end() ? nullptr : &it->second;
}

GuideOperations::Class& GuideOperations::Declare(
    std::string_view className, std::function<sw::Component*(const sw::GameObject&)> on) {
    // Only the first declaration sets name and on; later ones return the same entry with its
    // operations kept.
    auto [it, added] = Classes().try_emplace(std::string(className));
    if (added) {
        it->second.name = std::string(className);
        it->second.on = std::move(on);
    }
    return it->second;
}

}  // namespace Mirvane
