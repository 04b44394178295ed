#pragma once
// Everything a back end needs to draw one frame, gathered on the CPU by the Renderer. The
// back end only reads it.
#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/Billboard.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderSettings.h"

namespace sw {

class Canvas2D;
class Material;
class Texture;
struct StaticChunk;

// One instance: the three rows of its affine mesh matrix and its colour (RGBA bytes).
struct InstanceData {
    float rows[12];
    uint32_t color;
};
static_assert(sizeof(InstanceData) == 52);

struct DrawBatch {
    const Material* material = nullptr;
    MeshId mesh = 0;
    int chunk = -1;  // >= 0: draw this merged static chunk instead of instances of `mesh`
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    bool mirrored = false;  // instances that turn the mesh inside out (negative scale)
};

struct BillboardBatch {
    const Texture* texture = nullptr;  // null: a soft round dot
    bool additive = false;
    uint32_t first = 0;
    uint32_t count = 0;
};

struct LineVertex {
    Vector3 position;
    uint32_t color;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int instances = 0;
    int staticChunks = 0;
    int shadowDrawCalls = 0;
    float cpuMilliseconds = 0;  // collecting and submitting the frame
};

struct FramePacket {
    int width = 1, height = 1;
    bool hasCamera = false;
    Color clearColor;
    Matrix4x4 view, projection, viewProjection;
    Vector3 cameraPosition, cameraRight, cameraUp, cameraForward;

    RenderSettings settings;
    Lighting lighting;
    bool shadows = false;
    Matrix4x4 shadowViewProjection;
    float shadowTexelWorld = 0;  // world units one shadow-map texel covers

    const MeshLibrary* meshes = nullptr;
    const std::vector<StaticChunk>* chunks = nullptr;
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> opaque, transparent, shadowCasters;

    std::vector<Billboard> billboards;
    std::vector<BillboardBatch> billboardBatches;
    std::vector<LineVertex> lines;          // pairs, drawn on top of the scene
    std::vector<const Canvas2D*> canvases;  // screen-space layers in order, after the scene

    void Clear() {
        hasCamera = shadows = false;
        instances.clear();
        opaque.clear();
        transparent.clear();
        shadowCasters.clear();
        billboards.clear();
        billboardBatches.clear();
        lines.clear();
        canvases.clear();
    }
};

}  // namespace sw
