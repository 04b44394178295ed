/*
 * Shared helpers for the panels' texts and button bursts.
 */
#include "factoryui/PanelBits.h"

#include "core/LocalizationManager.h"
#include "platform/tween/Shortcuts.h"

namespace Mirvane::factory {

std::string Fill(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    // The first "{0}" is replaced: "LV:{0}" with "7" gives "LV:7". A pattern without it comes back
    // unchanged.
    if (size_t at = out.find("{0}"); at != std::string::npos)
        out.replace(at, 3, value);
    return out;
}

void Replay(sw::GameObject* particle) {
    if (!particle)
        return;
    particle->SetActive(false);
    particle->SetActive(true);
    // The burst may be destroyed before the delay ends, so the callback asks the handle again.
    sw::Handle<sw::GameObject> burst(particle);
    sw::tween::DelayedCall(
        0.4f,
        [burst] {
            if (sw::GameObject* object = burst.Get())
                object->SetActive(false);
        },
        true);
}

std::string Localized(std::string_view key) {
    return LocalizationManager::Instance().GetValue(key);
}

}  // namespace Mirvane::factory
