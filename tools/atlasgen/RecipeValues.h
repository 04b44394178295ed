#pragma once
// The value plumbing of recipes, shared by expansion and its tests: table fields, patterns and
// row placeholders.
#include <string>
#include <string_view>

#include "atlasgen/Recipe.h"

namespace atlasgen {

// A row's field by name without regard to case, as the game reads its tables; null if absent.
const json* Field(const json& row, const std::string& name);
// A field as text: strings as they are, numbers without trailing zeros.
std::string FieldText(const json& value);
// Shell-style pattern: '*' any run, '?' any one character.
bool GlobMatch(std::string_view pattern, std::string_view text);
// Replaces {Field}, {Field|short} and {#} (the row number from 1) in every string of value.
json SubstituteRow(const json& value, const json& row, int number, std::string* error);

}  // namespace atlasgen
