#pragma once
// The recipe tools share one way of reading recipe values.
#include "recipes/JsonRead.h"

namespace atlasgen {
using recipes::JsonRead;
}  // namespace atlasgen
