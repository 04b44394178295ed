#pragma once
// The developer's frame-rate read-out: a small text in the screen's top-left corner, over every
// panel, refreshed twice a second from the real (unscaled) frame times.
#include <string>

#include "platform/scene/Component.h"

namespace sw {

class UiText;

class FrameRateDisplay : public Component {
public:
    static constexpr double kRefreshSeconds = 0.5;
    // Above the tutorial overlays (Canvas::kCanvasLevel).
    static constexpr int kLevel = 1000;

    // Puts the read-out on the world's persistent root (once; later calls answer the same one).
    static FrameRateDisplay& Show();

    std::string text() const;

protected:
    void Awake() override;
    void Update() override;

private:
    UiText* text_ = nullptr;
    int frames_ = 0;
    double seconds_ = 0;
};

}  // namespace sw
