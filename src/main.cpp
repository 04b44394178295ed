// scratchworks: the scratch-card factory and lottery shop.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boot/StartGame.h"
#include "core/AudioManager.h"
#include "core/SaveNotices.h"
#include "drive/AppDrive.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioBackend.h"
#include "platform/framework/Resources.h"
#include "platform/scene/World.h"
#include "production/ProductionSummary.h"
#include "summary/FloorSummary.h"
#include "validator/DataValidator.h"

namespace {

// Exit code of a start refused because the shipped data breaks a rule (2 is a bad command line,
// 3 a save folder another game holds).
constexpr int kBadDataExit = 4;

// Runs the data checks on the folder the game is about to load, in a world of their own so
// nothing they build lingers, and refuses to start on a single problem.
int CheckData(sw::Application&) {
    Mirvane::ValidationReport report;
    {
        sw::World scratch;
        report = Mirvane::ValidateShippedData();
    }
    if (report.ok())
        return 0;
    for (const auto& p : report.problems)
        std::fprintf(stderr, "scratchworks: bad data: %s\n", p.ToString().c_str());
    std::fprintf(stderr, "scratchworks: %zu problem(s) in the data folder %s; not starting\n",
                 report.problems.size(), sw::Resources::DataDir().c_str());
    return kBadDataExit;
}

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
    app.SetPreflight(CheckData);
    app.SetSetup(StartGame);
    if (parsed.options.drive)
        Mirvane::drive::UseDriveSession(app);
    return app.Run();
}
