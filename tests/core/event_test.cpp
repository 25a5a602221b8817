/*
 * Checks the order, limits, removal and payload conversion of listeners on EventMgr, and the reset
 * of an EventDispatcher during its own dispatch. Typed Event constants fix the payload of each
 * name, while scripts reach the same events by name with a list of values. Listeners append to
 * Ear::heard, so one string shows who ran and in which order. The fixture gives each test a new
 * bus and ear.
 */
#include <gtest/gtest.h>

#include "core/events/event_dispatcher.h"
#include "core/events/event_mgr.h"
#include "engine/base/log.h"

namespace jade {
namespace {

struct Point {
    int x = 0;
};

constexpr Event<int, std::string> SAID{"said"};
constexpr Event<Point, std::vector<uint32_t>, Ref<Object>> MOVED{"moved"};
constexpr Event<> PING{"ping"};

struct Ear : Object {
    void onSaid(int number, const std::string& text) { heard += std::to_string(number) + text; }
    void onPing() { heard += "."; }
    std::string heard;
};

struct Script : Function {
    ValueList invoke(const ValueList& arguments) override { return received = arguments; }
    ValueList received;
};

class Events : public testing::Test {
protected:
    EventMgr bus;
    Ear ear;
};

TEST_F(Events, ListenersRunNewestFirstUpToTheirLimit) {
    bus.listen(PING, &ear, [&] { ear.heard += "a"; });
    bus.listen(
        PING, &ear, [&] { ear.heard += "b"; }, 2);
    bus.listen(
        PING, &ear, [&] { ear.heard += "c"; }, -1);
    // The three rounds give "cba", "ba" and "a": no limit means every time, 2 means twice, and -1
    // runs once like a limit of 1.
    for (int i = 0; i < 3; ++i) bus.dispatch(PING);
    EXPECT_EQ(ear.heard, "cbabaa");
}

TEST_F(Events, CancelRemovesOneRegistration) {
    bus.listen(SAID, &ear, &Ear::onSaid);
    bus.listen(SAID, &ear, &Ear::onSaid);
    EXPECT_FALSE(bus.cancel(SAID, &ear, &Ear::onPing));
    EXPECT_TRUE(bus.cancel(SAID, &ear, &Ear::onSaid));
    // The same method was registered twice and cancelled once, so it hears this exactly once.
    bus.dispatch(SAID, 7, "x");
    bus.cancelAll();
    // After cancelAll the bus takes no more part: even this new listener never hears the 8.
    bus.listen(SAID, &ear, &Ear::onSaid);
    bus.dispatch(SAID, 8, "y");
    EXPECT_EQ(ear.heard, "7x");
}

TEST_F(Events, AListenerMayChangeTheListUnderTheWalk) {
    bus.listen(PING, &ear, [&] { ear.heard += "oldest"; });
    bus.listen(PING, &ear, &Ear::onPing);
    // Runs first, being the newest. The cancelled onPing is skipped though the walk had not
    // reached it yet, and the listener added here waits for the next dispatch. Its limit of 1
    // keeps it from swapping again.
    const auto swapListener = [&] {
        bus.cancel(PING, &ear, &Ear::onPing);
        bus.listen(PING, &ear, [&] { ear.heard += " new "; });
    };
    bus.listen(PING, &ear, swapListener, 1);
    bus.dispatch(PING);
    bus.dispatch(PING);
    EXPECT_EQ(ear.heard, "oldest new oldest");
}

TEST_F(Events, PayloadsCrossToAndFromScripts) {
    const Ref<Script> script = make<Script>();
    bus.listenLua("moved", script);
    bus.dispatch(MOVED, Point{3}, {4, 5}, &ear);
    EXPECT_EQ(script->received.at(0).as<Point>().x, 3);
    EXPECT_TRUE(script->received.at(1) == Value::list(4, 5));
    EXPECT_TRUE(script->received.at(2).as<Ref<Ear>>() == &ear);
    // Lets go of the values, among them the reference to ear.
    script->received.clear();

    bus.listen(SAID, &ear, &Ear::onSaid);
    // A script's number arrives as a double: 2.0 becomes the int 2, while the text "two" below
    // cannot be converted and throws.
    bus.dispatch("said", {2.0, "z"});
    EXPECT_EQ(ear.heard, "2z");
    EXPECT_THROW(bus.dispatch("said", {"two", "z"}), Error);
}

TEST_F(Events, AnObjectMayDropItsListenersWhileItTellsThem) {
    const Ref<EventDispatcher> source = make<EventDispatcher>();
    source->AddListener("ready", {&ear, &Ear::onPing});
    source->AddListener("gone", {&ear, &Ear::onPing});
    // An onPing stands on either side of this reset, so whichever way the walk goes, one runs
    // before it and the other must not run after it.
    source->AddListener("ready", {&ear, [&] { source->Reset(); }});
    source->AddListener("ready", {&ear, &Ear::onPing});
    source->dispatch("ready");
    source->dispatch("ready");
    EXPECT_EQ(ear.heard, ".");
}

}  // namespace
}  // namespace jade
