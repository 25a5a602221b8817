// How scripts see the client's classes and objects: as userdata whose metatables are built from the bindings.

#include <lua.hpp>

#include "core/lua/lua_registry.h"
#include "core/lua/lua_stack.h"
#include "engine/base/log.h"

namespace jade::lua {
namespace {

/// The addresses of these are keys of the interpreter's registry.
const char INSTANCES_KEY = 0, METATABLES_KEY = 0;

/// The only kind of userdata that scripts meet. The value keeps an object in memory; the handle tells whether it is
/// still the same life of it.
struct Instance {
    Value value;
    HandleBase life;

    bool gone() const { return value.kind() != Value::Kind::Record && !life; }
};

Instance& instanceAt(lua_State* state, int index) {
    return *static_cast<Instance*>(lua_touserdata(state, index));
}

const LuaMember& memberAt(lua_State* state, int index) {
    return *static_cast<const LuaMember*>(lua_touserdata(state, index));
}

/// Runs a member and pushes its result. An exception becomes an error of the script.
int run(lua_State* state, const LuaMember& member, const LuaCall& call, const ValueList& args) {
    try {
        push(state, call.thunk(call, args));
        return 1;
    } catch (const std::exception& error) {
        return luaL_error(state, "%s: %s", member.name.c_str(), error.what());
    }
}

/// The upvalues are the functions of one name: the first that takes this many arguments, or else the very first.
const LuaMember& chooseOverload(lua_State* state, size_t count) {
    for (int i = 1; !lua_isnone(state, lua_upvalueindex(i)); ++i) {
        const LuaMember& member = memberAt(state, lua_upvalueindex(i));
        if (count <= member.call.arity && count + member.values.size() >= member.call.arity) return member;
    }
    return memberAt(state, lua_upvalueindex(1));
}

int callFunction(lua_State* state) {
    ValueList args = readFrom(state, 1);
    const LuaMember& member = chooseOverload(state, args.size());
    while (args.size() < member.call.arity) {
        const size_t missing = member.call.arity - args.size();
        args.push_back(missing <= member.values.size() ? member.values[member.values.size() - missing] : Value());
    }
    return run(state, member, member.call, args);
}

// These have two upvalues: the table of members, and the class's name.

const char* className(lua_State* state) {
    return lua_tostring(state, lua_upvalueindex(2));
}

/// Pushes the member that the key names, and gives its type. On a class, as opposed to an object, self is null.
int findMember(lua_State* state, Value& self) {
    if (lua_isuserdata(state, 1)) {
        if (instanceAt(state, 1).gone()) luaL_error(state, "this %s is gone", className(state));
        self = instanceAt(state, 1).value;
    }
    lua_pushvalue(state, 2);
    return lua_rawget(state, lua_upvalueindex(1));
}

int getMember(lua_State* state) {
    Value self;
    if (findMember(state, self) != LUA_TLIGHTUSERDATA) return 1;
    const LuaMember& member = memberAt(state, -1);
    if (member.get.thunk) return run(state, member, member.get, {self});
    push(state, member.values.front());
    return 1;
}

int setMember(lua_State* state) {
    Value self;
    if (findMember(state, self) != LUA_TLIGHTUSERDATA || !memberAt(state, -1).set.thunk) {
        return luaL_error(state, "%s has no field '%s' to set", className(state), luaL_tolstring(state, 2, nullptr));
    }
    const LuaMember& member = memberAt(state, -1);
    // A static setter takes the value alone.
    if (member.set.arity == 1) return run(state, member, member.set, {read(state, 3)});
    return run(state, member, member.set, {self, read(state, 3)});
}

int construct(lua_State* state) {
    if (lua_getfield(state, lua_upvalueindex(1), "new") != LUA_TFUNCTION) {
        return luaL_error(state, "scripts cannot make a %s", className(state));
    }
    lua_replace(state, 1);
    lua_call(state, lua_gettop(state) - 1, 1);
    return 1;
}

/// Empties the instance rather than destroy it, since a script's own finaliser may still reach it.
int release(lua_State* state) {
    instanceAt(state, 1) = {};
    return 0;
}

/// Pushes what scripts get for the name of `members[first]`: a function over its overloads, or the member's address.
void pushMember(lua_State* state, const MemberList& members, size_t first) {
    lua_pushlightuserdata(state, const_cast<LuaMember*>(members[first]));
    if (!members[first]->call.thunk) return;
    int overloads = 1;
    for (const LuaMember* other : std::span(members).subspan(first + 1)) {
        if (!other->call.thunk || other->name != members[first]->name) continue;
        luaL_checkstack(state, 1, nullptr);
        lua_pushlightuserdata(state, const_cast<LuaMember*>(other));
        ++overloads;
    }
    lua_pushcclosure(state, callFunction, overloads);
}

void pushMetatable(lua_State* state, const std::string& name, const MemberList& members, bool ofClass) {
    luaL_checkstack(state, LUA_MINSTACK, nullptr);
    lua_newtable(state);
    const int metatable = lua_gettop(state);
    lua_newtable(state);
    const int table = lua_gettop(state);
    // Backwards, so that a class's own members replace those of its bases.
    for (size_t i = members.size(); i-- > 0;) {
        pushMember(state, members, i);
        const bool isOperator = members[i]->name.starts_with("__") && !ofClass;
        lua_setfield(state, isOperator ? metatable : table, members[i]->name.c_str());
    }
    lua_pushstring(state, name.c_str());
    lua_pushvalue(state, -1);
    lua_setfield(state, metatable, "__name");
    lua_pushvalue(state, -1);
    lua_setfield(state, metatable, "__metatable");
    const luaL_Reg events[] = {{"__index", getMember},
                               {"__newindex", setMember},
                               ofClass ? luaL_Reg{"__call", construct} : luaL_Reg{"__gc", release},
                               {}};
    luaL_setfuncs(state, events, 2);
}

void pushInstanceMetatable(lua_State* state, const std::type_info& type) {
    lua_rawgetp(state, LUA_REGISTRYINDEX, &METATABLES_KEY);
    if (lua_rawgetp(state, -1, &type) == LUA_TNIL) {
        lua_pop(state, 1);
        pushMetatable(state, typeName(type), membersOf(type), false);
        lua_pushvalue(state, -1);
        lua_rawsetp(state, -3, &type);
    }
    lua_remove(state, -2);
}

void pushNewInstance(lua_State* state, const Value& value, const Object* object) {
    pushInstanceMetatable(state, object ? typeid(*object) : value.recordType());
    new (lua_newuserdatauv(state, sizeof(Instance), 0)) Instance{value, HandleBase(object)};
    lua_insert(state, -2);
    lua_setmetatable(state, -2);
}

/// `jade.Name`, built at its first use.
int findClass(lua_State* state) {
    const std::string name = luaL_checkstring(state, 2);
    const MemberList members = membersOf(name);
    if (members.empty()) return 0;
    lua_newtable(state);
    pushMetatable(state, name, members, true);
    lua_setmetatable(state, -2);
    lua_pushvalue(state, 2);
    lua_pushvalue(state, -2);
    lua_rawset(state, 1);
    return 1;
}

int isAlive(lua_State* state) {
    lua_pushboolean(state, lua_type(state, 1) == LUA_TUSERDATA && !instanceAt(state, 1).gone());
    return 1;
}

/// Gives the table on top of the stack a hidden metatable that holds the value above it under `event`.
void setEvent(lua_State* state, const char* event) {
    lua_newtable(state);
    lua_insert(state, -2);
    lua_setfield(state, -2, event);
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
    lua_setmetatable(state, -2);
}

}  // namespace

void openBindings(lua_State* state) {
    lua_newtable(state);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &METATABLES_KEY);

    lua_newtable(state);
    lua_pushliteral(state, "v");
    setEvent(state, "__mode");
    lua_rawsetp(state, LUA_REGISTRYINDEX, &INSTANCES_KEY);

    lua_newtable(state);
    lua_pushcfunction(state, isAlive);
    lua_setfield(state, -2, "isAlive");
    lua_pushcfunction(state, findClass);
    setEvent(state, "__index");
    lua_setglobal(state, "jade");
}

void pushInstance(lua_State* state, const Value& value) {
    if (value.kind() == Value::Kind::Record) return pushNewInstance(state, value, nullptr);
    // One life of an object is one userdata, so that scripts can compare objects and use them as keys.
    const Object* object = value.objectIf<Object>().get();
    lua_rawgetp(state, LUA_REGISTRYINDEX, &INSTANCES_KEY);
    if (lua_rawgetp(state, -1, object) == LUA_TNIL || instanceAt(state, -1).gone()) {
        lua_pop(state, 1);
        pushNewInstance(state, value, object);
        lua_pushvalue(state, -1);
        lua_rawsetp(state, -3, object);
    }
    lua_remove(state, -2);
}

Value readInstance(lua_State* state, int index) {
    const Instance& instance = instanceAt(state, index);
    return instance.gone() ? Value() : instance.value;
}

}  // namespace jade::lua
