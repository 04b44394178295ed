// scratchworks: the scratch-card factory and lottery shop.
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boot/CheckedDataNote.h"
#include "boot/StartGame.h"
#include "core/AudioManager.h"
#include "core/SaveImport.h"
#include "core/SaveNotices.h"
#include "desktop/DesktopWindow.h"
#include "desktop/LaunchWindow.h"
#include "desktop/WindowMemory.h"
#include "drive/AppDrive.h"
#include "platform/app/Application.h"
#include "platform/app/SaveFolderLock.h"
#include "platform/audio/AudioBackend.h"
#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/scene/World.h"
#include "production/ProductionSummary.h"
#include "summary/FloorSummary.h"
#include "validator/DataValidator.h"
#include "world/MainScene.h"

namespace {

// Exit code of a start refused because the shipped data breaks a rule (2 is a bad command line,
// 3 a save folder another game holds).
constexpr int kBadDataExit = 4;
// Exit code of an --import refused: the file is no save of this game, or the swap failed.
constexpr int kImportRefusedExit = 5;
constexpr int kSaveInUseExit = 3;

// --import FILE: the file replaces the save when it checks out; the game does not start.
int ImportSave(const sw::AppOptions& options) {
    const std::string saveDir = options.saveDir.empty() ? sw::DefaultSaveDir() : options.saveDir;
    sw::SaveFolderLock lock = sw::SaveFolderLock::Take(saveDir);
    if (lock.result() == sw::SaveFolderLock::Result::InUse) {
        std::fprintf(stderr,
                     "scratchworks: another game is running on the save folder %s; close it "
                     "first\n",
                     saveDir.c_str());
        return kSaveInUseExit;
    }
    sw::PrefImportOutcome outcome = Mirvane::ImportSaveFile(saveDir, options.importFile);
    if (!outcome.ok) {
        std::fprintf(stderr, "scratchworks: import refused: %s\n", outcome.error.c_str());
        return kImportRefusedExit;
    }
    std::printf("scratchworks: imported %s into %s\n", options.importFile.c_str(), saveDir.c_str());
    if (!outcome.backup.empty())
        std::printf("scratchworks: the save from before is kept in %s\n", outcome.backup.c_str());
    return 0;
}

// Runs the data checks on the folder the game is about to load, in a world of their own so
// nothing they build lingers, and refuses to start on a single problem. Data that passed them
// before, read by this same build, is not checked again (boot/CheckedDataNote.h).
int CheckData(sw::Application&) {
    std::vector<std::filesystem::path> folders{sw::Resources::DataDir()};
    for (const auto& dir : sw::Resources::SearchDirs())
        folders.push_back(dir);
    const std::string fingerprint = Mirvane::DataFingerprint(folders, "/proc/self/exe");
    const std::filesystem::path note = Mirvane::DefaultCheckedDataNote();
    if (Mirvane::NoteSaysChecked(note, fingerprint)) {
        sw::log::Info("data checks: this data passed them before; not checked again");
        return 0;
    }
    Mirvane::ValidationReport report;
    {
        sw::World scratch;
        report = Mirvane::ValidateShippedData();
    }
    if (report.ok()) {
        Mirvane::NoteChecked(note, fingerprint);
        return 0;
    }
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
    if (app.window() && !app.options().headless) {
        Mirvane::AudioManager::Instance().OpenBackend(sw::MakeAudioOnWorker);
        Mirvane::ServeDesktopWindow(*app.window());
    }
    app.AddSummaryWriter([](nlohmann::json& out) {
        Mirvane::WriteProductionSummary(out);
        Mirvane::WriteFloorSummary(out);
        Mirvane::SaveNotices::Instance().WriteSummary(out);
    });
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // The game runs on one thread; its few workers (the save writer, reading the scene,
    // decoding pictures, opening the sound device) allocate briefly. glibc would give each its
    // own heap arena, which keeps what it once held, and what a worker allocates and the main
    // thread frees would never serve the main thread again: one arena keeps resident memory
    // near what is really in use.
    mallopt(M_ARENA_MAX, 1);
#endif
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
    if (!parsed.options.importFile.empty())
        return ImportSave(parsed.options);
    sw::Application app(parsed.options);
    app.HoldSaveFolder();  // one game per save
    app.SetPreflight([](sw::Application& checked) {
        if (int refused = CheckData(checked))
            return refused;
        Mirvane::PrefetchMainScene();  // read while the window opens
        return 0;
    });
    app.SetSetup(StartGame);
    if (parsed.options.drive)
        Mirvane::drive::UseDriveSession(app);
    const std::filesystem::path windowMemory = Mirvane::DefaultWindowMemoryFile();
    Mirvane::OpenWindowAsLeft(app, windowMemory);
    int code = app.Run();
    Mirvane::RememberWindowAsLeft(app, windowMemory);
    return code;
}
