#pragma once
// The recipe tools share one way of reading recipe values.
#include "recipes/JsonRead.h"

namespace soundgen {
using recipes::JsonRead;
}  // namespace soundgen
