// Players' actors, and what they wear.

#include "assets/data/my_json.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/actor_enum.h"
#include "core/lua/lua_binder.h"
#include "core/lua/lua_hook.h"
#include "core/text/text.h"
#include "engine/scene/node.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "hud/settings/system_set_logic.h"
#include "items/model/item_utils.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/titles/title_info.h"
#include "social/guild/xianmeng_logic.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/actor_records.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr uint32_t PROF_BASE = 10;
/// The first skin of a wing is its type times this.
constexpr uint32_t WING_SKINS = 100;
constexpr uint64_t PET_IDS = 1000;
/// What "isEnemyPlayer" answers for an enemy: the orange and the red name colour.
constexpr std::array ENEMY_STATES{1, 100};

LuaHook luaCanCreatePlayer{"canCreatePlayer"};
LuaHook luaIsEnemyPlayer{"isEnemyPlayer"};
LuaHook luaUpdatePlayer{"maplogicUpdatePlayer"};

bool isHiddenBySettings(uint64_t gangID, uint32_t country) {
    const SystemSetLogic& settings = *SystemSetLogic::instance;
    const int64_t guild = XianmengLogic::instance ? XianmengLogic::instance->xianmengID() : 0;
    const bool ourGuild = guild > 0 && gangID == static_cast<uint64_t>(guild);
    return settings.isHide0AllPlayer || (settings.isHide3OurXianmeng && ourGuild) ||
           (settings.isHide4OurFaction && country != 0 && country == GameMain::playerInfo->country);
}

void showNames(RolePlayer& role, const MsgPlayerInfo& info) {
    // The level first: a frame open on him reads it when his name line changes.
    role.SetRoleLevel(info.level);
    role.SetGangName(info.gangName);
    role.SetCountry(info.country);
    role.SetQuvardenBangName(info.quvardenBangLevel);
    role.SetRoleName(info.name);
    if (info.id == GameMain::heroId() || std::ranges::count(TitleInfo::IGNORE_WHEN_NOT_SELF, info.titleID) == 0) {
        role.SetTitle(info.titleID);
    }
}

/// Beginners run faster, by a status that only the client knows of.
void updateMoveBuff(uint64_t id, int level) {
    constexpr uint32_t BUFF = StatusCellInfo::STATUS_MOVE_BUFF, PERCENT = 20;
    constexpr uint64_t ONE_DAY_MS = 86'400'000;
    constexpr int LAST_LEVEL = 40;
    const bool hasBuff = StatusLogic::hasStatus(id, BUFF);
    if (level <= LAST_LEVEL && !hasBuff) StatusSimulatorLogic::AddStatus(id, BUFF, ONE_DAY_MS, 1, PERCENT);
    if (level > LAST_LEVEL && hasBuff) StatusSimulatorLogic::RemoveStatus(BUFF, id);
}

}  // namespace

Ref<RolePlayer> MapLogic::createPlayer(const MsgPlayerInfo& info) {
    if (allRoles.contains(info.id)) return getActor<RolePlayer>(info.id);
    if (luaCanCreatePlayer &&
        !luaCanCreatePlayer.ask(true, info, lua::result(rolePlayers), lua::result(sameCountryRolePlayers))) {
        return nullptr;
    }
    const Ref<RolePlayer> role = RolePlayer::Request();
    if (!isEnemyPlayer(info)) sameCountryRolePlayers[info.id] = role;
    allRoles[info.id] = rolePlayers[info.id] = role;
    role->id = info.id;
    role->profession = info.prof / PROF_BASE;
    role->sex = info.prof % PROF_BASE;
    role->nodeX = info.nodeX;
    role->nodeY = info.nodeY;
    role->AddTo(nullptr, GameMain::RootPlayer);
    watch(*role);
    updateActor(role, info);
    FighterLogic::AddFighter(role);
    return role;
}

void MapLogic::updateRolePlayer(const Ref<RolePlayer>& role, const MsgPlayerInfo& info) {
    role->id = info.id;
    role->gangID = info.gangID;
    role->pkMode = info.pkMode;
    role->pkValue = info.pkValue;
    role->isMirror = info.isMirror;
    role->mirrorID = info.mirorID;
    const bool isOther = role != player;
    role->fashionDressTypeID = toText(info.suitTypeID);
    // Another player on show who puts on, changes or loses a dress gets the new body; a new one loads it later.
    if (std::string suit = getSuitID(info); isOther && suit != role->suit && (role->isReady() || role->isLoading())) {
        role->ChangeClothes(std::move(suit));
    } else {
        role->suit = std::move(suit);
    }
    role->ChangeWeapon(getWeaponTypeID(info));
    role->ChangeWing(info.wingType * WING_SKINS);

    const bool hidden = isOther && isHiddenBySettings(info.gangID, info.country);
    const SystemSetLogic& settings = *SystemSetLogic::instance;
    updatePlayerPet(info, hidden || (isOther && settings.isHide5OtherPlayerPet));
    if (const Ref<Row> godWeapon = GodWeaponUtils::GetGodWeaponData(info.godWeapon)) {
        role->ChangeGodWeapon(MyJson::GetString(godWeapon, "rid"), info.godWeapon);
    }
    // A hidden weapon stays hidden beside its owner, so that it shows as soon as the settings let it.
    if (const Ref<GodWeapon>& weapon = role->godWeapon()) {
        weapon->setHide(hidden || (isOther && settings.isHide6OtherPlayerGodWeapon));
    }
    role->setHide(hidden);
    showNames(*role, info);
    role->AttackedShow();
    updateMoveBuff(info.id, info.level);
    luaUpdatePlayer(role, info);
}

void MapLogic::ApplyHideSettings() {
    const SystemSetLogic& settings = *SystemSetLogic::instance;
    for (const Ref<RolePlayer>& role : actorsOf(rolePlayers)) {
        if (role == player) continue;
        const bool hidden = isHiddenBySettings(role->gangID, role->country);
        role->setHide(hidden);
        if (const Ref<RolePet> pet = GetPetByPlayerID(role->id)) pet->setHide(hidden || settings.isHide5OtherPlayerPet);
        // A weapon floating beside a body that is hidden now would float on alone.
        if (const Ref<GodWeapon>& weapon = role->godWeapon()) {
            weapon->setHide(hidden || settings.isHide6OtherPlayerGodWeapon);
        }
    }
    applyMonsterHiding();
}

void MapLogic::updatePlayerPet(const MsgPlayerInfo& info, bool hidden) {
    const Ref<RolePet> pet = GetPetByPlayerID(info.id);
    if (info.petType == 0) return ActorOut(pet);
    // Another fighter takes the place of the last.
    if (!pet || pet->typeID != info.petType) {
        const Ref<MsgPlayerPetInfo>& record = MsgPlayerPetInfo::info;
        record->reset();
        record->init(info.id * PET_IDS + info.petType, ActorEnum::OBJ_PET, info.petType);
        record->FromMsgPlayerInfo(info);
        evtMgr->dispatch(CommonEvent::ACTOR_APPEAR, record);
    }
    // A hidden pet stays hidden beside its owner, so that it shows as soon as the settings let it.
    if (const Ref<RolePet> standing = GetPetByPlayerID(info.id)) standing->setHide(hidden);
}

void MapLogic::AddStatusMoveBuff() {
    updateMoveBuff(GameMain::heroId(), GameMain::playerInfo->level());
}

bool MapLogic::isEnemyPlayer(const MsgPlayerInfo& info) {
    return std::ranges::count(ENEMY_STATES, luaIsEnemyPlayer.ask(0, info)) > 0;
}

std::string MapLogic::getSuitID(const MsgPlayerInfo& info) {
    const Ref<Row> dress = info.suitTypeID > 0 ? FashionDressUtils::GetData(info.suitTypeID) : nullptr;
    const std::string suit =
        dress ? MyJson::GetString(dress, "rid") : MyJson::GetString(ItemUtils::GetItemData(info.suitID), "rid3d");
    return suit.empty() ? "0" : suit;
}

uint32_t MapLogic::getWeaponTypeID(const MsgPlayerInfo& info) {
    return MyJson::GetUInt(ItemUtils::GetItemData(info.weaponID), "rid3d");
}

}  // namespace jade
