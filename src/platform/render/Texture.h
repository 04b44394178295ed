#pragma once
// A picture on the graphics device. Made by Renderer::CreateTexture; the device copy goes
// when the last owner lets go (or with the device, whichever is first).
#include <cstdint>
#include <functional>

namespace sw {

enum class TextureFilter : uint8_t { Linear, Nearest };
enum class TextureWrap : uint8_t { Clamp, Repeat };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
};

class Texture {
public:
    using Release = std::function<void(uint32_t handle)>;
    Texture(int width, int height, uint32_t handle, Release release)
        : width_(width), height_(height), handle_(handle), release_(std::move(release)) {}
    ~Texture() {
        if (release_)
            release_(handle_);
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The back end's name for it; 0 on the null back end.
    uint32_t handle() const { return handle_; }

private:
    int width_, height_;
    uint32_t handle_;
    Release release_;
};

}  // namespace sw
