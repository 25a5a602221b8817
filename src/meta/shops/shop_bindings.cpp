#include "core/lua/lua_binder.h"
#include "meta/shops/consumer_guide_logic.h"

namespace jade {

LUA_CLASS(ConsumerGuideLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(showSources);
}

}  // namespace jade
