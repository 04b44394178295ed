#pragma once
// The edits the replay driver makes to corpus inputs: libFuzzer's simplest mutations (bytes
// flipped, set, inserted, erased, copied, spliced with another input), plus the bytes our readers
// give meaning to (brackets, quotes, digits, signs, XML angle brackets). Seeded, so a run repeats.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace sw::fuzz {

using Bytes = std::vector<uint8_t>;

inline size_t Pick(std::mt19937& random, size_t count) {
    return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(random);
}

// One input made from a random corpus entry by one to eight edits, at most maxLength bytes.
inline Bytes Mutate(const std::vector<Bytes>& corpus, std::mt19937& random, size_t maxLength) {
    static constexpr std::string_view kTokens[] = {
        "{",    "}", "[", "]",  "\"", ":", ",", "0",       "-1",   "1e309", "4294967296",    "null",
        "true", "<", ">", "/>", "</", "=", "&", "\\u0000", "\xff", "_1",    "&Scratchcard_1"};
    Bytes input = corpus[Pick(random, corpus.size())];
    const size_t edits = 1 + Pick(random, 8);
    for (size_t e = 0; e < edits; ++e) {
        const size_t at = Pick(random, input.size() + 1);
        switch (Pick(random, 7)) {
            case 0:  // flip a bit
                if (at < input.size())
                    input[at] ^= static_cast<uint8_t>(1u << Pick(random, 8));
                break;
            case 1:  // any byte
                if (at < input.size())
                    input[at] = static_cast<uint8_t>(Pick(random, 256));
                break;
            case 2: {  // a token our readers care about
                std::string_view token = kTokens[Pick(random, std::size(kTokens))];
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), token.begin(),
                             token.end());
                break;
            }
            case 3: {  // cut a stretch
                const size_t length =
                    std::min(input.size() - std::min(at, input.size()), 1 + Pick(random, 64));
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                            input.begin() + static_cast<std::ptrdiff_t>(at + length));
                break;
            }
            case 4: {  // repeat a stretch of itself
                if (input.empty())
                    break;
                const size_t from = Pick(random, input.size());
                const size_t length = std::min(input.size() - from, 1 + Pick(random, 64));
                Bytes copy(input.begin() + static_cast<std::ptrdiff_t>(from),
                           input.begin() + static_cast<std::ptrdiff_t>(from + length));
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(),
                             copy.end());
                break;
            }
            case 5: {  // splice: this input's start, another's end
                const Bytes& other = corpus[Pick(random, corpus.size())];
                const size_t from = Pick(random, other.size() + 1);
                input.resize(std::min(at, input.size()));
                input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from),
                             other.end());
                break;
            }
            default:  // cut the end off
                input.resize(at);
        }
    }
    if (input.size() > maxLength)
        input.resize(maxLength);
    return input;
}

}  // namespace sw::fuzz
