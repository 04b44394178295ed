// Writes records through their type-erased descriptions (rules in Json.h).
#include <charconv>
#include <cmath>
#include <exception>

#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonInternal.h"

namespace sw::json {
namespace {

using internal::Json;

// The double whose shortest text equals the float's shortest text, so 0.1f is written "0.1"
// and not "0.10000000149011612".
double ShortestDouble(float value) {
    // The shortest text of any float fits easily in 32 characters, so the result of to_chars needs
    // no check.
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // from_chars leaves its output alone on failure, so the plain widened value is the fallback.
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

void WriteValue(const void* value, const TypeOps& ops, Json& out);

// Receives the fields from the record's description and writes each under its declared name.
// Members appear in the order of the field list, since ordered_json keeps insertion order.
class RecordWriter final : public FieldSink {
public:
    explicit RecordWriter(Json& out) : out_(out) {}
    void Field(std::string_view name, void* value, const TypeOps& ops) override {
        // Adding a member can move the others in an ordered_json, so this reference is used at
        // once and not kept.
        WriteValue(value, ops, out_[std::string(name)]);
    }

private:
    Json& out_;
};

void WriteValue(const void* value, const TypeOps& ops, Json& out) {
    switch (ops.kind) {
        case Kind::Bool:
            out = *static_cast<const bool*>(value);
            return;
        case Kind::Int:
            out = *static_cast<const int32_t*>(value);
            return;
        case Kind::Int64:
            out = *static_cast<const int64_t*>(value);
            return;
        case Kind::Float: {
            float f = *static_cast<const float*>(value);
            // JSON cannot spell infinity or NaN. They become null, which the reader takes as
            // missing.
            out = std::isfinite(f) ? Json(ShortestDouble(f)) : Json(nullptr);
            return;
        }
        case Kind::Double: {
            double d = *static_cast<const double*>(value);
            out = std::isfinite(d) ? Json(d) : Json(nullptr);
            return;
        }
        case Kind::String:
            out = *static_cast<const std::string*>(value);
            return;
        case Kind::Record: {
            // Set before any field arrives, so a record without fields is written as {} and not
            // null.
            out = Json::object();
            RecordWriter sink(out);
            // The description takes a mutable pointer to share one function with the reader;
            // it only takes field addresses, which the writer reads.
            ops.describe(const_cast<void*>(value), sink);
            return;
        }
        case Kind::List: {
            out = Json::array();
            size_t count = ops.size(value);
            for (size_t i = 0; i < count; ++i) {
                Json item;
                // Without at, the list is a std::vector<bool>, whose items have no address to pass
                // on.
                if (ops.at)
                    WriteValue(ops.at(const_cast<void*>(value), i), *ops.element, item);
                else
                    item = ops.getBool(value, i);
                out.push_back(std::move(item));
            }
            return;
        }
        case Kind::Custom:
            ops.write(value, out);
            return;
    }
}

}  // namespace

// An empty string means failure, as even an empty record gives "{}".
std::string WriteFrom(const void* value, const TypeOps& ops, int indent) {
    try {
        Json root;
        WriteValue(value, ops, root);
        // Invalid UTF-8 is replaced instead of thrown on, so one bad string does not lose the
        // whole document.
        return root.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        log::Error(std::string("JSON writer failed: ") + e.what());
        return {};
    }
}

}  // namespace sw::json
