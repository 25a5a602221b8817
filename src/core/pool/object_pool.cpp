#include "core/pool/object_pool.h"

#include <fmt/core.h>

#include <algorithm>

namespace jade {
namespace {

constexpr size_t FIRST_SWEEP = 64;

/// A lambda, which the sweep's loop takes in, where a function would be called for every handle.
constexpr auto isDead = [](const HandleBase& handle) { return !handle; };

}  // namespace

ObjectPoolBase::ObjectPoolBase(int max) : ring_(std::max(max - 1, 0)), sweepAt_(FIRST_SWEEP) {}

RefBase ObjectPoolBase::takeFront() {
    if (Empty()) return {};
    RefBase object = std::move(ring_[begin_]);
    begin_ = (begin_ + 1) % static_cast<int>(ring_.size());
    --waiting_;
    object.object()->revive();

    if (reissued_.size() >= sweepAt_) {
        std::erase_if(reissued_, isDead);
        sweepAt_ = FIRST_SWEEP + 2 * reissued_.size();
    }
    reissued_.emplace_back(object.object());
    return object;
}

PoolPushRet ObjectPoolBase::store(Object* object) {
    // Asked before "full", or a second release would dispose of an object that still waits here.
    if (!object || !object->alive()) return PoolPushRet::STATUS_ERROR;
    object->retire();
    if (Full()) return PoolPushRet::FULL;
    ring_[(begin_ + waiting_++) % ring_.size()] = RefBase(object);
    return PoolPushRet::SUCCESS;
}

std::string ObjectPoolBase::EffectCount() const {
    const auto inUse = reissued_.size() - std::ranges::count_if(reissued_, isDead);
    return fmt::format("{}/{}/{}", waiting_, constructed_, waiting_ + inUse);
}

}  // namespace jade
