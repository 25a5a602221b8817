#pragma once

#include <cstring>
#include <vector>

#include "engine/base/object.h"

namespace jade {

/// The part of `Callback` that does not depend on the signature.
class CallbackBase {
public:
    /// False when empty, or when the owner is dead.
    explicit operator bool() const { return thunk_ && (!owned_ || owner_); }
    bool ownedBy(const Object* owner) const { return owner && owner_ == owner; }
    /// Whether it was given an owner, alive or dead.
    bool hasOwner() const { return owned_; }
    /// Equal for the same owner and method, the same plain function, or copies of one lambda callback.
    bool sameAs(const CallbackBase& other) const;
    void reset() { *this = CallbackBase(); }

protected:
    template <class F>
    struct Closure final : Object {
        explicit Closure(F f) : function(std::move(f)) {}
        F function;
    };

    template <class F>
    static constexpr bool IS_POINTER = std::is_member_function_pointer_v<F> || std::is_pointer_v<F>;

    template <class F>
    void store(F function) {
        if constexpr (IS_POINTER<F>) {
            static_assert(sizeof(F) <= sizeof(pointer_));
            std::memcpy(pointer_, &function, sizeof(F));
        } else {
            closure_ = make<Closure<F>>(std::move(function));
        }
    }

    template <class F>
    decltype(auto) stored() const {
        if constexpr (IS_POINTER<F>) {
            F function;
            std::memcpy(&function, pointer_, sizeof(F));
            return function;
        } else {
            return (static_cast<Closure<F>*>(closure_.object())->function);
        }
    }

    HandleBase owner_;
    RefBase closure_;
    void (*thunk_)() = nullptr;
    void* pointer_[2] = {};
    bool owned_ = false;
};

/// A function without an owner; see `unowned`.
template <class F>
struct Unowned {
    F function;
};

/// Marks a callback that needs no owner: it touches only statics, or captures by value (a `Ref` too) what it needs.
template <class F>
Unowned<F> unowned(F function) {
    return {std::move(function)};
}

template <class Signature>
class Callback;

/// A function with an owner: `{this, &Foo::onBar}` or `{this, [this] { ... }}`. It never runs on a dead owner, and
/// the owner lives until it returns. The function may take all of the arguments or none. Calling an empty or dead
/// callback does nothing and gives `R()`.
template <class R, class... Args>
class Callback<R(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class F, class = std::enable_if_t<std::is_base_of_v<Object, Owner>>>
    Callback(Owner* owner, F function) {
        owner_ = HandleBase(owner);
        owned_ = true;
        bind<Owner>(std::move(function));
    }
    template <class Owner, class F>
    Callback(const Ref<Owner>& owner, F function) : Callback(owner.get(), std::move(function)) {}

    template <class F>
    Callback(Unowned<F> wrapper) {
        bind<Object>(std::move(wrapper.function));
    }
    /// A plain function, or a static member.
    Callback(R (*function)(Args...)) {
        if (function) bind<Object>(function);
    }

    R operator()(Args... args) const { return call(*this, static_cast<Args&&>(args)...); }

    /// Calls a callback of this signature that was stored as its base.
    static R call(const CallbackBase& stored, Args... args) {
        if (!stored) return R();
        // The function may drop its owner, or overwrite the callback that it is called through.
        const Callback self(stored);
        const RefBase owner(self.owner_.object());
        return reinterpret_cast<R (*)(const Callback&, Args...)>(self.thunk_)(self, static_cast<Args&&>(args)...);
    }

private:
    explicit Callback(const CallbackBase& stored) : CallbackBase(stored) {}

    template <class Owner, class F>
    void bind(F function) {
        store(std::move(function));
        thunk_ = reinterpret_cast<void (*)()>(&invoke<Owner, F>);
    }

    template <class Owner, class F>
    static R invoke(const Callback& self, [[maybe_unused]] Args... args) {
        auto&& function = self.template stored<F>();
        if constexpr (std::is_member_function_pointer_v<F>) {
            auto* owner = static_cast<Owner*>(self.owner_.object());
            if constexpr (std::is_invocable_v<F, Owner*, Args...>) {
                return static_cast<R>((owner->*function)(static_cast<Args&&>(args)...));
            } else {
                return static_cast<R>((owner->*function)());
            }
        } else if constexpr (std::is_invocable_v<F&, Args...>) {
            return static_cast<R>(function(static_cast<Args&&>(args)...));
        } else {
            return static_cast<R>(function());
        }
    }
};

using Action = Callback<void()>;

/// The part of `Signal` that does not depend on the arguments.
class SignalBase {
public:
    SignalBase() = default;
    /// A copy starts without listeners, so that a cloned widget does not call those of its template.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }
    ~SignalBase() { clear(); }

    /// Drops every listener of this owner.
    void disconnectAll(const Object* owner);
    void clear();
    bool empty() const;

protected:
    void add(const CallbackBase& listener);
    void remove(const CallbackBase& listener);
    void each(void (*call)(const CallbackBase& listener, const void* context), const void* context) const;

private:
    struct Listeners;
    Ref<Listeners> listeners_;
};

/// Listeners, called in the order connected. They may connect, disconnect or destroy the signal while it is raised.
/// Connecting the same owner and method twice connects it once. An exception reaches the raiser.
template <class... Args>
class Signal : public SignalBase {
public:
    using Listener = Callback<void(const Args&...)>;

    void connect(const Listener& listener) { add(listener); }
    template <class Owner, class F>
    void connect(const Owner& owner, F function) {
        add(Listener(owner, std::move(function)));
    }
    /// Makes this the only listener: for reused cells, whose lambdas would otherwise pile up.
    template <class Owner, class F>
    void set(const Owner& owner, F function) {
        clear();
        connect(owner, std::move(function));
    }
    void disconnect(const Listener& listener) { remove(listener); }
    template <class Owner, class F>
    void disconnect(const Owner& owner, F method) {
        remove(Listener(owner, method));
    }

    void operator()(const Args&... args) const {
        const auto call = [&](const CallbackBase& listener) { Listener::call(listener, args...); };
        using Call = decltype(call);
        each([](const CallbackBase& listener, const void* context) { (*static_cast<Call*>(context))(listener); },
             &call);
    }
};

}  // namespace jade
