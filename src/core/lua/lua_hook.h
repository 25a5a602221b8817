#pragma once

#include "core/value.h"

namespace jade {

class LuaTable;

/// A function that the scripts may define, by global name or dotted path. It is looked up at each use until it is
/// found, and kept from then on. A script's error is reported with the hook's name and goes no further.
///
///     LuaHook luaCanOpen_{"offlineTipsCanOpen"};
///     if (!luaCanOpen_.ask(true, funID)) return;
class LuaHook {
public:
    /// Never defined.
    LuaHook() = default;
    explicit LuaHook(std::string path) : path_(std::move(path)), searching_(true) {}
    /// Looks in `table` now and never again. The table may be null.
    LuaHook(const Ref<LuaTable>& table, std::string path);

    /// Whether the scripts define it.
    explicit operator bool() const;
    /// Forgets the function, so that the next use looks for it again.
    void reset() { function_.reset(); }

    /// Calls it when it is defined. Gives its first result: null when it has none, is missing or fails.
    template <class... Args>
    Value operator()(const Args&... args) const {
        return *this ? first({toValue(args)...}) : Value();
    }

    /// Its first result as a `T`; `fallback` when that is nil or no `T`, or when the hook is missing or fails.
    template <class T, class... Args>
    T ask(T fallback, const Args&... args) const {
        convert((*this)(args...), &fallback,
                [](const Value& result, void* answer) { *static_cast<T*>(answer) = fromValue<T>(result); });
        return fallback;
    }

    /// All of its results; none when it is missing or fails.
    template <class... Args>
    ValueList results(const Args&... args) const {
        return *this ? invoke({toValue(args)...}) : ValueList();
    }
    ValueList invoke(const ValueList& arguments) const;

private:
    Value first(const ValueList& arguments) const;
    void convert(const Value& result, void* answer, void (*assign)(const Value& result, void* answer)) const;

    std::string path_;
    mutable Ref<Function> function_;
    bool searching_ = false;
};

}  // namespace jade
