/*
 * Connects the profile's dialogs and panels with the data about other players, and guards which
 * parts may open. Answers from the server enter through the routed readers, which build a record
 * and hand it to the matching update method of the logic. The PK mode goes the other way round: a
 * change is first sent to the server and takes effect here only when the change event returns.
 * Event listeners and cached players live from initLogin to onRelogin, while routes and dialog
 * registrations are made once in init.
 */
#include "meta/profile/profile_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_logic.h"
#include "growth/wings/wing_logic.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/main/world_strings.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/model/item_positions.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/profile/profile_detail_property_tip.h"
#include "meta/profile/profile_other_dialog.h"
#include "meta/profile/profile_package_panel.h"
#include "meta/profile/profile_parts.h"
#include "meta/profile/profile_strings.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_utils.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/hero/player_looks.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using Reader = void (*)(ByteArray&);

// One reader for each record type that has a FromBytes and a single update method; both are
// template arguments, so every instance is a plain function that can be routed by its address.
template <class Record, void (ProfileLogic::*update)(const Record&)>
void deliver(ByteArray& data) {
    // Read before the logic is checked, so the message's bytes are consumed even when there is
    // nobody to take the record.
    const Record record = Record::FromBytes(data);
    if (ProfileLogic::instance) (ProfileLogic::instance.get()->*update)(record);
}

void deliverBaseInfo(ByteArray& data) {
    const OtherBaseInfoAction info = OtherBaseInfoAction::FromBytes(data);
    if (!ProfileLogic::instance) return;
    // The logic takes the record before the event goes out, so a listener that asks the logic in
    // its handler comes after the update.
    ProfileLogic::instance->UpdateOtherPlayerInfo(info);
    GameMain::evtMgr->dispatch(ProfileEvents::OTHER_INFO, OtherAction::QUERYOTHER_BY_ID, info);
}

// Has its own reader because this answer is a list of records, which the deliver template does not
// cover; the gems below are the same case.
void deliverEquips(ByteArray& data) {
    const std::vector<OtherEquips> equips = OtherEquips::FromBytes(data);
    if (ProfileLogic::instance) ProfileLogic::instance->UpdateOtherPlayerEquipsInfo(equips);
}

void deliverGems(ByteArray& data) {
    const std::vector<OtherGemStone> gems = OtherGemStone::fromBytes(data);
    if (ProfileLogic::instance) ProfileLogic::instance->UpdateOtherGemsInfo(gems);
}

// Ties each kind of query to the reader of its answer. A new kind needs a route here as well as
// its update method.
void routeReplies() {
    MsgUtils::routeOther(OtherAction::QUERYOTHER_BY_ID, &deliverBaseInfo);
    MsgUtils::routeOther(OtherAction::QUERYOTHER_EQUIP, &deliverEquips);
    MsgUtils::routeOther(OtherAction::QUERYOTHER_GEMSTONE, &deliverGems);
    MsgUtils::routeOther(OtherAction::QUERYOTHER_RIDE, &deliver<OtherRides, &ProfileLogic::UpdateOtherPlayerRides>);
    MsgUtils::routeOther(OtherAction::QUERYOTHER_WING, &deliver<OtherWing, &ProfileLogic::UpdateOtherPlayerWings>);
    MsgUtils::routeOther(OtherAction::QUERYOTHER_FLASHION,
                         &deliver<OtherFashionDress, &ProfileLogic::UpdateOtherPlayerFashion>);
    MsgUtils::routeOther(OtherAction::QUERYOTHER_GODWEAPON,
                         &deliver<OtherGodWeapons, &ProfileLogic::UpdateOtherPlayerGodWeaponsInfo>);
    MsgUtils::routeOther(OtherAction::QUERYOTHER_HALLOWS,
                         &deliver<OtherHallows, &ProfileLogic::UpdateOtherPlayerHallows>);
    MsgUtils::routeOther(OtherAction::QUERYOTHER_PET, &deliver<OtherPet, &ProfileLogic::UpdateOtherPlayerPet>);
    MsgUtils::routeOther(OtherAction::QUERYOTHER_DETIAL,
                         &deliver<OtherSpecial, &ProfileLogic::UpdateOtherPlayerSpecical>);
}

void refuse(size_t text) {
    // The index is checked by at(), so a wrong text number throws and does not read past the
    // table.
    MessageLogic::ShowErrorMessage(std::string(ProfileStrings::MESSAGE_TIP_STRINGS.at(text)));
}

}  // namespace

void ProfileLogic::init() {
    // Set before the routes are made, since every reader finds the logic through this handle.
    instance = this;
    routeReplies();
    // The registered ids are the ones openProfileOtherDialog and CheckOtherSystemOpenCondition
    // use.
    DialogUtils::Register<ProfileOtherDialog>(GameFunID::PROFILE_OTHER_DIALOG);
    DialogUtils::RegisterPanel<ProfilePackagePanel>(GameFunID::PROFILE_PACKAGE_PANEL);
    DialogUtils::RegisterPanel<ProfileGodWeaponPanel>(GameFunID::PROFILE_GOD_WEAPON_PANEL);
    DialogUtils::RegisterPanel<ProfileRidePanel>(GameFunID::PROFILE_RIDE_PANEL);
    DialogUtils::RegisterPanel<ProfileWingPanel>(GameFunID::PROFILE_WING_PANEL);
    DialogUtils::RegisterPanel<ProfilePetPanel>(GameFunID::PROFILE_PET_PANEL);
    DialogUtils::RegisterPanel<ProfileHallowPanel>(GameFunID::PROFILE_HALLOW_PANEL);
    DialogUtils::RegisterPanel<ProfileFashionPanel>(GameFunID::PROFILE_FAHSION_PANEL);
}

// Starts a session with no players left from the last one. Every listen here has its matching
// cancel in onRelogin; a listener added here must be cancelled there too, or it would outlive the
// session.
void ProfileLogic::initLogin() {
    otherPlayers_.clear();
    otherPlayerEquipPart.clear();
    otherPlayerGems.clear();
    evtMgr->listen(PlayerEvents::PKMODE_CHANGE, this, &ProfileLogic::onChangePKMode);
    evtMgr->listen(ItemEvents::ITEM_EQUIP, this, &ProfileLogic::onEquip);
    // Putting on and taking off share one handler, because both change how the hero looks.
    evtMgr->listen(ItemEvents::ITEM_UN_EQUIP, this, &ProfileLogic::onEquip);
}

void ProfileLogic::onRelogin() {
    ClearOtherPlayerData();
    // ClearOtherPlayerData leaves these three alone, so they are emptied one by one.
    otherPlayers_.clear();
    otherPlayerEquipPart.clear();
    otherPlayerGems.clear();
    evtMgr->cancel(PlayerEvents::PKMODE_CHANGE, this, &ProfileLogic::onChangePKMode);
    evtMgr->cancel(ItemEvents::ITEM_EQUIP, this, &ProfileLogic::onEquip);
    evtMgr->cancel(ItemEvents::ITEM_UN_EQUIP, this, &ProfileLogic::onEquip);
}

// The pointer leads into the otherPlayers_ vector, so it must not be kept across anything that
// adds or removes players. Null means the player is not among those kept.
const OtherBaseInfoAction* ProfileLogic::GetOtherPlayer(uint64_t playerID) const {
    const int index = FindOtherPlayerIndex(playerID);
    return index >= 0 ? &otherPlayers_[static_cast<size_t>(index)] : nullptr;
}

int ProfileLogic::FindOtherPlayerIndex(uint64_t playerID) const {
    const auto found = std::ranges::find(otherPlayers_, playerID, &OtherBaseInfoAction::playerID);
    // Gives the position in the vector, or -1 when the id is not found; check for it before any
    // cast to an unsigned index.
    return found != otherPlayers_.end() ? static_cast<int>(found - otherPlayers_.begin()) : -1;
}

// The PK mode

void ProfileLogic::ChangePKMode(int pkMode, bool needNotify) {
    const Ref<Row> map = MapLogic::instance->GetMapData();
    if (!map) return;
    const int forced = MyJson::GetInt(map, "pkmode");
    // A pkmode of 0 leaves the choice free. On a map that forces 2, asking for 2 is sent to the
    // server, while asking for 3 is turned down here and mentioned only if needNotify is set.
    if (forced == 0 || forced == pkMode) return MsgAction::ChangePKMode(pkMode);
    if (needNotify) MessageLogic::ShowErrorMessage(WorldStrings::PKMODE_FORBIT);
}

void ProfileLogic::onChangePKMode(const Value& mode) {
    if (mode.isNull() || !GameMain::playerInfo) return;
    const auto newMode = mode.as<uint32_t>();
    // The message appears only for a real change to a mode that has a name. An answer equal to the
    // current mode passes silently, and the size test keeps the at() below from throwing.
    if (newMode != GameMain::playerInfo->pkMode && newMode < WorldStrings::PK_MODE_NAME.size()) {
        MessageLogic::ShowErrorMessage(formatText(WorldStrings::PKMODE_STRING, WorldStrings::PK_MODE_NAME.at(newMode)));
    }
    // Stored and redrawn even when no message was shown, so the hero's mode follows the server's
    // answer.
    GameMain::playerInfo->pkMode = newMode;
    WorldLogic::RefreshPKMode();
}

// Looks

void ProfileLogic::onEquip(const Ref<ItemInfo>& item) {
    if (!item) return;
    const uint32_t slot = item->equipposition();
    if (slot == ItemPositions::ITEMPOSITION_CLOTH) evtMgr->dispatch(PlayerEvents::PLAYER_CHANGE_CLOTHES);
    if (slot == ItemPositions::ITEMPOSITION_WEAPON) evtMgr->dispatch(PlayerEvents::PLAYER_CHANGE_WEAPON);
}

uint32_t ProfileLogic::GetPlayerWeaponRID(uint64_t userID) {
    return PlayerLooks::GetPlayerWeaponRID(userID);
}

std::string ProfileLogic::GetPlayerClothRID(uint64_t id) const {
    if (id != GameMain::heroId()) {
        const OtherBaseInfoAction* info = GetOtherPlayer(id);
        // The dress counts only if it is not hidden and has an id. For the hero, a player not kept
        // here, or a dress id without a row, the lookup falls through to PlayerLooks.
        if (info && info->fashionHideFlag != 1 && info->fashionId > 0) {
            if (const Ref<Row> dress = FashionDressUtils::GetData(info->fashionId)) {
                const std::string rid = MyJson::GetString(dress, "rid");
                // A dress row without a rid yields the plain suit and does not fall back to the
                // worn cloth.
                return rid.empty() ? "0" : rid;
            }
        }
    }
    return PlayerLooks::GetPlayerClothRID(id);
}

// Which parts may open

bool ProfileLogic::CheckOtherSystemOpenCondition(int gameFunID, uint64_t playerID) {
    switch (gameFunID) {
        case GameFunID::PROFILE_GOD_WEAPON_PANEL:
        case GameFunID::PROFILE_RIDE_PANEL:
        case GameFunID::PROFILE_WING_PANEL:
        case GameFunID::PROFILE_PET_PANEL:
        case GameFunID::PROFILE_HALLOW_PANEL:
            // For a player whose base information is not kept the pointer is null, and checkOther
            // then refuses.
            return playerID == GameMain::heroId() ? checkSelf(gameFunID)
                                                  : checkOther(gameFunID, GetOtherPlayer(playerID));
        default: return checkOtherSystemOpenCondition_.ask(true, gameFunID, playerID);
    }
}

// Each case sets the condition and the text of its refusal together, and the message is sent once
// at the end. A logic that does not exist counts as closed.
bool ProfileLogic::checkSelf(int gameFunID) const {
    bool open = false;
    size_t text = 0;
    switch (gameFunID) {
        case GameFunID::PROFILE_GOD_WEAPON_PANEL: {
            const Ref<GodWeaponLogic> weapons = GodWeaponLogic::instance.lock();
            // One active weapon is enough to open the page; drawHero then asks further for an
            // equipped one.
            open = weapons && weapons->GetActiveCount() > 0;
            text = ProfileStrings::NO_GOD_WEAPON;
            break;
        }
        case GameFunID::PROFILE_RIDE_PANEL: {
            const Ref<RideLogic> ride = RideLogic::instance.lock();
            // A level alone does not suffice: the function must also be open for the hero. The
            // wings follow the same rule.
            open = ride && ride->mountLevel() > 0 && DistributeLogic::IsOpen(GameFunID::RIDE_BASE);
            text = ProfileStrings::NO_RIDE;
            break;
        }
        case GameFunID::PROFILE_WING_PANEL: {
            const Ref<WingLogic> wing = WingLogic::Instance.lock();
            open = wing && wing->currentOrder() > 0 && DistributeLogic::IsOpen(GameFunID::WING_PANEL);
            text = ProfileStrings::NO_WING;
            break;
        }
        case GameFunID::PROFILE_PET_PANEL:
            open = PetLogic::instance && PetLogic::instance->fightPetTypeID() > 0;
            text = ProfileStrings::NO_PET;
            break;
        // Stands for the hallows panel, the only one of the caller's five ids without a case of
        // its own. A sixth id added there needs its own case here and in checkOther, or it would
        // be judged as hallows.
        default: {
            const Ref<HallowsLogic> hallows = HallowsLogic::instance.lock();
            open = hallows && hallows->hallowsLevel > 0 && hallows->isCanActivity();
            text = ProfileStrings::NO_HALLOWS;
        }
    }
    if (!open) refuse(text);
    return open;
}

// Judges by the base information alone, so no part's record has to be requested first. An id or
// level of 0 means the player lacks that part.
bool ProfileLogic::checkOther(int gameFunID, const OtherBaseInfoAction* info) const {
    bool open = false;
    size_t text = 0;
    switch (gameFunID) {
        case GameFunID::PROFILE_GOD_WEAPON_PANEL:
            open = info && info->godWeaponId > 0;
            text = ProfileStrings::NO_GOD_WEAPON;
            break;
        case GameFunID::PROFILE_RIDE_PANEL:
            open = info && info->rideId > 0;
            text = ProfileStrings::NO_RIDE;
            break;
        case GameFunID::PROFILE_WING_PANEL:
            open = info && info->wingId > 0;
            text = ProfileStrings::NO_WING;
            break;
        case GameFunID::PROFILE_PET_PANEL:
            open = info && info->petTypeId > 0;
            text = ProfileStrings::NO_PET;
            break;
        default: open = info && info->fableLevel > 0; text = ProfileStrings::NO_HALLOWS;
    }
    if (!open) refuse(text);
    return open;
}

void ProfileLogic::openProfileOtherDialog(uint64_t roleID, bool isCrossServer) {
    // The dialog receives its arguments as a list, so their order, the role id and then the
    // cross-server flag, is part of the agreement with it.
    DialogUtils::OpenDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(roleID, isCrossServer));
}

}  // namespace jade
