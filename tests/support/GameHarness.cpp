/*
 * Keeps one game world alive between Boot and Stop and lets a test step it frame by frame. Boot
 * gives a new world the two virtual clocks and runs StartGame on the save folder; StepSeconds then
 * moves time on. Press, MoveTo and Release only queue input on the shared Input instance, so
 * nothing reacts until a frame is stepped. Stepping and widget lookups use the live world, so a
 * successful Boot has to come first. The options, the folder and the clocks belong to the harness
 * and outlast each world, so Restart finds the same save and time goes on from where it stood.
 */
#include "support/GameHarness.h"

#include "core/GameDataManager.h"
#include "core/PrefStoreBackend.h"
#include "platform/base/Random.h"
#include "platform/framework/Resources.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Mirvane::test {

GameHarness::GameHarness() : GameHarness(Options{}) {}

// The parameter is moved away by the first initialiser, so the wall clock reads options_ instead.
// That works because options_ is declared before wall_, and members are initialised in declaration
// order.
GameHarness::GameHarness(Options options)
    : options_(std::move(options)),
      saveDir_(TestFolder("save")),
      clock_(std::make_shared<sw::VirtualClock>()),
      wall_(std::make_shared<sw::VirtualWallClock>(options_.wallClock)) {
    sw::Resources::SetDataDir(options_.dataDir);
    sw::Resources::AddSearchDir(GeneratedAssets());
}

GameHarness::~GameHarness() {
    // The world writes its save as it ends, so it has to go while the folder is still there.
    Stop();
    sw::Resources::ClearSearchDirs();
    std::filesystem::remove_all(saveDir_);
}

void GameHarness::WriteSave(const std::function<void(GameDataManager&)>& write) {
    EXPECT_FALSE(running()) << "the running game holds the save";
    // A world of its own, where nothing of the game starts; its end writes the store out.
    sw::World scratch;
    GameDataManager& save = GameDataManager::Instance();
    save.SetBackend(std::make_unique<PrefStoreBackend>(sw::PrefStore::Open(saveDir_)));
    write(save);
}

::testing::AssertionResult GameHarness::Boot() {
    if (running())
        return ::testing::AssertionFailure() << "the game is already running";
    // Seeded before the world exists, so that draws made during start-up follow the seed too. The
    // test is on the optional, so a seed of 0 counts as given.
    if (options_.seed)
        sw::random::SeedAll(*options_.seed);
    world_ = std::make_unique<sw::World>();
    world_->time().SetRealClock(clock_);
    world_->time().SetWallClock(wall_);
    // As the application does before the game: the renderer first (the UI takes its pass out
    // of it when the world goes), the screen's size, input dispatching from the first frame.
    sw::Renderer::Instance().SetDrawing(false);
    sw::RenderScene::Instance().SetScreenSize(options_.screenWidth, options_.screenHeight);
    sw::Input::Instance();
    started_ = StartGame(*world_, saveDir_);
    // A failure here or below leaves world_ set: running() stays true, and another Boot is refused
    // until Stop.
    if (!started_.shop)
        return ::testing::AssertionFailure() << "the shop's scene did not load";
    if (!started_.walkable)
        return ::testing::AssertionFailure() << "no navmesh was built from the shop";
    return ::testing::AssertionSuccess();
}

void GameHarness::Stop() {
    world_.reset();
    // The shop pointer belongs to the world just destroyed, so it is dropped with it.
    started_ = {};
}

::testing::AssertionResult GameHarness::Restart() {
    Stop();
    return Boot();
}

void GameHarness::StepSeconds(double seconds, double dt) {
    // Rounds to the nearest whole frame: 0.1 s at 1/30 gives 3 frames, where plain truncation
    // could lose one to floating-point error. Less than half a frame steps nothing.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) {
        wall_->Advance(dt);
        world_->Step(1, dt, clock_.get());
    }
}

void GameHarness::Press(sw::Vector2 at) {
    sw::Input::Instance().PushPointer(sw::PointerPhase::Down, sw::kMousePointerId, at);
}

void GameHarness::MoveTo(sw::Vector2 at) {
    sw::Input::Instance().PushPointer(sw::PointerPhase::Move, sw::kMousePointerId, at);
}

void GameHarness::Release(sw::Vector2 at) {
    sw::Input::Instance().PushPointer(sw::PointerPhase::Up, sw::kMousePointerId, at);
}

void GameHarness::Tap(sw::Vector2 at) {
    Press(at);
    StepSeconds(kFrame);
    Release(at);
    StepSeconds(kFrame);
}

void GameHarness::PressKey(sw::Key key) {
    sw::Input::Instance().PushKey(key, true);
    StepSeconds(kFrame);
    sw::Input::Instance().PushKey(key, false);
    StepSeconds(kFrame);
}

void GameHarness::Drag(sw::Vector2 from, sw::Vector2 to, int frames) {
    Press(from);
    StepSeconds(kFrame);
    for (int i = 1; i <= frames; ++i) {
        // Runs from 1/frames up to exactly 1, so the last move lands on the target before the
        // release. With 10 frames the first move covers a tenth of the way. With 0 the loop is
        // skipped, and nothing is divided by zero.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        StepSeconds(kFrame);
    }
    Release(to);
    StepSeconds(kFrame);
}

std::optional<sw::Vector2> GameHarness::ScreenPointOf(sw::Vector3 point) const {
    sw::Camera* camera = sw::Camera::main();
    if (!camera)
        return std::nullopt;
    sw::Vector3 p = camera->WorldToScreenPoint(point);
    const sw::Rect screen{0, 0, static_cast<float>(options_.screenWidth),
                          static_cast<float>(options_.screenHeight)};
    if (p.z < 0 || !screen.Contains({p.x, p.y}))
        return std::nullopt;
    return sw::Vector2{p.x, p.y};
}

std::optional<sw::Rect> GameHarness::WidgetRect(std::string_view path) {
    const size_t slash = path.find('/');
    // Without a slash, substr takes the whole path, and the root itself is the widget.
    const std::string_view rootName = path.substr(0, slash);
    sw::Transform* found = nullptr;
    for (const auto& root : world_->roots())
        if (root->name() == rootName) {
            found = slash == std::string_view::npos
                        ? &root->transform()
                        : root->transform().Find(path.substr(slash + 1));
            break;
        }
    if (!found || !found->gameObject().activeInHierarchy())
        return std::nullopt;
    auto* rect = found->gameObject().GetComponent<sw::RectTransform>();
    if (!rect)
        return std::nullopt;
    // Laid out now, so that a change made since the last frame already counts in the rectangle.
    sw::UiSystem::Instance().Layout();
    return rect->screenRect();
}

::testing::AssertionResult GameHarness::TapWidget(std::string_view path) {
    std::optional<sw::Rect> rect = WidgetRect(path);
    if (!rect)
        return ::testing::AssertionFailure() << "no widget shown at " << path;
    // Success means that the tap was sent; whether the widget reacted is for the test to check.
    Tap({rect->x + rect->width / 2, rect->y + rect->height / 2});
    return ::testing::AssertionSuccess();
}

}  // namespace Mirvane::test
