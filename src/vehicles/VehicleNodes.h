#pragma once
// Registers the car, paper-truck and cart tasks with the tree loader. It runs by itself when the
// game starts; calling it again is harmless.
void RegisterVehicleNodes();
