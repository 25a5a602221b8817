#pragma once

#include "core/events/event.h"
#include "core/lua/lua_binder.h"

namespace jade {

/// Scripts know an event by its name.
template <class... Args>
struct ValueTraits<Event<Args...>> {
    static Value to(Event<Args...> event) { return event.name; }
};

namespace lua {

/// `names` has commas between them.
void addConstants(LuaType& type, std::string_view names, const ValueList& values);

}  // namespace lua

}  // namespace jade

/// Many constants that are in scope at once. For those of a class, use it in a function of a class derived from that.
#define LUA_VALUES(...) ::jade::lua::addConstants(type, #__VA_ARGS__, Value::list(__VA_ARGS__).asList())

/// Many constants of a `LUA_NAMESPACE` at once.
#define LUA_CONSTANTS(...)                                                                \
    do {                                                                                  \
        using namespace Self;                                                             \
        ::jade::lua::addConstants(type, #__VA_ARGS__, Value::list(__VA_ARGS__).asList()); \
    } while (false)
