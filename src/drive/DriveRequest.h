#pragma once
// Reading a command's fields: each reader answers the value or throws a RequestError whose
// text is the answer's "error", naming the command and the field.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace Mirvane::drive {

struct RequestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Request {
public:
    Request(std::string command, const nlohmann::json& fields)
        : command_(std::move(command)), fields_(fields) {}

    const std::string& command() const { return command_; }
    bool Has(const char* field) const { return fields_.contains(field); }
    // A finite number, at least `lowest`.
    double Number(const char* field, double lowest) const;
    std::string Text(const char* field) const;
    // Text, or `fallback` when the field is not given.
    std::string TextOr(const char* field, const std::string& fallback) const;
    std::vector<std::string> TextList(const char* field) const;
    // A screen point: [x, y] or {"x": .., "y": ..}.
    static bool IsPoint(const nlohmann::json& value);
    static sw::Vector2 Point(const nlohmann::json& value);
    const nlohmann::json& Field(const char* field) const;

    [[noreturn]] void Fail(const std::string& why) const {
        throw RequestError(command_ + ": " + why);
    }

private:
    std::string command_;
    const nlohmann::json& fields_;
};

}  // namespace Mirvane::drive
