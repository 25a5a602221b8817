#pragma once

#include "core/value.h"

struct lua_State;

namespace jade {

class LuaTable;

/// One interpreter. Its scripts load as text only and reach the client through the global table `jade`; they have
/// no way to files, processes or native libraries. Every operation throws a script's error, with its traceback.
class LuaEnv final : public Object {
public:
    LuaEnv();
    LuaEnv(const LuaEnv&) = delete;
    ~LuaEnv() override;

    const Ref<LuaTable>& globals() const { return globals_; }
    /// A table for one script's own definitions; what it lacks is read from the globals.
    Ref<LuaTable> newScope();
    /// Runs a script in `scope`, or among the globals when that is null, and gives what it returns.
    ValueList run(std::string_view script, std::string_view chunkName, const Ref<LuaTable>& scope = nullptr);

    /// Lets go of every object that the scripts no longer hold.
    void collect();
    /// A small step towards that.
    void tick();
    /// The memory that the scripts hold.
    size_t heapBytes() const;

private:
    friend class LuaReference;

    lua_State* state_;
    Ref<LuaTable> globals_;
};

/// Keeps one of an interpreter's values from being collected.
class LuaReference {
public:
    /// Of the value at that place of the stack.
    LuaReference(lua_State* state, int index);
    LuaReference(const LuaReference&) = delete;
    ~LuaReference();

    /// Null once the interpreter is closed.
    Ref<LuaEnv> env() const { return env_.lock(); }
    /// Throws once the interpreter is closed.
    lua_State* state() const { return env_->state_; }
    /// Pushes the value; false when `state` is of another interpreter.
    bool push(lua_State* state) const;
    bool operator==(const LuaReference& other) const { return identity_ == other.identity_; }

private:
    Handle<LuaEnv> env_;
    const void* identity_;
    int slot_;
};

class LuaFunction final : public Function {
public:
    LuaFunction(lua_State* state, int index) : reference(state, index) {}

    ValueList invoke(const ValueList& arguments) override;
    bool sameAs(const Function& other) const override;

    const LuaReference reference;
};

/// A script's table itself, not a copy. A path is a key, or keys joined by points.
class LuaTable final : public Object {
public:
    LuaTable(lua_State* state, int index) : reference(state, index) {}

    /// Null when a step of the path is missing.
    Value get(std::string_view path) const;
    /// Null when there is none, or it is no function.
    Ref<LuaFunction> function(std::string_view path) const;
    /// Null when there is none, or it is no table.
    Ref<LuaTable> table(std::string_view path) const;
    void set(std::string_view key, const Value& value);

    const LuaReference reference;
};

}  // namespace jade
