#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/scene/Served.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

class Doorbell {
public:
    virtual ~Doorbell() = default;
    virtual void Ring() = 0;
};

struct Bell final : Doorbell {
    int rings = 0;
    void Ring() override { ++rings; }
};

void RingIfServed() {
    if (Doorbell* bell = Served<Doorbell>::Find("nobody hears it"))
        bell->Ring();
}

// A caller asked every frame must not fill the log: an empty seam is named once per world.
TEST(Served, AnEmptySeamIsLoggedOnceByNamePerWorld) {
    {
        World world;
        LogCapture log;
        for (int i = 0; i < 5; ++i)
            RingIfServed();
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Doorbell"));
        EXPECT_TRUE(log.Contains("nobody hears it"));

        Bell bell;
        Served<Doorbell>::Instance().served = &bell;
        RingIfServed();
        EXPECT_EQ(bell.rings, 1);
        Served<Doorbell>::Instance().served = nullptr;
        RingIfServed();
        EXPECT_EQ(log.Entries().size(), 1u);
    }
    World next;  // a new world starts empty, and says so again
    LogCapture log;
    RingIfServed();
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(Served, TheLevelIsTheCallers) {
    World world;
    LogCapture log;
    EXPECT_EQ(Served<Doorbell>::Find("the door stays shut", LogLevel::Warning), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the door stays shut"));
}

}  // namespace
}  // namespace sw
