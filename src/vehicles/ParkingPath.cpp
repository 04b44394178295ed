/*
 * Builds a slot's driving curve from its first four children and reads the slot's numbers from the
 * object's name. Both happen in Awake or, if that has not run, on the first call of Path, Name,
 * Index or Order, and the results are kept for later calls.
 */
#include "vehicles/ParkingPath.h"

#include <charconv>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

SW_REGISTER_COMPONENT(ParkingPath);

namespace {

// The n-th "_"-separated piece of the name as a whole number; 0 when it is not one.
int Piece(std::string_view name, int n) {
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        start = name.find('_', start);
        if (start == std::string_view::npos)
            return 0;
        ++start;
    }
    // For "ParkingPath_2_4" and n = 2, start moves to 12, then 14, leaving "4". With no further
    // underscore, substr clamps the huge length to the end of the name.
    std::string_view piece = name.substr(start, name.find('_', start) - start);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be digits: "2b" parses as 2 but stops early, so it gives 0.
    return error == std::errc() && end == piece.data() + piece.size() ? value : 0;
}

}  // namespace

sw::Vector3 ParkingPath::Bezier(const std::array<sw::Vector3, 4>& nodes, float t) {
    float u = 1 - t;
    return nodes[0] * (u * u * u) + nodes[1] * (3 * u * u * t) + nodes[2] * (3 * u * t * t) +
           nodes[3] * (t * t * t);
}

void ParkingPath::Awake() {
    ReadName();
    SetPath();
}

void ParkingPath::FindNodes() {
    _nodes.clear();
    for (int i = 0; i < transform().childCount() && _nodes.size() < 4; ++i)
        _nodes.push_back(transform().GetChild(i));
}

void ParkingPath::SetPath() {
    FindNodes();
    // Cleared before the count check, so an object short of nodes has an empty path, and Path
    // tries again on each call.
    _path.clear();
    if (_nodes.size() < 4) {
        sw::log::Error("ParkingPath<color=red>" + gameObject().name() + "</color>少于四个控制点");
        return;
    }
    std::array<sw::Vector3, 4> nodes;
    for (size_t i = 0; i < 4; ++i)
        nodes[i] = _nodes[i]->position();
    _path.reserve(kPointCount);
    for (int i = 0; i < kPointCount; ++i)
        _path.push_back(Bezier(nodes, static_cast<float>(i) / kPointCount));
}

const std::vector<sw::Vector3>& ParkingPath::Path() {
    if (_path.empty())
        SetPath();
    return _path;
}

void ParkingPath::ReadName() {
    name_ = gameObject().name();
    index_ = Piece(name_, 1);
    order_ = Piece(name_, 2);
    named_ = true;
}

const std::string& ParkingPath::Name() {
    if (!named_)
        ReadName();
    return name_;
}

int ParkingPath::Index() {
    if (!named_)
        ReadName();
    return index_;
}

int ParkingPath::Order() {
    if (!named_)
        ReadName();
    return order_;
}
