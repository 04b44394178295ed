#pragma once
// Every distinct mesh the scene uses, built once and named by a small id the renderers and
// the back end share. Unit-scaled shapes of one kind and detail are one mesh.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/render/Primitives.h"

namespace sw {

using MeshId = uint32_t;

class MeshLibrary {
public:
    // The mesh for the shape, built on first use.
    MeshId Acquire(const MeshShape& shape);
    const MeshData& Get(MeshId id) const { return meshes_[id]; }
    size_t size() const { return meshes_.size(); }

private:
    using Key = std::tuple<int, int, int, int, int, int>;  // kind, segments, size x/y/z, radius
    std::map<Key, MeshId> ids_;
    std::vector<MeshData> meshes_;
};

}  // namespace sw
