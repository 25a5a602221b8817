#include "core/lua/lua_binder.h"
#include "items/attributes/base_attribute.h"
#include "meta/profile/other_records.h"
#include "meta/profile/profile_detail_property_tip.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_other_dialog.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_package_panel.h"
#include "meta/profile/profile_panel.h"
#include "meta/profile/profile_parts.h"
#include "meta/profile/profile_pellet_tips.h"
#include "net/byte_array.h"

namespace jade {

LUA_CLASS(ProfileLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(RECENT_PLAYERS);
    LUA_READONLY(otherPlayerEquipPart);
    LUA_READONLY(otherPlayerGems);
    LUA_MEMBER(OtherPlayerBaseInfo);
    LUA_OVERLOAD(GetOtherSpecial);
    LUA_OVERLOAD(GetOtherRides);
    LUA_OVERLOAD(GetOtherWing);
    LUA_OVERLOAD(GetOtherPet);
    LUA_OVERLOAD(GetOtherGodWeapons);
    LUA_OVERLOAD(GetOtherHallows);
    LUA_OVERLOAD(GetOtherFashionDress);
    LUA_MEMBER(otherPlayers);
    type.function("GetOtherPlayer", [](ProfileLogic& logic, uint64_t playerID) {
        const OtherBaseInfoAction* info = logic.GetOtherPlayer(playerID);
        return info ? std::optional<OtherBaseInfoAction>(*info) : std::nullopt;
    });
    LUA_MEMBER(FindOtherPlayerIndex);
    LUA_MEMBER(RequestOtherPlayerInfo).defaults(false);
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

LUA_CLASS(OtherAttributeInfo) {
    type.constructor<>();
    LUA_MEMBER(fightPower);
    LUA_MEMBER(atk);
    LUA_MEMBER(def);
    LUA_MEMBER(life);
    LUA_MEMBER(hit);
    LUA_MEMBER(dodge);
    LUA_MEMBER(crit);
    LUA_MEMBER(critenacity);
    LUA_MEMBER(ignore);
    LUA_MEMBER(FromBytes);
    LUA_MEMBER(FromClient);
}

LUA_CLASS(OtherTitleSpecialAttributeInfo) {
    LUA_MEMBER(specialAttribute);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherBaseInfoAction) {
    LUA_MEMBER(playerID);
    LUA_MEMBER(szName);
    LUA_MEMBER(prof);
    LUA_MEMBER(level);
    LUA_MEMBER(gangName);
    LUA_MEMBER(bodyLevel);
    LUA_MEMBER(bodyAttrib);
    LUA_MEMBER(gemAttrib);
    LUA_MEMBER(gemResDouleDmg);
    LUA_MEMBER(gemAllLevel);
    LUA_MEMBER(strengthSuit);
    LUA_MEMBER(additionSuit);
    LUA_MEMBER(blessSuit);
    LUA_MEMBER(randAttributeSuit);
    LUA_MEMBER(useStrengthGodStone);
    LUA_MEMBER(useAdditionGodStone);
    LUA_MEMBER(fashionCount);
    LUA_MEMBER(fashionId);
    LUA_MEMBER(fashionPower);
    LUA_MEMBER(fashionHideFlag);
    LUA_MEMBER(playerAttrib);
    LUA_MEMBER(fableLevel);
    LUA_MEMBER(fablePower);
    LUA_MEMBER(rideStar);
    LUA_MEMBER(rideId);
    LUA_MEMBER(ridePower);
    LUA_MEMBER(wingLevel);
    LUA_MEMBER(wingId);
    LUA_MEMBER(wingPower);
    LUA_MEMBER(wingHideFlag);
    LUA_MEMBER(petTypeId);
    LUA_MEMBER(petLevel);
    LUA_MEMBER(petStar);
    LUA_MEMBER(petPower);
    LUA_MEMBER(godWeaponCount);
    LUA_MEMBER(godWeaponId);
    LUA_MEMBER(godWeaponStar);
    LUA_MEMBER(godWeaponPower);
    LUA_MEMBER(equipedLoveknotTypeID);
    LUA_MEMBER(coupleAttrib);
    LUA_MEMBER(coupleRandomProps);
    LUA_MEMBER(coupleMoon);
    LUA_MEMBER(coupleStar);
    LUA_MEMBER(mateName);
    LUA_MEMBER(titleid);
    LUA_MEMBER(titleAttrib);
    LUA_MEMBER(titlePersent);
    LUA_MEMBER(titleSpecialAttrib);
    LUA_MEMBER(titleCount);
    LUA_MEMBER(godarmsType);
    LUA_MEMBER(godarmsStar);
    LUA_MEMBER(godarmsLevel);
    LUA_MEMBER(godarmsFight);
    LUA_MEMBER(godarmsHideFlag);
    LUA_MEMBER(pkValue);
    LUA_MEMBER(achieveLevel);
    LUA_MEMBER(quvardenbangLevel);
    LUA_MEMBER(mateId);
    LUA_MEMBER(yuangodTotalStar);
    LUA_MEMBER(yuangodId);
    LUA_MEMBER(yuangodFight);
    LUA_MEMBER(haloTotalStar);
    LUA_MEMBER(haloId);
    LUA_MEMBER(haloFight);
    LUA_MEMBER(godBookFight);
    LUA_MEMBER(dujieStep);
    LUA_MEMBER(dujieStar);
    LUA_MEMBER(dujieAttrib);
    LUA_MEMBER(godSwordFight);
    LUA_MEMBER(targeFightPower);
    LUA_MEMBER(country);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherEquips) {
    LUA_MEMBER(playerId);
    LUA_MEMBER(baseItem);
    LUA_MEMBER(strength);
    LUA_MEMBER(addition);
    LUA_MEMBER(bless);
    LUA_MEMBER(deificateType);
    LUA_MEMBER(deificateLevel);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherRideSoul) {
    LUA_MEMBER(rideSoulID);
    LUA_MEMBER(rideSoulLevel);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherRideSoulAttributeInfo) {
    LUA_MEMBER(atk);
    LUA_MEMBER(def);
    LUA_MEMBER(life);
    LUA_MEMBER(hit);
    LUA_MEMBER(dodge);
    LUA_MEMBER(crit);
    LUA_MEMBER(critEnacity);
    LUA_MEMBER(ignore);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherRides) {
    LUA_MEMBER(allStar);
    LUA_MEMBER(unrealType);
    LUA_MEMBER(gods);
    LUA_MEMBER(evil);
    LUA_MEMBER(skillLevels);
    LUA_MEMBER(attribute);
    LUA_MEMBER(unrealNum);
    LUA_MEMBER(rideSouls);
    LUA_MEMBER(rideSoulFightPower);
    LUA_MEMBER(rideSoulSuitId);
    LUA_MEMBER(rideSoulAttribute);
    LUA_MEMBER(rides);
    LUA_MEMBER(equips);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherWing) {
    LUA_MEMBER(playerId);
    LUA_MEMBER(level);
    LUA_MEMBER(unrealType);
    LUA_MEMBER(gods);
    LUA_MEMBER(evil);
    LUA_MEMBER(unrealNum);
    LUA_MEMBER(skillLevels);
    LUA_MEMBER(attribute);
    LUA_MEMBER(wings);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherFashionDress) {
    LUA_MEMBER(dressId);
    LUA_MEMBER(dressCount);
    LUA_MEMBER(attribute);
    LUA_MEMBER(rankShowId);
    LUA_MEMBER(dressFlag);
    LUA_MEMBER(dresses);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherGodWeaponsWake) {
    LUA_MEMBER(pellet);
    LUA_MEMBER(level);
    LUA_MEMBER(attribute);
    LUA_MEMBER(skills);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherGodWeapons) {
    LUA_MEMBER(playerId);
    LUA_MEMBER(attribute);
    LUA_MEMBER(skills);
    LUA_MEMBER(awakeInfo);
    LUA_MEMBER(activeCount);
    LUA_MEMBER(weapons);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherHallows) {
    LUA_MEMBER(playerId);
    LUA_MEMBER(level);
    LUA_MEMBER(gods);
    LUA_MEMBER(evil);
    LUA_MEMBER(skillLevels);
    LUA_MEMBER(souls);
    LUA_MEMBER(attribute);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherPet) {
    LUA_MEMBER(playerId);
    LUA_MEMBER(type);
    LUA_MEMBER(petLevel);
    LUA_MEMBER(petStar);
    LUA_MEMBER(petAwakeLevel);
    LUA_MEMBER(petAwakeStar);
    LUA_MEMBER(petPower);
    LUA_MEMBER(petSkillLevel);
    LUA_MEMBER(petEquips);
    LUA_MEMBER(petSoulattribute);
    LUA_MEMBER(attribute);
    LUA_MEMBER(petList);
    LUA_MEMBER(petPillList);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherSpecial) {
    LUA_MEMBER(playerID);
    LUA_MEMBER(szName);
    LUA_MEMBER(mateName);
    LUA_MEMBER(gangName);
    LUA_MEMBER(pkValue);
    LUA_MEMBER(special);
    LUA_MEMBER(bnVip);
    LUA_MEMBER(vip);
    LUA_MEMBER(matePlatVipInfo);
    LUA_MEMBER(mateVip);
    LUA_MEMBER(camp);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherGemStone) {
    LUA_MEMBER(playerId);
    LUA_MEMBER(position);
    LUA_MEMBER(gemType);
    LUA_MEMBER(fromBytes);
}

LUA_CLASS(OtherGang) {
    LUA_MEMBER(isExist);
    LUA_MEMBER(gangId);
    LUA_MEMBER(lev);
    LUA_MEMBER(gangName);
    LUA_MEMBER(fromBytes);
}

LUA_CLASS(ProfilePanel) {
    LUA_CONSTANT(PAGE_COUNT);
    LUA_CONSTANT(pageWidth);
    LUA_READONLY(systemPanelFunIDs);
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
    type.function("UpdateOtherRidePart",
                  [](ProfileRidePanel& panel, const OtherRides& info) { panel.UpdateOtherRidePart(&info); });
}

LUA_CLASS(ProfileWingPanel) {
    type.function("UpdateOtherWingPart",
                  [](ProfileWingPanel& panel, const OtherWing& info) { panel.UpdateOtherWingPart(&info); });
}

LUA_CLASS(ProfileFashionPanel) {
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
    type.function("Open", [](ProfileCommonOverviewTip& tip, std::string title, OtherAttributeInfo info,
                             std::vector<std::pair<std::string, bool>> entries) {
        tip.Open(std::move(title), info, ActivationMap(entries.begin(), entries.end()));
    });
}

LUA_CLASS(ProfileFashionOverviewTip) {
    LUA_MEMBER(Instance);
    type.function("Open", [](ProfileFashionOverviewTip& tip, std::string title, int dress, int count,
                             OtherAttributeInfo info, std::vector<std::pair<std::string, bool>> entries) {
        tip.Open(std::move(title), dress, count, info, ActivationMap(entries.begin(), entries.end()));
    });
}

LUA_CLASS(ProfileHallowOverviewTip) {
    LUA_MEMBER(Instance);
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
    type.function("Open", [](RankGodWeaponPelletTips& tip, bool isOther, std::optional<OtherGodWeapons> other) {
        tip.Open(isOther, std::move(other));
    });
}

}  // namespace jade
