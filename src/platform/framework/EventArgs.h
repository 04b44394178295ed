#pragma once
// The payload of an event: a small array of values (enums, ints, floats, doubles, strings,
// bools), read back by type. Reading a value as the wrong type answers the type's default.
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

namespace sw {

struct EnumValue {
    std::type_index type;
    int value;
    bool operator==(const EnumValue&) const = default;
};

class EventValue {
public:
    using Storage = std::variant<std::monostate, bool, int, float, double, std::string, EnumValue>;

    EventValue() = default;
    EventValue(bool v) : value_(v) {}                    // NOLINT: payloads are written as literals
    EventValue(int v) : value_(v) {}                     // NOLINT
    EventValue(float v) : value_(v) {}                   // NOLINT
    EventValue(double v) : value_(v) {}                  // NOLINT
    EventValue(std::string v) : value_(std::move(v)) {}  // NOLINT
    EventValue(const char* v) : value_(std::string(v)) {}  // NOLINT
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    EventValue(E e) : value_(EnumValue{typeid(E), static_cast<int>(e)}) {}  // NOLINT

    template <class T>
    bool Is() const {
        if constexpr (std::is_enum_v<T>) {
            auto* e = std::get_if<EnumValue>(&value_);
            return e && e->type == typeid(T);
        } else {
            return std::holds_alternative<T>(value_);
        }
    }

    // The value as T. Enums read back only as their own type; ints, floats and doubles
    // convert among themselves as a boxed number would.
    template <class T>
    T As() const {
        if constexpr (std::is_enum_v<T>) {
            auto* e = std::get_if<EnumValue>(&value_);
            return (e && e->type == typeid(T)) ? static_cast<T>(e->value) : T{};
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> ||
                             std::is_same_v<T, double>) {
            if (auto* i = std::get_if<int>(&value_))
                return static_cast<T>(*i);
            if (auto* f = std::get_if<float>(&value_))
                return static_cast<T>(*f);
            if (auto* d = std::get_if<double>(&value_))
                return static_cast<T>(*d);
            if (auto* e = std::get_if<EnumValue>(&value_))
                return static_cast<T>(e->value);
            return T{};
        } else {
            auto* v = std::get_if<T>(&value_);
            return v ? *v : T{};
        }
    }

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    const Storage& storage() const { return value_; }
    bool operator==(const EventValue&) const = default;

private:
    Storage value_;
};

class EventArgs {
public:
    EventArgs() = default;
    EventArgs(std::initializer_list<EventValue> values) : values_(values) {}

    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    // Out of range answers an empty value rather than crashing a handler.
    const EventValue& operator[](size_t i) const {
        static const EventValue none;
        return i < values_.size() ? values_[i] : none;
    }
    void push_back(EventValue v) { values_.push_back(std::move(v)); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::vector<EventValue> values_;
};

}  // namespace sw
