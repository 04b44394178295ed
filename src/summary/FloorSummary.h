#pragma once
// The shop floor in a run summary: cars parked and on the road, customers by where they are in
// their visit, the cashier queues, what the floor sold, billed and paid out in prizes, and the
// lotto stage's draw (tickets sold, the house share and whether it waits to be collected).
#include <nlohmann/json_fwd.hpp>

namespace Mirvane {

void WriteFloorSummary(nlohmann::json& out);

}  // namespace Mirvane
