#include "factoryui/PanelBits.h"

#include "core/LocalizationManager.h"

namespace Mirvane::factory {

std::string Fill(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    if (size_t at = out.find("{0}"); at != std::string::npos)
        out.replace(at, 3, value);
    return out;
}

std::string Localized(std::string_view key) {
    return LocalizationManager::Instance().GetValue(key);
}

}  // namespace Mirvane::factory
