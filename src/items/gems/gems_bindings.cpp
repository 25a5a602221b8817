/*
 * Lists, class by class, the members of the gem and synthesis code that Lua scripts can reach.
 * Each block names C++ identifiers, so a rename or removal in a class has to be matched here, and
 * scripts that use the name are affected too. LUA_MEMBER takes plain fields as well as static and
 * instance methods, LUA_GETTER takes methods without parameters such as gem(), and LUA_CONSTANT
 * takes compile-time constants such as MAX_SYNTHESIS_COUNT. No game logic runs here.
 */
#include "core/lua/lua_binder.h"
#include "items/gems/gem_dialog.h"
#include "items/gems/gem_logic.h"
#include "items/gems/gem_panel.h"
#include "items/gems/gem_tips.h"
#include "items/gems/msg_gem.h"
#include "items/gems/synthesis_logic.h"
#include "items/gems/synthesis_panel.h"

namespace jade {

LUA_CLASS(GemInfo) {
    LUA_MEMBER(gemData);
    LUA_MEMBER(getPropertyByType);
    LUA_MEMBER(id);
    LUA_MEMBER(amount);
    LUA_MEMBER(equipPosition);
    LUA_MEMBER(sort);
    LUA_MEMBER(quality);
    LUA_MEMBER(level);
    LUA_MEMBER(From);
    LUA_MEMBER(data);
}

LUA_CLASS(GemSuitAttribute) {
    LUA_MEMBER(GetActiveSuitData);
    LUA_MEMBER(GetNextSuitData);
    LUA_MEMBER(GetActiveSuitLevel);
    LUA_MEMBER(GetNextSuitLevel);
}

LUA_CLASS(GemLogic) {
    LUA_READONLY(Instance);
    LUA_CONSTANT(gemAchieveType);
    LUA_MEMBER(gemAttribute);
    LUA_MEMBER(gemSuitAttribute);
    LUA_MEMBER(isShowUpgradeConfirm);
    LUA_GETTER(packageGemsDict);
    LUA_GETTER(packageGemsList);
    LUA_GETTER(equipedGemsDict);
    LUA_GETTER(maxAllLevel);
    LUA_GETTER(gemAllLevel);
    LUA_GETTER(oldFightPower);
    LUA_MEMBER(getPartGemsIndex);
    LUA_MEMBER(getGemsPart);
    LUA_MEMBER(GetGemEquipPosition);
    LUA_MEMBER(transformToOriginalNum);
    LUA_MEMBER(IsGemHoleUnlockedBy);
    LUA_MEMBER(getEquipPartCanInlayGemType);
    LUA_MEMBER(GetInlayGemInfo);
    LUA_MEMBER(CheckEquipPosIsInlayGem);
    LUA_MEMBER(GetInlayEquipPosGemID);
    LUA_MEMBER(GetInlayEquipPosGemLevel);
    LUA_MEMBER(bagGem);
    LUA_MEMBER(checkGemCanInlay);
    LUA_MEMBER(checkGemUpgrade);
    LUA_MEMBER(GetMaxReplaceGem);
    // Each parameter list of an overloaded name needs its own line, because the bare name would
    // not say which function is meant.
    LUA_OVERLOAD(CheckEquipPosGemInlay, int, int);
    LUA_OVERLOAD(CheckEquipPosGemInlay, int);
    LUA_OVERLOAD(CheckEquipPosGemUpgrade, int, int);
    LUA_OVERLOAD(CheckEquipPosGemUpgrade, int);
    LUA_MEMBER(CheckEquipPosGemReplace);
    LUA_MEMBER(CheckEquipPosGemCanReplace);
    LUA_OVERLOAD(GetGemUpgradeCost, int);
    LUA_OVERLOAD(GetGemUpgradeCost, int, int);
    LUA_MEMBER(IsSlotOpen);
    LUA_MEMBER(IsHoleOpen);
    LUA_OVERLOAD(GemInlay, int, int);
    LUA_OVERLOAD(GemInlay, int, const Ref<GemInfo>&);
    LUA_MEMBER(GemReplace);
    LUA_OVERLOAD(GemUpgrade, const Ref<GemInfo>&);
    LUA_OVERLOAD(GemUpgrade, int, int);
    LUA_MEMBER(GemUnInlay);
    LUA_MEMBER(selectEquipPart);
    LUA_MEMBER(mGemPanel);
    LUA_MEMBER(PlayUpgradeEffect);
    LUA_MEMBER(CheckNeedGemNotify);
    LUA_MEMBER(checkNotify);
    // From here to OnUpgrade stand the methods that MsgGem::onGem calls when a reply arrives. A
    // script that calls one runs the reply handling without any message from the server.
    LUA_MEMBER(OnGemInlay);
    LUA_MEMBER(OnCombine);
    LUA_MEMBER(OnTransform);
    LUA_MEMBER(OnGemUnInlay);
    LUA_MEMBER(OnGemDrop);
    LUA_MEMBER(OnGemAddAndUpdate);
    LUA_MEMBER(OnGemMaxAllLevel);
    LUA_MEMBER(OnUpgrade);
}

// The listed requests are static and need no MsgGem object. sendAction and its raw action numbers
// stay on the C++ side.
LUA_CLASS(MsgGem) {
    LUA_MEMBER(QueryGem);
    LUA_MEMBER(InlayGem);
    LUA_MEMBER(UnInlayGem);
    LUA_MEMBER(QueryGemLevel);
    LUA_MEMBER(UpgradeInlayGem);
    LUA_MEMBER(CombineGem);
    LUA_MEMBER(TransformGem);
    LUA_MEMBER(QueryOtherGems);
}

LUA_CLASS(SynthesisLogic) {
    LUA_READONLY(Instance);
    LUA_CONSTANT(SYNTHESIS_NEED_MOST_ITEMTYPE);
    LUA_CONSTANT(MAX_SYNTHESIS_COUNT);
    LUA_GETTER(synthesisDataByGroupDict);
    LUA_MEMBER(GetCanSynthesisCount);
    LUA_MEMBER(CheckNeedSynthesisNotify);
    LUA_MEMBER(GetSynthesisData);
    // Sends the request at once. The checks on affordable count and bag space sit in
    // SynthesisPanel::synthesise, so a script that calls this has to make its own.
    LUA_MEMBER(Synthesis);
    LUA_MEMBER(onSynthesis);
}

LUA_CLASS(GemDialog) {
    LUA_MEMBER(opened);
    LUA_MEMBER(OpenOnTab);
    LUA_MEMBER(gemPanel);
    LUA_MEMBER(mapTravelPanel);
    LUA_MEMBER(synthesisPanel);
    LUA_MEMBER(dressCombinePanel);
}

LUA_CLASS(GemPanel) {
    LUA_CONSTANT(GEM_PAGE_COUNT);
    LUA_CONSTANT(GEM_EACH_PAGE_ITEM);
    LUA_GETTER(selectGemEquipPart);
    LUA_GETTER(page);
    LUA_MEMBER(UpdateGemPanel);
    LUA_MEMBER(refreshRightPanel);
    LUA_MEMBER(OnGemInlay);
    LUA_MEMBER(OnGemUpgrade);
    LUA_MEMBER(OnGemDrop);
    LUA_MEMBER(SelectSlot);
}

LUA_CLASS(GemTip) {
    LUA_MEMBER(Open);
    LUA_MEMBER(isInlay);
    LUA_GETTER(gem);
}

LUA_CLASS(GemAllLevelTip) {
    // The values argument is an array of exactly seven numbers, GemAllLevelTip::VALUE_COUNT.
    LUA_MEMBER(ShowData);
}

LUA_CLASS(SynthesisPanel) {
    LUA_CONSTANT(GROUP_INTERVAL);
    // Sets the number of copies back to what can be made now, while UpdateSynthesisPanel keeps the
    // chosen number.
    LUA_MEMBER(onSynthesis);
    LUA_MEMBER(UpdateSynthesisPanel);
    LUA_GETTER(selectedGroup);
    LUA_GETTER(selectedIndex);
    LUA_GETTER(copies);
}

}  // namespace jade
