/*
 * Keeps the screen size and the lists of cameras and renderers that drawing works from. Each
 * renderer stores its index in the list, which AddRenderer and RemoveRenderer must keep correct.
 */
#include "platform/render/RenderScene.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace sw {

void RenderScene::SetScreenSize(int width, int height) {
    // At least one pixel each way, so width over height stays defined.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

Camera* RenderScene::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject().CompareTag("MainCamera"))
            return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderScene::RemoveCamera(Camera* c) {
    std::erase(cameras_, c);
}

void RenderScene::AddRenderer(MeshRenderer* r) {
    // Swap-remove keeps removal O(1); renderers remember their slot.
    r->sceneIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(r);
}

void RenderScene::RemoveRenderer(MeshRenderer* r) {
    int i = r->sceneIndex_;
    // Makes removing an unlisted renderer harmless.
    if (i < 0 || static_cast<size_t>(i) >= renderers_.size() ||
        renderers_[static_cast<size_t>(i)] != r)
        return;
    staticBatcher_.Remove(*r);
    renderers_[static_cast<size_t>(i)] = renderers_.back();
    renderers_[static_cast<size_t>(i)]->sceneIndex_ = i;
    renderers_.pop_back();
    // Must come last: when r is the last element, the move above writes i back into it.
    r->sceneIndex_ = -1;
}

}  // namespace sw
