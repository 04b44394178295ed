// scratchworks: the scratch-card factory and lottery shop.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boot/StartGame.h"
#include "core/AudioManager.h"
#include "core/SaveNotices.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioBackend.h"
#include "production/ProductionSummary.h"
#include "summary/FloorSummary.h"

namespace {

// What a data folder must hold for the game to start at all (its tables and its scene).
const std::vector<std::string> kDataEntries = {"JsonData", "Configs", "Scenes/Main.json"};

// The shop starts as every run of it starts (Mirvane::StartGame); what only a player's machine
// has, a sound card and the --summary line, joins here.
void StartGame(sw::Application& app) {
    Mirvane::StartGame(app.world(), app.saveDir());
    // A window means a player listening; headless runs stay silent.
    if (app.window() && !app.options().headless)
        Mirvane::AudioManager::Instance().SetBackend(sw::MakeAudio());
    app.AddSummaryWriter([](nlohmann::json& out) {
        Mirvane::WriteProductionSummary(out);
        Mirvane::WriteFloorSummary(out);
        Mirvane::SaveNotices::Instance().WriteSummary(out);
    });
}

}  // namespace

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
    if (std::string error = sw::CheckOptionPaths(parsed.options, kDataEntries); !error.empty()) {
        std::fprintf(stderr, "scratchworks: %s\n", error.c_str());
        return 2;
    }
    sw::Application app(parsed.options);
    app.HoldSaveFolder();  // one game per save
    app.SetSetup(StartGame);
    return app.Run();
}
