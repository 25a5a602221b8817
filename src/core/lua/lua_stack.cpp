/*
 * Converts values between the client and a Lua stack, and runs client code under Lua's error
 * handling. Lists, rows and plain script tables are copied, while objects, functions and tables
 * with behaviour cross as references to the original. Errors change form at the border:
 * callForeign and runProtected turn exceptions into Lua errors, and protect turns a Lua error back
 * into an Error. Pushing and reading can themselves raise Lua errors, so they belong inside a
 * protected call.
 */
#include "core/lua/lua_stack.h"

#include <algorithm>
#include <charconv>
#include <lua.hpp>

#include "core/lua/lua_env.h"
#include "engine/base/log.h"

namespace jade::lua {
namespace {

/// Deeper data is taken for a cycle.
constexpr size_t MAX_NESTING = 32;
/// Stack slots that converting one level of a table takes.
constexpr int WORKING_SLOTS = 8;
/// A table with more nils than this between its elements is a map by number, not a list.
constexpr size_t MAX_HOLES = 8;

/// A row's keys are texts; those that spell a number are numbers to a script.
void pushKey(lua_State* state, const std::string& key) {
    lua_Integer number = 0;
    const bool numeric = std::from_chars(key.data(), key.data() + key.size(), number).ec == std::errc();
    // from_chars stops at the first character that does not fit, so "12a" also yields 12.
    // Comparing the number's own spelling with the key rejects that, and "007" too, while "12"
    // becomes the integer 12.
    if (numeric && std::to_string(number) == key) {
        lua_pushinteger(state, number);
    } else {
        lua_pushlstring(state, key.data(), key.size());
    }
}

void pushNested(lua_State* state, const Value& value, size_t depth);

void pushList(lua_State* state, const ValueList& list, size_t depth) {
    lua_createtable(state, static_cast<int>(list.size()), 0);
    lua_Integer position = 0;
    for (const Value& item : list) {
        pushNested(state, item, depth + 1);
        // A null item still uses up its position, so the items after it keep their indexes.
        lua_rawseti(state, -2, ++position);
    }
}

void pushRow(lua_State* state, const Row& row, size_t depth) {
    lua_createtable(state, 0, static_cast<int>(row.size()));
    for (const auto& [key, item] : row) {
        pushKey(state, key);
        pushNested(state, item, depth + 1);
        lua_rawset(state, -3);
    }
}

int callForeign(lua_State* state) {
    try {
        // The upvalue is the userdata that pushFunction wrapped, which keeps the function in
        // memory as long as the closure lives.
        const ValueList results = read(state, lua_upvalueindex(1)).as<Ref<Function>>()->invoke(readFrom(state, 1));
        for (const Value& result : results) push(state, result);
        return static_cast<int>(results.size());
    } catch (const std::exception& error) {
        return luaL_error(state, "%s", error.what());
    }
}

void pushFunction(lua_State* state, const Value& value) {
    const Ref<LuaFunction> function = value.objectIf<LuaFunction>();
    // A script's function goes back to its own interpreter unwrapped; in another one it is called
    // through callForeign.
    if (function && function->reference.push(state)) return;
    pushInstance(state, value);
    lua_pushcclosure(state, callForeign, 1);
}

void pushObject(lua_State* state, const Value& value) {
    const Ref<LuaTable> table = value.objectIf<LuaTable>();
    if (!table || !table->reference.push(state)) pushInstance(state, value);
}

void pushNested(lua_State* state, const Value& value, size_t depth) {
    // Depth counts from 0, so 33 levels pass and the next one throws. Without the limit, a list
    // that contains itself would recurse until the stack ran out.
    if (depth > MAX_NESTING) throw Error("a value holds itself");
    // Each level leaves its table, and a row also its key, on the stack while the next one is
    // converted, so room is claimed per level.
    luaL_checkstack(state, WORKING_SLOTS, nullptr);
    switch (value.kind()) {
        case Value::Kind::Null: lua_pushnil(state); break;
        case Value::Kind::Bool: lua_pushboolean(state, value.asBool()); break;
        case Value::Kind::Int:
        case Value::Kind::UInt: lua_pushinteger(state, value.asInteger()); break;
        case Value::Kind::Real: lua_pushnumber(state, value.asReal()); break;
        case Value::Kind::Text: lua_pushlstring(state, value.asText().data(), value.asText().size()); break;
        case Value::Kind::List: pushList(state, value.asList(), depth); break;
        case Value::Kind::Row: pushRow(state, *value.objectIf<Row>(), depth); break;
        case Value::Kind::Object: pushObject(state, value); break;
        case Value::Kind::Record: pushInstance(state, value); break;
        case Value::Kind::Function: pushFunction(state, value); break;
    }
}

/// Copies a table of plain data into a list or a row. A table with behaviour crosses as itself.
class Reader {
public:
    explicit Reader(lua_State* state) : state_(state) {}

    Value read(int index) {
        switch (lua_type(state_, index)) {
            case LUA_TBOOLEAN: return lua_toboolean(state_, index) != 0;
            case LUA_TNUMBER:
                return lua_isinteger(state_, index) ? Value(lua_tointeger(state_, index)) : lua_tonumber(state_, index);
            // The explicit length keeps texts that contain zero bytes whole.
            case LUA_TSTRING: return std::string(lua_tostring(state_, index), lua_rawlen(state_, index));
            // The index is made absolute because a relative one would point elsewhere as soon as
            // something is pushed.
            case LUA_TTABLE: return readTable(lua_absindex(state_, index));
            case LUA_TFUNCTION: return make<LuaFunction>(state_, index);
            case LUA_TUSERDATA: return readInstance(state_, index);
            default: return {};
        }
    }

private:
    enum class Shape { List, Row, Itself };

    Value readTable(int table) {
        luaL_checkstack(state_, WORKING_SLOTS, nullptr);
        const void* identity = lua_topointer(state_, table);
        // path_ holds only the tables now being copied, so one that two siblings share is copied
        // twice and is not taken for a cycle. A real cycle ends in a reference to the table
        // itself.
        const bool cyclic = path_.size() == MAX_NESTING || std::count(path_.begin(), path_.end(), identity) > 0;
        size_t length = 0;
        const Shape shape = cyclic ? Shape::Itself : shapeOf(table, length);
        if (shape == Shape::Itself) return make<LuaTable>(state_, table);
        path_.push_back(identity);
        Value copy = shape == Shape::List ? readList(table, length) : readRow(table);
        path_.pop_back();
        return copy;
    }

    Shape shapeOf(int table, size_t& length) {
        if (lua_getmetatable(state_, table)) {
            lua_pop(state_, 1);
            return Shape::Itself;
        }
        size_t count = 0;
        bool positional = true, hasFunction = false, hasOddKey = false;
        for (lua_pushnil(state_); lua_next(state_, table); lua_pop(state_, 1), ++count) {
            const bool numbered = lua_isinteger(state_, -2);
            const lua_Integer position = numbered ? lua_tointeger(state_, -2) : 0;
            if (position > 0) length = std::max(length, static_cast<size_t>(position));
            positional &= position > 0;
            hasFunction |= lua_isfunction(state_, -1);
            hasOddKey |= !numbered && lua_type(state_, -2) != LUA_TSTRING;
        }
        // Keys 1 and 3 give count 2 and length 3, within 2 + 8, so the result is a list with null
        // at the second place. The single key 1001 gives length 1001 against 1 + 8, so it becomes
        // a row. An empty table is a row as well, and a list may contain functions, since this
        // test comes first.
        if (positional && count > 0 && length <= count + MAX_HOLES) return Shape::List;
        return hasFunction || hasOddKey ? Shape::Itself : Shape::Row;
    }

    Value readList(int table, size_t length) {
        ValueList list;
        while (list.size() < length) {
            lua_rawgeti(state_, table, static_cast<lua_Integer>(list.size()) + 1);
            list.push_back(read(-1));
            lua_pop(state_, 1);
        }
        return list;
    }

    Value readRow(int table) {
        const Ref<Row> row = make<Row>();
        // lua_next needs the key left as it was. read makes its text from a copy, whereas
        // lua_tostring on a number key would change it on the stack and confuse the traversal.
        for (lua_pushnil(state_); lua_next(state_, table); lua_pop(state_, 1)) row->set(read(-2).toString(), read(-1));
        return row;
    }

    lua_State* state_;
    /// The tables being copied, outermost first.
    std::vector<const void*> path_;
};

struct ProtectedCall {
    void (*body)(lua_State*, const void*);
    const void* context;
};

int runProtected(lua_State* state) {
    const auto* call = static_cast<const ProtectedCall*>(lua_touserdata(state, 1));
    // The call's address is already taken, so the body can start with an empty stack.
    lua_settop(state, 0);
    try {
        call->body(state, call->context);
        return 0;
    } catch (const std::exception& error) {
        return luaL_error(state, "%s", error.what());
    }
}

int addTraceback(lua_State* state) {
    // Runs as the message handler, before the stack unwinds, while the failing calls can still be
    // listed. Error values that are not texts are turned into text first.
    const char* message = luaL_tolstring(state, 1, nullptr);
    // An error that came up through the client from another script has its traceback already.
    if (!std::strstr(message, "stack traceback:")) luaL_traceback(state, state, message, 1);
    return 1;
}

}  // namespace

LuaEnv*& envOf(lua_State* state) {
    // Lua copies the main thread's extra space into each new coroutine, so a pointer stored before
    // they are created is found from them too.
    return *static_cast<LuaEnv**>(lua_getextraspace(state));
}

void push(lua_State* state, const Value& value) {
    pushNested(state, value, 0);
}

Value read(lua_State* state, int index) {
    return Reader(state).read(index);
}

ValueList readFrom(lua_State* state, int first) {
    ValueList values;
    for (int index = first, top = lua_gettop(state); index <= top; ++index) values.push_back(read(state, index));
    return values;
}

// Leaves the stack as it found it, on failure too, so a body must hand its results over through
// the context.
void protect(lua_State* state, void (*body)(lua_State*, const void*), const void* context) {
    // Nothing protects this call yet, so it uses the variant that returns false instead of raising
    // an error.
    if (!lua_checkstack(state, WORKING_SLOTS)) throw Error("the script stack is full");
    const int top = lua_gettop(state);
    ProtectedCall call{body, context};
    lua_pushcfunction(state, addTraceback);
    lua_pushcfunction(state, runProtected);
    lua_pushlightuserdata(state, &call);
    // With top at 3, the handler sits at 4, the function at 5 and its argument at 6, hence top +
    // 1.
    const bool failed = lua_pcall(state, 1, 0, top + 1) != LUA_OK;
    // The message is copied before lua_settop drops it from the stack, after which Lua may free
    // it.
    const std::string message = failed && lua_isstring(state, -1) ? lua_tostring(state, -1) : "";
    lua_settop(state, top);
    if (failed) throw Error("{}", message);
}

}  // namespace jade::lua
