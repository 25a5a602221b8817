#pragma once

#include <cstring>

#include "core/value.h"

// Exposes the client to scripts, as `jade.Name`. A `*_bindings.cpp` file needs no list to be found:
//
//     LUA_CLASS(MailLogic) {                  // a class, a static class or a wire record; bases are inherited
//         LUA_MEMBER(instance);               // a static, a field, a method or a static function
//         LUA_MEMBER(ReadMail).defaults(true);
//         LUA_READONLY(mails);
//         LUA_PROPERTY(title, setTitle);
//         type.function("count", [](MailLogic& logic) { return logic.mails.size(); });
//     }
//     LUA_NAMESPACE(MailUtils) { LUA_MEMBER(GetData); }
//     LUA_ENUM(MailState) { LUA_CONSTANT(UNREAD); }
//
// Several files may add to one name. See docs/scripts.md.

namespace jade {

/// One function, getter or setter, with its types erased.
struct LuaCall {
    /// `args` holds at least `arity` values; an object or record comes first, before a method's own arguments.
    using Thunk = Value (*)(const LuaCall& call, std::span<const Value> args);

    LuaCall() = default;
    LuaCall(Thunk function, size_t count, const void* pointer, size_t size) : thunk(function), arity(count) {
        std::memcpy(target, pointer, size);
    }

    template <class Pointer>
    Pointer stored() const {
        Pointer pointer;
        std::memcpy(&pointer, target, sizeof(pointer));
        return pointer;
    }

    Thunk thunk = nullptr;
    size_t arity = 0;
    void* target[2] = {};
};

/// What one name of a class stands for: a function, a variable or a constant.
struct LuaMember {
    /// What the last parameters are when a script leaves them out. Otherwise those are nil.
    template <class... Args>
    void defaults(const Args&... args) {
        values = {toValue(args)...};
    }

    std::string name;
    LuaCall call, get, set;
    /// A function's defaults, or a constant's one value.
    ValueList values;
};

namespace lua {

template <class T>
T& self(const Value& value) {
    T* pointer;
    if constexpr (std::is_base_of_v<Object, T>) {
        pointer = value.objectIf<T>().get();
    } else {
        pointer = value.recordIf<T>();
    }
    if (!pointer) value.throwNot(typeid(T));
    return *pointer;
}

template <class Parameter>
decltype(auto) argument(const Value& value) {
    using T = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_same_v<T, bool>) {
        return value.truthy();
    } else if constexpr (std::is_same_v<Parameter, T&> || std::is_base_of_v<Object, T>) {
        return self<T>(value);
    } else {
        return fromValue<T>(value);
    }
}

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
Value result(const T& value) {
    if constexpr (Map<T>) {
        const Ref<Row> row = make<Row>();
        for (const auto& entry : value) row->set(toValue(entry.first).toString(), toValue(entry.second));
        return row;
    } else {
        return toValue(value);
    }
}

template <class Indices, class R, class... Params>
struct Thunks;

template <size_t... I, class R, class... Params>
struct Thunks<std::index_sequence<I...>, R, Params...> {
    static Value function(const LuaCall& call, [[maybe_unused]] std::span<const Value> args) {
        const auto pointer = call.stored<R (*)(Params...)>();
        if constexpr (std::is_void_v<R>) {
            return pointer(argument<Params>(args[I])...), Value();
        } else {
            return result(pointer(argument<Params>(args[I])...));
        }
    }

    template <class Self, class Pointer>
    static Value method(const LuaCall& call, std::span<const Value> args) {
        Self& object = self<Self>(args[0]);
        const auto pointer = call.stored<Pointer>();
        if constexpr (std::is_void_v<R>) {
            return (object.*pointer)(argument<Params>(args[I + 1])...), Value();
        } else if constexpr (std::is_same_v<R, Self&>) {
            // A record that returns itself for chaining must not be copied on the way.
            Self& returned = (object.*pointer)(argument<Params>(args[I + 1])...);
            return &returned == &object ? args[0] : result(returned);
        } else {
            return result((object.*pointer)(argument<Params>(args[I + 1])...));
        }
    }
};

template <class R, class... Params>
using ThunksOf = Thunks<std::index_sequence_for<Params...>, R, Params...>;

template <class Self, class R, class... Params>
LuaCall callOf(R (*pointer)(Params...)) {
    return {&ThunksOf<R, Params...>::function, sizeof...(Params), &pointer, sizeof(pointer)};
}
template <class Self, class R, class C, class... Params>
LuaCall callOf(R (C::*pointer)(Params...)) {
    return {&ThunksOf<R, Params...>::template method<Self, decltype(pointer)>, sizeof...(Params) + 1, &pointer,
            sizeof(pointer)};
}
template <class Self, class R, class C, class... Params>
LuaCall callOf(R (C::*pointer)(Params...) const) {
    return {&ThunksOf<R, Params...>::template method<Self, decltype(pointer)>, sizeof...(Params) + 1, &pointer,
            sizeof(pointer)};
}
template <class Self, class Lambda, class = decltype(&Lambda::operator())>
LuaCall callOf(Lambda lambda) {
    return callOf<Self>(+lambda);
}

/// Picks the function with these parameters from those of one name.
template <class... Params>
struct Overload {
    template <class R>
    static auto of(R (*function)(Params...)) {
        return function;
    }
    template <class R, class C>
    static auto of(R (C::*method)(Params...)) {
        return method;
    }
    template <class R, class C>
    static auto of(R (C::*method)(Params...) const) {
        return method;
    }
};

/// The field or static variable that a call stands for.
template <class Self, class Pointer>
auto& variable(const LuaCall& call, [[maybe_unused]] std::span<const Value> args) {
    if constexpr (std::is_pointer_v<Pointer>) {
        return *call.stored<Pointer>();
    } else {
        return self<Self>(args[0]).*call.stored<Pointer>();
    }
}

template <class Self, class Pointer>
Value read(const LuaCall& call, std::span<const Value> args) {
    return result(variable<Self, Pointer>(call, args));
}

template <class Self, class Pointer, class T>
Value write(const LuaCall& call, std::span<const Value> args) {
    variable<Self, Pointer>(call, args) = argument<T>(args[1]);
    return {};
}

template <class Self, class Pointer, class T>
Value connect(const LuaCall& call, std::span<const Value> args) {
    T& signal = variable<Self, Pointer>(call, args);
    args[1].isNull() ? signal.clear() : signal.connect(fromValue<typename T::Listener>(args[1]));
    return {};
}

}  // namespace lua

/// The members of one bound name.
class LuaType {
public:
    void constant(const char* name, Value value);
    /// A function that is handed all arguments as they come; the first `arity` are there, if only as nil.
    void variadic(const char* name, size_t arity, Value (*function)(std::span<const Value> args));

    std::vector<LuaMember> members;

protected:
    LuaMember& addFunction(const char* name, const LuaCall& call);
    LuaMember& addVariable(const char* name, const LuaCall& get, const LuaCall& set = {});
};

/// What the body of `LUA_CLASS` knows as `type`.
template <class Self>
class LuaClass : public LuaType {
public:
    /// A method, a static function or a lambda without captures; a lambda that takes `Self&` first is a method.
    /// Functions of one name are told apart by their number of arguments. Names such as "__add" are operators.
    template <class F>
    LuaMember& function(const char* name, F function) {
        return addFunction(name, lua::callOf<Self>(function));
    }

    /// A getter and perhaps a setter, which scripts use as a field.
    template <class Getter>
    void property(const char* name, Getter getter) {
        addVariable(name, lua::callOf<Self>(getter));
    }
    template <class Getter, class Setter>
    void property(const char* name, Getter getter, Setter setter) {
        addVariable(name, lua::callOf<Self>(getter), lua::callOf<Self>(setter));
    }

    /// Lets scripts make one: `jade.Name(...)`.
    template <class... Params>
    LuaMember& constructor() {
        return function("new", [](Params... params) {
            if constexpr (std::is_base_of_v<Object, Self>) {
                return make<Self>(params...);
            } else {
                return Self{params...};
            }
        });
    }

    template <class Pointer>
    LuaMember& readonly(const char* name, Pointer pointer) {
        return addVariable(name, {&lua::read<Self, Pointer>, 1, &pointer, sizeof(pointer)});
    }

    /// Whatever `pointer` points to. A signal becomes a method that connects a function, or clears it for nil.
    template <class T, class C>
    LuaMember& member(const char* name, T C::*pointer) {
        return add<T>(name, pointer);
    }
    template <class T>
    LuaMember& member(const char* name, T* pointer) {
        return add<T>(name, pointer);
    }

private:
    template <class T, class Pointer>
    LuaMember& add(const char* name, Pointer pointer) {
        if constexpr (std::is_function_v<T>) {
            return function(name, pointer);
        } else if constexpr (std::is_base_of_v<SignalBase, T>) {
            return addFunction(name, {&lua::connect<Self, Pointer, T>, 2, &pointer, sizeof(pointer)});
        } else if constexpr (std::is_const_v<T> || lua::Map<T>) {
            return readonly(name, pointer);
        } else {
            return addVariable(name, {&lua::read<Self, Pointer>, 1, &pointer, sizeof(pointer)},
                               {&lua::write<Self, Pointer, T>, 2, &pointer, sizeof(pointer)});
        }
    }
};

/// Enters a binding in the program's list. Its body runs when a script first needs the name.
class LuaRegistration {
public:
    using Members = std::vector<LuaMember>;

    /// `type` is `void` for a namespace.
    LuaRegistration(const char* name, const std::type_info& type, Members (*describe)());

    template <class Self, void (*BIND)(LuaClass<Self>&)>
    static Members describe() {
        LuaClass<Self> type;
        BIND(type);
        return std::move(type.members);
    }
};

/// Whether the object's class, or one of its bases, has that name.
bool isOfClass(const Object& object, std::string_view className);

}  // namespace jade

#define LUA_BINDING(Name, Type, declareSelf)                                                              \
    namespace {                                                                                           \
    namespace lua_##Name {                                                                                \
        declareSelf;                                                                                      \
        void bind(LuaClass<Type>& type);                                                                  \
        const LuaRegistration registration(#Name, typeid(Type), &LuaRegistration::describe<Type, &bind>); \
    }                                                                                                     \
    }                                                                                                     \
    void lua_##Name::bind(LuaClass<Type>& type)

/// These three stand in namespace `jade`, before a body. Give a nested or qualified name an alias first.
#define LUA_CLASS(Name) LUA_BINDING(Name, Name, using Self [[maybe_unused]] = Name)
#define LUA_ENUM(Name) LUA_BINDING(Name, void, using Self = Name)
#define LUA_NAMESPACE(Name) LUA_BINDING(Name, void, namespace Self = Name)

#define LUA_MEMBER(name) type.member(#name, &Self::name)
#define LUA_READONLY(name) type.readonly(#name, &Self::name)
#define LUA_CONSTANT(name) type.constant(#name, toValue(Self::name))
#define LUA_GETTER(getter) type.property(#getter, &Self::getter)
#define LUA_PROPERTY(getter, setter) type.property(#getter, &Self::getter, &Self::setter)
/// One of several functions of that name: `LUA_OVERLOAD(ClosePanel, int)`.
#define LUA_OVERLOAD(name, ...) type.function(#name, ::jade::lua::Overload<__VA_ARGS__>::of(&Self::name))
