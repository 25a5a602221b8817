/*
 * Delivers named events to C++ callbacks and script functions kept together in one list per name.
 * Both kinds of sender end in raise(), which walks the list from newest to oldest and hands each
 * listener the payload in its own form. Cancelling only blanks an entry, and append() sweeps the
 * blanks when no walk is running, so indices stay valid during nested events.
 */
#include "core/events/event_mgr.h"

#include <algorithm>

#include "engine/base/scope.h"

namespace jade {

/// The listeners of one name, oldest first. The list is kept when it empties, so that panels which listen and cancel
/// as they open and close allocate nothing. A removed entry stays as a hole while any dispatch walks the list.
struct EventMgr::Listeners final : Object {
    struct Entry {
        CallbackBase handler;
        Deliver deliver = nullptr;
        Ref<Function> script;
        // Zero means no limit. With 2, the first event raises trigger to 1; the second reaches the
        // limit, blanks the entry and is still delivered from the copy that raise() took.
        int times = 0;
        int trigger = 0;

        bool live() const { return handler || script; }
    };

    void append(Entry entry) {
        if (walks == 0) std::erase_if(entries, [](const Entry& old) { return !old.live(); });
        entries.push_back(std::move(entry));
    }

    template <class Predicate>
    bool removeNewest(Predicate matches) {
        // Searches from the back, so if the same handler was added twice, the later registration
        // goes first.
        const auto found = std::find_if(entries.rbegin(), entries.rend(), matches);
        if (found == entries.rend()) return false;
        *found = {};
        return true;
    }

    std::vector<Entry> entries;
    int walks = 0;
};

EventMgr::EventMgr() {
    instance = this;
}

EventMgr::~EventMgr() = default;

EventMgr::Listeners& EventMgr::listenersOf(std::string_view name) {
    auto found = handlers_.find(name);
    if (found == handlers_.end()) found = handlers_.emplace(name, make<Listeners>()).first;
    return *found->second;
}

void EventMgr::add(std::string_view name, const CallbackBase& handler, Deliver deliver, int times) {
    listenersOf(name).append({.handler = handler, .deliver = deliver, .times = times});
}

void EventMgr::listenLua(std::string_view name, const Ref<Function>& handler, int times) {
    listenersOf(name).append({.script = handler, .times = times});
}

bool EventMgr::remove(std::string_view name, const CallbackBase& handler) {
    return listenersOf(name).removeNewest([&](const Listeners::Entry& entry) { return entry.handler.sameAs(handler); });
}

bool EventMgr::cancelLua(std::string_view name, const Ref<Function>& handler) {
    return listenersOf(name).removeNewest(
        [&](const Listeners::Entry& entry) { return entry.script && entry.script->sameAs(*handler); });
}

void EventMgr::cancelOwner(const Object* owner) {
    for (const auto& [name, listeners] : handlers_) {
        for (Listeners::Entry& entry : listeners->entries) {
            if (entry.handler.ownedBy(owner)) entry = {};
        }
    }
}

void EventMgr::cancelAll() {
    // raise() holds its own reference to the list, so clearing the map would not end a walk in
    // progress; this flag stops it before the next listener.
    cancelled_ = true;
    handlers_.clear();
}

void EventMgr::dispatch(std::string_view name, const ValueList& payload) {
    // The values are already boxed, so the box function merely returns the list, and typeid(void)
    // stands in for a typed signature.
    const void* const args[] = {&payload};
    raise(name, {&typeid(void), args, [](const void* const* list) { return *static_cast<const ValueList*>(*list); }});
}

void EventMgr::raise(std::string_view name, const Payload& payload) {
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) return;
    // Keeps the list alive if a listener calls cancelAll().
    const Ref<Listeners> listeners = found->second;
    const ScopedCount walking(listeners->walks);
    // With three entries the walk visits 2, 1, 0; one appended meanwhile lands at 3 and waits for
    // the next event.
    for (size_t i = listeners->entries.size(); i-- > 0 && !cancelled_;) {
        Listeners::Entry& stored = listeners->entries[i];
        if (!stored.live()) continue;
        // A copy, because the listener may cancel itself or append, which can move the stored
        // entries.
        const Listeners::Entry entry = stored;
        // Counted before the call, so that a listener which raises its own event cannot pass its limit.
        if (stored.times != 0 && ++stored.trigger >= stored.times) stored = {};
        if (entry.script) {
            entry.script->invoke(valuesOf(payload, 0));
        } else {
            entry.deliver(entry.handler, payload);
        }
    }
}

ValueList EventMgr::valuesOf(const Payload& payload, size_t count) {
    ValueList values = payload.box(payload.args);
    // Pads a short payload with default values up to count; a longer one is not cut.
    if (values.size() < count) values.resize(count);
    return values;
}

size_t EventMgr::listenerCount() const {
    size_t count = 0;
    for (const auto& [name, listeners] : handlers_) {
        // Blanked entries remain in the list, so its size would count too many.
        for (const Listeners::Entry& entry : listeners->entries) count += entry.live();
    }
    return count;
}

}  // namespace jade
