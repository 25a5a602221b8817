#pragma once

#include "core/lua/lua_hook.h"
#include "items/attributes/base_attribute.h"

namespace jade {

/// The attributes that the scripts grant: their "calcAttributeLua" is handed this node, and adds its values.
class LuaAttribute final : public BaseAttribute {
public:
    /// Looks for the function now and never again.
    LuaAttribute();

private:
    void calcAttribute() override { calcAttributeLua_(this); }

    LuaHook calcAttributeLua_;
};

}  // namespace jade
