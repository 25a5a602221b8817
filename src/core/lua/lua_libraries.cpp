/*
 * Opens a chosen set of standard libraries in an interpreter, narrows them with a Lua snippet and
 * sends print to the log. The snippet has to run after the loop, because it picks from os, string
 * and load as the libraries left them.
 */
#include <lua.hpp>

#include "core/lua/lua_stack.h"
#include "engine/base/log.h"

namespace jade::lua {
namespace {

// The io, package and debug libraries are not listed, so scripts have no require either.
constexpr luaL_Reg LIBRARIES[] = {
    {LUA_GNAME, luaopen_base},        {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8},
    {LUA_OSLIBNAME, luaopen_os},
};

/// Takes from the libraries whatever reaches files or processes, or makes or loads bytecode.
constexpr auto RESTRICTIONS = R"(
    dofile, loadfile, string.dump = nil, nil, nil
    os = {time = os.time, date = os.date, difftime = os.difftime, clock = os.clock}
    local loadAny = load
    load = function(chunk, name, _, ...) return loadAny(chunk, name, "t", ...) end
)";

int printToLog(lua_State* state) {
    std::string line;
    for (int index = 1, count = lua_gettop(state); index <= count; ++index) {
        if (index > 1) line += '\t';
        // luaL_tolstring pushes the text it returns, so the pop waits until line has its copy.
        line += luaL_tolstring(state, index, nullptr);
        lua_pop(state, 1);
    }
    logInfo("Lua: {}", line);
    return 0;
}

}  // namespace

void openLibraries(lua_State* state) {
    for (const luaL_Reg& library : LIBRARIES) {
        luaL_requiref(state, library.name, library.func, true);
        lua_pop(state, 1);
    }
    if (luaL_dostring(state, RESTRICTIONS)) lua_error(state);
    lua_register(state, "print", printToLog);
}

}  // namespace jade::lua
