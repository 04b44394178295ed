#pragma once
// Private to the nav module: small helpers the crowd code shares.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/nav/NavAgent.h"

namespace sw::nav_detail {

inline constexpr float kSamePlace = 1e-3f;  // closer than this counts as not moved
inline constexpr float kShortMove = 1.0f;   // shorter moves slide the crowd agent along the mesh
inline constexpr float kStartSearch =
    1.0f;  // how far off its graphs an agent may stand and still go
inline constexpr float kFarPlacement =
    1.0f;  // placing an agent farther from its object is worth a word

// Steering round neighbours and walls spreads a walking crowd out, but near the goal it would
// keep an agent off a standing place beside others, or on the edge of its graph, for ever: the
// last stretch is walked straight (collisions still push agents apart).
inline float SteeringEnds(const NavAgent& agent) {
    return std::max(1.5f, agent.radius() * 4.0f);
}

inline std::string Describe(Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    return text;
}

inline std::string DescribeMask(NavGraphMask mask) {
    std::string graphs;
    for (int g = 0; g < kMaxNavGraphs; ++g)
        if (mask & NavGraphBit(g))
            graphs += (graphs.empty() ? "" : ",") + std::to_string(g);
    return "graphs {" + graphs + "}";
}

inline float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

inline Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace sw::nav_detail
