/*
 * Finds a script function by its path and calls it, with a failed lookup or call reported under
 * the hook's path instead of thrown. Testing the hook is what performs the lookup, so invoke
 * begins with that test and may rely on function_ afterwards.
 */
#include "core/lua/lua_hook.h"

#include "core/lua/lua_mgr.h"
#include "engine/base/log.h"

namespace jade {
namespace {

/// Like `guarded`, but builds its context only on failure: some hooks are asked every frame.
template <class F>
void guardedHook(const std::string& path, F function) {
    try {
        function();
    } catch (...) {
        reportException(fmt::format("Lua hook {}", path));
    }
}

}  // namespace

// With a null table function_ stays empty, and as searching_ stays false the test for it never
// turns to the globals.
LuaHook::LuaHook(const Ref<LuaTable>& table, std::string path) : path_(std::move(path)) {
    if (table) guardedHook(path_, [&] { function_ = table->function(path_); });
}

LuaHook::operator bool() const {
    if (!function_ && searching_) guardedHook(path_, [this] { function_ = LuaMgr::GetEnv()->function(path_); });
    return bool(function_);
}

ValueList LuaHook::invoke(const ValueList& arguments) const {
    ValueList results;
    if (!*this) return results;
    // The script may dispose of whatever holds this hook.
    const LuaHook self = *this;
    guardedHook(self.path_, [&] { results = self.function_->invoke(arguments); });
    return results;
}

Value LuaHook::first(const ValueList& arguments) const {
    ValueList results = invoke(arguments);
    return results.empty() ? Value() : std::move(results.front());
}

void LuaHook::convert(const Value& result, void* answer, void (*assign)(const Value&, void*)) const {
    if (result.isNull()) return;
    try {
        // A conversion that throws does so before the assignment, so the answer keeps the caller's
        // fallback.
        assign(result, answer);
    } catch (const Error& error) {
        logWarning("Lua hook {}: {}", path_, error.what());
    }
}

}  // namespace jade
