#pragma once
// Runs the game: builds the world, installs the game into it, then drives frames until the
// player quits, a signal arrives or the requested game seconds have passed.
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/FrameFigures.h"
#include "platform/app/Options.h"
#include "platform/app/SaveFolderLock.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/HostQuit.h"
#include "platform/scene/World.h"

namespace sw {

class Window;
struct WindowDesc;

class Application : public HostQuit {
public:
    explicit Application(AppOptions options);
    ~Application() override;

    // Called once the data folder is found, before any window opens: a non-zero answer ends
    // the run at once with that exit code (the game refuses data it cannot play on here).
    using Preflight = std::function<int(Application&)>;
    void SetPreflight(Preflight preflight) { preflight_ = std::move(preflight); }
    // Called before a window (not the headless surface) opens: the game says where it goes,
    // how it shows and its title. --size is applied after it and wins.
    using WindowSetup = std::function<void(WindowDesc&)>;
    void SetWindowSetup(WindowSetup setup) { windowSetup_ = std::move(setup); }
    // Called once the world and the data folder exist: the game creates its start object here.
    using Setup = std::function<void(Application&)>;
    void SetSetup(Setup setup) { setup_ = std::move(setup); }
    // Called instead of the frame loop once the game is set up, for a session that steps the
    // frames itself (RunFrame); its answer is the exit code.
    using Loop = std::function<int(Application&)>;
    void SetLoop(Loop loop) { loop_ = std::move(loop); }
    // Adds fields to the --summary line at exit.
    using SummaryWriter = std::function<void(nlohmann::json&)>;
    void AddSummaryWriter(SummaryWriter writer) { summaryWriters_.push_back(std::move(writer)); }

    // For a program that keeps its save in the save folder: Run takes the folder's lock first
    // and answers kExitSaveInUse, starting nothing, while another program holds it.
    void HoldSaveFolder() { holdSaveFolder_ = true; }

    // Returns the process exit code.
    int Run();
    void RequestQuit() override { quitRequested_ = true; }

    // For a loop of its own: one frame of dt on the virtual clocks, drawn and shown when there
    // is a window (whose own pointer and keys are not listened to). False once the window was
    // closed or a quit signal came.
    bool RunFrame(double dt);
    // The --summary object of the run so far.
    nlohmann::json Summary() const;
    // Draws the current frame again into a PNG; answers what went wrong, or empty.
    std::string WriteScreenshot(const std::string& path);

    World& world() { return *world_; }
    // The window, or null when headless without a picture to take (or when none could open).
    Window* window() const { return window_.get(); }
    const AppOptions& options() const { return options_; }
    const std::string& saveDir() const { return saveDir_; }
    // Headless runs move these by hand; windowed runs leave them on the system clocks.
    VirtualClock* virtualClock() const { return virtualClock_.get(); }
    VirtualWallClock* virtualWallClock() const { return virtualWall_.get(); }
    // A driven session's repeatable start of the player's clock (with --seed): local time.
    static constexpr int kDriveStartYear = 2024, kDriveStartMonth = 3, kDriveStartDay = 5,
                         kDriveStartHour = 9;
    // The screen a headless session lays the interface out on, unless --size says otherwise:
    // the portrait reference, so rectangles and taps mean what they mean on a phone.
    static constexpr ScreenSize kDriveScreen{1080, 1920};

    static constexpr double kHeadlessStep = 1.0 / 60.0;
    // Run's answer when another game holds the save folder.
    static constexpr int kExitSaveInUse = 3;

private:
    // False (having said so) when another program holds the save folder.
    bool TakeSaveFolder();
    // Opens the window (or the offscreen surface) and installs the GPU renderer.
    bool OpenDisplay();
    void InstallKeys();
    int RunWindowed();
    int RunHeadless();
    void PrintSummary(double wallSeconds) const;
    nlohmann::json SummaryOver(double wallSeconds) const;
    void RequestFinalScreenshot();

    AppOptions options_;
    std::string saveDir_;
    bool holdSaveFolder_ = false;
    std::optional<SaveFolderLock> saveLock_;  // held until the game is gone
    std::chrono::steady_clock::time_point created_;
    // Declared before the world so the GL context outlives the renderer's device objects.
    std::unique_ptr<Window> window_;
    std::unique_ptr<World> world_;
    std::shared_ptr<VirtualClock> virtualClock_;
    std::shared_ptr<VirtualWallClock> virtualWall_;
    Preflight preflight_;
    WindowSetup windowSetup_;
    Setup setup_;
    Loop loop_;
    std::vector<SummaryWriter> summaryWriters_;
    InputSubscription keys_;
    FrameFigures figures_;
    bool quitRequested_ = false;
    bool screenshotWritten_ = false;
    bool firstFrameLogged_ = false;
};

// True once SIGINT or SIGTERM arrived; the loop ends cleanly at the next frame.
bool QuitSignalled();
void InstallQuitSignals();

}  // namespace sw
