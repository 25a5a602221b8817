/*
 * Opens the attribute nodes and the fight power functions to Lua scripts. A script can read a node
 * of the game, or make its own, fill it with the add methods and hang it under a parent.
 */
#include "core/lua/lua_binder.h"
#include "items/attributes/base_attribute.h"
#include "items/attributes/fight_power_const.h"

namespace jade {

LUA_CLASS(BaseAttribute) {
    // The flag says whether the node derives its own fight power; the feature id stays 0. Such a
    // node has the empty base calcAttribute, and updating it while out of date empties its table,
    // so a script must call update() before it adds values.
    type.constructor<bool>();
    LUA_CONSTANT(PROPERTY_NAME);
    LUA_CONSTANT(PROPERTY_ID);
    LUA_MEMBER(SetParent);
    // A default argument is not part of a C++ function's type, so the binder has to be told it
    // again.
    LUA_MEMBER(DataChanged).defaults(0);
    LUA_MEMBER(update);
    LUA_MEMBER(GetAttribute);
    // Wraps the script's function in a C++ callback that passes type and value.
    type.function("ForEach", [](BaseAttribute& node, const Ref<Function>& handler) {
        node.ForEach([&](int attribute, int64_t value) { handler->call(attribute, value); });
    });
    LUA_MEMBER(addValue);
    LUA_MEMBER(addPropertyByObject);
    LUA_MEMBER(addValuesOf);
    LUA_MEMBER(addChild);
    LUA_MEMBER(calcFighterPower);
    // This getter and those below go through GetAttribute(), so the first read after a change may
    // recompute the node, and a missing attribute reads as 0.
    LUA_GETTER(fightPower);
    LUA_GETTER(atk);
    LUA_GETTER(def);
    LUA_GETTER(life);
    LUA_GETTER(maxanger);
    LUA_GETTER(maxvit);
    LUA_GETTER(hit);
    LUA_GETTER(dodge);
    LUA_GETTER(crit);
    LUA_GETTER(critenacity);
    LUA_GETTER(parry);
    LUA_GETTER(parrybroken);
    LUA_GETTER(doubledmg);
    LUA_GETTER(critdmg);
    LUA_GETTER(tough);
    LUA_GETTER(resdoubledmg);
    LUA_GETTER(truehurt);
    LUA_GETTER(restruehurt);
    LUA_GETTER(movespeed);
    LUA_GETTER(adddmg);
    LUA_GETTER(subdmg);
    LUA_GETTER(ignore);
    LUA_GETTER(fatal);
    LUA_GETTER(suppress);
    LUA_GETTER(luck);
    LUA_GETTER(resistignore);
    LUA_GETTER(hitrate);
    LUA_GETTER(dodgerate);
    LUA_GETTER(critrate);
    LUA_GETTER(critenacityrate);
    LUA_GETTER(rolepropertydecpetdmg);
    LUA_GETTER(rolepropertydecgodweapondmg);
    LUA_GETTER(rolepropertydizzinessadd);
    LUA_GETTER(rolepropertysilenceadd);
    LUA_GETTER(rolepropertyimmobilizedadd);
    LUA_GETTER(rolepropertyrepeladd);
    LUA_GETTER(rolepropertyspeeddownadd);
    LUA_GETTER(rolepropertydizzinessdec);
    LUA_GETTER(rolepropertysilencedec);
    LUA_GETTER(rolepropertyimmobilizeddec);
    LUA_GETTER(rolepropertyrepeldec);
    LUA_GETTER(rolepropertyspeeddowndec);
    LUA_GETTER(rolepropertyaddknifedmg);
    LUA_GETTER(rolepropertyaddbowdmg);
    LUA_GETTER(rolepropertyaddsworddmg);
    LUA_GETTER(rolepropertyaddspelldmg);
    LUA_GETTER(rolepropertydecknifedmg);
    LUA_GETTER(rolepropertydecbowdmg);
    LUA_GETTER(rolepropertydecsworddmg);
    LUA_GETTER(rolepropertydecspelldmg);
    LUA_GETTER(rolepropertydecpvpdmg);
    LUA_GETTER(rolepropertyaddpvpdmg);
}

LUA_NAMESPACE(FightPowerConst) {
    LUA_MEMBER(GetFactor);
    LUA_MEMBER(fightPowerOf);
}

}  // namespace jade
