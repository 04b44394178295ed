#pragma once
// What draws a frame packet: OpenGL ES on a window, or nothing at all (headless runs).
#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/FramePacket.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace sw {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool IsNull() const = 0;
    virtual std::string_view name() const = 0;
    // Draws into the window's back buffer (the caller swaps).
    virtual void Render(const FramePacket& packet, FrameStats& stats) = 0;
    virtual std::shared_ptr<Texture> CreateTexture(const Image& image,
                                                   const TextureOptions& options) = 0;
    // The frame just drawn, rows from the top; nothing on the null back end.
    virtual std::optional<Image> ReadFrame() = 0;
    // The most MSAA samples the device allows.
    virtual int maxSamples() const = 0;
};

// Draws nothing and owns nothing; textures keep their sizes so layout code still works.
class NullBackend final : public RenderBackend {
public:
    bool IsNull() const override { return true; }
    std::string_view name() const override { return "null"; }
    void Render(const FramePacket&, FrameStats& stats) override { stats = {}; }
    std::shared_ptr<Texture> CreateTexture(const Image& image, const TextureOptions&) override {
        return std::make_shared<Texture>(image.width, image.height, 0, nullptr);
    }
    std::optional<Image> ReadFrame() override { return std::nullopt; }
    int maxSamples() const override { return 0; }
};

}  // namespace sw
