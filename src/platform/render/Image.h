#pragma once
// An RGBA8 picture in memory, rows from the top. Screenshots and captured frames use it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace sw {

struct ImageSize {
    int width = 0;
    int height = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at column x, row y (row 0 is the top); out-of-range reads answer transparent black.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    const uint8_t* Row(int y) const {
        return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
    }
    void FlipRows();

    // Writes a PNG; false (and an error logged) when the file cannot be written.
    bool WritePng(const std::string& path) const;
    static std::optional<Image> DecodePng(std::span<const uint8_t> bytes);
    // A PNG's width and height from its header, without decoding its pixels.
    static std::optional<ImageSize> PngSize(std::span<const uint8_t> bytes);
    static std::optional<Image> ReadPng(const std::string& path);
};

}  // namespace sw
