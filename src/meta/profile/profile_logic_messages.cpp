/*
 * Sends the queries about other players and takes in what comes back. A Request method picks the
 * query kind and goes through request, except the self-rank query, which calls MsgUtils directly.
 * The Update methods store an answer first and then, where there is a page to redraw, hand it to
 * the open ProfileOtherDialog. Queries for parts such as wings or rides note their target in
 * askedFor, and the dialog is later told the owner of the kept record, so it can tell whose part
 * came. Gems have to be stored before equipment, because lending the equipment reads them.
 */
#include "meta/profile/profile_logic.h"

#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_logic.h"
#include "growth/wings/wing_logic.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "meta/profile/profile_detail_property_tip.h"
#include "meta/profile/profile_other_dialog.h"
#include "meta/profile/profile_package_panel.h"
#include "meta/profile/profile_parts.h"
#include "net/messages/msg_utils.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

// Gives null while no such dialog is open, so callers test the result. An answer that comes after
// the dialog has closed is still stored, just not drawn.
Ref<ProfileOtherDialog> openDialog() {
    return UIMgr::GetOpenedDialog<ProfileOtherDialog>(GameFunID::PROFILE_OTHER_DIALOG);
}

}  // namespace

// Queries

void ProfileLogic::request(int kind, uint64_t targetID, uint64_t param, bool isCrossServer) {
    // No one has the id 0: it stands for an empty place of a list, about which there is nothing to ask.
    if (targetID == 0) return;
    // param is 0 for kinds that need nothing beyond the player; the gem, equipment and daoyin
    // queries fill it from their caller.
    MsgUtils::RequestOtherPlayerInfo(kind, targetID, param, isCrossServer);
}

void ProfileLogic::RequestOtherPlayerInfo(uint64_t targetID, bool isCrossServer) {
    request(OtherAction::QUERYOTHER_BY_ID, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherAllEquipInfo(uint64_t targetID, uint64_t param, bool isCrossServer) {
    // The gems are asked for first because lendEquipment copies them onto the items as it builds
    // them. Were the equipment handled first, the gem map would be empty or name another player,
    // and the items would be lent without gems; storing gems later does not go back to fill them
    // in.
    request(OtherAction::QUERYOTHER_GEMSTONE, targetID, param, isCrossServer);
    request(OtherAction::QUERYOTHER_EQUIP, targetID, param, isCrossServer);
}

void ProfileLogic::RequestOtherGangInfo(uint64_t targetID, bool isCrossServer) {
    request(OtherAction::QUERYOTHER_GANG, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherGodWeaponInfo(uint64_t targetID, bool isCrossServer) {
    // The target is noted before the query leaves, so it is already in place when the answer is
    // handled. There is one askedFor for each kind of part, so a second query of the same kind
    // replaces the first one's target.
    otherPlayerGodWeapon_.askedFor = targetID;
    request(OtherAction::QUERYOTHER_GODWEAPON, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherHallowsInfo(uint64_t targetID, bool isCrossServer) {
    otherPlayerHallows_.askedFor = targetID;
    request(OtherAction::QUERYOTHER_HALLOWS, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherWingInfo(uint64_t targetID, bool isCrossServer) {
    otherPlayerWings_.askedFor = targetID;
    request(OtherAction::QUERYOTHER_WING, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherRideInfo(uint64_t targetID, bool isCrossServer) {
    // The answer about rides is kept with 0 in place of a player id, so the id noted here is the
    // only one this code supplies for that record.
    otherPlayerRides_.askedFor = targetID;
    request(OtherAction::QUERYOTHER_RIDE, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherPetInfo(uint64_t targetID, bool isCrossServer) {
    otherPlayerPet_.askedFor = targetID;
    request(OtherAction::QUERYOTHER_PET, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherFashionDressInfo(uint64_t targetID, bool isCrossServer) {
    otherPlayerFashion_.askedFor = targetID;
    request(OtherAction::QUERYOTHER_FLASHION, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherSpecial(uint64_t targetID, bool isCrossServer) {
    otherPlayerSpecial_.askedFor = targetID;
    request(OtherAction::QUERYOTHER_DETIAL, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherYuangodInfo(uint64_t targetID, bool isCrossServer) {
    request(OtherAction::QUERYOTHER_YUANGOD, targetID, 0, isCrossServer);
    request(OtherAction::QUERYOTHER_YUANGODEQUIP, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherGodSwordInfo(uint64_t targetID, bool isCrossServer) {
    request(OtherAction::QUERYOTHER_SWORDINFO, targetID, 0, isCrossServer);
    request(OtherAction::QUERYOTHER_SWORDEQUIP, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherHaloInfo(uint64_t targetID, bool isCrossServer) {
    request(OtherAction::QUERYOTHER_HALO, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherGodBookInfo(uint64_t targetID, bool isCrossServer) {
    request(OtherAction::QUERYOTHER_GODBOOK, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestRankSelfInfo(uint64_t targetID, uint64_t rankType, bool isCrossServer, bool useCrossType,
                                       int crossType) {
    // Calls MsgUtils itself because request has no way to pass the cross type on. The check for
    // the id 0 in request therefore does not apply here; the id goes out as given.
    MsgUtils::RequestOtherPlayerInfo(OtherAction::QUERYOTHER_SELFRANK, targetID, rankType, isCrossServer, useCrossType,
                                     crossType);
}

void ProfileLogic::RequestOtherGodArmsInfo(uint64_t targetID, bool isCrossServer) {
    request(OtherAction::QUERYOTHER_GODARMS, targetID, 0, isCrossServer);
}

void ProfileLogic::RequestOtherDaoyinInfo(uint64_t targetID, uint64_t daoyinID, bool isCrossServer) {
    request(OtherAction::QUERYOTHER_DAOYIN, targetID, daoyinID, isCrossServer);
}

void ProfileLogic::RequestOtherResonanceInfo(uint64_t targetID, bool isCrossServer) {
    request(OtherAction::QUERYOTHER_RESONANCE, targetID, 0, isCrossServer);
}

// Answers

void ProfileLogic::UpdateOtherPlayerInfo(const OtherBaseInfoAction& info) {
    otherPlayerBaseInfo_ = info;
    // The list runs from the oldest answer to the newest, with one entry for a player. Removing
    // the known entry before the size check keeps a repeated answer from pushing someone else out:
    // with room for three and A, B, C stored, a new answer about A gives B, C, A, and one about D
    // then gives C, A, D.
    std::erase_if(otherPlayers_, [&](const OtherBaseInfoAction& known) { return known.playerID == info.playerID; });
    if (otherPlayers_.size() >= RECENT_PLAYERS) otherPlayers_.erase(otherPlayers_.begin());
    otherPlayers_.push_back(info);
    if (const Ref<ProfileOtherDialog> dialog = openDialog()) dialog->UpdateOtherPlayerInfo(info);
}

void ProfileLogic::UpdateOtherGemsInfo(const std::vector<OtherGemStone>& gems) {
    otherPlayerGems.clear();
    // Gems are grouped by the slot they sit in, and key 0 is kept for the owner's id instead of a
    // gem list. Gems 11 and 12 in slot 3 and gem 15 in slot 5 of player 900 become 3: {11, 12}, 5:
    // {15}, 0: {900}.
    for (const OtherGemStone& gem : gems) otherPlayerGems[gem.position].push_back(gem.gemType);
    // Written after the loop, so key 0 ends up holding the id alone. An empty answer leaves the
    // map without an owner, and lendEquipment then takes the gems to be nobody's.
    if (!gems.empty()) otherPlayerGems[0] = {gems.front().playerId};
}

void ProfileLogic::UpdateOtherPlayerEquipsInfo(const std::vector<OtherEquips>& equips) {
    // The owner is read from the first entry, so an empty answer names no one and changes nothing.
    if (equips.empty()) return;
    const uint64_t owner = equips.front().playerId;
    // The hero's equipment already lives in ItemLogic under the hero's id. Lending would erase it
    // and replace it with the reduced records of this answer, so for the hero only the dialog and
    // the event are told.
    if (owner != GameMain::heroId()) lendEquipment(owner, equips);
    if (const Ref<ProfileOtherDialog> dialog = openDialog()) dialog->UpdateOtherPlayerEquips(owner);
    evtMgr->dispatch(ItemEvents::EQUIP_OTHERS, owner);
}

void ProfileLogic::lendEquipment(uint64_t owner, const std::vector<OtherEquips>& equips) {
    // ItemLogic is held weakly and may be gone; the equipment is then not lent, though the caller
    // still sends its notices.
    const Ref<ItemLogic> items = ItemLogic::instance.lock();
    if (!items) return;
    // Whatever was lent for this player before goes first, so a piece taken off since does not
    // linger among the worn ones.
    items->equipedItem.erase(owner);
    const auto gemsOwner = otherPlayerGems.find(0);
    // The gem map holds one player's gems at a time and outlives the dialog, so it may still
    // belong to someone seen earlier. Without this check, player 901's sword could show the gems
    // of player 900.
    const bool gemsAreTheirs =
        gemsOwner != otherPlayerGems.end() && !gemsOwner->second.empty() && gemsOwner->second.front() == owner;
    for (const OtherEquips& entry : equips) {
        const std::optional<ItemInfoActionInfo> record = ItemInfoActionInfo::CopyOthers(owner, entry);
        if (!record) continue;
        items->AddOtherPlayerEquips(*record);
        // The item is looked up again after it was added, since the strengthening, blessing and
        // gems below are set on the ItemInfo that ItemLogic holds, not on the record.
        const Ref<ItemInfo> item = items->wornAt(record->position, owner);
        if (!item) continue;
        item->setStrengthen(entry.strength);
        item->setAdd(entry.addition);
        item->setBless(entry.bless);
        item->setTogoldtype(entry.deificateType);
        item->setTogoldlevel(entry.deificateLevel);
        // A slot without gems has no key in the map, so find is used; operator[] would add an
        // empty list for it.
        if (const auto slotGems = otherPlayerGems.find(item->position);
            gemsAreTheirs && slotGems != otherPlayerGems.end()) {
            for (const uint64_t gem : slotGems->second) item->gems.push_back(static_cast<int>(gem));
        }
        // The same values are kept by slot as well, so they can be read without going through the
        // item.
        otherPlayerEquipPart[item->position] = {.part = static_cast<uint8_t>(item->position),
                                                .strength = entry.strength,
                                                .addition = entry.addition,
                                                .bless = entry.bless,
                                                .togold = entry.deificateType,
                                                .togoldLevel = entry.deificateLevel};
    }
}

void ProfileLogic::UpdateOtherPlayerGodWeaponsInfo(const OtherGodWeapons& godweapons) {
    // keep has to run before the owner is read below: the dialog is given the owner of the kept
    // record, and until then that could still be the player of an earlier answer. The other parts
    // follow the same order.
    otherPlayerGodWeapon_.keep(godweapons, godweapons.playerId);
    if (const Ref<ProfileOtherDialog> dialog = openDialog())
        dialog->UpdateOtherPlayerGodWeapon(otherPlayerGodWeapon_.owner, godweapons);
}

void ProfileLogic::UpdateOtherPlayerHallows(const OtherHallows& hallows) {
    otherPlayerHallows_.keep(hallows, hallows.playerId);
    if (const Ref<ProfileOtherDialog> dialog = openDialog())
        dialog->UpdateOtherPlayerHallow(otherPlayerHallows_.owner, hallows);
}

void ProfileLogic::UpdateOtherPlayerWings(const OtherWing& otherWing) {
    otherPlayerWings_.keep(otherWing, otherWing.playerId);
    if (const Ref<ProfileOtherDialog> dialog = openDialog())
        dialog->UpdateOtherPlayerWings(otherPlayerWings_.owner, otherWing);
}

void ProfileLogic::UpdateOtherPlayerRides(const OtherRides& otherRides) {
    // No player id is taken from the message here, hence the 0; RequestOtherRideInfo has noted the
    // target in askedFor.
    otherPlayerRides_.keep(otherRides, 0);
    if (const Ref<ProfileOtherDialog> dialog = openDialog())
        dialog->UpdateOtherPlayerRides(otherPlayerRides_.owner, otherRides);
}

void ProfileLogic::UpdateOtherPlayerPet(const OtherPet& info) {
    otherPlayerPet_.keep(info, info.playerId);
    if (const Ref<ProfileOtherDialog> dialog = openDialog()) dialog->UpdateOtherPlayerPet(otherPlayerPet_.owner, info);
}

void ProfileLogic::UpdateOtherPlayerFashion(const OtherFashionDress& fashion) {
    // As with the rides, 0 stands where the other parts pass the player's id.
    otherPlayerFashion_.keep(fashion, 0);
    if (const Ref<ProfileOtherDialog> dialog = openDialog())
        dialog->UpdateOtherPlayerFashionDress(otherPlayerFashion_.owner, fashion);
}

void ProfileLogic::UpdateOtherPlayerSpecical(const OtherSpecial& info) {
    // Stored before the tip opens, so the new record is in place by then. The tip is opened
    // directly, whether or not the dialog is open.
    otherPlayerSpecial_.keep(info, info.playerID);
    ProfileDetailPropertyTip::Instance()->Open(true);
}

void ProfileLogic::ClearOtherPlayerData() {
    // Called by the dialog both before it shows a player and when it closes. The recent players,
    // the gem map and the lent equipment are not touched here.
    otherPlayerBaseInfo_.reset();
    otherPlayerSpecial_.clear();
    otherPlayerRides_.clear();
    otherPlayerWings_.clear();
    otherPlayerPet_.clear();
    otherPlayerGodWeapon_.clear();
    otherPlayerHallows_.clear();
    otherPlayerFashion_.clear();
}

}  // namespace jade
