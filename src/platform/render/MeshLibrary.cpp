/*
 * Builds a mesh the first time its shape is asked for and answers the same id for later shapes
 * with an equal key.
 */
#include "platform/render/MeshLibrary.h"

#include <cmath>

namespace sw {
namespace {
// Rounds to thousandths so that nearly equal sizes share a key: 1.2341 and 1.2344 both give 1234.
int Quantize(float v) {
    return static_cast<int>(std::lround(v * 1000.0f));
}
}  // namespace

MeshId MeshLibrary::Acquire(const MeshShape& shape) {
    int segments = ResolvedSegments(shape);
    Key key = IsUnitScaled(shape.kind)
                  ? Key{static_cast<int>(shape.kind), segments, 0, 0, 0, 0}
                  : Key{static_cast<int>(shape.kind),
                        segments,
                        Quantize(shape.size.x),
                        Quantize(shape.size.y),
                        Quantize(shape.size.z),
                        shape.kind == MeshKind::RoundedBox ? Quantize(shape.radius) : 0};
    if (auto it = ids_.find(key); it != ids_.end())
        return it->second;
    // The id is the index into meshes_, so entries must not be removed or reordered.
    MeshId id = static_cast<MeshId>(meshes_.size());
    meshes_.push_back(BuildMesh(shape));
    ids_.emplace(key, id);
    return id;
}

}  // namespace sw
