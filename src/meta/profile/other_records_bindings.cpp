/*
 * Exposes the records about another player to the Lua scripts, field by field, along with the
 * static readers that fill them from a ByteArray. Nothing is computed or checked here; a script
 * gets a record from one of the readers or from ProfileLogic and then reads its members. Several
 * records nest others, above all OtherAttributeInfo, so scripts need the nested type registered as
 * well before they can look inside. The registrations use the C++ identifiers as they are spelled,
 * so a field renamed in the header must be renamed here and in the scripts that read it.
 */
#include "core/lua/lua_binder.h"
#include "items/attributes/base_attribute.h"
#include "meta/profile/other_records.h"
#include "net/byte_array.h"

namespace jade {

// The one record here that registers a constructor, so a script can fill one by hand, for instance
// to pass it to the Open function of an overview tip.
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
    // Fills the same record from a live BaseAttribute instead of from bytes, which lets one tip
    // show the hero's parts and another player's alike.
    LUA_MEMBER(FromClient);
}

// Wraps a single map keyed by attribute type, so a script has to allow for a type that has no
// entry.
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
    // As zeros are left out, an index here doesn't tell which slot a property came from, and the
    // length varies from player to player.
    LUA_MEMBER(coupleRandomProps);
    LUA_MEMBER(coupleMoon);
    LUA_MEMBER(coupleStar);
    LUA_MEMBER(mateName);
    LUA_MEMBER(titleid);
    LUA_MEMBER(titleAttrib);
    // Subtract 100 from a key to get the base attribute type: 111 belongs to type 11, and 124 to
    // type 24.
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
    // Returns a list rather than one record, and each entry repeats the owner's id.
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
    // Spelled with a capital E, unlike critenacity in OtherAttributeInfo. Lua names are case
    // sensitive, so a script can't read both records through one field name.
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
    // May contain zeros as padding, so the number of skins owned is the count of nonzero entries,
    // not the length of the list.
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
    // The ids are strings here, whereas a mount's skins are numbers; convert them before comparing
    // with a numeric id.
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
    // A long key is taken apart by division: 1010503 is weapon 101, star 5 and 3 pills, as 101 ×
    // 10000 + 5 × 100 + 3.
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
    // Looked up by a pet type taken from petList, not by a position in that list.
    LUA_MEMBER(petPillList);
    LUA_MEMBER(FromBytes);
}

LUA_CLASS(OtherSpecial) {
    LUA_MEMBER(playerID);
    LUA_MEMBER(szName);
    LUA_MEMBER(mateName);
    LUA_MEMBER(gangName);
    LUA_MEMBER(pkValue);
    // Keyed by attribute type. ProfileDetailPropertyTip shows a type that isn't in the map as 0.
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
    // Begins with a small letter here and in OtherGang, unlike the FromBytes of the other records,
    // and returns a list of gems.
    LUA_MEMBER(fromBytes);
}

LUA_CLASS(OtherGang) {
    LUA_MEMBER(isExist);
    LUA_MEMBER(gangId);
    LUA_MEMBER(lev);
    LUA_MEMBER(gangName);
    LUA_MEMBER(fromBytes);
}

}  // namespace jade
