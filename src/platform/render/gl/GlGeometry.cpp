/*
 * Keeps device copies of meshes and static chunks, made when first asked for and found again by
 * index. A mesh is uploaded once, while chunks carry version numbers that decide what has to be
 * sent again. Instance data for the whole frame shares one buffer: UploadInstances fills it first,
 * and BindInstances then points the bound mesh at its run. Each vertex array remembers its
 * attribute setup and index buffer, so drawing needs little more than binding it.
 */
#include "platform/render/gl/GlGeometry.h"

#include <cstddef>

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlVertexLayout.h"

namespace sw::gl {
GlGeometry::GlGeometry() {
    glGenBuffers(1, &instanceVbo_);
}

GlGeometry::~GlGeometry() {
    for (auto& m : meshes_)
        Release(m);
    for (auto& c : chunks_)
        Release(c);
    for (auto& c : chunkShadows_)
        Release(c);
    glDeleteBuffers(1, &instanceVbo_);
}

// Clearing the record sets the names to 0, so releasing it twice does nothing the second time.
void GlGeometry::Release(GpuMesh& m) {
    if (m.vao)
        glDeleteVertexArrays(1, &m.vao);
    if (m.vbo)
        glDeleteBuffers(1, &m.vbo);
    if (m.ibo)
        glDeleteBuffers(1, &m.ibo);
    m = {};
}

// The vertex array name doubles as the mark that the mesh is uploaded; later changes to the
// library's data are not picked up. Use the reference before asking for another mesh, since
// growing the list may move the entries.
const GpuMesh& GlGeometry::Mesh(const MeshLibrary& library, MeshId id) {
    if (id >= meshes_.size())
        meshes_.resize(id + 1);
    GpuMesh& g = meshes_[id];
    if (g.vao)
        return g;
    const MeshData& data = library.Get(id);
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    EnableAttributes(sizeof(Vertex),
                     {{kAttrPosition, 3, GL_FLOAT, false, offsetof(Vertex, position)},
                      {kAttrNormal, 3, GL_FLOAT, false, offsetof(Vertex, normal)},
                      {kAttrUv, 2, GL_FLOAT, false, offsetof(Vertex, uv)}});
    // Instance attributes: pointers are set per draw by BindInstances.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Taken once per instance and not once per vertex.
    for (GLuint a : {kAttrColor, kAttrRow0, kAttrRow1, kAttrRow2}) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    std::vector<uint16_t> shortIndices;
    // With 65535 vertices the highest index is 65534, which fits 16 bits and leaves 0xFFFF, the
    // primitive restart value, unused. One vertex more switches to 32-bit indices.
    const bool small = data.vertices.size() <= 0xFFFF;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    if (small) {
        shortIndices.assign(data.indices.begin(), data.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * 2),
                     shortIndices.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * 4),
                     data.indices.data(), GL_STATIC_DRAW);
    }
    g.indexType = small ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    g.indexCount = static_cast<GLsizei>(data.indices.size());
    glBindVertexArray(0);
    return g;
}

// Three outcomes: both versions match and nothing is sent; just the index version differs and the
// triangles are replaced; or the vertex version differs and both buffers are filled again. The
// attribute setup is made once, on the first call for the chunk.
const GpuMesh& GlGeometry::Chunk(const std::vector<StaticChunk>& chunks, int index) {
    size_t i = static_cast<size_t>(index);
    if (i >= chunks_.size())
        chunks_.resize(i + 1);
    GpuMesh& g = chunks_[i];
    const StaticChunk& c = chunks[i];
    if (g.vao && g.version == c.version && g.indexVersion == c.indexVersion)
        return g;
    if (g.vao && g.version == c.version) {
        // Only the level of detail moved: new triangles over the same vertices.
        glBindVertexArray(g.vao);
        // Goes to this chunk's index buffer because the vertex array bound above remembers it.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(c.indices.size() * 4),
                     c.indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        g.indexCount = static_cast<GLsizei>(c.indices.size());
        g.indexVersion = c.indexVersion;
        return g;
    }
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        EnableAttributes(sizeof(StaticVertex),
                         {{kAttrPosition, 3, GL_FLOAT, false, offsetof(StaticVertex, position)},
                          {kAttrNormal, 3, GL_FLOAT, false, offsetof(StaticVertex, normal)},
                          {kAttrUv, 2, GL_FLOAT, false, offsetof(StaticVertex, uv)},
                          {kAttrColor, 4, GL_UNSIGNED_BYTE, true, offsetof(StaticVertex, color)}});
        // The rows stay disabled: their constant values (identity) apply, as the chunk is in world
        // space.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    } else {
        glBindVertexArray(g.vao);
        // The array buffer binding is not part of the vertex array, so it must be made again
        // before the upload.
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(c.vertices.size() * sizeof(StaticVertex)),
                 c.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(c.indices.size() * 4),
                 c.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexType = GL_UNSIGNED_INT;
    g.indexCount = static_cast<GLsizei>(c.indices.size());
    // Recorded after the upload, so the next call with the same chunk returns early.
    g.version = c.version;
    g.indexVersion = c.indexVersion;
    return g;
}

// Like Chunk, but with bare positions and a separate index list for the depth pass. The index
// version is not looked at, so a change in level of detail alone leaves the shadow geometry as it
// is.
const GpuMesh& GlGeometry::ChunkShadow(const std::vector<StaticChunk>& chunks, int index) {
    size_t i = static_cast<size_t>(index);
    if (i >= chunkShadows_.size())
        chunkShadows_.resize(i + 1);
    GpuMesh& g = chunkShadows_[i];
    const StaticChunk& c = chunks[i];
    if (g.vao && g.version == c.version)
        return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glEnableVertexAttribArray(kAttrPosition);
        glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), Offset(0));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    } else {
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    }
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(c.shadowPositions.size() * sizeof(Vector3)),
                 c.shadowPositions.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(c.shadowIndices.size() * 4),
                 c.shadowIndices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexType = GL_UNSIGNED_INT;
    g.indexCount = static_cast<GLsizei>(c.shadowIndices.size());
    g.version = c.version;
    return g;
}

// Call once per frame before BindInstances, because the new store drops the previous contents.
void GlGeometry::UploadInstances(const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    size_t bytes = instances.size() * sizeof(InstanceData);
    // Grows by half: 1000 bytes reserve 1500, so a following frame of 1200 keeps the same size. It
    // never shrinks.
    if (bytes > instanceCapacity_)
        instanceCapacity_ = bytes + bytes / 2;
    // A fresh store each frame, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    // An empty frame still gets its store but has nothing to copy.
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// The mesh's vertex array must be bound, since the pointers are written into it. The start of the
// run goes into the offsets because ES 3.0 has no draw call with a base instance.
void GlGeometry::BindInstances(uint32_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    size_t base = static_cast<size_t>(first) * sizeof(InstanceData);
    constexpr GLsizei stride = sizeof(InstanceData);
    // A record holds three rows of four floats at bytes 0, 16 and 32, then four colour bytes at
    // 48, which normalizing maps from 0..255 to 0..1.
    glVertexAttribPointer(kAttrRow0, 4, GL_FLOAT, GL_FALSE, stride, Offset(base));
    glVertexAttribPointer(kAttrRow1, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + 16));
    glVertexAttribPointer(kAttrRow2, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + 32));
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(base + 48));
}

}  // namespace sw::gl
