#pragma once
// What draws a frame packet: OpenGL ES on a window, or nothing at all (headless runs).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/FramePacket.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace sw {

// What the graphics driver tells about itself, for rating the machine.
struct GpuFacts {
    std::string vendor;    // GL_VENDOR, "" without a device
    std::string renderer;  // GL_RENDERER, in full ("llvmpipe (LLVM 15.0.6, 256 bits)")
    std::string version;   // GL_VERSION
    int maxTextureSize = 0;
    int maxSamples = 0;
    int maxDrawBuffers = 0;  // simultaneous render targets
    bool arrayTextures = false;
    bool textures3D = false;
    bool computeShaders = false;
    bool shadowSamplers = false;
    bool instancing = false;
    bool sparseTextures = false;
    int memoryMegabytes = 0;  // dedicated memory where the driver says (0: it does not)
    bool software = false;    // drawn by the processor (llvmpipe, softpipe, SwiftShader)
};

// True for the renderer strings of drivers that draw on the processor.
bool IsSoftwareRenderer(std::string_view renderer);

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool IsNull() const = 0;
    virtual std::string_view name() const = 0;
    // Draws into the window's back buffer (the caller swaps).
    virtual void Render(const FramePacket& packet, FrameStats& stats) = 0;
    virtual std::shared_ptr<Texture> CreateTexture(const Image& image,
                                                   const TextureOptions& options) = 0;
    // Copies rows [firstRow, firstRow + rows) of an image of the texture's size into it, in
    // place: draws already issued keep what they sampled, later ones see the new rows.
    virtual void UpdateTexture(const Texture& texture, const Image& image, int firstRow,
                               int rows) = 0;
    // The frame just drawn, rows from the top; nothing on the null back end.
    virtual std::optional<Image> ReadFrame() = 0;
    // The most MSAA samples the device allows.
    virtual int maxSamples() const = 0;
    virtual GpuFacts facts() const = 0;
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
    void UpdateTexture(const Texture&, const Image&, int, int) override {}
    std::optional<Image> ReadFrame() override { return std::nullopt; }
    int maxSamples() const override { return 0; }
    GpuFacts facts() const override { return {}; }
};

}  // namespace sw
