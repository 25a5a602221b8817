/*
 * Runs Lua scripts and lets C++ hold on to their functions and tables. A `LuaReference` stores a
 * value in the interpreter's registry, which keeps it from being collected, and `LuaFunction` and
 * `LuaTable` work through it. Running scripts, calling functions and accessing tables happen
 * inside `lua::protect`, and results are read off the stack before that ends.
 */
#include "core/lua/lua_env.h"

#include <lua.hpp>

#include "core/lua/lua_stack.h"
#include "engine/base/log.h"

namespace jade {
namespace {

/// Replaces the table on top of the stack by what `path` leads to, or by nil.
void follow(lua_State* state, std::string_view path) {
    // Each round swaps the holder for what it found, so the stack keeps its height. For `a.b` the
    // keys are at 0 to 1 and 2 to 3, then `start` is 4 and the loop stops. An empty path still
    // looks up one empty key.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('.', start), path.size());
        // Other values lead to nil instead of a Lua error, so a path with a missing part simply
        // ends in nil.
        if (lua_istable(state, -1) || lua_isuserdata(state, -1)) {
            lua_pushlstring(state, path.data() + start, end - start);
            lua_gettable(state, -2);
        } else {
            lua_pushnil(state);
        }
        lua_remove(state, -2);
        start = end + 1;
    }
}

/// Runs `body` with the referenced value alone on the stack, and keeps its interpreter open meanwhile.
template <class F>
void with(const LuaReference& reference, const F& body) {
    const Ref<LuaEnv> env = reference.env();
    lua::protect(reference.state(), [&](lua_State* state) {
        reference.push(state);
        body(state);
    });
}

}  // namespace

LuaEnv::LuaEnv() : state_(luaL_newstate()) {
    if (!state_) throw std::bad_alloc();
    // Must come before the rest, because a `LuaReference` finds its interpreter here and the
    // globals table below creates one.
    lua::envOf(state_) = this;
    lua::protect(state_, [this](lua_State* state) {
        lua::openLibraries(state);
        lua::openBindings(state);
        lua_pushglobaltable(state);
        globals_ = make<LuaTable>(state, -1);
    });
}

LuaEnv::~LuaEnv() {
    // Has to precede `lua_close`, after which the state is gone.
    retire();
    lua_close(state_);
}

// The scope is an empty table whose `__index` is the globals: a script reads globals through it,
// but its own new globals stay in the scope.
Ref<LuaTable> LuaEnv::newScope() {
    Ref<LuaTable> scope;
    lua::protect(state_, [&](lua_State* state) {
        lua_newtable(state);
        lua_newtable(state);
        lua_pushglobaltable(state);
        lua_setfield(state, -2, "__index");
        lua_setmetatable(state, -2);
        scope = make<LuaTable>(state, -1);
    });
    return scope;
}

ValueList LuaEnv::run(std::string_view script, std::string_view chunkName, const Ref<LuaTable>& scope) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // Lua's buffer loader does not skip this mark and would report a syntax error.
    if (script.starts_with(BYTE_ORDER_MARK)) script.remove_prefix(BYTE_ORDER_MARK.size());
    // The `=` tells Lua to show the name unchanged in messages.
    const std::string name = fmt::format("={}", chunkName);
    ValueList results;
    lua::protect(state_, [&](lua_State* state) {
        // Mode `t` accepts source text only, not precompiled chunks.
        if (luaL_loadbufferx(state, script.data(), script.size(), name.c_str(), "t") != LUA_OK) lua_error(state);
        if (scope) {
            if (!scope->reference.push(state)) throw Error("the scope is of another interpreter");
            // The first upvalue of a loaded chunk is `_ENV`, so this swaps the globals for the
            // scope in this chunk alone.
            lua_setupvalue(state, -2, 1);
        }
        lua_call(state, 0, LUA_MULTRET);
        results = lua::readFrom(state, 1);
    });
    return results;
}

void LuaEnv::collect() {
    lua_gc(state_, LUA_GCCOLLECT);
}

size_t LuaEnv::heapBytes() const {
    constexpr size_t KILOBYTE = 1024;
    // Lua counts in whole kilobytes here, so the remainder is left out.
    return static_cast<size_t>(lua_gc(state_, LUA_GCCOUNT)) * KILOBYTE;
}

void LuaEnv::tick() {
    // Does one small step, which spreads the work over many calls, unlike the full cycle in
    // `collect`.
    lua_gc(state_, LUA_GCSTEP, 0);
}

LuaReference::LuaReference(lua_State* state, int index)
    : env_(lua::envOf(state)), identity_(lua_topointer(state, index)) {
    luaL_checkstack(state, LUA_MINSTACK, nullptr);
    // `luaL_ref` pops what it stores, so a copy is pushed and the caller's stack stays as it was.
    lua_pushvalue(state, index);
    slot_ = luaL_ref(state, LUA_REGISTRYINDEX);
}

LuaReference::~LuaReference() {
    // `lua_checkstack` reports failure by its result; `luaL_checkstack` would raise an error,
    // which must not leave a destructor.
    if (env_ && lua_checkstack(state(), LUA_MINSTACK)) luaL_unref(state(), LUA_REGISTRYINDEX, slot_);
}

bool LuaReference::push(lua_State* state) const {
    // A slot number has meaning only in its own registry, so another interpreter is refused and
    // nothing is pushed.
    if (env_ != lua::envOf(state)) return false;
    lua_rawgeti(state, LUA_REGISTRYINDEX, slot_);
    return true;
}

ValueList LuaFunction::invoke(const ValueList& arguments) {
    ValueList results;
    with(reference, [&](lua_State* state) {
        for (const Value& argument : arguments) lua::push(state, argument);
        // The call removes the function and its arguments, so the results start at index 1.
        lua_call(state, static_cast<int>(arguments.size()), LUA_MULTRET);
        results = lua::readFrom(state, 1);
    });
    return results;
}

bool LuaFunction::sameAs(const Function& other) const {
    const auto* script = dynamic_cast<const LuaFunction*>(&other);
    return script && script->reference == reference;
}

Value LuaTable::get(std::string_view path) const {
    Value value;
    with(reference, [&](lua_State* state) {
        follow(state, path);
        value = lua::read(state, -1);
    });
    return value;
}

Ref<LuaFunction> LuaTable::function(std::string_view path) const {
    Ref<LuaFunction> function;
    with(reference, [&](lua_State* state) {
        follow(state, path);
        if (lua_isfunction(state, -1)) function = make<LuaFunction>(state, -1);
    });
    return function;
}

Ref<LuaTable> LuaTable::table(std::string_view path) const {
    Ref<LuaTable> table;
    with(reference, [&](lua_State* state) {
        follow(state, path);
        if (lua_istable(state, -1)) table = make<LuaTable>(state, -1);
    });
    return table;
}

// The key is taken whole, not as a path: `a.b` sets one field with a dot in its name.
void LuaTable::set(std::string_view key, const Value& value) {
    with(reference, [&](lua_State* state) {
        lua_pushlstring(state, key.data(), key.size());
        lua::push(state, value);
        lua_settable(state, -3);
    });
}

}  // namespace jade
