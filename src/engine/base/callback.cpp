/*
 * Compares callbacks and keeps a signal's list of listeners, which the first `add` creates.
 * Removal only empties a slot, so the indexes of a running walk stay valid; a later `add` outside
 * any walk erases the empty slots. `each` holds its own reference to the list for the whole walk.
 */
#include "engine/base/callback.h"

#include <algorithm>

#include "engine/base/scope.h"

namespace jade {

bool CallbackBase::sameAs(const CallbackBase& other) const {
    // An empty or dead callback equals nothing, not even itself. A function pointer may fill only
    // part of `pointer_`; the rest stays zero, so all of it can be compared.
    return *this && other && owner_ == other.owner_ && closure_ == other.closure_ &&
           std::memcmp(pointer_, other.pointer_, sizeof(pointer_)) == 0;
}

/// Counted, so that a walk can finish after the signal is gone. Removed listeners leave holes until no walk runs.
struct SignalBase::Listeners final : Object {
    std::vector<CallbackBase> callbacks;
    int walks = 0;
};

void SignalBase::add(const CallbackBase& listener) {
    if (!listener) return;
    if (!listeners_) listeners_ = make<Listeners>();
    auto& callbacks = listeners_->callbacks;
    // Erasing shifts the later listeners, which would make a running walk skip some. Callbacks
    // whose owner has died go here too.
    if (listeners_->walks == 0) std::erase_if(callbacks, [](const CallbackBase& callback) { return !callback; });
    const auto same = [&](const CallbackBase& callback) { return callback.sameAs(listener); };
    if (std::none_of(callbacks.begin(), callbacks.end(), same)) callbacks.push_back(listener);
}

void SignalBase::remove(const CallbackBase& listener) {
    if (!listeners_) return;
    for (CallbackBase& callback : listeners_->callbacks) {
        if (callback.sameAs(listener)) callback.reset();
    }
}

void SignalBase::disconnectAll(const Object* owner) {
    if (!listeners_) return;
    for (CallbackBase& callback : listeners_->callbacks) {
        if (callback.ownedBy(owner)) callback.reset();
    }
}

void SignalBase::clear() {
    if (!listeners_) return;
    for (CallbackBase& callback : listeners_->callbacks) callback.reset();
}

bool SignalBase::empty() const {
    return !listeners_ || std::none_of(listeners_->callbacks.begin(), listeners_->callbacks.end(),
                                       [](const CallbackBase& callback) { return bool(callback); });
}

void SignalBase::each(void (*call)(const CallbackBase&, const void*), const void* context) const {
    const Ref<Listeners> listeners = listeners_;
    if (!listeners) return;
    const ScopedCount walking(listeners->walks);
    // The count is fixed at the start, so a listener added during the walk waits for the next one.
    // Indexes survive a `push_back` that moves the vector's storage; iterators would not.
    for (size_t i = 0, count = listeners->callbacks.size(); i < count; ++i) call(listeners->callbacks[i], context);
}

}  // namespace jade
