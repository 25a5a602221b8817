/*
 * Checks the object pool and the cyclic queue at their limits. A released object is reset and
 * kept, or disposed of when the pool is full, and a request hands out the oldest one kept. Handles
 * belong to a single life of an object, which is how a repeated or late release is told apart from
 * a valid one. `Part` writes down which of the two calls it received.
 */
#include <gtest/gtest.h>

#include "core/pool/cycle_queue.h"
#include "core/pool/object_pool.h"

namespace jade {
namespace {

struct Part : Object {
    void Reset() { history += "reset "; }
    void Dispose() { history += "disposed "; }
    std::string history;
};

TEST(Pool, KeepsOneLessThanItsCapacityOldestFirst) {
    ObjectPool<Part> pool(3);
    const Ref<Part> a = pool.request(), b = pool.request(), c = pool.request();
    EXPECT_EQ(pool.release(a), PoolPushRet::SUCCESS);
    EXPECT_EQ(pool.release(b), PoolPushRet::SUCCESS);
    // A capacity of 3 keeps two, so `c` finds no place and is disposed of without a reset.
    EXPECT_EQ(pool.release(c), PoolPushRet::FULL);
    EXPECT_EQ(c->history, "disposed ");
    EXPECT_TRUE(pool.request() == a);
    // The figures fit objects waiting, objects made and objects alive: `b` waits, three were made,
    // and `a` and `b` live.
    EXPECT_EQ(pool.EffectCount(), "1/3/2");
    pool.release(a);
    EXPECT_TRUE(pool.Front() == b);
    EXPECT_TRUE(pool.Front() == a);
    EXPECT_FALSE(pool.Front());
}

TEST(Pool, ASecondReleaseDoesNothingEvenWhenThePoolIsFull) {
    ObjectPool<Part> pool(2);
    const Ref<Part> kept = pool.request(), dropped = pool.request();
    pool.release(kept);
    pool.release(dropped);
    // The status is checked before the room: the answer is an error, not `FULL`, and `kept` is not
    // disposed of while it waits.
    EXPECT_EQ(pool.release(kept), PoolPushRet::STATUS_ERROR);
    EXPECT_EQ(kept->history, "reset ");
    // Makes room, so that the refusal below can come from the ended life alone.
    pool.Front();
    EXPECT_EQ(pool.release(dropped), PoolPushRet::STATUS_ERROR);
    EXPECT_TRUE(pool.Empty());
}

TEST(Pool, AStaleHandleCannotReachOrReleaseTheNextLife) {
    ObjectPool<Part> pool(4);
    const Ref<Part> part = pool.request();
    const Handle<Part> stale = part;
    pool.release(stale);
    // The same object comes back in a new life, which `part` reaches but `stale` does not.
    EXPECT_TRUE(pool.request() == part);
    EXPECT_FALSE(stale);
    EXPECT_EQ(pool.release(stale), PoolPushRet::STATUS_ERROR);
    EXPECT_TRUE(part->alive());
}

TEST(Pool, CountsInUseOnlyWhatLivesOnThroughItsSweeps) {
    ObjectPool<Part> pool(4);
    {
        const Ref<Part> a = pool.request(), b = pool.request(), c = pool.request();
        pool.release(a);
        pool.release(b);
        pool.release(c);
    }
    // Hundreds of lives handed out and given back, so that the pool sweeps their dead handles several times.
    for (int i = 0; i < 300; ++i) pool.release(pool.request());
    EXPECT_EQ(pool.EffectCount(), "3/3/3");
    const Ref<Part> kept = pool.request(), alsoKept = pool.request();
    pool.request();  // dropped without coming back
    EXPECT_EQ(pool.EffectCount(), "0/3/2");
    // The first round makes a fourth object and the others reuse it, giving one waiting, four made
    // and three alive.
    for (int i = 0; i < 300; ++i) pool.release(pool.request());
    EXPECT_EQ(pool.EffectCount(), "1/4/3");
}

TEST(CycleQueue, VisitsTheNewestItemsAndThenTheEmptySlots) {
    CycleQueue<std::string> queue(4);
    const auto appendAndList = [&](std::initializer_list<const char*> items) {
        for (const char* item : items) queue.append(item);
        std::string listed;
        queue.forEach([&](const std::string& item) { listed += item + ","; });
        return listed;
    };
    // Three items in four slots leave an empty one, visited last. Six items then push out the
    // oldest two, `A` and `B`.
    EXPECT_EQ(appendAndList({"A", "B", "C"}), "A,B,C,,");
    EXPECT_EQ(appendAndList({"D", "E", "F"}), "C,D,E,F,");
}

}  // namespace
}  // namespace jade
