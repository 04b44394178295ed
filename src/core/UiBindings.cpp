#include "core/UiBindings.h"

#include <nlohmann/json.hpp>

#include "core/AtlasManager.h"
#include "core/LocalizationManager.h"
#include "core/LongClickButton.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLoaderFields.h"
#include "platform/ui/UiText.h"

// The game's own widgets, named in panel templates like the toolkit's.
using Mirvane::LongClickButton;
SW_REGISTER_COMPONENT(LongClickButton);

namespace Mirvane {
namespace {

// Takes the members of any pressable widget ("interactable", "sink", "target", ...).
const bool kWidgetLoaders = [] {
    sw::Prefabs::RegisterLoader(
        "LongClickButton", [](sw::Component& c, const nlohmann::json& node, std::string& error) {
            return sw::loaders::ReadSelectable(static_cast<LongClickButton&>(c), node, {}, error);
        });
    return true;
}();

std::vector<sw::UiImage*> ImagesOf(sw::GameObject& button, bool includeChilds) {
    if (includeChilds)
        return button.GetComponentsInChildren<sw::UiImage>(false);
    std::vector<sw::UiImage*> own;
    if (auto* image = button.GetComponent<sw::UiImage>())
        own.push_back(image);
    return own;
}

}  // namespace

void InstallUiBindings() {
    sw::UiText::SetLocalizer(
        [](std::string_view key) { return LocalizationManager::Instance().GetValue(key); });
}

void SetIcon(sw::UiImage& image, AtlasType type, std::string_view iconName) {
    // The atlas manager owns the "is this atlas loaded" answer and its error line.
    if (!AtlasManager::Instance().LoadSprite(type, iconName))
        return;
    image.SetSprite(EnumName(type), iconName);
}

// The grey material greys everything it is on; "needAll" asked for a variant that also greys
// white parts, which the widget's grey mode already does.
void SetGray(sw::UiImage& image, bool /*needAll*/) {
    image.SetGrey(true);
}

void SetGray(sw::GameObject& button, bool includeChilds, bool needAll) {
    for (sw::UiImage* image : ImagesOf(button, includeChilds))
        SetGray(*image, needAll);
}

void Reset(sw::UiImage& image) {
    image.SetGrey(false);
}

void Reset(sw::GameObject& button, bool includeChilds) {
    for (sw::UiImage* image : ImagesOf(button, includeChilds))
        Reset(*image);
}

}  // namespace Mirvane
