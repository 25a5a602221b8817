/*
 * Opens the profile screens and the logic behind them to the Lua scripts. Scripts ask ProfileLogic
 * for another player's data, hand over what arrives through its update functions, and refresh the
 * panels and parts from the stored records. Where a native signature takes or returns a pointer,
 * or an ActivationMap, a small lambda stands between and trades it for a reference, an optional or
 * a list of pairs. Default arguments are spelled out again at the registrations that need them.
 */
#include "core/lua/lua_binder.h"
#include "meta/profile/other_records.h"
#include "meta/profile/profile_detail_property_tip.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_other_dialog.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_package_panel.h"
#include "meta/profile/profile_panel.h"
#include "meta/profile/profile_parts.h"
#include "meta/profile/profile_pellet_tips.h"

namespace jade {

LUA_CLASS(ProfileLogic) {
    // A static member that scripts read, while the tips below offer Instance, a function that has
    // to be called.
    LUA_MEMBER(instance);
    LUA_CONSTANT(RECENT_PLAYERS);
    LUA_READONLY(otherPlayerEquipPart);
    LUA_READONLY(otherPlayerGems);
    LUA_MEMBER(OtherPlayerBaseInfo);
    // The getters from here to GetOtherFashionDress go through the overload macro, since the bare
    // name of an overloaded method doesn't tell C++ which version is meant. Native code calls
    // GetOtherSpecial without an argument, but GetOtherFashionDress with a player id.
    LUA_OVERLOAD(GetOtherSpecial);
    LUA_OVERLOAD(GetOtherRides);
    LUA_OVERLOAD(GetOtherWing);
    LUA_OVERLOAD(GetOtherPet);
    LUA_OVERLOAD(GetOtherGodWeapons);
    LUA_OVERLOAD(GetOtherHallows);
    LUA_OVERLOAD(GetOtherFashionDress);
    LUA_MEMBER(otherPlayers);
    // The native getter returns a pointer, null when there is no record for the player. Copying
    // the record into an optional gives the script a value of its own, which stays valid when the
    // stored one is replaced or cleared; changes made to the copy don't reach ProfileLogic.
    type.function("GetOtherPlayer", [](ProfileLogic& logic, uint64_t playerID) {
        const OtherBaseInfoAction* info = logic.GetOtherPlayer(playerID);
        return info ? std::optional<OtherBaseInfoAction>(*info) : std::nullopt;
    });
    LUA_MEMBER(FindOtherPlayerIndex);
    // C++ default arguments aren't part of a function's type and get lost when it is bound by
    // address, so they are repeated here and must be kept in step with the header. They fill the
    // trailing parameters: a script may call this without the last flag and gets false.
    LUA_MEMBER(RequestOtherPlayerInfo).defaults(false);
    // Two trailing values are filled in here. A script that wants to set only the last one still
    // has to pass the one before it, 0 by default.
    LUA_MEMBER(RequestOtherAllEquipInfo).defaults(0, false);
    LUA_MEMBER(RequestOtherGangInfo).defaults(false);
    LUA_MEMBER(RequestOtherGodWeaponInfo).defaults(false);
    LUA_MEMBER(RequestOtherHallowsInfo).defaults(false);
    LUA_MEMBER(RequestOtherWingInfo).defaults(false);
    LUA_MEMBER(RequestOtherRideInfo).defaults(false);
    LUA_MEMBER(RequestOtherPetInfo).defaults(false);
    LUA_MEMBER(RequestOtherFashionDressInfo).defaults(false);
    LUA_MEMBER(RequestOtherSpecial).defaults(false);
    LUA_MEMBER(RequestOtherYuangodInfo).defaults(false);
    LUA_MEMBER(RequestOtherGodSwordInfo).defaults(false);
    LUA_MEMBER(RequestOtherHaloInfo).defaults(false);
    LUA_MEMBER(RequestOtherGodBookInfo).defaults(false);
    // Takes three trailing defaults, in the order false, false, 0.
    LUA_MEMBER(RequestRankSelfInfo).defaults(false, false, 0);
    LUA_MEMBER(RequestOtherGodArmsInfo).defaults(false);
    LUA_MEMBER(RequestOtherDaoyinInfo).defaults(false);
    LUA_MEMBER(RequestOtherResonanceInfo).defaults(false);
    LUA_MEMBER(UpdateOtherPlayerInfo);
    LUA_MEMBER(UpdateOtherPlayerEquipsInfo);
    LUA_MEMBER(UpdateOtherPlayerGodWeaponsInfo);
    LUA_MEMBER(UpdateOtherPlayerHallows);
    LUA_MEMBER(UpdateOtherPlayerWings);
    LUA_MEMBER(UpdateOtherPlayerRides);
    LUA_MEMBER(UpdateOtherPlayerPet);
    LUA_MEMBER(UpdateOtherPlayerFashion);
    LUA_MEMBER(UpdateOtherGemsInfo);
    LUA_MEMBER(UpdateOtherPlayerSpecical);
    LUA_MEMBER(ClearOtherPlayerData);
    LUA_MEMBER(ChangePKMode).defaults(false);
    LUA_MEMBER(GetPlayerWeaponRID);
    LUA_MEMBER(GetPlayerClothRID);
    LUA_MEMBER(CheckOtherSystemOpenCondition);
    LUA_MEMBER(openProfileOtherDialog).defaults(false);
}

LUA_CLASS(ProfilePanel) {
    LUA_CONSTANT(PAGE_COUNT);
    LUA_CONSTANT(pageWidth);
    LUA_READONLY(systemPanelFunIDs);
    // Scripts can read whose profile is shown but can't assign it; the same holds for the flags
    // below and for the other panels that expose them.
    LUA_READONLY(otherPlayerID);
    LUA_READONLY(isOtherPlayer);
    LUA_READONLY(isCrossServer);
    LUA_MEMBER(RefreshOtherPlayerInfo);
    LUA_MEMBER(RefreshOtherPlayerEquipsInfo);
    LUA_MEMBER(RefreshOtherPlayerRides);
    LUA_MEMBER(RefreshOtherPlayerWings);
    LUA_MEMBER(RefreshOtherPlayerGodWeaponsInfo);
    LUA_MEMBER(RefreshOtherPlayerHallows);
    LUA_MEMBER(RefreshOtherPlayerFashionDress);
    LUA_MEMBER(RefreshOtherPlayerPet);
    LUA_MEMBER(onBtnOtherSystemCloseHandler);
    LUA_MEMBER(onBtnOtherSystemClick);
    LUA_MEMBER(onBtnMorePropClick);
    LUA_MEMBER(onBtnExplainClick);
    LUA_MEMBER(onBtnWorldClick);
    LUA_MEMBER(updateProfilePanel);
    LUA_MEMBER(showPage);
}

LUA_CLASS(ProfileOtherDialog) {
    LUA_READONLY(otherPlayerID);
    LUA_READONLY(isCrossServer);
    LUA_MEMBER(UpdateOtherPlayerInfo);
    LUA_MEMBER(UpdateOtherPlayerEquips);
    LUA_MEMBER(UpdateOtherPlayerGodWeapon);
    LUA_MEMBER(UpdateOtherPlayerHallow);
    LUA_MEMBER(UpdateOtherPlayerWings);
    LUA_MEMBER(UpdateOtherPlayerRides);
    LUA_MEMBER(UpdateOtherPlayerFashionDress);
    LUA_MEMBER(UpdateOtherPlayerPet);
    LUA_GETTER(profilePanel);
}

LUA_CLASS(ProfilePackagePanel) {
    LUA_READONLY(otherPlayerID);
    LUA_READONLY(isOtherPlayer);
    LUA_MEMBER(UpdatePackagePanel);
}

LUA_CLASS(ProfilePartBase) {
    LUA_READONLY(otherPlayerID);
    LUA_READONLY(isOtherPlayer);
    LUA_READONLY(isCrossServer);
    LUA_MEMBER(onBtnBackClick);
}

LUA_CLASS(ProfileRidePanel) {
    LUA_MEMBER(RideSoulFunID);
    // The native method takes a pointer, and the lambda passes the address of the script's record,
    // so a call from Lua always brings one. The wing, fashion, god weapon, hallow and pet parts
    // below are bound in the same way.
    type.function("UpdateOtherRidePart",
                  [](ProfileRidePanel& panel, const OtherRides& info) { panel.UpdateOtherRidePart(&info); });
}

LUA_CLASS(ProfileWingPanel) {
    type.function("UpdateOtherWingPart",
                  [](ProfileWingPanel& panel, const OtherWing& info) { panel.UpdateOtherWingPart(&info); });
}

LUA_CLASS(ProfileFashionPanel) {
    // UpdateOtherFashionPart reads the record during the call and keeps no pointer to it, so the
    // argument needn't outlive the call.
    type.function("UpdateOtherFashionPart", [](ProfileFashionPanel& panel, const OtherFashionDress& info) {
        panel.UpdateOtherFashionPart(&info);
    });
}

LUA_CLASS(ProfileGodWeaponPanel) {
    LUA_MEMBER(checkOtherGodWeaponActive);
    type.function("UpdateOtherGodWeaponPart", [](ProfileGodWeaponPanel& panel, const OtherGodWeapons& info) {
        panel.UpdateOtherGodWeaponPart(&info);
    });
}

LUA_CLASS(ProfileHallowPanel) {
    type.function("UpdateOtherHallowPart",
                  [](ProfileHallowPanel& panel, const OtherHallows& info) { panel.UpdateOtherHallowPart(&info); });
}

LUA_CLASS(ProfilePetPanel) {
    LUA_MEMBER(PetSoulFunID);
    type.function("UpdateOtherPetPart",
                  [](ProfilePetPanel& panel, const OtherPet& info) { panel.UpdateOtherPetPart(&info); });
}

LUA_CLASS(ProfileDetailPropertyTip) {
    LUA_MEMBER(Instance);
    // Public so that a script can show or hide a description itself, by passing the pressed state
    // and an attribute type.
    LUA_MEMBER(onPressHandler);
}

LUA_CLASS(ProfilePKDescriptTip) {
    LUA_MEMBER(Instance);
}

LUA_CLASS(ProfileWorldLevelTip) {
    LUA_MEMBER(Instance);
}

LUA_CLASS(ProfileCommonOverviewTip) {
    LUA_MEMBER(Instance);
    // The activation entries come as a list of pairs, such as a name with true and another with
    // false, and the ActivationMap is built from that range. The title is taken by value, so it
    // can be moved on into the tip.
    type.function("Open", [](ProfileCommonOverviewTip& tip, std::string title, OtherAttributeInfo info,
                             std::vector<std::pair<std::string, bool>> entries) {
        tip.Open(std::move(title), info, ActivationMap(entries.begin(), entries.end()));
    });
}

LUA_CLASS(ProfileFashionOverviewTip) {
    LUA_MEMBER(Instance);
    // The dress and the count come before the attributes here, so the arguments don't line up with
    // those of ProfileCommonOverviewTip.
    type.function("Open", [](ProfileFashionOverviewTip& tip, std::string title, int dress, int count,
                             OtherAttributeInfo info, std::vector<std::pair<std::string, bool>> entries) {
        tip.Open(std::move(title), dress, count, info, ActivationMap(entries.begin(), entries.end()));
    });
}

LUA_CLASS(ProfileHallowOverviewTip) {
    LUA_MEMBER(Instance);
    // The record is optional: a script may leave it out, and the tip then receives an empty
    // optional.
    type.function("Open",
                  [](ProfileHallowOverviewTip& tip, std::string title, OtherAttributeInfo info,
                     std::optional<OtherHallows> other) { tip.Open(std::move(title), info, std::move(other)); });
}

LUA_CLASS(ProfileCellIsActiveRender) {
    LUA_MEMBER(Update);
    LUA_MEMBER(SetActive);
}

LUA_CLASS(RankGodWeaponPelletTips) {
    LUA_MEMBER(Instance);
    // The flag and the record are separate arguments and are passed on as given; the lambda
    // doesn't derive one from the other.
    type.function("Open", [](RankGodWeaponPelletTips& tip, bool isOther, std::optional<OtherGodWeapons> other) {
        tip.Open(isOther, std::move(other));
    });
}

}  // namespace jade
