/*
 * Reads and writes single pixels of an RGBA8 buffer, flips it top to bottom, and moves it to and
 * from PNG through stb. Pixel (x, y) starts at byte (y * width + x) * 4 with no padding between
 * rows; the pixel, flip and PNG code all rely on this, so pixels must stay width * height * 4
 * bytes long. ReadPng loads a file's bytes and hands them to DecodePng.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/Log.h"
#include "platform/render/ColorUtil.h"

// Private copies of stb, so another module's own copy never clashes at link time.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace sw {

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color::Clear();
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Writes outside the picture are dropped. memcpy stores the packed colour without needing the byte
// buffer to be aligned for uint32_t.
void Image::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    uint32_t packed = PackColor(c);
    std::memcpy(
        pixels.data() +
            (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4,
        &packed, 4);
}

void Image::FlipRows() {
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(stride);
    // Swaps rows inwards from both ends: with height 5, rows 0 and 4 then 1 and 3 trade places,
    // and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels.data() + static_cast<size_t>(top) * stride;
        uint8_t* b = pixels.data() + static_cast<size_t>(bottom) * stride;
        std::memcpy(tmp.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, tmp.data(), stride);
    }
}

bool Image::WritePng(const std::string& path) const {
    if (empty()) {
        log::Error("no picture to write to " + path);
        return false;
    }
    std::error_code ec;
    // With an error_code this does not throw; a folder that could not be made shows up as the
    // write failing below.
    if (auto dir = std::filesystem::path(path).parent_path(); !dir.empty())
        std::filesystem::create_directories(dir, ec);
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        log::Error("could not write the picture " + path);
        return false;
    }
    return true;
}

std::optional<Image> Image::DecodePng(std::span<const uint8_t> bytes) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand to RGBA whatever the file holds, so the result fits the Image
    // copied into below; channels gets the file's own count.
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data)
        return std::nullopt;
    Image img(w, h);
    std::memcpy(img.pixels.data(), data, img.pixels.size());
    stbi_image_free(data);
    return img;
}

std::optional<ImageSize> Image::PngSize(std::span<const uint8_t> bytes) {
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
        return std::nullopt;
    return ImageSize{w, h};
}

std::optional<Image> Image::ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    return DecodePng(bytes);
}

}  // namespace sw
