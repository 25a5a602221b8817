#pragma once

#include "core/lua/lua_binder.h"

// The list of all bindings, which every interpreter shares.

namespace jade::lua {

/// Members that stay where they are for the life of the process; the most derived class's come first.
using MemberList = std::vector<const LuaMember*>;

/// Of the class or namespace bound under that name, and of its bases. Empty for an unknown name.
MemberList membersOf(std::string_view name);
/// Of whichever of this class and its bases are bound.
MemberList membersOf(const std::type_info& type);

}  // namespace jade::lua
