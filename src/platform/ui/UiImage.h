#pragma once
// A picture widget: a sprite (or a plain colour when it has none) drawn whole, as a 9-slice
// that keeps its corners while it stretches, or filled part way (a bar, a timer ring).
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiSprites.h"

namespace sw {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top;
// fillOrigin 1 starts from the other side (radial: counter-clockwise).
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

class UiImage : public Graphic {
public:
    const UiSprite& sprite() const { return sprite_; }
    void SetSprite(UiSprite sprite) { sprite_ = std::move(sprite); }
    // False (and the old sprite kept) when it cannot be found.
    bool SetSprite(std::string_view atlas, std::string_view name);
    void ClearSprite() { sprite_ = {}; }
    // Sizes the image's rect to its sprite's pixel size (one reference unit a pixel); nothing
    // without a sprite or a rect.
    void SetNativeSize();

    ImageType type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = mathf::Clamp01(f); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool grey() const { return grey_; }
    void SetGrey(bool g) { grey_ = g; }

    void Draw(const UiDrawContext& ctx) override;

private:
    const Texture* DrawTexture() const;
    Rect SpriteUv() const;
    void DrawSliced(const UiDrawContext& ctx, Color c);
    void DrawFilled(const UiDrawContext& ctx, Color c);
    void DrawRadial(const UiDrawContext& ctx, Color c);

    UiSprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool grey_ = false;
};

}  // namespace sw
