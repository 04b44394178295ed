/*
 * Exercises the event bus through a fixture that gives each test its own EventSystem and a list of
 * calls. Handlers append their names to that list, so comparing it after Send shows who ran and in
 * what order. Several tests change the registrations or send again from inside a handler, which
 * pins how a running dispatch treats such changes.
 */
#include <gtest/gtest.h>

#include "platform/framework/EventSystem.h"

namespace sw {
namespace {

enum class Ev { None = 0, Refresh = 3, Make = 9 };
// Line has the same value, 3, as Ev::Refresh, so an Is check that compared only numbers would
// confuse the two types.
enum class Layer { Shelf = 2, Line = 3 };

struct Bus : ::testing::Test {
    EventSystem bus;
    std::vector<std::string> calls;
    // The name is captured by value because the handler runs long after this call has returned.
    EventSystem::Handler Note(std::string name) {
        return [this, name](int, const EventArgs&) { calls.push_back(name); };
    }
};

TEST_F(Bus, DispatchesInRegistrationOrderWithThePayload) {
    int seenKey = -1;
    EventArgs seen;
    bus.Register(Ev::Make, [&](int key, const EventArgs& a) {
        seenKey = key;
        seen = a;
    });
    bus.Register(Ev::Make, Note("second"));
    bus.Send(Ev::Make, {Layer::Line, 60001, 2.5, std::string("Scratchcard_1"), true});
    EXPECT_EQ(seenKey, 9);
    EXPECT_EQ(seen[0].As<Layer>(), Layer::Line);
    EXPECT_TRUE(seen[0].Is<Layer>());
    EXPECT_FALSE(seen[0].Is<Ev>());  // an enum reads back only as its own type
    EXPECT_EQ(seen[1].As<int>(), 60001);
    EXPECT_DOUBLE_EQ(seen[2].As<double>(), 2.5);
    EXPECT_EQ(seen[3].As<std::string>(), "Scratchcard_1");
    EXPECT_TRUE(seen[4].As<bool>());
    EXPECT_TRUE(seen[9].empty());  // past the end: empty, no crash
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(Bus, AHandlerUnregisteringItselfDoesNotSkipTheNextOne) {
    EventSystem::Registration self;
    // self is captured by reference: it gets its value only when Register returns, and the handler
    // reads it later, during Send.
    self = bus.Register(Ev::Refresh, [&](int, const EventArgs&) {
        calls.push_back("self");
        bus.UnRegister(self);
    });
    bus.Register(Ev::Refresh, Note("b"));
    bus.Register(Ev::Refresh, Note("c"));
    bus.Send(Ev::Refresh);
    bus.Send(Ev::Refresh);
    // The first send gives self, b, c although self leaves midway; the second gives b, c.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "b", "c", "b", "c"}));
}

TEST_F(Bus, UnregisteringALaterHandlerDuringDispatchSkipsOnlyIt) {
    EventSystem::Registration victim;
    bus.Register(Ev::Refresh, [&](int, const EventArgs&) {
        calls.push_back("a");
        bus.UnRegister(victim);
    });
    victim = bus.Register(Ev::Refresh, Note("victim"));
    bus.Register(Ev::Refresh, Note("c"));
    bus.Send(Ev::Refresh);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    // Key 3 is Ev::Refresh; a and c remain.
    EXPECT_EQ(bus.HandlerCount(3), 2u);
}

TEST_F(Bus, HandlersAddedDuringDispatchHearTheNextSend) {
    bool added = false;
    bus.Register(Ev::Refresh, [&](int, const EventArgs&) {
        calls.push_back("a");
        // Without this flag each send would register one more "late" handler.
        if (!added) {
            added = true;
            bus.Register(Ev::Refresh, Note("late"));
        }
    });
    bus.Send(Ev::Refresh);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    bus.Send(Ev::Refresh);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "late"}));
}

TEST_F(Bus, NestedSendsRunInsideTheOuterDispatch) {
    // make: a, then (nested) refresh and a second make, then b; the nested make re-sends nothing.
    int depth = 0;
    bus.Register(Ev::Make, [&](int, const EventArgs&) {
        calls.push_back("a" + std::to_string(depth));
        // The outer call sees depth 0 and sends; the nested Make sees 1 and does not, which ends
        // the recursion. The nested dispatch runs its own b before the outer one reaches b, hence
        // a0, refresh, a1, b, b.
        if (depth++ == 0) {
            bus.Send(Ev::Refresh);
            bus.Send(Ev::Make);  // re-entering the channel that is dispatching
        }
    });
    bus.Register(Ev::Make, [&](int, const EventArgs&) { calls.push_back("b"); });
    bus.Register(Ev::Refresh, Note("refresh"));
    bus.Send(Ev::Make);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "refresh", "a1", "b", "b"}));
}

TEST_F(Bus, UnregisterAllOfAnEventOrEverything) {
    bus.Register(Ev::Refresh, Note("r1"));
    bus.Register(Ev::Refresh, Note("r2"));
    bus.Register(Ev::Make, Note("m"));
    bus.UnRegister(Ev::Refresh);
    bus.Send(Ev::Refresh);
    bus.Send(Ev::Make);
    EXPECT_EQ(calls, std::vector<std::string>{"m"});
    bus.UnRegisterAll();
    bus.Send(Ev::Make);
    EXPECT_EQ(calls, std::vector<std::string>{"m"});
    bus.Send(Ev::None);  // nobody listening: nothing happens
}

TEST_F(Bus, StringChannelsAreSeparateFromEnumChannels) {
    auto r = bus.Register(std::string("Loading"), Note("named"));
    // Ev::None has the value 0, and sending it must not reach a handler registered under a string.
    bus.Send(Ev::None);
    bus.Send(std::string("Loading"));
    bus.UnRegister(r);
    bus.Send(std::string("Loading"));
    EXPECT_EQ(calls, std::vector<std::string>{"named"});
}

TEST(EventValue, NumbersConvertAsBoxedNumbersWouldAndOtherTypesDefault) {
    EXPECT_DOUBLE_EQ(EventValue(3).As<double>(), 3.0);
    // Conversion to a whole number drops the fraction, so 2.9 gives 2, not 3.
    EXPECT_EQ(EventValue(2.9).As<int>(), 2);
    EXPECT_EQ(EventValue("x").As<int>(), 0);
    EXPECT_EQ(EventValue(5).As<std::string>(), "");
    EXPECT_EQ(EventValue(Layer::Line).As<int>(), 3);
}

}  // namespace
}  // namespace sw
