/*
 * Gathers what callers submit between frames and turns it into one FramePacket per Render phase.
 * Render collects the scene through the main camera, appends the queued billboards, runs the
 * overlay passes on their own canvases, puts the debug overlay last and gives the packet to the
 * back end. The order matters: billboards are sorted with the camera the packet already holds, and
 * removed passes are erased after the back end has read their canvases. With drawing off or no
 * device, billboards and debug shapes are dropped.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorUtil.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/GameObject.h"

namespace sw {
namespace {
using Clock = std::chrono::steady_clock;
float Milliseconds(Clock::duration d) {
    return std::chrono::duration<float, std::milli>(d).count();
}
}  // namespace

Renderer::Renderer() : backend_(std::make_unique<NullBackend>()) {}

Renderer::~Renderer() {
    // The registered system holds a bare `this`, so it must not outlive the renderer. Without Init
    // there is nothing to unregister.
    if (world_ && systemId_ != 0)
        world_->RemoveSystem(systemId_);
}

void Renderer::Init() {
    // Kept so that the destructor unregisters from this same world, whichever is current by then.
    world_ = &World::Current();
    systemId_ = world_->AddSystem(FrameSlot::Render, [this] { Render(); });
}

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
    // Cached textures came from the old back end, so LoadTexture must create them anew. The map
    // holds weak pointers, so textures in use stay with their owners.
    textures_.clear();
}

void Renderer::DrawBillboards(std::span<const Billboard> billboards, const Texture* texture,
                              bool additive) {
    if (billboards.empty() || !hasDevice())
        return;
    // Render resets the count but keeps the slots, so their item buffers are reused. After a frame
    // with 3 submissions, one with 2 overwrites slots 0 and 1 and leaves slot 2 unread.
    if (billboardSubmissions_ == billboards_.size())
        billboards_.push_back({});
    PendingBillboards& p = billboards_[billboardSubmissions_++];
    // The squares are copied but the texture is not: it must live until Render has drawn the
    // frame.
    p.texture = texture;
    p.additive = additive;
    p.items.assign(billboards.begin(), billboards.end());
}

uint64_t Renderer::AddOverlayPass(int order, OverlayPass pass) {
    uint64_t id = nextPassId_++;
    // Inserts after passes of equal order, so ties draw in the order they were added: 5 goes to
    // index 3 of 0, 5, 5, 9.
    auto pos = std::upper_bound(passes_.begin(), passes_.end(), order,
                                [](int o, const Pass& p) { return o < p.order; });
    passes_.insert(pos, Pass{id, order, std::move(pass), std::make_unique<Canvas2D>()});
    return id;
}

void Renderer::RemoveOverlayPass(uint64_t id) {
    for (auto& p : passes_)
        if (p.id == id)
            p.draw = nullptr;  // erased after the frame, never while one runs
}

void Renderer::RequestScreenshot(std::string path, std::function<void(bool)> done) {
    // While drawing is off, requests wait for the next drawn frame; without a device they fail at
    // the next Render.
    screenshots_.push_back({std::move(path), std::move(done)});
}

std::shared_ptr<Texture> Renderer::CreateTexture(const Image& image,
                                                 const TextureOptions& options) {
    return backend_->CreateTexture(image, options);
}

std::shared_ptr<Texture> Renderer::LoadTexture(std::string_view path,
                                               const TextureOptions& options) {
    // The path alone is the key: while a texture is alive, later calls get it whatever their
    // options. An expired entry is replaced below; failures are not stored, so the next call tries
    // again.
    if (auto it = textures_.find(path); it != textures_.end())
        if (auto alive = it->second.lock())
            return alive;
    auto bytes = Resources::LoadBytes(path);
    if (!bytes)
        return nullptr;
    auto image = Image::DecodePng(*bytes);
    if (!image) {
        log::Error("not a PNG picture: " + std::string(path));
        return nullptr;
    }
    auto texture = CreateTexture(*image, options);
    textures_[std::string(path)] = texture;
    return texture;
}

void Renderer::Render() {
    const auto start = Clock::now();
    const float frameMs = lastFrame_ == Clock::time_point{} ? 0 : Milliseconds(start - lastFrame_);
    lastFrame_ = start;
    // A moving average that starts from the first measured frame: at 16 ms, one frame of 26 ms
    // moves it to 17.
    smoothedFrameMs_ = smoothedFrameMs_ == 0 ? frameMs : smoothedFrameMs_ * 0.9f + frameMs * 0.1f;
    DebugDraw& debug = DebugDraw::Instance();

    if (!hasDevice()) {
        for (auto& s : screenshots_) {
            log::Error("no picture for " + s.path + ": nothing is drawn without a graphics device");
            if (s.done)
                s.done(false);
        }
        screenshots_.clear();
        billboardSubmissions_ = 0;
        debug.Clear();
        return;
    }

    if (!drawing_) {
        billboardSubmissions_ = 0;
        debug.Clear();
        return;
    }
    RenderScene& scene = RenderScene::Instance();
    packet_.Clear();
    packet_.width = scene.screenWidth();
    packet_.height = scene.screenHeight();
    packet_.settings = settings_;
    // Clamps the packet's copy and leaves the requested value, so a later back end with more
    // samples can still use it.
    packet_.settings.antiAliasing = std::min(settings_.antiAliasing, backend_->maxSamples());
    packet_.lighting = lighting_;
    packet_.meshes = &scene.meshes();
    packet_.clearColor = Camera::kDefaultBackground;
    // Without a camera the frame still shows the clear colour and the overlays, but no billboards.
    if (Camera* camera = scene.MainCamera()) {
        collector_.Collect(scene, *camera, packet_.settings, lighting_, packet_);
        BuildBillboards(packet_);
    }
    // A pass may add or remove passes: walk a snapshot of ids (newcomers draw from next frame).
    std::vector<uint64_t> ids;
    for (const auto& pass : passes_)
        ids.push_back(pass.id);
    for (uint64_t id : ids) {
        auto it = std::find_if(passes_.begin(), passes_.end(),
                               [id](const Pass& p) { return p.id == id; });
        if (it == passes_.end() || !it->draw)
            continue;
        OverlayPass draw = it->draw;  // a copy survives the pass removing itself
        // Each canvas has its own allocation, so this pointer holds even if the pass adds others
        // and the vector reallocates.
        Canvas2D* canvas = it->canvas.get();
        canvas->Clear();
        draw(*canvas);
        if (!canvas->empty())
            packet_.canvases.push_back(canvas);
    }
    debug.Gather();
    if (debug.visible()) {
        overlayCanvas_.Clear();
        BuildOverlay(packet_, overlayCanvas_, smoothedFrameMs_);
        packet_.canvases.push_back(&overlayCanvas_);
    }

    backend_->Render(packet_, stats_);
    // Set after the back end has filled the stats; covers gathering and submission, not the
    // screenshot below.
    stats_.cpuMilliseconds = Milliseconds(Clock::now() - start);

    if (!screenshots_.empty()) {
        // One read serves all requests; if it yields nothing, each callback gets false.
        std::optional<Image> frame = backend_->ReadFrame();
        for (auto& s : screenshots_) {
            bool ok = frame && frame->WritePng(s.path);
            if (ok)
                log::Info("screenshot written to " + s.path);
            if (s.done)
                s.done(ok);
        }
        screenshots_.clear();
    }
    std::erase_if(passes_, [](const Pass& p) { return !p.draw; });
    billboardSubmissions_ = 0;
    debug.Clear();
}

void Renderer::BuildBillboards(const FramePacket& p) {
    auto& out = packet_;
    for (size_t i = 0; i < billboardSubmissions_; ++i) {
        PendingBillboards& sub = billboards_[i];
        // Far to near, so soft edges blend over what lies behind them.
        Vector3 eye = p.cameraPosition, forward = p.cameraForward;
        std::sort(sub.items.begin(), sub.items.end(), [&](const Billboard& a, const Billboard& b) {
            return Vector3::Dot(a.position - eye, forward) >
                   Vector3::Dot(b.position - eye, forward);
        });
        // Takes the start offset before the items are appended: submissions of 3 and 2 squares
        // give ranges 0 to 2 and 3 to 4. Sorting is within a submission; batches keep the order of
        // submission.
        BillboardBatch batch{sub.texture, sub.additive,
                             static_cast<uint32_t>(out.billboards.size()),
                             static_cast<uint32_t>(sub.items.size())};
        out.billboards.insert(out.billboards.end(), sub.items.begin(), sub.items.end());
        out.billboardBatches.push_back(batch);
    }
}

void Renderer::BuildOverlay(FramePacket& p, Canvas2D& canvas, float frameMs) {
    DebugDraw& debug = DebugDraw::Instance();
    RenderScene& scene = RenderScene::Instance();
    Camera* camera = scene.MainCamera();
    // Must come before the lines are copied into the packet, or the boxes would miss this frame.
    if (debug.showBounds)
        for (MeshRenderer* r : scene.renderers())
            if (!camera || camera->DrawsLayer(r->gameObject().layer()))
                debug.DrawBox(r->worldBounds(), r->isStatic() ? Rgb(0xFFB300) : Rgb(0x00E676));
    for (const auto& line : debug.lines()) {
        uint32_t c = PackColor(line.color);
        p.lines.push_back({line.a, c});
        p.lines.push_back({line.b, c});
    }

    // The back end has not run yet, so the stats shown are those of the frame before. Longer text
    // is cut to fit the buffer.
    char text[256];
    std::snprintf(text, sizeof text,
                  "frame %.1f ms (%.0f fps)  cpu %.2f ms\n"
                  "draws %d (shadow %d)  tris %.1fk\n"
                  "instances %d  static chunks %d  renderers %zu\n"
                  "%.*s  %dx%d  msaa %d  shadows %s",
                  frameMs, frameMs > 0 ? 1000.0f / frameMs : 0.0f, stats_.cpuMilliseconds,
                  stats_.drawCalls, stats_.shadowDrawCalls, stats_.triangles / 1000.0f,
                  stats_.instances, stats_.staticChunks, scene.renderers().size(),
                  static_cast<int>(backend_->name().size()), backend_->name().data(), p.width,
                  p.height, p.settings.antiAliasing,
                  p.settings.shadows == ShadowQuality::Off    ? "off"
                  : p.settings.shadows == ShadowQuality::Hard ? "hard"
                                                              : "soft");
    // The padding leaves 6 units on both sides: text 100 wide runs from 10 to 110 on a box from 4
    // to 116.
    Vector2 size = Canvas2D::MeasureText(text);
    canvas.DrawRect({4, 4, size.x + 12, size.y + 10}, {0, 0, 0, 0.6f});
    canvas.DrawText({10, 10}, text, Color::White());

    for (const auto& label : debug.labels()) {
        Vector2 at{label.position.x, label.position.y};
        if (!label.screen) {
            if (!camera)
                continue;
            Vector3 s = camera->WorldToScreenPoint(label.position);
            if (s.z < 0)
                continue;
            // World labels are centred on their point, so one of 40 by 10 at (100, 50) starts at
            // (80, 45). Screen labels start at their position.
            Vector2 half = Canvas2D::MeasureText(label.text) * 0.5f;
            at = Vector2{s.x, s.y} - half;
        }
        Vector2 sz = Canvas2D::MeasureText(label.text);
        canvas.DrawRect({at.x - 3, at.y - 3, sz.x + 6, sz.y + 4}, {0, 0, 0, 0.5f});
        canvas.DrawText(at, label.text, label.color);
    }
}

}  // namespace sw
