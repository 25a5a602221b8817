/*
 * Keeps one list for all names and empties removed entries in place, so that the positions a
 * running dispatch() relies on do not shift; AddListener() drops them once no walk is active.
 */
#include "core/events/event_dispatcher.h"

#include "engine/base/scope.h"

namespace jade {

void EventDispatcher::AddListener(std::string_view name, const Listener& listener) {
    if (walks_ == 0) std::erase_if(listeners_, [](const Entry& entry) { return !entry.listener; });
    listeners_.push_back({std::string(name), listener});
}

void EventDispatcher::RemoveListener(std::string_view name, const Listener& listener) {
    for (Entry& entry : listeners_) {
        if (entry.name == name && entry.listener.sameAs(listener)) return entry.listener.reset();
    }
}

void EventDispatcher::RemoveAllListener() {
    for (Entry& entry : listeners_) entry.listener.reset();
}

void EventDispatcher::dispatch(std::string_view name) {
    // Keeps this object alive if a listener releases the last other reference.
    const Ref<EventDispatcher> self = this;
    const ScopedCount walking(walks_);
    // The count is fixed first, so listeners added meanwhile wait for the next dispatch.
    for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
        if (listeners_[i].name == name) listeners_[i].listener(self);
    }
}

}  // namespace jade
