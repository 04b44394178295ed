#pragma once
// A sound from its recipe (see Score.h for the notes): the notes drawn by their voices, then
// the recipe's room ("reverb": {"mix", "room", "damping"}) and echo ("echo": {"time",
// "feedback", "mix"}), then the whole set to its "peak" (dBFS, default -6). "channels" is 1 or
// 2. Music loops: its file is exactly one loop, and its end runs on into its start.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "soundgen/Dsp.h"

namespace soundgen {

std::optional<Buffer> RenderSound(const nlohmann::json& recipe, uint32_t seed, std::string* error);

// 16-bit PCM, with a touch of dither so quiet tails fade smoothly.
bool WriteWav(const std::string& path, const Buffer& buffer, std::string* error);

}  // namespace soundgen
