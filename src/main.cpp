// scratchworks: the scratch-card factory and lottery shop.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    sw::OptionsResult parsed = sw::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "scratchworks: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(sw::UsageText().c_str(), stdout);
        return 0;
    }
    sw::Application app(parsed.options);
    return app.Run();
}
