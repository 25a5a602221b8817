#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

enum class PoolPushRet {
    FULL,          ///< Not kept: the caller disposes of the object.
    STATUS_ERROR,  ///< Released before, or null: nothing happened.
    SUCCESS,       ///< Kept: the caller resets the object.
};

/// The part of `ObjectPool` that does not depend on the type.
class ObjectPoolBase {
public:
    /// A pool keeps at most `max` - 1 objects.
    explicit ObjectPoolBase(int max);

    /// How many objects wait.
    int Avaliable() const { return waiting_; }
    int EmptySize() const { return static_cast<int>(ring_.size()) - waiting_; }
    bool Empty() const { return waiting_ == 0; }
    bool Full() const { return EmptySize() == 0; }

    /// "waiting/constructed/tracked", for the debug overlay. Tracked are the objects that wait, and those that have
    /// waited and are in use again.
    std::string EffectCount() const;

protected:
    RefBase takeFront();
    PoolPushRet store(Object* object);

    int64_t constructed_ = 0;

private:
    std::vector<RefBase> ring_;
    int begin_ = 0;
    int waiting_ = 0;
    std::vector<HandleBase> reissued_;
    size_t sweepAt_;
};

/// A queue of free objects, oldest first. Main thread only.
///
/// Releasing an object ends its life: its handles go dead, and so does every callback that it owns (timers, listeners,
/// clicks). It begins a new life when it is handed out again, so a pooled class connects its callbacks in `Request`,
/// not in its constructor.
///
///     static ObjectPool<Effect> pools(300);
///     Ref<Effect> Effect::Request() { return pools.request(); }
///     void Effect::Release(const Ref<Effect>& effect) { pools.release(effect); }
template <class T>
class ObjectPool : public ObjectPoolBase {
public:
    using ObjectPoolBase::ObjectPoolBase;

    /// The object that has waited longest; null when none waits.
    Ref<T> Front() { return static_cast<T*>(takeFront().object()); }
    /// Ends the object's life, whether or not there is room for it.
    PoolPushRet Push(const Ref<T>& object) { return store(object.object()); }

    /// `Front`, or else what `construct()` gives.
    template <class Factory>
    Ref<T> request(Factory construct) {
        if (!Empty()) return Front();
        ++constructed_;
        return construct();
    }
    Ref<T> request() {
        return request([] { return make<T>(); });
    }

    /// `Push`, and then the object's `Reset` when it was kept or its `Dispose` when it was not.
    PoolPushRet release(Ref<T> object) {
        const PoolPushRet result = Push(object);
        if (result == PoolPushRet::SUCCESS) object->Reset();
        if (result == PoolPushRet::FULL) object->Dispose();
        return result;
    }
};

}  // namespace jade
