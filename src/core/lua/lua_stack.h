#pragma once

#include "core/value.h"

struct lua_State;

// The bridge's own plumbing: how values cross, and how errors do.

namespace jade {
class LuaEnv;
}

namespace jade::lua {

/// The interpreter that a state, or any coroutine of it, belongs to.
LuaEnv*& envOf(lua_State* state);

void push(lua_State* state, const Value& value);
Value read(lua_State* state, int index);
/// The values from `first` to the top of the stack.
ValueList readFrom(lua_State* state, int first);

/// Runs `body` on an empty stack of its own, and throws whatever error it or a script raises.
void protect(lua_State* state, void (*body)(lua_State* state, const void* context), const void* context);

template <class F>
void protect(lua_State* state, const F& body) {
    protect(
        state, [](lua_State* inner, const void* context) { (*static_cast<const F*>(context))(inner); }, &body);
}

/// Opens the libraries that scripts may use.
void openLibraries(lua_State* state);

/// Sets up the table `jade`, through which scripts see what the bindings expose.
void openBindings(lua_State* state);
/// Pushes an object or a boxed record.
void pushInstance(lua_State* state, const Value& value);
/// What `pushInstance` pushed; null for an object whose life has ended since.
Value readInstance(lua_State* state, int index);

}  // namespace jade::lua
