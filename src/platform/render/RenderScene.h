#pragma once
// What there is to draw in a world: its cameras, its mesh renderers (those enabled on active
// objects), the meshes they use and the size of the screen they are drawn to.
#include <vector>

#include "platform/render/MeshLibrary.h"
#include "platform/render/StaticBatcher.h"
#include "platform/scene/Singleton.h"

namespace sw {

class Camera;
class MeshRenderer;

class RenderScene : public Singleton<RenderScene> {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // The window (or a test) reports the drawable size here.
    void SetScreenSize(int width, int height);

    Camera* MainCamera() const;
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    MeshLibrary& meshes() { return meshes_; }
    const MeshLibrary& meshes() const { return meshes_; }
    StaticBatcher& staticBatcher() { return staticBatcher_; }

    void AddCamera(Camera* c) { cameras_.push_back(c); }
    void RemoveCamera(Camera* c);
    void AddRenderer(MeshRenderer* r);
    void RemoveRenderer(MeshRenderer* r);

private:
    friend class Singleton<RenderScene>;
    RenderScene() = default;

    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    MeshLibrary meshes_;
    StaticBatcher staticBatcher_;
};

}  // namespace sw
