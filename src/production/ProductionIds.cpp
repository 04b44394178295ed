/*
 * Converts between production identifiers and their text: a line and card kind joined into one
 * key, that key split again, and the number at the end of a name.
 */
#include "production/ProductionIds.h"

#include <charconv>

namespace Mirvane {

std::string GetKey(PipelineID p, ScratchcardID s) {
    std::string key(EnumName(p));
    key += '&';
    key += EnumName(s);
    return key;
}

bool Get_P_S_ID(std::string_view key, PipelineID& p, ScratchcardID& s) {
    p = PipelineID::None;
    s = ScratchcardID::None;
    size_t cut = key.find('&');
    if (cut == std::string_view::npos)
        return false;
    auto line = TryParseEnum<PipelineID>(key.substr(0, cut));
    auto kind = TryParseEnum<ScratchcardID>(key.substr(cut + 1));
    if (!line || !kind)
        return false;
    // The outputs are set only after both halves parse, so a failed call never leaves one valid ID
    // beside a None.
    p = *line;
    s = *kind;
    return true;
}

int IdNumber(std::string_view id) {
    size_t cut = id.find('_');
    if (cut == std::string_view::npos)
        return 0;
    std::string_view digits = id.substr(cut + 1);
    int n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The number must reach the end of the text: "Pipeline_3" gives 3, "Pipeline_3a" gives 0.
    if (error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return n;
}

}  // namespace Mirvane
