#pragma once
// Reads JSON into record structs and writes them back (see JsonRecord.h for declaring one).
//
// Reading: object members match fields by name without regard to ASCII case (an exact match
// wins over a case-folded one); unknown members are ignored; a missing member, or a null one,
// leaves the field as it was, which for a fresh row is its value-initialised state (0, false,
// empty text, empty list, or the struct's own member initialisers). Values that do not fit are
// treated the same way everywhere:
//   - numbers convert between whole and fractional fields; a fraction read into a whole-number
//     field is truncated toward zero; a number outside the field's range is refused;
//   - anything else of the wrong JSON type (a string for a number, a number for a string or a
//     bool, a non-array for a list, a non-object for a record) is refused;
//   - a refused value leaves the field as it was and logs one warning naming the source, the
//     path of the field (for example "[3].Condition[0].Type") and what was found.
// List items are read by the same rules, each on its own.
//
// Failures that stop the read (malformed text, a root of the wrong JSON type, a file that
// cannot be read) are returned in the Result, not logged, so the caller words the message; the
// target is then untouched. Nothing throws.
//
// Writing: records become objects with members in declaration order, lists become arrays;
// floats are written with the fewest digits that read back to the same float; NaN and infinity
// become null; invalid UTF-8 in text is replaced by U+FFFD.
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace sw::json {

struct [[nodiscard]] Result {
    bool ok = true;
    // "<source>:<line>:<column>: <reason>" for a syntax error, "<source>: <reason>" otherwise.
    std::string error;
    // Where malformed text went wrong: 1-based line, and column in UTF-8 characters of the
    // character at which the parse broke (for a bad token, its last character; past the end
    // for text that ends too soon). 0 when the failure is not a syntax error.
    int line = 0;
    int column = 0;

    explicit operator bool() const { return ok; }
};

// Internals behind the templates below; they work on the type-erased description.
Result ReadInto(std::string_view text, std::string_view source, void* target, const TypeOps& ops);
Result LoadInto(std::string_view relativePath, void* target, const TypeOps& ops);
std::string WriteFrom(const void* value, const TypeOps& ops, int indent);

// Parses text into out: a record for an object, a std::vector for an array. `source` names the
// text in messages (a file path, a save key).
template <class T>
Result Read(std::string_view text, std::string_view source, T& out) {
    return ReadInto(text, source, &out, kOps<T>);
}

// Reads a file of the shipped data folder (sw::Resources), e.g. "JsonData/Counter.json".
template <class T>
Result Load(std::string_view relativePath, T& out) {
    return LoadInto(relativePath, &out, kOps<T>);
}

// Compact JSON by default; indent >= 0 pretty-prints with that many spaces.
template <class T>
std::string Write(const T& value, int indent = -1) {
    return WriteFrom(&value, kOps<T>, indent);
}

}  // namespace sw::json
