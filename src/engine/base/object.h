#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

// Counted objects. `Ref` owns and `Handle` observes; both can be declared, copied and destroyed with a type that is
// only forward-declared. Counts are not atomic: an object belongs to one thread at a time.

namespace jade {

class Object;
template <class T>
class Ref;

namespace detail {

/// What the handles of one life of an object share.
struct Anchor {
    Object* object;
    int32_t count;

    /// From blocks of their own: a model's handles to its nodes are followed every frame.
    static void* operator new(size_t size);
    static void operator delete(void* anchor);
};

[[noreturn]] void throwNullRef();
[[noreturn]] void throwDeadHandle();

}  // namespace detail

/// Base of whatever has identity. Create with `make<T>()`.
class Object {
public:
    Object() = default;
    /// A copy is a new identity: it shares no count and no handles.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// False once destroyed, or while waiting in a pool.
    bool alive() const { return alive_; }
    /// Ends this life: every handle goes dead for good, and with it every callback that this object owns.
    void retire();
    /// Begins a new life, for a pool that hands the object out again.
    void revive() { alive_ = true; }
    /// Whether more than one `Ref` holds this object.
    bool isShared() const { return refs_ > 1; }

protected:
    /// Called by `make` after construction, when virtual calls reach the whole object.
    virtual void constructed() {}

private:
    friend class RefBase;
    friend class HandleBase;
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);

    void deleteSelf();

    // Starts at one, so that a constructor may hand out `this` and a test may keep an object on its stack.
    int32_t refs_ = 1;
    bool alive_ = true;
    detail::Anchor* anchor_ = nullptr;
};

/// The part of `Ref` that does not depend on the type.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : object_(const_cast<Object*>(object)) {
        if (object_) ++object_->refs_;
    }
    RefBase(const RefBase& other) : RefBase(other.object_) {}
    RefBase(RefBase&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    RefBase& operator=(RefBase other) noexcept {
        Object* previous = object_;
        object_ = other.object_;
        other.object_ = previous;
        return *this;
    }
    ~RefBase() {
        if (object_ && --object_->refs_ == 0) object_->deleteSelf();
    }

    explicit operator bool() const { return object_ != nullptr; }
    Object* object() const { return object_; }
    void reset() { *this = RefBase(); }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.object_ == b.object_; }
    friend bool operator==(const RefBase& a, const Object* b) { return a.object_ == b; }

protected:
    Object* object_ = nullptr;
};

/// An owning reference. Following a null one throws.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const {
        if (!object_) detail::throwNullRef();
        return static_cast<T*>(object_);
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`, or null when it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(object_);
    }
};

/// The part of `Handle` that does not depend on the type.
class HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(const Object* object);
    HandleBase(const HandleBase& other) : anchor_(other.anchor_) {
        if (anchor_) ++anchor_->count;
    }
    HandleBase(HandleBase&& other) noexcept : anchor_(other.anchor_) { other.anchor_ = nullptr; }
    HandleBase& operator=(HandleBase other) noexcept {
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~HandleBase() {
        if (anchor_ && --anchor_->count == 0) delete anchor_;
    }

    explicit operator bool() const { return object() != nullptr; }
    /// Null when dead.
    Object* object() const { return anchor_ ? anchor_->object : nullptr; }
    /// Whether it observed an object that has died since; false for one that was made empty.
    bool expired() const { return anchor_ && !anchor_->object; }
    void reset() { *this = HandleBase(); }

    friend bool operator==(const HandleBase& a, const HandleBase& b) { return a.object() == b.object(); }
    friend bool operator==(const HandleBase& a, const RefBase& b) { return a.object() == b.object(); }
    friend bool operator==(const HandleBase& a, const Object* b) { return a.object() == b; }

private:
    detail::Anchor* anchor_ = nullptr;
};

/// An observing reference. It goes dead when its object is destroyed or returns to its pool; following it then throws.
template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : HandleBase(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Ref<U>& ref) : HandleBase(ref.object()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : HandleBase(other) {}

    /// Null when dead.
    T* get() const { return static_cast<T*>(object()); }
    /// Null when dead.
    Ref<T> lock() const { return get(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<T*, U*>>>
    operator Ref<U>() const {
        return lock();
    }

    /// Keeps the object in memory until the call through it returns.
    Ref<T> operator->() const { return &**this; }
    T& operator*() const {
        if (!object()) detail::throwDeadHandle();
        return *get();
    }

    /// The same object as a `U`, or null when it is none or the handle is dead.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(object());
    }
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> ref = new T(std::forward<Args>(args)...);
    --ref.object()->refs_;
    ref.object()->constructed();
    return ref;
}

}  // namespace jade

template <class T>
struct std::hash<jade::Ref<T>> {
    size_t operator()(const jade::Ref<T>& ref) const { return std::hash<const void*>()(ref.object()); }
};
