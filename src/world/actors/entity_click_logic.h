#pragma once

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"

namespace jade {

class Entity;

/// What a tap on an actor does: it chooses a target or starts a fight. All else is up to the scripts' "onEntityClick".
class EntityClickLogic final : public LogicBase {
public:
    static inline Handle<EntityClickLogic> instance;

    void OnEntityClick(const Ref<Entity>& entity);

private:
    void init() override { instance = this; }

    LuaHook luaOnEntityClick_{"onEntityClick"};
};

}  // namespace jade
