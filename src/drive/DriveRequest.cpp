/*
 * Checks the fields of one command and hands them out as plain values. The typed readers fetch
 * through Field, which fails on a missing key, then test the JSON type before converting, so that
 * bad input ends in Fail's RequestError and not in an exception of the JSON library. Points are
 * the exception: IsPoint answers yes or no, and Point converts without checking.
 */
#include "drive/DriveRequest.h"

#include <cmath>

namespace Mirvane::drive {

const nlohmann::json& Request::Field(const char* field) const {
    auto it = fields_.find(field);
    if (it == fields_.end())
        Fail(std::string("missing field '") + field + "'");
    // A reference into the JSON given to the constructor, which has to outlive it.
    return *it;
}

double Request::Number(const char* field, double lowest) const {
    const nlohmann::json& v = Field(field);
    if (!v.is_number() || !std::isfinite(v.get<double>()))
        Fail(std::string("'") + field + "' must be a number");
    const double n = v.get<double>();
    if (n < lowest)
        Fail(std::string("'") + field + "' must be at least " + nlohmann::json(lowest).dump());
    return n;
}

std::string Request::Text(const char* field) const {
    const nlohmann::json& v = Field(field);
    if (!v.is_string() || v.get<std::string>().empty())
        Fail(std::string("'") + field + "' must be a non-empty string");
    return v.get<std::string>();
}

std::string Request::TextOr(const char* field, const std::string& fallback) const {
    // A field given as null counts as present, so it fails below and does not get the fallback.
    if (!Has(field))
        return fallback;
    const nlohmann::json& v = Field(field);
    if (!v.is_string())
        Fail(std::string("'") + field + "' must be a string");
    return v.get<std::string>();
}

std::vector<std::string> Request::TextList(const char* field) const {
    const nlohmann::json& v = Field(field);
    if (!v.is_array())
        Fail(std::string("'") + field + "' must be a list of strings");
    std::vector<std::string> out;
    for (const auto& item : v) {
        if (!item.is_string())
            Fail(std::string("'") + field + "' must be a list of strings");
        out.push_back(item.get<std::string>());
    }
    return out;
}

bool Request::IsPoint(const nlohmann::json& v) {
    auto finite = [](const nlohmann::json& n) {
        return n.is_number() && std::isfinite(n.get<double>());
    };
    if (v.is_array())
        return v.size() == 2 && finite(v[0]) && finite(v[1]);
    // `contains` must come before the reads, since operator[] on a const object needs the key to
    // exist. The size test refuses extra keys.
    return v.is_object() && v.size() == 2 && v.contains("x") && v.contains("y") && finite(v["x"]) &&
           finite(v["y"]);
}

// Call it on a value IsPoint has accepted.
sw::Vector2 Request::Point(const nlohmann::json& v) {
    if (v.is_array())
        return {v[0].get<float>(), v[1].get<float>()};
    return {v["x"].get<float>(), v["y"].get<float>()};
}

}  // namespace Mirvane::drive
