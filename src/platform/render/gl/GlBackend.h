/*
 * Keeps the GL objects and frame bookkeeping behind the RenderBackend interface. Render drives the
 * private passes, which get programs from Surface or Build and vertex data from geometry_. The
 * context must be current from construction to destruction, as members make and delete GL objects
 * in their own constructors and destructors.
 */
#pragma once
// Draws frame packets with OpenGL ES 3.0: the shadow pass, the scene (static chunks and
// instance runs, opaque then see-through), particles, debug lines, then the screen layers.
#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlCanvas.h"
#include "platform/render/gl/GlGeometry.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTargets.h"

namespace sw::gl {

class GlBackend final : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;

    bool IsNull() const override { return false; }
    std::string_view name() const override { return name_; }
    void Render(const FramePacket& packet, FrameStats& stats) override;
    void UpdateTexture(const Texture& texture, const Image& image, int firstRow, int rows) override;
    std::shared_ptr<Texture> CreateTexture(const Image& image,
                                           const TextureOptions& options) override;
    std::optional<Image> ReadFrame() override;
    int maxSamples() const override { return maxSamples_; }
    GpuFacts facts() const override { return facts_; }

private:
    Program* Surface(uint32_t features);
    Program* Build(std::unique_ptr<Program>& slot, std::string_view name, const char* defines,
                   const char* vs, const char* fs);
    void SetFrameUniforms(Program& p, const FramePacket& packet);
    void ShadowPass(const FramePacket& packet, FrameStats& stats);
    void DrawBatch(const FramePacket& packet, const sw::DrawBatch& batch, bool shadowed,
                   FrameStats& stats);
    void DrawBillboards(const FramePacket& packet, FrameStats& stats);
    void DrawLines(const FramePacket& packet, FrameStats& stats);

    std::string name_;
    int maxSamples_ = 0;
    GpuFacts facts_;
    // Raised at the start of Render and compared with each surface program's stamp.
    uint64_t frame_ = 0;
    // Size of the last rendered frame, which ReadFrame reads back; 0 until then.
    int lastWidth_ = 0, lastHeight_ = 0;
    GlGeometry geometry_;
    GlCanvas canvas_;
    SceneTarget scene_;
    ShadowTarget shadow_;
    // Keyed by feature bits; a null entry marks a failed build.
    std::map<uint32_t, std::unique_ptr<Program>> surfaces_;
    std::unique_ptr<Program> depth_, billboard_, billboardTextured_, line_, canvasProgram_;
    GLuint white_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0, billboardVbo_ = 0;
    GLuint lineVao_ = 0, lineVbo_ = 0;
    // Declared last, so it goes first among the members; texture deleters hold weak pointers to
    // it.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // textures check it before freeing
};

}  // namespace sw::gl
