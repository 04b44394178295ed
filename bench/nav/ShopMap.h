#pragma once
// A shop-sized map for the benchmarks: 100 m × 100 m of grounds around a 44 m × 40 m shop,
// cart lanes laid over the shop floor, and a few dozen obstacles (counters, shelves, lines,
// cashier desks, parked cars and planters).
#include "platform/nav/NavGeometry.h"

namespace sw::bench {

constexpr int kIndoor = 0, kOuter = 1, kCart = 2;

inline NavGeometry ShopMap() {
    NavGeometry g;
    // The shop floor, and the grounds around it as four slabs.
    g.AddBoxTop({0, 0, 0}, {44, 0, 40}, kIndoor);
    g.AddBoxTop({0, 0, 35}, {100, 0, 30}, kOuter);
    g.AddBoxTop({0, 0, -35}, {100, 0, 30}, kOuter);
    g.AddBoxTop({-36, 0, 0}, {28, 0, 40}, kOuter);
    g.AddBoxTop({36, 0, 0}, {28, 0, 40}, kOuter);
    // Cart lanes: a loop round the production hall and spurs to the counters.
    g.AddBoxTop({0, 0, -15}, {40, 0, 2}, kCart);
    g.AddBoxTop({-19, 0, 0}, {2, 0, 32}, kCart);
    g.AddBoxTop({19, 0, 0}, {2, 0, 32}, kCart);
    g.AddBoxTop({0, 0, 2}, {40, 0, 2}, kCart);
    for (int i = 0; i < 6; ++i)
        g.AddBoxTop({-15.0f + 6.0f * static_cast<float>(i), 0, 6}, {1.5f, 0, 6}, kCart);
    // Outer walls, with a door on each side.
    g.AddObstacle({-12.5f, 1.5f, 20}, {19, 3, 0.4f});
    g.AddObstacle({12.5f, 1.5f, 20}, {19, 3, 0.4f});
    g.AddObstacle({-12.5f, 1.5f, -20}, {19, 3, 0.4f});
    g.AddObstacle({12.5f, 1.5f, -20}, {19, 3, 0.4f});
    g.AddObstacle({-22, 1.5f, 0}, {0.4f, 3, 40});
    g.AddObstacle({22, 1.5f, 0}, {0.4f, 3, 40});
    // Six production lines, six counters, five food stores, four cashier desks.
    for (int i = 0; i < 6; ++i) {
        const float x = -15.0f + 6.0f * static_cast<float>(i);
        g.AddObstacle({x, 1, -9}, {2, 2, 9});
        g.AddObstacle({x, 0.6f, 10}, {3, 1.2f, 1});
    }
    for (int i = 0; i < 5; ++i)
        g.AddObstacle({-14.0f + 7.0f * static_cast<float>(i), 0.8f, 15}, {4, 1.6f, 1.2f});
    for (int i = 0; i < 4; ++i)
        g.AddObstacle({16, 0.5f, -4.0f + 3.0f * static_cast<float>(i)}, {2, 1, 1});
    // Parked cars and planters outside.
    for (int i = 0; i < 8; ++i)
        g.AddObstacle({-35.0f + 10.0f * static_cast<float>(i), 0.75f, 32}, {2, 1.5f, 4.5f});
    for (int i = 0; i < 4; ++i)
        g.AddObstacle({-30.0f + 20.0f * static_cast<float>(i), 0.5f, -30}, {3, 1, 3});
    return g;
}

}  // namespace sw::bench
