#pragma once
// Typed reads of recipe values that never throw: a value of the wrong type gives the fallback
// and records the first such problem, so a recipe mistake is reported instead of ending the
// tool with a library exception.
#include <nlohmann/json.hpp>
#include <string>

namespace recipes {

class JsonRead {
public:
    using json = nlohmann::json;

    float Number(const json& obj, const char* key, float fallback) {
        return Read(obj, key, fallback, &json::is_number, "a number");
    }
    double Real(const json& obj, const char* key, double fallback) {
        return Read(obj, key, fallback, &json::is_number, "a number");
    }
    int Int(const json& obj, const char* key, int fallback) {
        return Read(obj, key, fallback, &json::is_number_integer, "a whole number");
    }
    bool Flag(const json& obj, const char* key, bool fallback) {
        return Read(obj, key, fallback, &json::is_boolean, "true or false");
    }
    std::string Text(const json& obj, const char* key, const std::string& fallback) {
        return Read(obj, key, fallback, &json::is_string, "text");
    }
    // Any member as it is, or the fallback when absent (or when obj is no object).
    static json Value(const json& obj, const char* key, json fallback) {
        const json* v = Find(obj, key);
        return v ? *v : fallback;
    }
    // Element i of an array of numbers such as a rect.
    float At(const json& array, size_t i, const char* what) {
        if (!array.is_array() || i >= array.size() || !array[i].is_number()) {
            Note(std::string("\"") + what + "\" needs a number at place " + std::to_string(i + 1) +
                 ", not " + array.dump());
            return 0;
        }
        return array[i].get<float>();
    }

    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    void Clear() { problem_.clear(); }

private:
    // The member as T when it passes the type test; else the fallback (a wrong type is noted).
    template <class T>
    T Read(const json& obj, const char* key, const T& fallback, bool (json::*is)() const noexcept,
           const char* want) {
        const json* v = Find(obj, key);
        if (!v)
            return fallback;
        if (!(v->*is)()) {
            Wrong(key, want, *v);
            return fallback;
        }
        return v->get<T>();
    }
    static const json* Find(const json& obj, const char* key) {
        if (!obj.is_object())
            return nullptr;
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }
    void Wrong(const char* key, const char* want, const json& got) {
        Note(std::string("\"") + key + "\" must be " + want + ", not " + got.dump());
    }
    void Note(const std::string& problem) {
        if (problem_.empty())
            problem_ = problem;
    }
    std::string problem_;
};

}  // namespace recipes
