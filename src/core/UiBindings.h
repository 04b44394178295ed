#pragma once
// The game's side of the interface widgets: texts that show localization keys in the current
// language, icons taken from the game's atlases, and the grey-out of unaffordable buttons.
#include <string_view>

#include "core/IconTool.h"

namespace sw {
class UiImage;
class GameObject;
}  // namespace sw

namespace Mirvane {

// Text widgets resolve their keys through the localization table (a language change shows on
// the next frame, since keys are resolved when drawn).
void InstallUiBindings();

// Sets the image's sprite from an atlas; a missing atlas logs as AtlasManager.LoadSprite does.
void SetIcon(sw::UiImage& image, AtlasType type, std::string_view iconName);

// Greys an image, or every image of a button's object (and its children when includeChilds);
// Reset undoes it.
void SetGray(sw::UiImage& image, bool needAll = false);
void SetGray(sw::GameObject& button, bool includeChilds, bool needAll = false);
void Reset(sw::UiImage& image);
void Reset(sw::GameObject& button, bool includeChilds);

}  // namespace Mirvane
