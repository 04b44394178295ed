#pragma once
// The OpenGL ES 3 back end. Make it while the window's GL context is current; it answers null
// (and says why in `error`) when the context cannot serve it.
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace sw {

std::unique_ptr<RenderBackend> CreateGlBackend(std::string* error = nullptr);

}  // namespace sw
