// The real start-up: the loading panel opens, and play starts when it closes, once.
#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "platform/base/Log.h"
#include "support/GameHarness.h"
#include "ui/UILoading.h"

namespace Mirvane::test {
namespace {

// Counts the "play started" entries in the captured log, which the test reads at several moments
// around the loading panel's closing.
size_t PlayStarts(const sw::LogCapture& log) {
    size_t n = 0;
    for (const sw::LogEntry& e : log.Entries())
        n += e.message == "play started";
    return n;
}

TEST(StartUp, PlayStartsWhenTheLoadingPanelClosesAndOnlyThen) {
    GameHarness game;
    // The capture begins before Boot, so an early start would be seen. The panel closes between
    // 2.8 and 3.2 s.
    sw::LogCapture log;
    ASSERT_TRUE(game.Boot());
    EXPECT_NE(UIManager::Instance().GetUI<UILoading>(), nullptr);
    EXPECT_EQ(PlayStarts(log), 0u);
    game.StepSeconds(2.8);
    EXPECT_EQ(PlayStarts(log), 0u);
    game.StepSeconds(0.4);
    EXPECT_EQ(UIManager::Instance().GetUI<UILoading>(), nullptr);
    EXPECT_EQ(PlayStarts(log), 1u);
    game.StepSeconds(10);
    EXPECT_EQ(PlayStarts(log), 1u);
}

}  // namespace
}  // namespace Mirvane::test
