#pragma once
// Vertex buffers on the device: the shared meshes (uploaded on first use), the merged static
// chunks (re-uploaded when their version moves) and the per-frame instance stream.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/render/FramePacket.h"
#include "platform/render/StaticBatcher.h"

namespace sw::gl {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    uint64_t version = 0;
    uint64_t indexVersion = 0;
};

class GlGeometry {
public:
    GlGeometry();
    ~GlGeometry();
    GlGeometry(const GlGeometry&) = delete;
    GlGeometry& operator=(const GlGeometry&) = delete;

    // The device copy of a shared mesh (its VAO also reads the instance stream).
    const GpuMesh& Mesh(const MeshLibrary& library, MeshId id);
    // The device copy of a static chunk, brought up to date.
    const GpuMesh& Chunk(const std::vector<StaticChunk>& chunks, int index);
    // Its coarse shadow geometry (positions only).
    const GpuMesh& ChunkShadow(const std::vector<StaticChunk>& chunks, int index);
    // Uploads this frame's instances into the stream.
    void UploadInstances(const std::vector<InstanceData>& instances);
    // Points the instance attributes of the bound VAO at instance `first` of the stream.
    void BindInstances(uint32_t first) const;
    GLuint instanceBuffer() const { return instanceVbo_; }

private:
    static void Release(GpuMesh& m);

    std::vector<GpuMesh> meshes_;
    std::vector<GpuMesh> chunks_;
    std::vector<GpuMesh> chunkShadows_;
    GLuint instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
};

}  // namespace sw::gl
