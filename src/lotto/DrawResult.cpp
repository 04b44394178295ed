/*
 * Plays the reward sound and shows the localized end-of-draw text with its first {0} replaced by
 * the share; a text without {0} is shown as it is.
 */
#include "lotto/DrawResult.h"

#include <string>

#include "core/AudioManager.h"
#include "core/LocalizationManager.h"
#include "core/NumberFormat.h"
#include "core/TipsManager.h"

namespace Mirvane {

void AnnounceDrawResult(float share) {
    AudioManager::Instance().PlaySound("YX_Reward");
    std::string tip = LocalizationManager::Instance().GetValue("UI_DrawOver");
    if (size_t at = tip.find("{0}"); at != std::string::npos)
        tip.replace(at, 3, NumberFormat::float2String(share));
    TipsManager::Instance().ShowTips(tip);
}

}  // namespace Mirvane
