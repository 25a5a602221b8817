/*
 * Opens the wing logic, its two records and the level fight power to Lua scripts. The state is
 * bound for reading, and scripts change it through the bound methods: requests that go to the
 * server, and the reply handlers that store what comes back. Entries name the C++ members
 * themselves, so a member renamed in its class has to be renamed here and in the scripts too.
 */
#include "core/lua/lua_binder.h"
#include "growth/wings/wing_attributes.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_records.h"
#include "items/model/item_info.h"

namespace jade {

LUA_CLASS(WingLogic) {
    LUA_READONLY(Instance);
    LUA_READONLY(currentWing);
    LUA_READONLY(currentLevel);
    LUA_READONLY(currentWishValue);
    LUA_READONLY(currentWishTime);
    LUA_READONLY(unrealType);
    LUA_READONLY(pellets);
    LUA_READONLY(wingSkinsHas);
    LUA_READONLY(wingSkillHasLearned);
    LUA_READONLY(wingAttribute);
    LUA_GETTER(oldFightPower);
    LUA_READONLY(isNotify);
    LUA_READONLY(isNotifyUpStar);
    LUA_READONLY(isNotifyUnreal);
    LUA_READONLY(isNotifySuccinct);
    LUA_MEMBER(wingState);
    // Answers 0 for a kind without an entry, which a script reading pellets directly has to check
    // for itself.
    LUA_MEMBER(pellet);
    LUA_MEMBER(wingPanelOpen);
    LUA_MEMBER(currentOrder);
    LUA_MEMBER(currentStar);
    // Works on the level passed in, while currentOrder uses the held one; the spelling has to
    // match the class.
    LUA_MEMBER(GetTragetOrder);
    LUA_MEMBER(GetTargetStar);
    LUA_MEMBER(IsUpLevel);
    LUA_MEMBER(IsUpStar);
    LUA_MEMBER(isSpecialUnrealType);
    LUA_MEMBER(GetSkin);
    LUA_MEMBER(CheckWingIsView);
    LUA_MEMBER(CheckWingIsOpen);
    LUA_MEMBER(CheckWingSuccinctIsView);
    LUA_MEMBER(CheckWingSuccinctIsOpen);
    // From here to SendWingHide the calls send a message, and the held wing values change when the
    // reply arrives.
    LUA_MEMBER(queryWingInfo);
    LUA_MEMBER(QueryWingBless);
    LUA_MEMBER(queryWingSkin);
    LUA_MEMBER(WingUpLevel);
    LUA_MEMBER(WingUnreal);
    LUA_MEMBER(WingSkinUpStar);
    LUA_MEMBER(WingSuccinct);
    LUA_MEMBER(UpSkill);
    LUA_MEMBER(WingSuccinctConfirm);
    LUA_MEMBER(SendWingHide);
    // Changes the hero's model on this client and sends nothing.
    LUA_MEMBER(changeWing);
    // A script may leave the argument out, and null is passed.
    LUA_MEMBER(CheckNeedShow).defaults(nullptr);
    LUA_MEMBER(checkUpStarPart);
    LUA_MEMBER(checkUnrealPart);
    LUA_MEMBER(checkSuccinctPart);
    LUA_MEMBER(checkSkillUpNotify);
    LUA_MEMBER(CheckCanUsePill);
    LUA_MEMBER(checkPillCanUse);
    LUA_MEMBER(CheckSkinUpStar);
    LUA_MEMBER(CheckWingSpecialUnrealMaxStar);
    LUA_MEMBER(openWingDialog);
    // The reply handlers act on the held state at once when a script calls them, and
    // OnWingSuccinct also sends a confirmation to the server.
    LUA_MEMBER(OnQueryWingInfo);
    LUA_MEMBER(OnWingUpLev);
    LUA_MEMBER(OnLevel);
    LUA_MEMBER(OnQueryWingSkin);
    LUA_MEMBER(OnPellet);
    LUA_MEMBER(OnQueryWingSkill);
    LUA_MEMBER(OnWingUnreal);
    LUA_MEMBER(OnWingSkinUpStar);
    LUA_MEMBER(OnWingSuccinct);
    LUA_MEMBER(OnSkillLearn);
    LUA_MEMBER(OnWingSuccinctConfirm);
    LUA_MEMBER(OnWingHide);
    LUA_MEMBER(OnWingMulti);
}

LUA_CLASS(WingInfo) {
    LUA_READONLY(level);
    LUA_READONLY(skinType);
    LUA_READONLY(wish);
    LUA_READONLY(pellet1);
    LUA_READONLY(pellet2);
    LUA_READONLY(wishtime);
    LUA_MEMBER(wingrid);
    LUA_MEMBER(star);
}

LUA_CLASS(WingSkinInfo) {
    LUA_READONLY(name);
    LUA_READONLY(type);
    LUA_READONLY(star);
    LUA_READONLY(atk);
    LUA_READONLY(def);
    LUA_READONLY(life);
    LUA_READONLY(hit);
    LUA_READONLY(dodge);
    LUA_READONLY(crit);
    LUA_READONLY(critenacity);
    LUA_READONLY(succinctatk);
    LUA_READONLY(succinctdef);
    LUA_READONLY(succinctlife);
    LUA_READONLY(succincthit);
    LUA_READONLY(succinctdodge);
    LUA_READONLY(succinctcrit);
    LUA_READONLY(succinctcritenacity);
    LUA_READONLY(fightPower);
    LUA_READONLY(rid3d);
    LUA_READONLY(isActive);
    LUA_READONLY(canLevelUp);
    LUA_READONLY(wingSkinAttribute);
    LUA_MEMBER(id);
    LUA_MEMBER(getSkinID);
    LUA_MEMBER(isSpecial);
    LUA_MEMBER(isFullStar);
    LUA_MEMBER(DataChanged);
    LUA_MEMBER(CanSuccinct);
    LUA_MEMBER(clone);
}

LUA_CLASS(WingLevelAttribute) {
    // Static in C++, so it needs a level but no node.
    LUA_MEMBER(GetLevelFightPower);
}

}  // namespace jade
