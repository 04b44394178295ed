// Writes the save-key table as JSON for the tools that write saves outside the game
// (tools/devsave), so they spell every key and encoding exactly as the game does.
//
//     savekeys OUT.json
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>

#include "core/SaveKeys.h"

namespace {

using namespace Mirvane::keys;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Numbers as JSON allows them: the largest double is written out, never as "inf".
std::string Number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: savekeys OUT.json\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "{\n  \"keys\": [\n";
    bool first = true;
    for (const KeyInfo& key : All()) {
        out << (first ? "" : ",\n") << "    {\"name\": " << Quoted(key.name)
            << ", \"code\": " << Quoted(key.code) << ", \"kind\": " << Quoted(KindName(key.kind))
            << ", \"stored\": " << Quoted(StoredAs(key.kind)) << ", \"ids\": " << IdCount(key.ids)
            << ", \"default\": " << Number(key.defaultValue)
            << ", \"lowest\": " << Number(key.lowest) << ", \"highest\": " << Number(key.highest)
            << "}";
        first = false;
    }
    out << "\n  ]\n}\n";
    return out ? 0 : 1;
}
