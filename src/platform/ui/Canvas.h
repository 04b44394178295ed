#pragma once
// The root of a screen-space widget tree. Canvases draw in order of level (0 the HUD, 2 the
// pop-up panels, 100 the tutorial overlays: higher on top), then in the order they came on;
// each lays its tree out over the whole window, in units of the 1080 x 1920 portrait
// reference scaled to fit.
#include "platform/scene/GameObject.h"

namespace sw {

class Canvas : public Component {
public:
    static constexpr int kCommonLevel = 0;
    static constexpr int kPopUpLevel = 2;
    static constexpr int kCanvasLevel = 100;

    int level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    uint64_t sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int level_ = kCommonLevel;
    uint64_t sequence_ = 0;
};

}  // namespace sw
