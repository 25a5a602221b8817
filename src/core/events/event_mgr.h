#pragma once

#include <map>

#include "core/events/event.h"
#include "core/value.h"

namespace jade {

/// The event bus. Listeners are called newest first; they may listen, cancel and dispatch while they run, and one
/// added during a dispatch is first called by the next. An exception ends the dispatch and reaches the raiser.
class EventMgr final : public Object {
public:
    static inline Handle<EventMgr> instance;

    EventMgr();
    ~EventMgr() override;

    /// `handler` is a method of `owner` or a lambda, and takes the whole payload or nothing. It is dropped when its
    /// owner dies, or after `times` calls when that is not 0. Each registration is called, repeated ones too.
    template <class... Args, class Owner, class F>
    void listen(Event<Args...> event, Owner* owner, F handler, int times = 0) {
        add(event.name, Handler<Args...>(owner, std::move(handler)), &deliver<Args...>, times);
    }
    /// For a listener without an owner: a plain function or `unowned(...)`.
    template <class... Args>
    void listen(Event<Args...> event, const std::type_identity_t<Callback<void(const Args&...)>>& handler,
                int times = 0) {
        add(event.name, handler, &deliver<Args...>, times);
    }

    /// Removes the newest registration of this owner and method; false when there is none.
    template <class... Args, class Owner, class F>
    bool cancel(Event<Args...> event, Owner* owner, F method) {
        return remove(event.name, Handler<Args...>(owner, method));
    }
    template <class... Args>
    bool cancel(Event<Args...> event, const std::type_identity_t<Callback<void(const Args&...)>>& handler) {
        return remove(event.name, handler);
    }
    /// Removes every listener of this owner.
    void cancelOwner(const Object* owner);
    /// Stops the bus for good.
    void cancelAll();

    template <class... Args>
    void dispatch(Event<Args...> event, const std::type_identity_t<Args>&... args) {
        const void* const pointers[] = {&args..., nullptr};
        raise(event.name, {&typeid(Event<Args...>), pointers, &box<Args...>});
    }

    /// By name, for scripts. A typed listener converts the values, and throws when they do not fit.
    void dispatch(std::string_view name, const ValueList& payload);
    void listenLua(std::string_view name, const Ref<Function>& handler, int times = 0);
    bool cancelLua(std::string_view name, const Ref<Function>& handler);

    size_t listenerCount() const;

private:
    template <class... Args>
    using Handler = Callback<void(const Args&...)>;

    /// The raiser's own arguments; they become values only for a listener that does not share their types.
    struct Payload {
        const std::type_info* event;
        const void* const* args;
        ValueList (*box)(const void* const* args);
    };
    using Deliver = void (*)(const CallbackBase& handler, const Payload& payload);
    struct Listeners;

    template <class... Args>
    static ValueList box([[maybe_unused]] const void* const* args) {
        return {toValue(*static_cast<const Args*>(*args++))...};
    }

    template <class... Args>
    static void deliver(const CallbackBase& handler, const Payload& payload) {
        deliverEach<Args...>(handler, payload, std::index_sequence_for<Args...>());
    }

    template <class... Args, size_t... I>
    static void deliverEach(const CallbackBase& handler, const Payload& payload, std::index_sequence<I...>) {
        if (*payload.event == typeid(Event<Args...>)) {
            Handler<Args...>::call(handler, *static_cast<const Args*>(payload.args[I])...);
        } else {
            const ValueList values = valuesOf(payload, sizeof...(Args));
            Handler<Args...>::call(handler, fromValue<Args>(values[I])...);
        }
    }

    /// Padded with nulls to at least `count`.
    static ValueList valuesOf(const Payload& payload, size_t count);

    void add(std::string_view name, const CallbackBase& handler, Deliver deliver, int times);
    bool remove(std::string_view name, const CallbackBase& handler);
    void raise(std::string_view name, const Payload& payload);
    Listeners& listenersOf(std::string_view name);

    std::map<std::string, Ref<Listeners>, std::less<>> handlers_;
    bool cancelled_ = false;
};

}  // namespace jade
