#pragma once
// A premultiplied RGBA float image: the canvas sprites are drawn on, and the layers composited
// onto it.
#include <cstdint>
#include <vector>

#include "atlasgen/Color.h"

namespace atlasgen {

struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(Size(width, height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Porter-Duff "over" of src at (dx, dy), scaled by opacity; clipped to this image.
    void Over(const Image& src, int dx, int dy, float opacity = 1.0f);
    // Every pixel's colour replaced by a lighter grey of the same alpha: the "not available" look.
    void Desaturate(float amount);
    // A copy that is only the alpha, tinted with one colour (for drop shadows).
    Image Silhouette(const Color& tint) const;
    // Approximate Gaussian blur (three box passes) of radius r pixels.
    void Blur(float radius);
    // Area-averaging resize (good for shrinking emoji bitmaps), bilinear when growing.
    Image Resized(int width, int height) const;
    // Straight-alpha 8-bit RGBA rows, as PNG files store them.
    std::vector<uint8_t> ToRgba8() const;
    static Image FromRgba8(const uint8_t* rgba, int width, int height, int stride);

private:
    static size_t Size(int w, int h) {
        return w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0;
    }
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace atlasgen
