#pragma once
// The renderer of a world: gathers the main camera's view each frame in the Render phase and
// hands it to the back end (null until the application installs a GPU one). The game sets
// quality and light here, feeds particles and screen-space layers, and takes screenshots.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Canvas2D.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/Singleton.h"

namespace sw {

class Renderer : public Singleton<Renderer> {
public:
    ~Renderer() override;

    // Null puts the null back end back.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    bool hasDevice() const { return !backend_->IsNull(); }

    const RenderSettings& settings() const { return settings_; }
    void SetSettings(const RenderSettings& settings) { settings_ = settings; }
    void ApplyQuality(QualityTier tier) { settings_ = sw::ApplyQuality(settings_, tier); }
    const Lighting& lighting() const { return lighting_; }
    void SetLighting(const Lighting& lighting) { lighting_ = lighting; }

    // Camera-facing squares for this frame only (particles call it every frame).
    void DrawBillboards(std::span<const Billboard> billboards, const Texture* texture = nullptr,
                        bool additive = false);

    // A screen-space layer drawn after the scene every frame, lower order first; the debug
    // overlay always comes last.
    using OverlayPass = std::function<void(Canvas2D&)>;
    uint64_t AddOverlayPass(int order, OverlayPass pass);
    void RemoveOverlayPass(uint64_t id);

    // Writes the next frame drawn (scene and layers) to `path` as PNG.
    void RequestScreenshot(std::string path, std::function<void(bool written)> done = {});
    // The frame just drawn, until the window swaps; nothing without a device.
    std::optional<Image> ReadFrame() { return backend_->ReadFrame(); }

    std::shared_ptr<Texture> CreateTexture(const Image& image, const TextureOptions& options = {});
    // Rows of an image of the texture's size copied into it (RenderBackend::UpdateTexture).
    void UpdateTexture(const Texture& texture, const Image& image, int firstRow, int rows) {
        backend_->UpdateTexture(texture, image, firstRow, rows);
    }
    // A PNG from the data folder, shared while anyone holds it.
    std::shared_ptr<Texture> LoadTexture(std::string_view path, const TextureOptions& options = {});

    // While off, nothing is drawn and the frame's submissions are dropped (a headless run
    // draws only the frame it keeps).
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }

    const FrameStats& stats() const { return stats_; }
    // Draws the frame; the Render phase calls it.
    void Render();

protected:
    void Init() override;

private:
    friend class Singleton<Renderer>;
    Renderer();

    void BuildBillboards(const FramePacket& p);
    void BuildOverlay(FramePacket& p, Canvas2D& canvas, float frameMs);

    std::unique_ptr<RenderBackend> backend_;
    RenderSettings settings_;
    Lighting lighting_;
    FramePacket packet_;
    FrameStats stats_;
    DrawCollector collector_;

    struct PendingBillboards {
        const Texture* texture;
        bool additive;
        std::vector<Billboard> items;
    };
    std::vector<PendingBillboards> billboards_;
    size_t billboardSubmissions_ = 0;

    struct Pass {
        uint64_t id;
        int order;
        OverlayPass draw;
        std::unique_ptr<Canvas2D> canvas;
    };
    std::vector<Pass> passes_;
    uint64_t nextPassId_ = 1;
    Canvas2D overlayCanvas_;

    struct Screenshot {
        std::string path;
        std::function<void(bool)> done;
    };
    std::vector<Screenshot> screenshots_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures_;

    bool drawing_ = true;
    World* world_ = nullptr;
    uint64_t systemId_ = 0;
    std::chrono::steady_clock::time_point lastFrame_{};
    float smoothedFrameMs_ = 0;
};

}  // namespace sw
