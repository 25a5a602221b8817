/*
 * Exposes the rank lists to Lua: their entries, logic, constants, request, dialog, rows, detail
 * panels and tips. Each block names C++ members exactly as the class spells them, odd spellings
 * included, so a member renamed there must be renamed here too. State is mostly bound read-only
 * and is changed through the bound methods.
 */
#include "core/lua/lua_binder.h"
#include "meta/rankings/msg_rank.h"
#include "meta/rankings/rank_const.h"
#include "meta/rankings/rank_dialog.h"
#include "meta/rankings/rank_equip_tips.h"
#include "meta/rankings/rank_growth_panels.h"
#include "meta/rankings/rank_info.h"
#include "meta/rankings/rank_logic.h"
#include "meta/rankings/rank_panels.h"
#include "meta/rankings/rank_utils.h"
#include "net/messages/action_info.h"

namespace jade {

// One entry of a list, with the list types by which MsgRank sends an answer on. Scripts can read
// the entry's data but can write only param.
LUA_CLASS(RankInfo) {
    LUA_CONSTANT(RANK_TYPE_ANSWER);
    LUA_CONSTANT(RANK_TYPE_CHARACTER_FIGHT_POWER);
    LUA_CONSTANT(RANK_TYPE_CHARACTER_LEVEL);
    LUA_CONSTANT(RANK_TYPE_CHARACTER_FLOWERS);
    LUA_CONSTANT(RANK_TYPE_PET);
    LUA_CONSTANT(RANK_TYPE_RIDE_FIGHT);
    LUA_CONSTANT(RANK_TYPE_RIDE_STAR);
    LUA_CONSTANT(RANK_TYPE_RIDE_GROWTH);
    LUA_CONSTANT(RANK_TYPE_GANG_LEVEL);
    LUA_CONSTANT(RANK_TYPE_DUPLICATE_TUISEHN);
    LUA_CONSTANT(RANK_TYPE_WING);
    LUA_CONSTANT(RANK_TYPE_FIGHTGOD_LEVELt);
    LUA_CONSTANT(RANK_TYPE_FALSHION);
    LUA_CONSTANT(RANK_TYPE_CROSSBATTLE_SINGLE);
    LUA_CONSTANT(RANK_TYPE_CROSSSERVER_REDPACKET);
    LUA_CONSTANT(RANK_TYPE_PET_STAR_LEVEL);
    LUA_CONSTANT(RANK_TYPE_FLOWER);
    LUA_CONSTANT(RANK_TYPE_FLOWER1);
    LUA_CONSTANT(RANK_TYPE_RIDE_FIGHT2);
    LUA_CONSTANT(RANK_TYPE_FIGHTGOD_LEVEL2);
    LUA_CONSTANT(RANK_TYPE_WING2);
    LUA_CONSTANT(RANK_TYPE_PET_STAR_LEVEL2);
    LUA_CONSTANT(RANK_TYPE_CHARACTER_FIGHT_POWER2);
    LUA_CONSTANT(RANK_TYPE_BATTLE_FIELD);
    LUA_CONSTANT(RANK_TYPE_LIMIT_MODE1);
    LUA_CONSTANT(RANK_TYPE_LIMIT_MODE2);
    LUA_CONSTANT(RANK_TYPE_LIMIT_MODE3);
    LUA_CONSTANT(RANK_TYPE_TREASURECAVE_EXP);
    LUA_CONSTANT(RANK_TYPE_TREASURECAVE_REIKI);
    LUA_CONSTANT(RANK_TYPE_TREASURECAVE_MONEY);
    LUA_CONSTANT(RANK_TYPE_RIDESOULMULTI);
    LUA_READONLY(idKey);
    LUA_READONLY(name);
    LUA_READONLY(dwData1);
    LUA_READONLY(dwData2);
    LUA_READONLY(dwData3);
    LUA_READONLY(dwData4);
    LUA_READONLY(country);
    LUA_READONLY(u64Info1);
    LUA_READONLY(otherNameInfo);
    LUA_READONLY(vip);
    LUA_READONLY(bnVip);
    // This and the next two are not taken from the entry's own bytes: MsgRank sets them for the
    // whole page after reading each entry.
    LUA_READONLY(rankNo);
    LUA_READONLY(type);
    LUA_READONLY(group);
    LUA_MEMBER(param);
}

// Its RANK_TYPE constants are a set apart from those of RankInfo, although names such as
// RANK_TYPE_PET and RANK_TYPE_WING occur in both, so a script has to name the class it means.
LUA_CLASS(RankLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(RANK_TYPE_FIGHTPOWER);
    LUA_CONSTANT(RANK_TYPE_PET);
    LUA_CONSTANT(RANK_TYPE_RIDE);
    LUA_CONSTANT(RANK_TYPE_WING);
    LUA_CONSTANT(RANK_TYPE_FASHIONDRESS);
    LUA_CONSTANT(RANK_TYPE_GODWEAPON);
    LUA_CONSTANT(RANK_TYPE_GEM);
    LUA_CONSTANT(RANK_TYPE_FABLE);
    LUA_CONSTANT(RANK_TYPE_EQUIP);
    LUA_CONSTANT(RANK_TYPE_GANG_LEVEL);
    LUA_CONSTANT(RANK_TYPE_GANG_FIGHTPOWER);
    LUA_CONSTANT(GROUP_TYPE_MAIN);
    LUA_CONSTANT(GROUP_TYPE_DUPLICATE);
    LUA_CONSTANT(GROUP_TYPE_OTHERS);
    LUA_MEMBER(CrossServerAct);
    LUA_MEMBER(QueryRankData);
    LUA_MEMBER(QueryRankDialogData);
    LUA_MEMBER(QueryMyRank);
    // Lists that MsgRank does not treat specially arrive through this method.
    LUA_MEMBER(updateRankInfo);
    LUA_MEMBER(updateMyRankInfo);
    LUA_MEMBER(onMyRankReturnHandler);
    LUA_MEMBER(getScore);
}

// Both lookups answer 0 for what no tab offers: rankIDAt(0) is 101, while rankIDAt(12) is 0
// because the tabs end at position 11. RANK_ITEMS_COUNT is a function of the rank id, in spite of
// its capitals.
LUA_NAMESPACE(RankConst) {
    LUA_CONSTANT(EQUIP_COUNT);
    LUA_MEMBER(rankIDAt);
    LUA_MEMBER(RANK_ITEMS_COUNT);
}

LUA_NAMESPACE(RankUtils) {
    LUA_MEMBER(GetRankData);
    LUA_MEMBER(GetRankGroup);
}

// Only the asking side is bound; answers are handled in C++. MAX_ENTRIES is there so that a script
// can keep its count within one byte.
LUA_CLASS(MsgRank) {
    LUA_CONSTANT(MAX_ENTRIES);
    LUA_MEMBER(quertyRankList);
}

// The paging and selection state can only be read, because the rows, the three page nodes and the
// detail panel have to change along with it.
LUA_CLASS(RankDialog) {
    LUA_READONLY(rankID);
    LUA_READONLY(choiceType);
    LUA_READONLY(rankInfos);
    LUA_READONLY(totalNums);
    LUA_READONLY(currentPage);
    LUA_READONLY(selectedRank);
    // The number of the last page counted from 0, not how many pages there are: the dialog fills
    // pages 0 up to and including it.
    LUA_GETTER(TotalPageNum);
    LUA_MEMBER(UpdateRankData);
    LUA_MEMBER(UpdateMyRank);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(updtaeMyTreasureCaveRank);
    // The page is used as given, without the limits that a drag has, so a script should pass 0 to
    // TotalPageNum.
    LUA_MEMBER(turnPageTo);
    LUA_MEMBER(getRankItemCount);
    LUA_MEMBER(lastPageOf);
}

// In an empty place playerID is 0, and the dialog sets rankID to the place number instead of a
// list id.
LUA_CLASS(RankChoiceRender) {
    LUA_READONLY(idx);
    LUA_READONLY(rankID);
    LUA_READONLY(playerID);
    LUA_READONLY(isClick);
    LUA_MEMBER(getRankID);
}

// The detail panels share one pattern: QueryOtherPlayerInfo asks for a player and
// OnOtherInfoReceived takes the answer. The fight power method starts with a small letter in this
// panel, RankXianmengPanel and RankFashionDressPanel, and with a capital in the other panels.
LUA_CLASS(RankFightPowerPanel) {
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(updateFightPower);
}

LUA_CLASS(RankXianmengPanel) {
    LUA_READONLY(playerID);
    LUA_READONLY(playerName);
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(updateFightPower);
}

LUA_CLASS(RankEquipPanel) {
    LUA_READONLY(otherPlayerInfo);
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(UpdateFightPower);
}

LUA_CLASS(RankGemPanel) {
    LUA_READONLY(otherPlayerInfo);
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(UpdateFightPower);
    LUA_MEMBER(fightPowerShown);
}

LUA_CLASS(RankWingPanel) {
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(UpdateFightPower);
}

LUA_CLASS(RankRidePanel) {
    LUA_READONLY(playerID);
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(UpdateFightPower);
}

LUA_CLASS(RankHallowsPanel) {
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(UpdateFightPower);
}

LUA_CLASS(RankGodWeaponPanel) {
    LUA_READONLY(otherGodWeapon);
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(UpdateFightPower);
}

LUA_CLASS(RankPetPanel) {
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(UpdateFightPower);
}

LUA_CLASS(RankFashionDressPanel) {
    LUA_MEMBER(QueryOtherPlayerInfo);
    LUA_MEMBER(OnOtherInfoReceived);
    LUA_MEMBER(updateFightPower);
    LUA_MEMBER(fightPowerShown);
    LUA_MEMBER(getAllActiveDressID);
}

LUA_CLASS(RankEquipSuitTips) {
    LUA_READONLY(playerID);
    LUA_READONLY(additionSuit);
    LUA_READONLY(strengthSuit);
    LUA_READONLY(blessSuit);
    // The listed types select the Open that scripts get, so they must match its signature.
    LUA_OVERLOAD(Open, int, int, int, uint64_t);
}

LUA_CLASS(RankEnhanceAttrTips) {
    LUA_READONLY(count);
    LUA_MEMBER(stepOf);
    LUA_MEMBER(refreshData);
}

LUA_CLASS(RankGodStoneTips) {
    LUA_READONLY(useStrengthGodStoneCount);
    LUA_READONLY(useAdditionGodStoneCount);
    LUA_READONLY(playerID);
    // Takes one int fewer than the Open of RankEquipSuitTips.
    LUA_OVERLOAD(Open, int, int, uint64_t);
    LUA_MEMBER(refreshAdditionGodStoneData);
    LUA_MEMBER(RefreshStrengthGodStoneData);
}

}  // namespace jade
