#include "core/GameStartup.h"

#include <string>

#include "platform/base/Log.h"

namespace Mirvane {
namespace {

template <class Step, std::size_t N>
std::string_view NameOf(const NamedStep<Step> (&steps)[N], Step step) {
    for (const NamedStep<Step>& s : steps)
        if (s.step == step)
            return s.name;
    return {};
}

// The slot is read directly rather than through Find: each missing step already says so by
// name, and the log stays line for line what it has always been.
bool Done(bool done, std::string_view missing, std::string_view name) {
    if (!done)
        sw::log::Warning(std::string(missing) + std::string(name));
    return done;
}

GameStartup* Served() {
    return GameStartupSlot::Instance().served;
}

}  // namespace

bool RunStartupStep(StartupStep step) {
    GameStartup* startup = Served();
    return Done(startup && startup->RunStartupStep(step),
                "启动步骤尚未接入:", NameOf(kStartupSteps, step));
}

bool CreateWorldManager(WorldManager manager) {
    GameStartup* startup = Served();
    return Done(startup && startup->CreateWorldManager(manager),
                "世界管理器尚未接入:", NameOf(kWorldManagers, manager));
}

bool RunPlayStartStep(PlayStartStep step) {
    GameStartup* startup = Served();
    return Done(startup && startup->RunPlayStartStep(step),
                "开局步骤尚未接入:", NameOf(kPlayStartSteps, step));
}

}  // namespace Mirvane
