/*
 * Keeps the hero's god weapons, talents and awakening state, and sends the requests that change
 * them. `init` wires the events once; at login the query methods ask the server for the state,
 * `LoginOK` prepares the talent table and the attribute listener, and `onRelogin` clears the state
 * for the next character. Red point checks are gathered by a short timer, and changes in the root
 * attribute layer are passed on to the fight power watch.
 */
#include "growth/god_weapons/god_weapon_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/use/magic_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_dialog.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/god_weapons/msg_god_weapon.h"
#include "growth/pets/pet_awake_panel.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_infomation_panel.h"
#include "growth/pets/pet_talent_panel.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int RED_POINT_DELAY_MS = 1000;
/// The special use of an item that names a god weapon to exchange it for.
constexpr int SPECIAL_USE_STAR_STONE = 1;
/// The essence, copper and second copper.
constexpr int32_t WATCHED_ATTRIBUTES[] = {32, 7, 8};

// Here {0} is the coloured item name; in the two texts below {0} is the weapon's name and {1} the
// item.
constexpr auto NOT_IN_BAG = "背包中没有{0}可以使用！";
constexpr auto NEEDS_FULL_STAR = "需要{0}满星才能使用{1}！";
constexpr auto PILLS_FULL = "{0}使用的{1}已经达到最大值！";

}  // namespace

void GodWeaponLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgGodWeapon>();
    makeLayers();
    // The source reads the member at each call rather than holding one layer, because `onRelogin`
    // replaces the layers.
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(godWeaponProperty); }});
    evtMgr->listen(GodWeaponEvents::MSG_GODWEAPON_ACTION, this, &GodWeaponLogic::onAction);
    MsgAction::route(MsgAction::ACTION_GOD_WEAPON_ACTIVE, {this, &GodWeaponLogic::onStrength});
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, [this](const Ref<ItemInfo>&) { onDelayCheckNotify(); });
    for (const int32_t attribute : WATCHED_ATTRIBUTES) {
        evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE(attribute), this, &GodWeaponLogic::onDelayCheckNotify);
    }
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_FIGHT_CHANGE, this, &GodWeaponLogic::onDelayCheckNotify);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &GodWeaponLogic::onOpenTag);
    // Mirrors whether the listener above is in place, since `onOpenTag` removes it and `onRelogin`
    // has to know whether to add it again.
    listensToOpenTag_ = true;
    evtMgr->listen(CommonEvent::DIALOG_ALL_CLOSED, this, &GodWeaponLogic::checkNotify);
    DialogUtils::RegisterPanel<ActivityPreviewPanel>(GameFunID::ACTIVITY_PREVIEW_PANEL);
    DialogUtils::Register<GodWeaponDialog>(GameFunID::GOD_WEAPON_BASE);
    DialogUtils::RegisterPanel<PetDialog>(GameFunID::PET_PANEL);
    DialogUtils::RegisterPanel<PetInfomationPanel>(GameFunID::PET_INFOMATION_PANEL);
    DialogUtils::RegisterPanel<PetAwakePanel>(GameFunID::PET_AWARK_PANEL);
    DialogUtils::RegisterPanel<PetTalentPanel>(GameFunID::PET_TALENT_PANEL);

    ItemLogic::Growth& growth = ItemLogic::instance->growth;
    growth.changeUpgradeStarStone = {this, [this](int godWeapon, uint32_t amount) {
                                         SendChangeUpgradeStarStone(static_cast<uint32_t>(godWeapon), amount);
                                     }};
    growth.isSpare[SPECIAL_USE_STAR_STONE] = {
        this, [this](int type) { return weapon(static_cast<uint32_t>(type)) != nullptr; }};
}

// Builds a fresh tree: the star and pellet layers hang under the awakening layer, and that under
// `godWeaponProperty`, the root that is given out as the hero's attribute source. The star layer
// has to exist before the pellet layer, whose constructor takes it.
void GodWeaponLogic::makeLayers() {
    godWeaponProperty = make<GodWeaponProperty>(*this);
    godWeaponWakeProperty = make<GodWeaponWakeProperty>(*this);
    godWeaponStarProperty = make<GodWeaponWakeStarProperty>(*this);
    godWeaponMedcineProperty = make<GodWeaponPelletAttribute>(*this, godWeaponStarProperty);
    godWeaponWakeProperty->SetParent(godWeaponProperty);
    godWeaponStarProperty->SetParent(godWeaponWakeProperty);
    godWeaponMedcineProperty->SetParent(godWeaponWakeProperty);
}

void GodWeaponLogic::initLogin() {
    GodWeaponUtils::GetGodWeaponStar(1);
    godWeaponQuery();
    queryAwaken();
    queryAwakenPellet();
    godEquipStrength();
}

void GodWeaponLogic::initReConnect() {
    godWeaponQuery();
    queryAwaken();
    queryAwakenPellet();
    godEquipStrength();
    // The login asks for the talents only once it is confirmed, which a reconnect after it is not: an answer lost
    // with the old connection would leave them out of the fight power until the next login.
    queryTalent();
}

void GodWeaponLogic::initReady() {
    GodWeaponUtils::ReadAllGodWeaponDatas();
}

void GodWeaponLogic::LoginOK() {
    if (HintMiniLogic::Instance) hintInfo = HintMiniLogic::Instance->RegisterHint(GameFunID::GOD_WEAPON_TRAIN);
    queryTalent();
    onDelayCheckNotify();
    GodWeaponUtils::ReadAllGodWeaponTalentDatas();
    // Groups the cached rows by type and orders each group by level, whatever their order in the
    // table. The map is emptied first, as a second run would append the same rows again.
    godWeaponTalentByType.clear();
    for (const Ref<Row>& row : GodWeaponUtils::GetCachedGodWeaponTalents()) {
        godWeaponTalentByType[MyJson::GetInt(row, "type")].push_back(row);
    }
    for (auto& [type, rows] : godWeaponTalentByType) {
        std::ranges::stable_sort(rows, {}, [](const Ref<Row>& row) { return MyJson::GetInt(row, "level"); });
    }
    // Attached to the current root only; `onRelogin` takes it off before `makeLayers` puts another
    // root in its place.
    godWeaponProperty->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &GodWeaponLogic::onGodWeaponAttriChange});
}

// The state is cleared first and the views are told last, so that what they read on `reset` is
// already empty.
void GodWeaponLogic::onRelogin() {
    fightPowerWatch_->reset();
    _lastSetMagicType = _lastSetMagicLevel = 0;
    awakenLevel = awakenStar = awakenBreak = pellet = 0;
    hasTalent = false;
    godWeaponTalents.clear();
    godWeaponTalentByType.clear();
    godWeapons.clear();
    // The next character starts with nothing equipped, selected or pending.
    equipedWeaponId = 0;
    selectWeaponId = 0;
    equipStrengthLevel = 0;
    isNotify = false;
    _delatCheck.clear();
    // Must come before `makeLayers`, after which the member points to the new root and the old one
    // could no longer be reached from here.
    godWeaponProperty->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &GodWeaponLogic::onGodWeaponAttriChange});
    makeLayers();
    // The listener is still in place if the god weapons never opened for the last character;
    // adding it without the test would register it twice.
    if (!listensToOpenTag_) evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &GodWeaponLogic::onOpenTag);
    listensToOpenTag_ = true;
    views.reset();
}

// Requests

void GodWeaponLogic::send(int act, uint32_t data0, uint32_t data1) {
    // Only the first two data fields are filled; their meaning depends on the act, such as a
    // weapon id and a target star, or a talent type alone.
    GodWeaponAction action;
    action.act = act;
    action.data0 = data0;
    action.data1 = data1;
    MsgGodWeapon::sendGodWeaponAction(action);
}

void GodWeaponLogic::godWeaponQuery() {
    send(GodWeaponAction::GODWEAPON_ACT_QUERY);
}
void GodWeaponLogic::GodWeaponActive(uint32_t weaponId) {
    send(GodWeaponAction::GODWEAPON_ACT_ACTIVE, weaponId);
}
void GodWeaponLogic::GodWeaponUpstar(uint32_t weaponId, uint32_t targetStar) {
    send(GodWeaponAction::GODWEAPON_ACT_UPSTAR, weaponId, targetStar);
}
void GodWeaponLogic::GodWeaponEquip(uint32_t weaponId) {
    send(GodWeaponAction::GODWEAPON_ACT_EQUIP, weaponId);
}
void GodWeaponLogic::SendChangeUpgradeStarStone(uint32_t weaponId, uint32_t count) {
    send(GodWeaponAction::GODWEAPON_ACT_CHANGE, weaponId, count);
}
void GodWeaponLogic::queryTalent() {
    send(GodWeaponAction::GODWEAPON_ACT_QUERYSHARE);
}
void GodWeaponLogic::upTalentLevel(int type) {
    send(GodWeaponAction::GODWEAPON_ACT_UPSHARELEVEl, static_cast<uint32_t>(type));
}
void GodWeaponLogic::breakTalent(int type) {
    send(GodWeaponAction::GODWEAPON_ACT_BREAKSHARE, static_cast<uint32_t>(type));
}
void GodWeaponLogic::queryAwaken() {
    send(GodWeaponAction::GODWEAPON_ACT_QUERYAWAKE);
}
void GodWeaponLogic::SendAwaken(int kind, bool isAutoBuy) {
    send(GodWeaponAction::GODWEAPON_ACT_AWAKEN, static_cast<uint32_t>(kind), isAutoBuy ? 1 : 0);
}
void GodWeaponLogic::queryAwakenPellet() {
    send(GodWeaponAction::GODWEAPON_ACT_PELLET);
}
void GodWeaponLogic::godEquipStrength() {
    MsgAction::SendGodEquipStrengthAction();
}

// A missing weapon ends it silently; then the full star, the bag and the pill limit are checked in
// that order, and the first failure shows its text and sends nothing. The pill count itself is not
// changed here.
void GodWeaponLogic::FeedPellet() {
    const Ref<GodWeaponData> selected = weapon(static_cast<uint32_t>(selectWeaponId));
    if (!selected) return;
    const std::string name = MyJson::GetString(GodWeaponUtils::GetGodWeaponData(int64_t{selected->id}), "name");
    const Ref<Row> item = ItemUtils::GetItemData(GodWeaponConst::ITEM_GOD_PELLET);
    const size_t color = static_cast<size_t>(MyJson::GetInt(item, "color"));
    const std::string itemText =
        formatText(SystemStrings::COLOR_STRING_MODEL,
                   SystemConst::SYSTEM_COLOR_STRING[color % SystemConst::SYSTEM_COLOR_STRING.size()],
                   MyJson::GetString(item, "name"));
    if (selected->star != GodWeaponConst::MAX_STAR) {
        return MessageLogic::ShowErrorMessage(formatText(NEEDS_FULL_STAR, name, itemText));
    }
    if (ItemLogic::instance->CheckItemCountInPackage(GodWeaponConst::ITEM_GOD_PELLET) == 0) {
        return MessageLogic::ShowErrorMessage(formatText(NOT_IN_BAG, itemText));
    }
    if (selected->isMaxPillCount()) return MessageLogic::ShowErrorMessage(formatText(PILLS_FULL, name, itemText));
    send(GodWeaponAction::GODWEAPON_ACT_FEEDPELLET, static_cast<uint32_t>(selectWeaponId));
}

// Gives a skill to weapon 1000 without a request to the server: a record already in the list is
// reused, otherwise one is added. The record shares the caller's skill object instead of copying
// it.
void GodWeaponLogic::lend(const Ref<MagicInfo>& skill) {
    Ref<GodWeaponData> lent = weapon(GodWeaponConst::FIRST_GODWEAPOM_TYPEID);
    if (!lent) {
        lent = make<GodWeaponData>();
        lent->id = GodWeaponConst::FIRST_GODWEAPOM_TYPEID;
        godWeapons.emplace_back(lent->id, lent);
    }
    lent->isActive = lent->isEquiped = true;
    // The id is rebuilt from its parts: type 12 at level 3 gives 12003.
    lent->skillIdList[0] = static_cast<uint32_t>(skill->type * 1000 + skill->level);
    lent->magicList[0] = skill;
    equipedWeaponId = lent->id;
}

// Ends what `lend` began by dropping entry 1000 from the list, and no weapon counts as equipped
// afterwards.
void GodWeaponLogic::takeBackLoan() {
    equipedWeaponId = 0;
    std::erase_if(godWeapons, [](const auto& entry) { return entry.first == GodWeaponConst::FIRST_GODWEAPOM_TYPEID; });
}

// Queries

Ref<GodWeaponData> GodWeaponLogic::weapon(uint32_t weaponId) const {
    for (const auto& [id, record] : godWeapons) {
        if (id == weaponId) return record;
    }
    return nullptr;
}

Ref<TalentData> GodWeaponLogic::talent(int type) const {
    for (const auto& [held, record] : godWeaponTalents) {
        if (held == type) return record;
    }
    return nullptr;
}

int GodWeaponLogic::GetActiveCount() const {
    // Entries count by id alone, without a look at `isActive`; the awakening tab compares the
    // result with its condition.
    return static_cast<int>(std::ranges::count_if(godWeapons, [](const auto& entry) { return entry.first != 0; }));
}

uint32_t GodWeaponLogic::getWeaponLevel(uint32_t weaponId) const {
    const Ref<GodWeaponData> owned = weapon(weaponId);
    // A weapon that is not held and one without stars both give 0.
    return owned ? owned->star : 0;
}

bool GodWeaponLogic::skillIsLearned(uint32_t skillId) const {
    return std::ranges::any_of(godWeapons, [&](const auto& entry) {
        return std::ranges::find(entry.second->skillIdList, skillId) != entry.second->skillIdList.end();
    });
}

int GodWeaponLogic::GenAwakenId(int level, int star) const {
    // Two zeros ask for the present state: with `awakenLevel` 3 and `awakenStar` 4 the result is
    // 304, while arguments 2 and 5 give 205 whatever the state.
    if (level == 0 && star == 0) return awakenLevel * 100 + awakenStar;
    return level * 100 + star;
}

void GodWeaponLogic::onOpenTag(int funID) {
    // The first weapon is requested as soon as the god weapon function opens. Once that is open,
    // later tags no longer matter and the listener is removed.
    if (funID == GameFunID::GOD_WEAPON) GodWeaponActive(GodWeaponConst::FIRST_GODWEAPOM_TYPEID);
    if (DistributeLogic::IsOpen(GameFunID::GOD_WEAPON)) {
        evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, {this, &GodWeaponLogic::onOpenTag});
        listensToOpenTag_ = false;
    }
}

void GodWeaponLogic::onDelayCheckNotify() {
    // The first event starts the timer and those during the wait are absorbed, so events at 0, 300
    // and 900 ms lead to one check at about 1000 ms, after all three.
    if (_delatCheck.pending()) return;
    _delatCheck.setTimeout({this, &GodWeaponLogic::checkNotify}, RED_POINT_DELAY_MS);
}

void GodWeaponLogic::onGodWeaponAttriChange() {
    fightPowerWatch_->changed(godWeaponProperty);
}

}  // namespace jade
