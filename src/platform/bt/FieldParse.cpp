/*
 * Turns attribute text into typed values through one ParseField overload per type. Numbers share
 * ParseNumber, and lists share ParseList, which calls ParseField again for each item. When parsing
 * fails, out keeps its previous value.
 */
#include "platform/bt/FieldParse.h"

#include <charconv>

namespace sw::bt {
namespace {

template <class N>
bool ParseNumber(std::string_view text, N& out) {
    if (text.empty())
        return false;
    if (text.front() == '+')
        text.remove_prefix(1);  // from_chars refuses a leading plus
    N value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12abc", "12 " or "3.5" read as an int fails. A
    // value out of the type's range is reported through ec.
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

template <class T>
bool ParseList(std::string_view text, std::vector<T>& out) {
    std::vector<T> items;
    // Empty text gives an empty list, not a list of one empty item.
    if (!text.empty()) {
        size_t start = 0;
        while (true) {
            size_t end = text.find(';', start);
            T item{};
            // For the last item end is npos, and the oversized length makes substr take the rest.
            // A trailing separator, as in "1;2;", leaves an empty last item, which number lists
            // refuse and string lists keep.
            if (!ParseField(text.substr(start, end - start), item))
                return false;
            items.push_back(std::move(item));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }
    out = std::move(items);
    return true;
}

}  // namespace

bool ParseField(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

bool ParseField(std::string_view text, int& out) {
    return ParseNumber(text, out);
}
bool ParseField(std::string_view text, float& out) {
    return ParseNumber(text, out);
}
bool ParseField(std::string_view text, double& out) {
    return ParseNumber(text, out);
}

bool ParseField(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}

bool ParseField(std::string_view text, std::vector<std::string>& out) {
    return ParseList(text, out);
}
bool ParseField(std::string_view text, std::vector<int>& out) {
    return ParseList(text, out);
}
bool ParseField(std::string_view text, std::vector<float>& out) {
    return ParseList(text, out);
}

}  // namespace sw::bt
