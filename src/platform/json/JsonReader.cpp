// Maps parsed JSON onto records through their type-erased descriptions (rules in Json.h).
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonInternal.h"

namespace sw::json {
namespace {

using internal::Json;

// Wording for the top-level error and for Refuse. Both integer kinds share one phrase, so a value
// of the right type but the wrong width is reported by Whole instead. Custom falls out of the
// switch to "a value", which shows up only for a null root, since a codec gives its own reason.
const char* Expected(Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return "true or false";
        case Kind::Int:
        case Kind::Int64:
            return "a whole number";
        case Kind::Float:
        case Kind::Double:
            return "a number";
        case Kind::String:
            return "text";
        case Kind::Record:
            return "an object";
        case Kind::List:
            return "an array";
        case Kind::Custom:
            break;
    }
    return "a value";
}

// Runs before the target is touched, so a wrong type at the top fails the whole read, while a
// wrong type deeper down only warns. A null root fails for every kind, although a nested null
// counts as missing. Only the type is tested: 3000000000 passes for Int here and is then turned
// down by Whole with a warning.
bool FitsAtRoot(const Json& root, Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return root.is_boolean();
        case Kind::Int:
        case Kind::Int64:
        case Kind::Float:
        case Kind::Double:
            return root.is_number();
        case Kind::String:
            return root.is_string();
        case Kind::Record:
            return root.is_object();
        case Kind::List:
            return root.is_array();
        case Kind::Custom:
            return !root.is_null();
    }
    return false;
}

// ASCII letters only, whatever the locale; bytes of multi-byte UTF-8 characters pass through
// unchanged.
char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

// The member for a field: the exact spelling first, else the first that differs only in case.
const Json* FindMember(const Json::object_t& members, std::string_view name) {
    // The scan goes on after a case-insensitive match because the exact spelling may come later.
    // For field "ID", {"id": 1, "ID": 2} gives 2, while {"id": 1, "Id": 2} gives 1, the first near
    // match. With no match at all the result is null.
    const Json* folded = nullptr;
    for (const auto& [key, value] : members) {
        if (key == name)
            return &value;
        if (!folded && EqualsIgnoringCase(key, name))
            folded = &value;
    }
    return folded;
}

// 1-based line and column (in UTF-8 characters) of a byte offset into text.
void LineAndColumn(std::string_view text, size_t offset, int& line, int& column) {
    // An error at the end of the input can point past the last byte, so the loops below need the
    // clamp.
    offset = std::min(offset, text.size());
    line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    column = 1;
    for (size_t i = lineStart; i < offset; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)  // skip continuation bytes
            ++column;
}

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, column 5:
// syntax error ..."; keep only the reason, the position is ours.
std::string ParseReason(const char* what) {
    std::string_view message(what);
    // The bracketed tag spells it "parse_error" with an underscore, so this finds the sentence
    // after it. A message without the phrase, or without a ": " behind it, is returned whole.
    size_t at = message.find("parse error");
    size_t colon = at == std::string_view::npos ? at : message.find(": ", at);
    if (colon == std::string_view::npos)
        return std::string(message);
    return std::string(message.substr(colon + 2));
}

// Walks one document. Value switches on the kind, and Record and List call back into Value for
// what they hold, so nesting in the JSON becomes recursion here. All levels share path_: each
// appends its own step and cuts it off again on the way out.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    // Stores j in target only if it fits; otherwise target keeps what it held and a warning is
    // logged, so one bad value never stops the rest from being read. The caller must pass the ops
    // that describe target's real type, as the casts are unchecked.
    void Value(const Json& j, void* target, const TypeOps& ops) {
        if (j.is_null())
            return;  // null reads as missing
        switch (ops.kind) {
            case Kind::Bool:
                if (j.is_boolean())
                    *static_cast<bool*>(target) = j.get<bool>();
                else
                    Refuse(j, ops.kind);
                return;
            case Kind::Int:
                Whole<int32_t>(j, target, "a 32-bit");
                return;
            case Kind::Int64:
                Whole<int64_t>(j, target, "a 64-bit");
                return;
            // A number beyond float range, such as 1e39, turns infinite when narrowed and is
            // refused, so a float field never receives infinity from here.
            case Kind::Float:
                if (!j.is_number())
                    Refuse(j, ops.kind);
                else if (float f = static_cast<float>(j.get<double>()); std::isfinite(f))
                    *static_cast<float*>(target) = f;
                else
                    Warn(j.dump() + " does not fit a float");
                return;
            case Kind::Double:
                if (j.is_number())
                    *static_cast<double*>(target) = j.get<double>();
                else
                    Refuse(j, ops.kind);
                return;
            case Kind::String:
                if (j.is_string())
                    *static_cast<std::string*>(target) = j.get_ref<const std::string&>();
                else
                    Refuse(j, ops.kind);
                return;
            case Kind::Record:
                if (j.is_object())
                    Record(j.get_ref<const Json::object_t&>(), target, ops);
                else
                    Refuse(j, ops.kind);
                return;
            case Kind::List:
                if (j.is_array())
                    List(j.get_ref<const Json::array_t&>(), target, ops);
                else
                    Refuse(j, ops.kind);
                return;
            // The codec words the reason itself; Warn adds the source and the path.
            case Kind::Custom: {
                std::string why;
                if (!ops.read(j, target, why))
                    Warn(why);
                return;
            }
        }
    }

private:
    // Turns the lookup round: the record's description names its fields one by one, and each is
    // searched for in the JSON object. Members that no field asks for are therefore skipped
    // without a warning.
    class RecordSink final : public FieldSink {
    public:
        RecordSink(Reader& reader, const Json::object_t& members)
            : reader_(reader), members_(members) {}
        void Field(std::string_view name, void* value, const TypeOps& ops) override {
            const Json* member = FindMember(members_, name);
            // A field absent from the JSON keeps its current value, so defaults set in the struct
            // survive.
            if (!member)
                return;
            // Remembers the length so that the path can be cut back for the next field. The dot is
            // left out at the top: "Price" there, but "[3].Price" inside a list.
            size_t mark = reader_.path_.size();
            if (mark)
                reader_.path_ += '.';
            reader_.path_ += name;
            reader_.Value(*member, value, ops);
            reader_.path_.resize(mark);
        }

    private:
        Reader& reader_;
        const Json::object_t& members_;
    };

    void Record(const Json::object_t& members, void* target, const TypeOps& ops) {
        RecordSink sink(*this, members);
        ops.describe(target, sink);
    }

    void List(const Json::array_t& items, void* target, const TypeOps& ops) {
        // Replaces the old contents, so an empty array empties the list. The size is fixed up
        // front and slots are filled by index: a null or refused item stays value-initialised and
        // later items keep their positions.
        ops.reset(target, items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            size_t mark = path_.size();
            path_ += '[';
            path_ += std::to_string(i);
            path_ += ']';
            if (ops.at) {
                Value(items[i], ops.at(target, i), *ops.element);
            } else {
                // std::vector<bool> packs its bits and has no bool to point at, so the item is
                // read into a local and copied in. It starts as false, which is what a refused
                // item leaves.
                bool item = false;
                Value(items[i], &item, *ops.element);
                ops.setBool(target, i, item);
            }
            path_.resize(mark);
        }
    }

    // Range-checks in the widest type of the number's own form before storing. For int32_t,
    // 3000000000 is refused with a warning and -2.7 is stored as -2.
    template <class T>
    void Whole(const Json& j, void* target, const char* width) {
        constexpr auto kMin = std::numeric_limits<T>::min();
        constexpr auto kMax = std::numeric_limits<T>::max();
        bool inRange = false;
        T value = 0;
        // Must come before the signed test, because nlohmann's is_number_integer is also true for
        // unsigned values, and those above the int64_t maximum would turn negative there.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            inRange = u <= static_cast<uint64_t>(kMax);
            value = static_cast<T>(u);
        } else if (j.is_number_integer()) {
            auto v = j.get<int64_t>();
            inRange = v >= kMin && v <= kMax;
            value = static_cast<T>(v);
        } else if (j.is_number_float()) {
            // Counts and prices truncate toward zero, as the game stores whole numbers.
            double t = std::trunc(j.get<double>());
            // The upper bound is exclusive because the int64_t maximum has no exact double: it
            // rounds up to 2^63, which must itself be refused. For int32_t the test is t <
            // 2147483648. The cast below waits for the result, since casting an out-of-range
            // double is undefined.
            inRange = t >= static_cast<double>(kMin) && t < static_cast<double>(kMax) + 1.0;
            value = inRange ? static_cast<T>(t) : 0;
        } else {
            Refuse(j, Kind::Int);
            return;
        }
        if (inRange)
            *static_cast<T*>(target) = value;
        else
            Warn(j.dump() + " does not fit " + width + " whole number");
    }

    void Refuse(const Json& j, Kind expected) {
        Warn(std::string("expected ") + Expected(expected) + ", found " + internal::Describe(j));
    }

    // Logs and carries on; the Result of the read is not changed. A typical line is `data.json:
    // [3].Price: expected a whole number, found string "abc"; value ignored`.
    void Warn(const std::string& why) {
        log::Warning(std::string(source_) + ": " + (path_.empty() ? "(top)" : path_) + ": " + why +
                     "; value ignored");
    }

    // A view, not a copy: the caller's name must outlive the Reader, which here lasts for a single
    // statement.
    std::string_view source_;
    std::string path_;  // e.g. "[3].Condition[0].Type"
};

}  // namespace

namespace internal {

std::string Describe(const Json& value) {
    constexpr size_t kMaxShown = 40;
    switch (value.type()) {
        case Json::value_t::string:
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
        case Json::value_t::boolean: {
            // The replace handler keeps dump from throwing on invalid UTF-8, so describing a bad
            // value cannot itself fail that way. The limit counts the quotes: a string of 50 plain
            // letters dumps to 52 bytes and is cut to 40 plus "...".
            std::string shown = value.dump(-1, ' ', false, Json::error_handler_t::replace);
            if (shown.size() > kMaxShown)
                shown = shown.substr(0, kMaxShown) + "...";
            return std::string(value.is_boolean() ? "boolean" : value.type_name()) + " " + shown;
        }
        default:
            return value.type_name();
    }
}

}  // namespace internal

// Text that does not parse or has the wrong type at the top leaves target untouched. An exception
// thrown later, for example by a codec, also ends in an error, but fields read before it stay
// written.
Result ReadInto(std::string_view text, std::string_view source, void* target, const TypeOps& ops) {
    Result result;
    try {
        Json root = Json::parse(text.data(), text.data() + text.size());
        if (!FitsAtRoot(root, ops.kind)) {
            result.ok = false;
            result.error = std::string(source) + ": expected " + Expected(ops.kind) +
                           " at the top, found " + internal::Describe(root);
            return result;
        }
        Reader(source).Value(root, target, ops);
    } catch (const Json::parse_error& e) {
        result.ok = false;
        // e.byte is the 1-based index of the character that broke the parse.
        LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0, result.line, result.column);
        result.error = std::string(source) + ":" + std::to_string(result.line) + ":" +
                       std::to_string(result.column) + ": " + ParseReason(e.what());
    } catch (const std::exception& e) {
        result.ok = false;
        result.error = std::string(source) + ": " + e.what();
    }
    return result;
}

Result LoadInto(std::string_view relativePath, void* target, const TypeOps& ops) {
    auto text = Resources::LoadText(relativePath);
    if (!text)
        return Result{.ok = false, .error = std::string(relativePath) + ": cannot be read"};
    // The path doubles as the source name in messages.
    return ReadInto(*text, relativePath, target, ops);
}

}  // namespace sw::json
