/*
 * Carries the process from command-line options to exit code. Run takes the save lock, loads
 * resources, opens a display if one is needed, sets up input and lets the game install itself, and
 * then hands control to a custom loop, RunWindowed or RunHeadless. Both built-in loops and
 * RunFrame step the same world through World::Frame and record its cost in figures_, which
 * SummaryOver later writes out. Headless and driven runs move virtual clocks by hand before each
 * frame, while other windowed runs stay on the system clocks and are paced by vertical sync or a
 * sleep.
 */
#include "platform/app/Application.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/app/SwapWatch.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/framework/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/GlDevice.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace sw {
namespace {
std::atomic<bool> gQuitSignal{false};
extern "C" void OnQuitSignal(int) {
    // A signal handler may do very little; storing to a lock-free atomic is allowed, so the real
    // work of stopping is left to the loops, which poll the flag between frames.
    gQuitSignal.store(true);
}

// Local time of day on a given date, as the player's clock shows it.
std::chrono::system_clock::time_point LocalInstant(int year, int month, int day, int hour) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 2024, 3, 5, 9 becomes 124, 2, 5, 9.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    // A negative value makes mktime work out itself whether daylight saving applies on that date.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string ScreenshotName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "scratchworks-%Y%m%d-%H%M%S.png", &local);
    return name;
}
}  // namespace

bool QuitSignalled() {
    return gQuitSignal.load();
}

void InstallQuitSignals() {
    // Value-initialised, so sa_flags is 0 and SA_RESTART is off: a blocking read that a signal
    // interrupts can fail with EINTR instead of resuming.
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

Application::Application(AppOptions options)
    : options_(std::move(options)), created_(std::chrono::steady_clock::now()) {
    saveDir_ = options_.saveDir.empty() ? DefaultSaveDir() : options_.saveDir;
    // Seeded before the world is built, so that anything drawn from then on comes from the given
    // seed.
    if (options_.seed)
        random::SeedAll(*options_.seed);
    world_ = std::make_unique<World>();
    // A driven session's clocks move only when its commands say so.
    if (options_.headless || options_.drive) {
        virtualClock_ = std::make_shared<VirtualClock>();
        // Only a driven session with a seed starts at the fixed kDriveStart instant, 9:00 local
        // time on 5 March 2024; an unseeded drive or a plain headless run gets a
        // default-constructed wall clock.
        virtualWall_ =
            options_.drive && options_.seed
                ? std::make_shared<VirtualWallClock>(LocalInstant(kDriveStartYear, kDriveStartMonth,
                                                                  kDriveStartDay, kDriveStartHour))
                : std::make_shared<VirtualWallClock>();
        world_->time().SetRealClock(virtualClock_);
        world_->time().SetWallClock(virtualWall_);
    }
}

Application::~Application() {
    // The key listener goes before the world and window are torn down. The save lock is not
    // touched here: as a member declared ahead of both, it is released after them.
    keys_.Reset();
    world_.reset();  // the renderer frees its device objects while the context still exists
    window_.reset();
}

int Application::Run() {
    // Comes before resources, preflight and setup, so a second game is turned away before the
    // game's own code has run.
    if (holdSaveFolder_ && !TakeSaveFolder())
        return kExitSaveInUse;
    if (!Resources::Init(options_.dataDir))
        return 1;
    // Runs after Resources::Init so it can look at the data, and before the display so a refusal
    // never flashes a window.
    if (preflight_)
        if (int refused = preflight_(*this))
            return refused;
    InstallQuitSignals();
    const bool wantPicture = !options_.screenshot.empty();
    // Headless runs open an offscreen surface only when a picture is wanted. Failure to open is
    // fatal for a windowed run; a headless one still plays its seconds and then exits with 1 at
    // the screenshot check below.
    if ((!options_.headless || wantPicture) && !OpenDisplay()) {
        if (!options_.headless)
            return 1;
        log::Error("no offscreen GL surface here, so no screenshot: " + options_.screenshot);
    }
    // A headless run without a picture lays its screen out at the size asked for.
    if (options_.size && !window_)
        RenderScene::Instance().SetScreenSize(options_.size->width, options_.size->height);
    else if (options_.drive && !window_)
        RenderScene::Instance().SetScreenSize(kDriveScreen.width, kDriveScreen.height);
    Input::Instance();  // the Input phase dispatches from the first frame on
    InstallKeys();
    HostQuitSlot::Instance().served = this;  // the world goes with the application
    if (setup_)
        setup_(*this);
    // After the game's own device rating, which set the level it would pick.
    if (options_.quality) {
        Renderer::Instance().ApplyQuality(*options_.quality);
        log::Info("drawing at quality " + std::string(ToString(*options_.quality)) +
                  " (--quality)");
    }
    if (loop_) {
        // Drawn only when a window shows it; headless there is nothing to draw into.
        Renderer::Instance().SetDrawing(window_ != nullptr);
        // The custom loop's answer is returned as it is, without the final screenshot check that
        // follows for the built-in loops.
        return loop_(*this);
    }
    int code = options_.headless ? RunHeadless() : RunWindowed();
    // Turns an otherwise good run into a failure when the requested picture was not written, so a
    // script can rely on the exit code.
    if (code == 0 && wantPicture && !screenshotWritten_)
        code = 1;
    return code;
}

bool Application::TakeSaveFolder() {
    // Kept in a member rather than a local, so the lock lasts as long as the application and not
    // just this call.
    saveLock_.emplace(SaveFolderLock::Take(saveDir_));
    if (saveLock_->result() == SaveFolderLock::Result::InUse) {
        std::fprintf(stderr,
                     "scratchworks: another game is running on the save folder %s; close it "
                     "first\n",
                     saveDir_.c_str());
        return false;
    }
    // A folder that cannot be locked is not a reason to refuse play: only InUse stops the run,
    // NoLock just warns.
    if (saveLock_->result() == SaveFolderLock::Result::NoLock)
        log::Warning("cannot lock the save folder " + saveDir_ + " (" + saveLock_->error() +
                     "); a second game on it would not be stopped");
    return true;
}

bool Application::OpenDisplay() {
    WindowDesc desc;
    desc.offscreen = options_.headless;
    // The offscreen surface skips the game's window setup, since nobody sees its place or title.
    // Options are applied afterwards so that they override it.
    if (windowSetup_ && !desc.offscreen)
        windowSetup_(desc);
    // A size asked for on the command line is the size shown: not maximised, not full screen.
    if (options_.size) {
        desc.width = options_.size->width;
        desc.height = options_.size->height;
        desc.maximized = false;
        desc.fullscreen = false;
    }
    std::string error;
    window_ = Window::Create(desc, &error);
    if (!window_) {
        log::Error("cannot open a window: " + error +
                   (options_.headless ? "" : " (--headless runs without one)"));
        return false;
    }
    // The backend needs the GL context that came with the window, hence the order.
    auto backend = CreateGlBackend(&error);
    if (!backend) {
        log::Error("cannot draw in this window: " + error);
        // Drops the window so that a null window_ reliably means there is nothing to draw into; a
        // headless run goes on after this and tests it.
        window_.reset();
        return false;
    }
    log::Info("drawing with " + window_->glDescription() + " (" + window_->videoDriver() + ")");
    Renderer::Instance().SetBackend(std::move(backend));
    PixelSize d = window_->drawableSize();
    RenderScene::Instance().SetScreenSize(d.width, d.height);
    return true;
}

void Application::InstallKeys() {
    // F3 and F12 are the developer's: they come before any panel and are never passed on.
    keys_ = Input::Instance().AddKeyListener(
        InputLayer::UI,
        [](const KeyEvent& e) {
            // Releases and repeats of F3 and F12 are swallowed without acting, so holding F3
            // toggles the overlay once and no panel sees a stray key-up. Other keys pass through.
            if (!e.down || e.repeat)
                return e.key == Key::F3 || e.key == Key::F12;
            if (e.key == Key::F3) {
                DebugDraw::Instance().Toggle();
                return true;
            }
            if (e.key == Key::F12) {
                Renderer::Instance().RequestScreenshot(ScreenshotName());
                return true;
            }
            return false;
        },
        -1000);
}

// Call this before the World::Frame whose picture is to be kept. The callback sets
// screenshotWritten_, which Run and the summary read afterwards.
void Application::RequestFinalScreenshot() {
    if (options_.screenshot.empty())
        return;
    Renderer::Instance().RequestScreenshot(options_.screenshot,
                                           [this](bool ok) { screenshotWritten_ = ok; });
}

int Application::RunWindowed() {
    using Clock = std::chrono::steady_clock;
    Renderer& renderer = Renderer::Instance();
    RenderScene& scene = RenderScene::Instance();
    Input& input = Input::Instance();
    FramePacer pacer;
    SwapWatch swaps;
    // Differs from any real count of 0 or more, so the first frame takes the reset branch.
    int watchedInterval = -1;
    const double limit = options_.seconds.value_or(-1);
    auto wallStart = Clock::now();
    auto lastSwap = wallStart;
    // Starts true because the first frame has no earlier swap to measure from, so its interval is
    // not judged.
    bool pacedLastFrame = true;
    while (!quitRequested_ && !QuitSignalled()) {
        const auto frameStart = Clock::now();
        if (!window_->PumpEvents(&input))
            break;
        const RenderSettings& s = renderer.settings();
        // True only when sync is wanted and the driver accepted the interval; a refusal leaves the
        // pacing to the sleep below.
        bool synced = s.vsyncCount > 0 && window_->SetSwapInterval(s.vsyncCount);
        if (s.vsyncCount == 0)
            window_->SetSwapInterval(0);
        // Timings measured at one interval say nothing about another, so a changed setting starts
        // the watch afresh.
        if (s.vsyncCount != watchedInterval) {
            watchedInterval = s.vsyncCount;
            swaps.Reset();
        }
        PixelSize d = window_->drawableSize();
        scene.SetScreenSize(d.width, d.height);
        // Decided before the frame, because the screenshot must be requested before it is drawn.
        // With --seconds 2, the first frame that begins at or past 2 s is the last one; a limit of
        // -1 means none was given.
        const bool last = limit >= 0 && world_->time().unscaledTime() >= limit;
        if (last)
            RequestFinalScreenshot();
        world_->Frame();
        window_->SwapBuffers();
        const auto swapEnd = Clock::now();
        // Measured up to the end of the swap, so the pacer's sleep further down does not count as
        // frame cost.
        figures_.Record(world_->lastLogicSeconds(),
                        std::chrono::duration<double>(swapEnd - frameStart).count());
        if (!firstFrameLogged_) {
            firstFrameLogged_ = true;
            auto ms = std::chrono::duration<double, std::milli>(swapEnd - created_).count();
            log::Info("first frame on screen after " + std::to_string(static_cast<int>(ms)) +
                      " ms");
        }
        if (last)
            break;
        // Without working vertical sync, the target frame rate (or the synced rate) paces the
        // loop; so it does where the driver accepts the sync but its swaps return at once.
        const double fps = s.vsyncCount > 0
                               ? static_cast<double>(window_->refreshRate()) / s.vsyncCount
                               : static_cast<double>(s.targetFrameRate);
        // Intervals that contain a pacer sleep are left out, since the sleep would make an early
        // swap look punctual. On a 60 Hz display with a sync count of 2, fps is 30 and the
        // expected interval 1/30 s.
        if (synced && !pacedLastFrame)
            swaps.Record(std::chrono::duration<double>(swapEnd - lastSwap).count(), 1.0 / fps);
        lastSwap = swapEnd;
        // Once the loop sleeps, no further swaps are recorded, so the finding stands until the
        // interval setting changes.
        pacedLastFrame = !synced || swaps.returnsEarly();
        if (pacedLastFrame)
            pacer.Wait(fps);
    }
    double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    if (options_.summary)
        PrintSummary(wall);
    return 0;
}

int Application::RunHeadless() {
    Renderer& renderer = Renderer::Instance();
    // A headless run draws only the frame it keeps; the others would be thrown away unseen.
    renderer.SetDrawing(false);
    auto wallStart = std::chrono::steady_clock::now();
    const double limit = options_.seconds.value_or(-1);
    while (!quitRequested_ && !QuitSignalled()) {
        // The half step absorbs rounding in the summed time. With a limit of 1 s and steps of 1/60
        // s, 59 steps plus a half is still below 1 and another frame runs; 60 plus a half is above
        // and the loop ends.
        if (limit >= 0 && world_->time().unscaledTime() + kHeadlessStep * 0.5 > limit)
            break;
        // True when the check above would stop the next pass. In the same example this holds at 59
        // steps, since 60.5/60 is over 1, but not at 58.
        const bool last = limit >= 0 && world_->time().unscaledTime() + kHeadlessStep * 1.5 > limit;
        if (last && window_) {
            renderer.SetDrawing(true);
            RequestFinalScreenshot();
        }
        // Both clocks move before the frame, so the world sees this step's time while it runs.
        if (virtualClock_)
            virtualClock_->Advance(kHeadlessStep);
        if (virtualWall_)
            virtualWall_->Advance(kHeadlessStep);
        world_->Frame();
        figures_.Record(world_->lastLogicSeconds());
    }
    double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (options_.summary)
        PrintSummary(wall);
    return 0;
}

// Quit signals and a closed window are checked before the clocks move, so a false answer means
// that no time passed and no frame ran.
bool Application::RunFrame(double dt) {
    if (QuitSignalled())
        return false;
    if (window_) {
        if (!window_->PumpEvents(nullptr))
            return false;
        PixelSize d = window_->drawableSize();
        RenderScene::Instance().SetScreenSize(d.width, d.height);
    }
    if (virtualClock_)
        virtualClock_->Advance(dt);
    if (virtualWall_)
        virtualWall_->Advance(dt);
    world_->Frame();
    if (window_)
        window_->SwapBuffers();
    figures_.Record(world_->lastLogicSeconds());
    return true;
}

std::string Application::WriteScreenshot(const std::string& path) {
    if (!window_)
        return "no GL context (headless): run windowed (under Xvfb) for a screenshot";
    bool written = false;
    // The callback writes to a local by reference, so the request has to be answered within the
    // Render call below. The world is not stepped, so game time stays put.
    Renderer::Instance().RequestScreenshot(path, [&written](bool ok) { written = ok; });
    Renderer::Instance().Render();
    return written ? std::string() : "could not write the screenshot " + path;
}

// Counts wall time from construction, setup included, whereas the loops pass PrintSummary only the
// time spent looping.
nlohmann::json Application::Summary() const {
    return SummaryOver(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - created_).count());
}

void Application::PrintSummary(double wallSeconds) const {
    std::printf("%s\n", SummaryOver(wallSeconds).dump().c_str());
    // Pushes the line out at once even when standard output is a pipe or file and therefore
    // buffered.
    std::fflush(stdout);
}

nlohmann::json Application::SummaryOver(double wallSeconds) const {
    nlohmann::json j;
    j["frames"] = world_->time().frameCount();
    j["game_seconds"] = world_->time().time();
    j["real_seconds"] = world_->time().unscaledTime();
    j["wall_seconds"] = wallSeconds;
    j["headless"] = options_.headless;
    j["objects"] = world_->objectCount();
    figures_.Write(j);
    if (!options_.screenshot.empty())
        j["screenshot"] = screenshotWritten_ ? options_.screenshot : "";
    // The game's writers run last, so a field they set under an existing name replaces the one
    // above.
    for (const auto& w : summaryWriters_)
        w(j);
    return j;
}

}  // namespace sw
