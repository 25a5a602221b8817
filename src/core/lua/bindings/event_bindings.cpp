#include "core/events/event_dispatcher.h"
#include "core/events/event_mgr.h"
#include "core/lua/lua_binder.h"

namespace jade {
namespace {

/// `evtMgr:dispatch(name, ...)`: the payload travels as arguments, just as a listener receives it.
Value dispatch(std::span<const Value> args) {
    lua::self<EventMgr>(args[0]).dispatch(args[1].asText(), {args.begin() + 2, args.end()});
    return {};
}

}  // namespace

LUA_CLASS(EventMgr) {
    LUA_READONLY(instance);
    LUA_MEMBER(listenLua).defaults(0);
    LUA_MEMBER(cancelLua);
    type.variadic("dispatch", 2, dispatch);
}

LUA_CLASS(EventDispatcher) {
    LUA_MEMBER(AddListener);
    LUA_MEMBER(dispatch);
}

}  // namespace jade
