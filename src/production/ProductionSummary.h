#pragma once
// Production at a glance, for the executable's --summary line: per line its orders (running,
// waiting behind it, or having their roll fed in), the stock on the shelf and the batches
// waiting for the cart; and the wallet.
#include <nlohmann/json_fwd.hpp>

namespace Mirvane {

// Writes "wallet" and "lines" into out (an object).
void WriteProductionSummary(nlohmann::json& out);

}  // namespace Mirvane
