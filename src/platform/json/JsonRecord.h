#pragma once
// Declares which fields of a record struct the JSON reader and writer see, once, next to the
// struct:
//
//   struct CounterRecord { std::string ID; int Price; std::vector<int> ScratchersTypes; };
//   SW_JSON_RECORD(CounterRecord, ID, Price, ScratchersTypes);
//
//   struct CounterData : BaseData { int UnlockPrice; };
//   SW_JSON_RECORD_WITH_BASE(CounterData, BaseData, UnlockPrice);   // BaseData's fields first
//
// Use the macros at namespace scope in the record's own namespace (the reader finds the field
// list by argument-dependent lookup). Field types: bool, int (32-bit), int64_t, float, double,
// std::string, other records, std::vector of any of these, and any type with a FieldCodec.
//
// This header is light on purpose: it pulls in only nlohmann's forward declarations. The work
// happens in Json.cpp through the type-erased description below.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sw::json {

// A custom field type: specialise with
//   static bool Read(const nlohmann::ordered_json& in, T& out, std::string& why);
//   static void Write(const T& value, nlohmann::ordered_json& out);
// Read answers false with a short reason when the JSON does not fit (the reader then warns and
// leaves the field as it was). Declare the specialisation before any record that uses T.
// JsonCodecs.h has a ready one for enumerations spelled by member name.
template <class T>
struct FieldCodec {};

enum class Kind : uint8_t { Bool, Int, Int64, Float, Double, String, Record, List, Custom };

class FieldSink;

// How to reach into one C++ type without knowing it. One constant instance per type.
struct TypeOps {
    Kind kind;
    // Record: lists every field. Takes a mutable pointer; the writer only reads through it.
    void (*describe)(void* record, FieldSink& sink) = nullptr;
    // List
    const TypeOps* element = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*reset)(void* list, size_t count) = nullptr;  // exactly count value-initialised items
    void* (*at)(void* list, size_t index) = nullptr;    // null for std::vector<bool>
    bool (*getBool)(const void* list, size_t index) = nullptr;
    void (*setBool)(void* list, size_t index, bool value) = nullptr;
    // Custom
    bool (*read)(const nlohmann::ordered_json& in, void* out, std::string& why) = nullptr;
    void (*write)(const void* value, nlohmann::ordered_json& out) = nullptr;
};

// Receives a record's fields from its SwJsonDescribe.
class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void Field(std::string_view name, void* value, const TypeOps& ops) = 0;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept HasCodec = requires(const nlohmann::ordered_json& in, T& out, std::string& why,
                            nlohmann::ordered_json& sink) {
    { FieldCodec<T>::Read(in, out, why) } -> std::same_as<bool>;
    FieldCodec<T>::Write(out, sink);
};

template <class T>
concept IsRecord = requires(T& record, FieldSink& sink) {
    SwJsonDescribe(record, sink);
};

template <class T>
void DescribeRecord(void* record, FieldSink& sink) {
    SwJsonDescribe(*static_cast<T*>(record), sink);
}

template <class V>
size_t ListSize(const void* list) {
    return static_cast<const V*>(list)->size();
}
template <class V>
void ListReset(void* list, size_t count) {
    auto& v = *static_cast<V*>(list);
    v.clear();
    v.resize(count);
}
template <class V>
void* ListAt(void* list, size_t index) {
    return &(*static_cast<V*>(list))[index];
}
inline bool BoolListGet(const void* list, size_t index) {
    return (*static_cast<const std::vector<bool>*>(list))[index];
}
inline void BoolListSet(void* list, size_t index, bool value) {
    (*static_cast<std::vector<bool>*>(list))[index] = value;
}

template <class T>
bool CodecRead(const nlohmann::ordered_json& in, void* out, std::string& why) {
    return FieldCodec<T>::Read(in, *static_cast<T*>(out), why);
}
template <class T>
void CodecWrite(const void* value, nlohmann::ordered_json& out) {
    FieldCodec<T>::Write(*static_cast<const T*>(value), out);
}

template <class>
inline constexpr bool kUnsupported = false;

template <class T>
constexpr TypeOps MakeOps();

// Declared here, defined once MakeOps is: a list's description points at its element's, and
// clang cannot evaluate a constexpr function template that is not yet defined.
template <class T>
struct OpsOf {
    static const TypeOps value;
};

}  // namespace detail

// The description of T; a compile error names T when it is not a supported field type.
template <class T>
inline constexpr const TypeOps& kOps = detail::OpsOf<T>::value;

namespace detail {

template <class T>
constexpr TypeOps MakeOps() {
    if constexpr (HasCodec<T>) {
        return {.kind = Kind::Custom, .read = &CodecRead<T>, .write = &CodecWrite<T>};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {.kind = Kind::Bool};
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return {.kind = Kind::Int};
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return {.kind = Kind::Int64};
    } else if constexpr (std::is_same_v<T, float>) {
        return {.kind = Kind::Float};
    } else if constexpr (std::is_same_v<T, double>) {
        return {.kind = Kind::Double};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {.kind = Kind::String};
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        return {.kind = Kind::List,
                .element = &kOps<bool>,
                .size = &ListSize<T>,
                .reset = &ListReset<T>,
                .getBool = &BoolListGet,
                .setBool = &BoolListSet};
    } else if constexpr (IsVector<T>::value) {
        return {.kind = Kind::List,
                .element = &kOps<typename T::value_type>,
                .size = &ListSize<T>,
                .reset = &ListReset<T>,
                .at = &ListAt<T>};
    } else if constexpr (IsRecord<T>) {
        return {.kind = Kind::Record, .describe = &DescribeRecord<T>};
    } else {
        static_assert(kUnsupported<T>,
                      "not a JSON field type: declare it with SW_JSON_RECORD or specialise "
                      "sw::json::FieldCodec");
        return {.kind = Kind::Bool};
    }
}

template <class T>
constexpr TypeOps OpsOf<T>::value = MakeOps<T>();

}  // namespace detail
}  // namespace sw::json

// Field lists ---------------------------------------------------------------------------------
// A for-each over the macro arguments (C++20 __VA_OPT__): four levels of four rescans give
// 256 steps, so a record may list up to 256 fields.
#define SW_JSON_PARENS ()
#define SW_JSON_EXPAND(...) \
    SW_JSON_EXPAND4(SW_JSON_EXPAND4(SW_JSON_EXPAND4(SW_JSON_EXPAND4(__VA_ARGS__))))
#define SW_JSON_EXPAND4(...) \
    SW_JSON_EXPAND3(SW_JSON_EXPAND3(SW_JSON_EXPAND3(SW_JSON_EXPAND3(__VA_ARGS__))))
#define SW_JSON_EXPAND3(...) \
    SW_JSON_EXPAND2(SW_JSON_EXPAND2(SW_JSON_EXPAND2(SW_JSON_EXPAND2(__VA_ARGS__))))
#define SW_JSON_EXPAND2(...) \
    SW_JSON_EXPAND1(SW_JSON_EXPAND1(SW_JSON_EXPAND1(SW_JSON_EXPAND1(__VA_ARGS__))))
#define SW_JSON_EXPAND1(...) __VA_ARGS__
#define SW_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(SW_JSON_EXPAND(SW_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define SW_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(SW_JSON_FOR_EACH_AGAIN SW_JSON_PARENS(macro, __VA_ARGS__))
#define SW_JSON_FOR_EACH_AGAIN() SW_JSON_FOR_EACH_STEP

#define SW_JSON_FIELD_(member) \
    swSink.Field(#member, &swRecord.member, ::sw::json::kOps<decltype(swRecord.member)>);

#define SW_JSON_RECORD(Type, ...)                                                                 \
    [[maybe_unused]] inline void SwJsonDescribe([[maybe_unused]] Type& swRecord,                  \
                                                [[maybe_unused]] ::sw::json::FieldSink& swSink) { \
        SW_JSON_FOR_EACH(SW_JSON_FIELD_, __VA_ARGS__)                                             \
    }                                                                                             \
    static_assert(true, "")

#define SW_JSON_RECORD_WITH_BASE(Type, Base, ...)                                                 \
    [[maybe_unused]] inline void SwJsonDescribe([[maybe_unused]] Type& swRecord,                  \
                                                [[maybe_unused]] ::sw::json::FieldSink& swSink) { \
        SwJsonDescribe(static_cast<Base&>(swRecord), swSink);                                     \
        SW_JSON_FOR_EACH(SW_JSON_FIELD_, __VA_ARGS__)                                             \
    }                                                                                             \
    static_assert(true, "")
