#pragma once
// The developer's frame-rate read-out: "FPS: 58" over every panel, a little left of the
// screen's middle near its bottom edge, red below 30, yellow below 45 and green from 45. It
// counts real frames for a second at a time, so a slowed or sped-up game shows what the
// machine draws. Sizes are screen pixels, whatever the window's size.
#include <string>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace sw {

class UiText;
class RectTransform;

class FrameRateDisplay : public Component {
public:
    static constexpr double kWindowSeconds = 1;
    // Above the tutorial overlays (Canvas::kCanvasLevel).
    static constexpr int kLevel = 1000;
    static constexpr float kFontPixels = 35;
    static constexpr float kBoxPixels = 200;
    // The box's top-left corner: this far left of the middle and up from the bottom edge.
    static constexpr float kLeftOfMiddle = 50, kAboveBottom = 100;

    // Puts the read-out on the world's persistent root, or shows it again (one read-out
    // however often it is asked).
    static FrameRateDisplay& Show();
    // Takes it off the screen; it stops counting.
    static void Hide();
    static bool IsShown();

    static Color ColorOf(double fps);

    std::string text() const;
    double fps() const { return fps_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Place();

    UiText* text_ = nullptr;
    RectTransform* box_ = nullptr;
    int frames_ = 0;
    double seconds_ = 0;
    double fps_ = 0;
};

}  // namespace sw
