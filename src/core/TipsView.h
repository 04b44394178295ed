#pragma once
// What the floating tip looks like: a dark rounded toast with one line of white text, a little
// above the middle of the screen, on a screen canvas of its own above every panel and overlay.
// It never takes the pointer: a tap goes through to whatever is under it.
#include <string_view>

namespace sw {
class GameObject;
class Transform;
class UiText;
class FadeGroup;
}  // namespace sw

namespace Mirvane {

struct TipsViewParts {
    sw::Transform* body = nullptr;  // moved and scaled by the tip's animation
    sw::UiText* text = nullptr;
    sw::FadeGroup* fade = nullptr;  // the whole tip's alpha
};

// Above the canvas level of tutorial overlays and dialogues (100).
constexpr int kTipsCanvasLevel = 1000;
// How far above the middle of the screen the toast rests, in reference units.
constexpr float kTipsRestHeight = 260;

// Dresses `root` as the tip's view: root/TipPlace/TipBody/TxtMsg.
TipsViewParts BuildTipsView(sw::GameObject& root);
// Sizes the toast to the message: a short one gets a short toast, a long one wraps and the
// toast grows a line.
void FitToast(const TipsViewParts& parts, std::string_view message);

}  // namespace Mirvane
