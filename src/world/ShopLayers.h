#pragma once
// The physics layers of the shop's objects, and which of them meet. Vehicles (cars, paper
// trucks, the cart) only need to meet the sensors that watch for them, the car-park barrier and
// the office door; left to meet everything they would test each other, queueing nose to tail,
// and every trigger they pass, each frame.
namespace Mirvane::shop_layers {

inline constexpr int kVehicles = 8;
inline constexpr int kSensors = 9;
inline constexpr int kBuildings = 11;  // the clickable building areas
inline constexpr int kLotto = 13;      // the ball machine and its balls

// Sets the current world's layer matrix for the shop.
void Apply();

}  // namespace Mirvane::shop_layers
