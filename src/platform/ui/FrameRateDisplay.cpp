#include "platform/ui/FrameRateDisplay.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"

namespace sw {

FrameRateDisplay& FrameRateDisplay::Show() {
    World& world = World::Current();
    Transform& root = world.persistentRoot().transform();
    if (Transform* existing = root.Find("FrameRate"))
        if (auto* display = existing->gameObject().GetComponent<FrameRateDisplay>())
            return *display;
    GameObject* canvasObject = world.CreateGameObject("FrameRate", &root);
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->SetLevel(kLevel);
    return *canvasObject->AddComponent<FrameRateDisplay>();
}

std::string FrameRateDisplay::text() const {
    return text_ ? text_->text() : std::string();
}

void FrameRateDisplay::Awake() {
    GameObject* label = world().CreateGameObject("Text", &transform());
    auto* rect = label->AddComponent<RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});  // the top-left corner
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({320, 56});
    rect->SetAnchoredPosition({16, -16});
    text_ = label->AddComponent<UiText>();
    text_->SetFontSize(36);
    text_->SetAlignment(HAlign::Left, VAlign::Middle);
    text_->SetOutline({0, 0, 0, 0.8f}, 2);
    text_->SetText("-- fps");
}

void FrameRateDisplay::Update() {
    ++frames_;
    seconds_ += world().time().unscaledDeltaTime();
    if (seconds_ < kRefreshSeconds)
        return;
    const double fps = frames_ / seconds_;
    text_->SetText(std::to_string(static_cast<int>(std::lround(fps))) + " fps  " +
                   std::to_string(static_cast<int>(std::lround(1000.0 / fps))) + " ms");
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace sw
