/*
 * Pins down how long objects live and who may still reach them: handles follow an object without
 * keeping it, while callbacks and signals call into an owner that may vanish during the call. The
 * Counter reports its calls through a total and its end through a flag owned by the test.
 */
#include <gtest/gtest.h>

#include "engine/base/callback.h"
#include "engine/base/log.h"

namespace jade {
namespace {

struct Counter : Object {
    explicit Counter(bool* destroyed = nullptr) : destroyed(destroyed) {}
    ~Counter() override {
        if (destroyed) *destroyed = true;
    }
    void add(int amount) { total += amount; }
    void bump() { ++total; }

    bool* destroyed;
    int total = 0;
};

TEST(Handle, DiesWithItsObjectAndThrowsWhenFollowed) {
    Ref<Counter> counter = make<Counter>();
    const Handle<Counter> handle = counter;
    handle->bump();
    EXPECT_EQ(counter->total, 1);
    counter = nullptr;
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->bump(), Error);
    EXPECT_THROW(counter->bump(), Error);
}

TEST(Handle, StaysDeadWhenAPooledObjectIsUsedAgain) {
    const Ref<Counter> counter = make<Counter>();
    const Handle<Counter> firstLife = counter;
    counter->retire();
    EXPECT_FALSE(Handle<Counter>(counter));
    counter->revive();
    // A handle belongs to one life of the object, so reviving it helps new handles only.
    EXPECT_FALSE(firstLife);
    EXPECT_TRUE(Handle<Counter>(counter));
}

TEST(Callback, KeepsItsOwnerUntilItReturnsAndNeverRunsAfter) {
    bool destroyed = false;
    int calls = 0;
    Ref<Counter> counter = make<Counter>(&destroyed);
    const Action action(counter, [&] {
        // Drops the last outside reference in the middle of the call. The action itself holds the
        // owner until the function returns, then lets go, so the second call does nothing.
        counter = nullptr;
        EXPECT_FALSE(destroyed);
        ++calls;
    });
    action();
    action();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(calls, 1);
}

TEST(Signal, OwnerAndMethodAreTheIdentity) {
    const Ref<Counter> first = make<Counter>(), second = make<Counter>();
    Signal<int> signal;
    signal.connect(first, &Counter::add);
    signal.connect(first, &Counter::add);
    signal.connect(first, &Counter::bump);
    signal.connect(second, &Counter::add);
    signal(10);
    signal.disconnect(first, &Counter::add);
    signal(100);
    // 10 + 1 from the first signal, where the double connection counts once, and 1 from the
    // second, after add is gone.
    EXPECT_EQ(first->total, 12);
    EXPECT_EQ(second->total, 110);
}

TEST(Signal, MayBeDestroyedByAListener) {
    const Ref<Counter> counter = make<Counter>();
    auto signal = std::make_unique<Signal<>>();
    signal->connect(counter, [&] { signal.reset(); });
    signal->connect(counter, &Counter::bump);
    (*signal)();
    EXPECT_EQ(counter->total, 0);
}

}  // namespace
}  // namespace jade
