/*
 * Holds the client's rules for the hero's pets: it checks a wish against the config rows and the
 * bag, and sends a request only if they allow it. Sending changes no pet record; PetInfoLogic
 * stores the record that comes back, marks the attributes as changed and shows a fighting pet on
 * the map. init makes the connections that last, LoginOK those of one login, and onRelogin takes
 * the latter back and empties the state. Pets enter and leave the map through actor events.
 */
#include "growth/pets/pet_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/actor_enum.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/map/map_node.h"
#include "core/map/point2d_utils.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/pets/msg_pet.h"
#include "growth/pets/pet_awake_panel.h"
#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "hud/main/world_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "social/messages/message_logic.h"
#include "ui/framework/ui_mgr.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/actor_records.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using PetStrings::MESSAGE_TIP_STRINGS;
using PetStrings::PET_UP_STAR_STRINGS;

/// How far from the hero a pet that comes on the map stands, in nodes.
constexpr int PET_DISTANCE = 10;
/// A scripted scene's pet has an id of its own: the hero's times this, plus its type.
constexpr uint64_t SIMULATOR_PET_IDS = 1000;
constexpr int32_t ATTRIB_ESSENCE = 32;
/// The special uses of items that name a pet type.
constexpr int SPECIAL_USE_PET = 6;
constexpr int SPECIAL_USE_PET_STAR = 3;

// Looked up afresh on each call. It is null while there is no player info, so it has to be tested
// before use.
PlayerInfo* hero() {
    return GameMain::playerInfo.get();
}

}  // namespace

PetLogic::PetLogic() = default;
PetLogic::~PetLogic() = default;

// Connections made here stay in place through a relogin, unlike those of LoginOK.
void PetLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgPet>();
    petProperty = make<PetProperty>(petTalents);
    petProperty->update = {this, [this] { CheckNeedShow(); }};
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(petProperty); }});
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, [this](uint16_t, uint16_t) { CheckNeedShow(); });
    // A pet's fragments are spare once it is had, and its star stones once its stars are done too.
    ItemLogic::Growth& growth = ItemLogic::instance->growth;
    growth.isSpare[SPECIAL_USE_PET] = {this, [this](int type) { return petOf(type) != nullptr; }};
    growth.isSpare[SPECIAL_USE_PET_STAR] = {
        this, [this](int type) { return petOf(type) != nullptr && !CheckCanUpStar(type, false); }};
    // A change in either amount runs the same check as a change in the bag, with null because no
    // item is involved.
    for (const int32_t attribute : {ATTRIB_ESSENCE, int32_t{PlayerInfo::ATTRIB_MONEY2}}) {
        evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE(attribute), this, [this] { onItemChanged(nullptr); });
    }
}

void PetLogic::initLogin() {
    if (!isReady()) MsgPet::QueryAllPet();
}

void PetLogic::initReConnect() {
    MsgPet::QueryAllPet();
    // As for the god weapons: talents whose answer went with the old connection are asked for again.
    queryTalent();
}

void PetLogic::initReady() {
    initPetActiveItems();
}

// The item listener, the hint and the attribute listener added here each have their opposite in
// onRelogin. A further one needs both ends too, or it outlives its login.
void PetLogic::LoginOK() {
    queryTalent();
    CheckNeedShow();
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &PetLogic::onItemChanged);
    if (HintMiniLogic::Instance) _hintInfo = HintMiniLogic::Instance->RegisterHint(GameFunID::PET_PANEL);
    checkCanActive();
    petProperty->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &PetLogic::onPetAttriChange});
}

void PetLogic::onRelogin() {
    // Zero makes fightPetTypeID search the pets again instead of answering with the old type.
    mFightPetTypeID = 0;
    if (hero()) hero()->ClearPets();
    fightPowerWatch_->reset();
    uplevSkillType = 0;
    isShowResetTalentMB = isShowResetTalentEmony = true;
    hasTalent = false;
    petTalents.clear();
    petActiveItems.clear();
    isNotify = isNotifyUpStar = isNotifyAwake = isNotifyTalent = false;
    toActivePetType = 0;
    if (HintMiniLogic::Instance) HintMiniLogic::Instance->UnregisterHint(GameFunID::PET_PANEL);
    _hintInfo = nullptr;
    evtMgr->cancel(ItemEvents::ITEM_COUNT_CHANGE, this, &PetLogic::onItemChanged);
    // Taken off before DataChanged, so that emptying the attributes does not reach the fight power
    // watch as a change.
    petProperty->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &PetLogic::onPetAttriChange});
    petProperty->DataChanged();
    if (const Ref<PetAwakePanel> panel = UIMgr::GetPanelByType<PetAwakePanel>(GameFunID::PET_AWARK_PANEL)) {
        panel->ResetData();
    }
    // Delayed checks started in the old login have no business with the emptied state.
    _delayCheckNeedShow.clear();
    _delayActiveTimer.clear();
}

void PetLogic::onMapChanged(int64_t, int64_t, int64_t) {
    CheckNeedShow();
    // The fighter follows the hero onto every map.
    const Ref<PetInfo> fighting = hero() ? hero()->FightingPetInfo() : nullptr;
    const Ref<MapLogic> map = MapLogic::instance.lock();
    // The look on the map keeps a second copy from appearing when onPetInfo has already shown the
    // fighter.
    if (fighting && map && !map->GetPetByPlayerID(GameMain::heroId())) ShowPet(fighting->type);
}

Ref<PetInfo> PetLogic::petOf(int32_t type) const {
    return hero() ? hero()->GetPetInfoByType(type) : nullptr;
}

Ref<PetInfo> PetLogic::petByID(uint64_t id) const {
    return hero() ? hero()->GetPetInfoById(id) : nullptr;
}

// Answers from the remembered type if there is one, else searches the pets and remembers the
// result. With types 3, 5 and 8 where 5 fights, the loop stops at 5; if none fights it runs to the
// end and gives 8, so the answer need not be a fighter. It is 0 only when there are no pets.
int32_t PetLogic::fightPetTypeID() {
    if (mFightPetTypeID != 0 || !hero()) return mFightPetTypeID;
    for (const Ref<PetInfo>& pet : hero()->pets) {
        mFightPetTypeID = pet->type;
        if (pet->position == PetConst::POSITION_FIGHT) break;
    }
    return mFightPetTypeID;
}

bool PetLogic::isSpecPetType() {
    return fightPetTypeID() >= PetConst::SPECIAL_PET_BEGIN_TYPEID;
}

int32_t PetLogic::allPetStar() const {
    int32_t stars = 0;
    if (hero()) {
        for (const Ref<PetInfo>& pet : hero()->pets) stars += pet->star;
    }
    return stars;
}

// Requests

void PetLogic::AwardPet(int32_t petType) {
    if (petOf(petType)) return;
    const Ref<Row> row = PetUtils::GetPetTypeData(petType);
    if (!row) return D::L("Error：no pet type", petType);
    const int64_t have = ItemLogic::instance->CheckItemCountInPackage(MyJson::GetInt(row, "needitem"));
    // The bag is only counted here, not reduced. The new pet arrives later as a record in
    // onPetInfo.
    if (have < MyJson::GetLong(row, "needitemcount")) return MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[4]);
    MsgPet::ActivePet(petType);
}

void PetLogic::FightOrPackPet(int32_t petType) {
    const Ref<PetInfo> pet = petOf(petType);
    if (!pet) return;
    // One call serves both directions, and the position in the pet's stored record decides which.
    if (pet->position == PetConst::POSITION_FIGHT) return MsgPet::PackPet(pet->id);
    MsgPet::FightPet(pet->id);
}

// Tests in turn that the pet is had, that a next star exists and that the bag holds the cost item.
// needNotify decides whether a refusal is told to the user; without it the method is a silent
// query, fit for red points. A missing item opens no error message but raises the event that
// guides to the item.
bool PetLogic::CheckCanUpStar(int32_t petType, bool needNotify) {
    const Ref<PetInfo> pet = petOf(petType);
    if (!pet) {
        if (needNotify) MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[0]);
        return false;
    }
    // The key is type * 10000 + star, so type 12 at star 3 asks for row 120004. No such row means
    // that the last star is reached.
    const Ref<Row> next = PetUtils::GetPetStarData(int64_t{petType} * 10000 + pet->star + 1);
    if (!next) {
        if (needNotify) MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[1]);
        return false;
    }
    const int item = MyJson::GetInt(next, "needitem1");
    // One item is enough to ask, since a star fills up by fragments and needcount1 is what the
    // whole star takes.
    if (ItemLogic::instance->CheckItemCountInPackage(item) >= 1) return true;
    if (needNotify) evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, item);
    return false;
}

// True means that the request went out, not that a star was gained. The panel relies on this:
// after true it waits for an answer, after false it gives up at once. The check before has already
// established that petOf finds the pet.
bool PetLogic::UpStar(int32_t petType) {
    if (!CheckCanUpStar(petType, true)) return false;
    MsgPet::UpStar(petOf(petType)->id);
    return true;
}

// A missing pet, type row or pill row gives false without a message, even if isShowMsg is set.
// Otherwise the bag is tested before the limit, so a user without pills hears about the pills
// first. With a vitalitynum of 10, a pet that has had 9 may take one more and a pet that has had
// 10 may not.
bool PetLogic::CheckCanUsePill(int32_t petType, bool isShowMsg) {
    const Ref<PetInfo> pet = petOf(petType);
    const Ref<Row> row = PetUtils::GetPetTypeData(petType);
    const Ref<Row> pill = ItemUtils::GetItemData(PetConst::PILL_ITEM_ID);
    if (!pet || !row || !pill) return false;
    const std::string pillName = MyJson::GetString(pill, "name");
    if (ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(PetConst::PILL_ITEM_ID)) >= 1) {
        if (pet->pelletNum < MyJson::GetInt(row, "vitalitynum")) return true;
        if (isShowMsg) {
            MessageLogic::ShowErrorMessage(
                formatText(PET_UP_STAR_STRINGS[2], MyJson::GetString(row, "name"), pillName));
        }
        return false;
    }
    if (isShowMsg) MessageLogic::ShowErrorMessage(formatText(PET_UP_STAR_STRINGS[1], pillName));
    return false;
}

void PetLogic::FeelPet(int32_t petType) {
    if (CheckCanUsePill(petType, true)) MsgPet::FeedPet(petType);
}

// Skill ids are type * 1000 + level. The pet's own level replaces the one in the argument: given
// 12003 for a pet that holds type 12 at level 5, the id becomes 12005 and the row to pay for is
// 12006. A skill the pet does not hold keeps the level that was passed in. The costs are tested
// one by one, and the first that fails gives the message.
void PetLogic::UpSkillPet(int64_t skillId, int32_t petType) {
    const Ref<PetInfo> pet = petOf(petType);
    if (!pet) return MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[6]);
    const auto type = static_cast<int32_t>(skillId / 1000);
    for (int index = 1; index <= PetConst::MAX_PET_SKILL; ++index) {
        const Ref<MagicInfo> held = pet->GetMagicInfo(index);
        if (held && held->type == type) skillId = int64_t{type} * 1000 + held->level;
    }
    const Ref<Row> next = SkillUtils::GetSkillRecord(static_cast<uint64_t>(skillId + 1));
    if (!next) return MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[7]);
    if (!hero()->HasEnoughMoney(MyJson::GetLong(next, "needmoney"))) {
        return MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[8]);
    }
    const int64_t essence = MyJson::GetLong(next, "needessence");
    // A negative needessence switches this test off.
    if (essence >= 0 && hero()->essence() < essence) return MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[9]);
    // The present skill level must be below the hero's level: at skill level 5 a hero of level 5
    // is refused, one of level 6 goes on.
    if (skillId % 1000 >= hero()->level()) return MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[10]);
    SkillLogic::LearnSkill(MyJson::GetUShort(next, "type"), pet->id);
}

void PetLogic::QueryAwake(uint64_t petID, bool isAutoBuy) {
    MsgPet::QueryAwake(petID, isAutoBuy);
}

void PetLogic::QueryBreach(uint64_t petID, bool isAutoBuy) {
    MsgPet::QueryBreach(petID, isAutoBuy);
}

// The fighting pet on the map

void PetLogic::dispatchPetAppear(uint64_t id, int32_t type) {
    const Ref<RolePlayer> player = GameMain::player.lock();
    if (!player || !hero()) return;
    // One shared record serves every call, hence the reset before it is filled. A listener that
    // kept the reference would see it change with the next pet.
    const Ref<MsgPlayerPetInfo>& record = MsgPlayerPetInfo::info;
    record->reset();
    record->init(id, ActorEnum::OBJ_PET, static_cast<uint32_t>(type));
    record->ownerID = GameMain::heroId();
    record->playerName = hero()->name;
    record->name = MyJson::GetString(PetUtils::GetPetTypeData(type), "name");
    const Ref<MapNode> node = Point2DUtils::GetNodeInCircle(player->nodeX, player->nodeY, PET_DISTANCE, 0);
    // With no node found, the record keeps the position that reset and init left. A found node is
    // released only after its column and row have been read.
    if (node) {
        record->nodeX = node->column();
        record->nodeY = node->row();
        MapNode::release(node);
    }
    evtMgr->dispatch(CommonEvent::ACTOR_APPEAR, Ref<MsgPlayerBaseInfo>(record));
}

// The type is remembered even if the hero does not have that pet; only the appearance needs a
// record, for its id.
void PetLogic::ShowPet(int32_t type) {
    mFightPetTypeID = type;
    if (const Ref<PetInfo> pet = petOf(type)) dispatchPetAppear(pet->id, type);
}

// Leaves mFightPetTypeID as it is, so fightPetTypeID goes on giving the remembered type after the
// pet has gone from the map.
void PetLogic::PackPet(int32_t type) {
    if (const Ref<PetInfo> pet = petOf(type)) evtMgr->dispatch(CommonEvent::ACTOR_DISAPPEAR, pet->id, int64_t{type});
}

// Does nothing if a pet of the hero is already on the map. Hero id 42 and type 7 give the id
// 42007; types have to stay below 1000, or the ids of two heroes could meet.
void PetLogic::ShowSimulatorPet(int32_t type) {
    const Ref<MapLogic> map = MapLogic::instance.lock();
    if (!map || map->GetPetByPlayerID(GameMain::heroId())) return;
    const uint64_t id = GameMain::heroId() * SIMULATOR_PET_IDS + static_cast<uint64_t>(type);
    dispatchPetAppear(id, type);
    const Ref<RolePlayer> player = GameMain::player.lock();
    // The actor can be found only after the appear event has been handled, so this has to follow
    // dispatchPetAppear. If there is no such actor, nothing is tied to the player.
    if (const Ref<RolePet> pet = map->getActor<RolePet>(id); pet && player) pet->setRolePlayer(player);
}

// Rebuilds the id in the same way as ShowSimulatorPet, because a scene's pet need not be among the
// hero's pets, where PackPet looks. The two formulas must stay alike.
void PetLogic::PackSimulatorPet(int32_t type) {
    const uint64_t id = GameMain::heroId() * SIMULATOR_PET_IDS + static_cast<uint64_t>(type);
    evtMgr->dispatch(CommonEvent::ACTOR_DISAPPEAR, id, int64_t{type});
}

OtherAttributeInfo PetLogic::GetAllAttribute() {
    OtherAttributeInfo info = OtherAttributeInfo::FromClient(*petProperty);
    const OtherAttributeInfo equips = GetLuaAttribute(false);
    info.life += equips.life;
    info.atk += equips.atk;
    info.def += equips.def;
    info.hit += equips.hit;
    info.dodge += equips.dodge;
    info.crit += equips.crit;
    info.critenacity += equips.critenacity;
    // Assigned, not added like the values above, so whatever FromClient put here is replaced and
    // not counted twice.
    info.fightPower = petProperty->fightPower() + equips.fightPower;
    return info;
}

OtherAttributeInfo PetLogic::GetLuaAttribute(bool value) {
    const ValueList results = luaGetPetEquipeAttribute.results(value);
    // A script that returns fewer values than expected yields 0 for the rest: results of 500, 100
    // and 20 give fight power 500, life 100, attack 20 and zeros. Life comes before attack in the
    // results but after defence in the struct, so the indexes below do not run in order.
    const auto at = [&](size_t index) { return index < results.size() ? results[index].asInteger() : 0; };
    const auto i32 = [&](size_t index) { return static_cast<int32_t>(at(index)); };
    return {.fightPower = at(0),
            .atk = i32(2),
            .def = i32(3),
            .life = i32(1),
            .hit = i32(4),
            .dodge = i32(5),
            .crit = i32(6),
            .critenacity = i32(7)};
}

// The fight power watch

void PetLogic::onPetAttriChange() {
    fightPowerWatch_->changed(petProperty);
}

// The pet records of command 1063

void PetInfoLogic::init() {
    instance = this;
    evtMgr->listen(PetEvents::PET_INFO, this, &PetInfoLogic::onPetInfo);
}

void PetInfoLogic::onPetInfo(const Ref<PetInfoAction>& action) {
    const Ref<PetLogic> logic = PetLogic::instance.lock();
    PlayerInfo* const info = hero();
    // Only added records are handled; without the pet logic or the player info there is nowhere to
    // put them.
    if (!logic || !info || action->action != PetInfoAction::PETINFO_ADD) return;
    if (!PetUtils::GetPetTypeData(action->type)) return D::L("Error：a pet of an unknown type", action->type);
    // This and hadFighter must be read before AddPetInfo, which makes the pet known and may make
    // it the fighter.
    const bool isNew = !info->GetPetInfoById(action->id);
    const bool hadFighter = info->FightingPetInfo() != nullptr;
    const Ref<PetInfo> pet = info->AddPetInfo(PetInfo::FromPetInfoAction(*action));
    // Comes after AddPetInfo, so that a recount of the attributes finds the new record.
    logic->petProperty->DataChanged();
    if (pet->position == PetConst::POSITION_FIGHT) {
        logic->ShowPet(pet->type);
        if (PetBattleLogic::instance) PetBattleLogic::instance->UpdateSkills();
        if (pet->magic1) WorldLogic::SetPetSkillUse(pet->magic1->type);
    }
    // Only a pet that has just been activated goes to fight by itself; a reconnect's list sends none.
    if (GameMain::isLoginOK && isNew && !hadFighter && pet->position != PetConst::POSITION_FIGHT) {
        // Only asks for the fight. The pet goes onto the map when its record comes back in
        // fighting position and takes the branch above; hadFighter keeps a new pet from pushing
        // out one that already fights.
        MsgPet::FightPet(pet->id);
    }
    if (isNew) logic->onPetActivated(pet->type);
    // Only a new pet is an activation: the fighter's record comes again after every fight change.
    if (const Ref<PetDialog> tab = PetDialog::opened(); tab && isNew) tab->OnActivePet(pet->type);
}

}  // namespace jade
