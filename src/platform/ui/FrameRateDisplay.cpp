/*
 * Builds one read-out under the world's persistent root and refreshes it with an average frame
 * rate. Each static call finds the read-out again by object name, so no pointer outlives a world.
 * Show and Hide only switch the object's active flag: widgets and a part-filled counting window
 * survive until the next Show. Awake creates the label that Place and Update then write to.
 */
#include "platform/ui/FrameRateDisplay.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace sw {
namespace {

constexpr const char* kObjectName = "FrameRate";

FrameRateDisplay* Find() {
    Transform& root = World::Current().persistentRoot().transform();
    Transform* existing = root.Find(kObjectName);
    return existing ? existing->gameObject().GetComponent<FrameRateDisplay>() : nullptr;
}

}  // namespace

FrameRateDisplay& FrameRateDisplay::Show() {
    if (FrameRateDisplay* display = Find()) {
        display->gameObject().SetActive(true);
        return *display;
    }
    World& world = World::Current();
    GameObject* canvasObject =
        world.CreateGameObject(kObjectName, &world.persistentRoot().transform());
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->SetLevel(kLevel);
    // Added last, so the canvas and its rectangle are already there when Awake hangs the label
    // below them.
    return *canvasObject->AddComponent<FrameRateDisplay>();
}

void FrameRateDisplay::Hide() {
    if (FrameRateDisplay* display = Find())
        display->gameObject().SetActive(false);
}

bool FrameRateDisplay::IsShown() {
    FrameRateDisplay* display = Find();
    return display && display->gameObject().activeSelf();
}

// Judges the unrounded rate: 29.6 is written as "FPS: 30" yet is still red.
Color FrameRateDisplay::ColorOf(double fps) {
    if (fps < 30)
        return {1, 0, 0, 1};
    if (fps < 45)
        return {1, 0.92f, 0.016f, 1};
    return {0, 1, 0, 1};
}

std::string FrameRateDisplay::text() const {
    return text_ ? text_->text() : std::string();
}

void FrameRateDisplay::Awake() {
    GameObject* label = world().CreateGameObject("Text", &transform());
    box_ = label->AddComponent<RectTransform>();
    box_->SetAnchors({0.5f, 0}, {0.5f, 0});  // from the middle of the bottom edge
    box_->SetPivot({0, 1});                  // placed by its top-left corner
    text_ = label->AddComponent<UiText>();
    text_->SetAlignment(HAlign::Left, VAlign::Top);
    text_->SetWrap(false);
    text_->SetOutline({0, 0, 0, 0.8f}, 2);
    text_->SetText("FPS: 0");
    text_->SetColor(ColorOf(0));
    Place();
}

// The canvas works in reference units; the read-out keeps its pixel size on any window.
void FrameRateDisplay::Place() {
    const float scale = UiSystem::Instance().CanvasScale();
    // At a scale of 2 the 35-pixel font becomes 17.5 units; a scale of zero falls back to 1 rather
    // than dividing by it.
    const float unit = scale > 0 ? 1 / scale : 1;
    box_->SetSizeDelta({kBoxPixels * unit, kBoxPixels * unit});
    box_->SetAnchoredPosition({-kLeftOfMiddle * unit, kAboveBottom * unit});
    text_->SetFontSize(kFontPixels * unit);
}

void FrameRateDisplay::Update() {
    // Runs before the early return below, so a resized window is followed each frame and not once
    // a window.
    Place();
    ++frames_;
    seconds_ += world().time().unscaledDeltaTime();
    if (seconds_ <= kWindowSeconds)
        return;
    // The window has passed a full second here, so the divisor is above zero: 58 frames in 1.01 s
    // give 57.4, shown as 57.
    fps_ = frames_ / seconds_;
    text_->SetText("FPS: " + std::to_string(std::lround(fps_)));
    text_->SetColor(ColorOf(fps_));
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace sw
