#pragma once
// What every fuzz target shares: a quiet log and the shipped data folder (templates named by a
// fuzzed input resolve against it), set once per process.
#include <cstdlib>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"

namespace sw::fuzz {

inline void QuietWithShippedData() {
    log::SetConsoleEnabled(false);
    const char* assets = std::getenv("SW_ASSETS_DIR");
    Resources::Init(assets ? assets : SW_FUZZ_ASSETS_DIR);
}

}  // namespace sw::fuzz
