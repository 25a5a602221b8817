/*
 * Has the base class derive the fight power from what the script adds.
 */
#include "items/attributes/lua_attribute.h"

#include "core/lua/lua_env.h"
#include "core/lua/lua_mgr.h"

namespace jade {

LuaAttribute::LuaAttribute() : BaseAttribute(true), calcAttributeLua_(LuaMgr::GetEnv(), "calcAttributeLua") {}

}  // namespace jade
