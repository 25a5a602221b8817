/*
 * Keeps the mount state that the server reports and turns each reply into fresh attributes and
 * panel signals. The request methods here only send a RideInfo through sendAction; the answers
 * arrive as MSG_RIDING_ACTION, and onRidingAction picks the handler. Handlers store the new values
 * before they signal the panels, which may read the state back. Skins come from the ride table, at
 * initReady or with the first skin reply, whichever is earlier. What LoginOK attaches, onRelogin
 * detaches, so that a second login starts from the defaults.
 */
#include "growth/mounts/ride_logic.h"
#include "assets/data/my_json.h"

#include <cmath>

#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/events/system_event.h"
#include "core/game_main.h"
#include "growth/common/ride_dialog.h"
#include "growth/common/ride_skill_learn_dialog.h"
#include "growth/hallows/hallows_panel.h"
#include "growth/mounts/msg_riding.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_panel.h"
#include "growth/mounts/ride_unreal_panel.h"
#include "growth/mounts/ride_utils.h"
#include "growth/wings/wing_dialog.h"
#include "growth/wings/wing_succinct_panel.h"
#include "growth/wings/wing_unreal_panel.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// The gear positions whose changes reach the mount; only 16..19 add anything.
constexpr uint32_t FIRST_GEAR = 16, LAST_GEAR = 20;
/// The kinds of special use whose items give a mount skin, and a skin's star.
constexpr int SPECIAL_USE_SKIN_STAR = 5, SPECIAL_USE_SKIN = 8;

}  // namespace

// Five stars make a level up to 50 stars, ten stars after that, rounded up so that a begun level
// counts. Thus 5 stars give level 1, 6 give ceil(1.2) = 2, 50 give 10, 51 give 10 + ceil(0.1) = 11
// and 70 give 12. The cast to float matters: integer division would round down.
int RideLogic::GetTargetMountLevel(int starCount) {
    if (starCount <= RideConst::MOUNT_FIVE_STAR) {
        return static_cast<int>(std::ceil(static_cast<float>(starCount) / RideConst::MOUNT_LEVEL_STAR));
    }
    const auto above = static_cast<float>(starCount - RideConst::MOUNT_FIVE_STAR);
    return RideConst::SUPER_MOUNT_START_LEVEL + static_cast<int>(std::ceil(above / RideConst::SUPER_MOUNT_LEVEL_STAR));
}

// The star within the level, from 1 to the level's size. The remainder works above 50 without an
// offset because 50 is itself a multiple of ten.
int RideLogic::GetTargetStar(int starCount) {
    const int per =
        starCount <= RideConst::MOUNT_FIVE_STAR ? RideConst::MOUNT_LEVEL_STAR : RideConst::SUPER_MOUNT_LEVEL_STAR;
    // A full level leaves remainder 0 and must read as its last star: 7 gives 2, 50 gives 5, 51
    // gives 1 and 60 gives 10.
    const int star = starCount % per;
    return star == 0 ? per : star;
}

int32_t RideLogic::pellet(int32_t kind) const {
    // A lookup with find adds no entry for an unknown kind, which the index operator would do, and
    // it works in a const method.
    const auto found = pellets.find(kind);
    return found == pellets.end() ? 0 : found->second;
}

// The order counts: the root has to exist before its children take it as parent, and the level
// node before the pill node that is built over it.
void RideLogic::init() {
    instance = this;
    rideAttribute = make<RideAttribute>(*this);
    rideEquipedAttribute = make<RideEquipedAttribute>();
    rideEquipedAttribute->SetParent(rideAttribute);
    rideLevelAttribute = make<RideLevelAttribute>();
    ridePelletAttribute = make<RidePelletAttribute>(rideLevelAttribute);
    ridePelletAttribute->SetParent(rideAttribute);
    // The source is a callback that reads rideAttribute when asked, and not a node handed over
    // once.
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(rideAttribute); }});

    GameMain::commander->regisiter<Riding>();
    evtMgr->listen(RideEvents::MSG_RIDING_ACTION, this, &RideLogic::onRidingAction);
    // Putting on and taking off share one handler, since either way the gear's sum has to be
    // worked out again.
    evtMgr->listen(ItemEvents::ITEM_EQUIP, this, &RideLogic::onItemEquip);
    evtMgr->listen(ItemEvents::ITEM_UN_EQUIP, this, &RideLogic::onItemEquip);
    // The stones count for the gear's slots too, and nothing else tells the gear's node of them.
    evtMgr->listen(ItemEvents::GODSTONE_USE, this, [this] { rideEquipedAttribute->equipDataChanged(); });
    DialogUtils::Register<RideDialog>(GameFunID::RIDE_BASE);
    DialogUtils::RegisterPanel<RidePanel>(GameFunID::RIDE_PANEL);
    DialogUtils::RegisterPanel<RideUnrealPanel>(GameFunID::RIDE_UNREAL_PANEL);
    DialogUtils::RegisterPanel<WingDialog>(GameFunID::WING_PANEL);
    DialogUtils::RegisterPanel<WingUnrealPanel>(GameFunID::WING_UNREAL_PANEL);
    DialogUtils::RegisterPanel<WingSuccinctPanel>(GameFunID::WING_SUCCINCT_PANEL);
    DialogUtils::RegisterPanel<HallowsPanel>(GameFunID::GOD_ARMS);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &RideLogic::onOpenTag);
    // Tracks whether the open-tag listener is attached, because onOpenTag drops it once the mount
    // is open and onRelogin must not attach it twice.
    listensToOpenTag_ = true;

    // Item logic asks about the mount through these callbacks, which read the state at the time of
    // the call.
    ItemLogic::Growth& growth = ItemLogic::instance->growth;
    growth.hasMount = {this, [this] { return hasMount; }};
    growth.mountLevel = {this, [this] { return mountLevel(); }};
    // A star item is spare only when its skin is active and at full star; a skin item, below, as
    // soon as the skin is active.
    growth.isSpare[SPECIAL_USE_SKIN_STAR] = {this, [this](int type) { return CheckUnrealMaxStar(type); }};
    growth.isSpare[SPECIAL_USE_SKIN] = {this, [this](int type) {
                                            // Testing mountSkins first keeps GetRideSkinInfo from
                                            // logging an error while the skins are not built yet.
                                            const Ref<RideSkinInfo> skin = mountSkins ? GetRideSkinInfo(type) : nullptr;
                                            return skin && skin->isActive;
                                        }};
}

void RideLogic::initReady() {
    // A skin reply may have built the map already; building it again would lose the stars and
    // activations it brought.
    if (!mountSkins) buildSkins();
}

void RideLogic::buildSkins() {
    // Starts an empty map, dropping any earlier one. Each skin begins inactive at the table's
    // initial star until onUnreal reports it; should an id occur twice, emplace keeps the first
    // row.
    mountSkins.emplace();
    for (const Ref<Row>& row : RideUtils::GetRideTypeDatas()) {
        const Ref<RideSkinInfo> skin = make<RideSkinInfo>();
        skin->id = MyJson::GetInt(row, "id");
        skin->star = MyJson::GetInt(row, "initialstar");
        skin->name = MyJson::GetString(row, "name");
        mountSkins->emplace(skin->id, skin);
    }
}

void RideLogic::LoginOK() {
    if (HintMiniLogic::Instance) hintInfo_ = HintMiniLogic::Instance->RegisterHint(GameFunID::RIDE_BASE);
    rideAttribute->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &RideLogic::onRideAttriChange});
    CheckNeedShow();
    // Attached only now, so item changes during login do not reach onItemChanged; the
    // CheckNeedShow above covers what the bag holds by then.
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &RideLogic::onItemChanged);
}

// Puts the fields back to their defaults first and marks the attribute nodes afterwards, so that a
// recalculation reads the cleared values and not those of the previous character.
void RideLogic::onRelogin() {
    fightPowerWatch_->reset();
    mountAllStar_ = 1;
    pellets = {{RideConst::PELLET_GOD, 0}, {RideConst::PELLET_DEMON, 0}};
    mountSkins.reset();
    hasMount = isRiding = false;
    mountProgress = 0;
    unrealType = 1;
    isNotify = isNotifyUpLevel = isNotifyUnreal = false;
    // A red point check still waiting from the last login must not run on the cleared state.
    delayCheckNeedShow_.clear();
    ClearCacheRideData();
    if (HintMiniLogic::Instance) HintMiniLogic::Instance->UnregisterHint(GameFunID::RIDE_BASE);
    hintInfo_ = nullptr;
    // Taken off before the nodes are marked below, so the reset itself does not reach the fight
    // power watch.
    rideAttribute->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &RideLogic::onRideAttriChange});
    evtMgr->cancel(ItemEvents::ITEM_COUNT_CHANGE, {this, &RideLogic::onItemChanged});
    rideAttribute->DataChanged();
    rideEquipedAttribute->DataChanged();
    rideLevelAttribute->DataChanged();
    ridePelletAttribute->DataChanged();
    rideAttribute->DataChanged();
    // A second character of this run must still see the mount open.
    if (!listensToOpenTag_) evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &RideLogic::onOpenTag);
    listensToOpenTag_ = true;
    // This fires the signal named reset, it does not clear views. It comes last so that panels
    // reading the state find the defaults.
    views.reset();
}

// What data1 and data2 mean depends on the action; those that a request does not use go out as 0.
void RideLogic::sendAction(int rideAction, int32_t data1, int32_t data2) {
    RideInfo info;
    info.rideAction = rideAction;
    info.data1 = data1;
    info.data2 = data2;
    Riding::SendRideInfo(info);
}

void RideLogic::QueryUpStarInfo() {
    sendAction(RideAction::MRD_ACT_QUERY);
}

void RideLogic::UpStar(bool isAutoBuy) {
    // The star count stays as it is until the server answers. onRidingAction has no case for
    // MRD_ACT_UPLEVEL: new stars arrive under MRD_ACT_QUERY.
    sendAction(RideAction::MRD_ACT_UPLEVEL, mountAllStar_, isAutoBuy ? 1 : 0);
}

void RideLogic::Unreal(int32_t id) {
    sendAction(RideAction::MRD_ACT_UNREAL, id);
}

void RideLogic::UpSkinStar(int32_t id) {
    sendAction(RideAction::MRD_ACT_UP_SKIN_STAR, id);
}

void RideLogic::UpSkill(int32_t index, int32_t level) {
    sendAction(RideAction::MRD_ACT_UPDATE_MAGIC, index, level);
}

std::string RideLogic::GetRideName(int32_t rideid) const {
    const Ref<RideSkinInfo> skin = mountSkins ? GetRideSkinInfo(rideid) : nullptr;
    return skin ? skin->name : "";
}

// Logs and returns null both for an unknown id and while no skins are built, so callers for whom
// the latter is normal test mountSkins first.
Ref<RideSkinInfo> RideLogic::GetRideSkinInfo(int32_t typeID) const {
    if (mountSkins) {
        if (const auto found = mountSkins->find(typeID); found != mountSkins->end()) return found->second;
    }
    D::L("Error:刷新坐骑幻化面板异常,unrealType =", typeID);
    return nullptr;
}

int RideLogic::GetUnrealType(int32_t typeID) const {
    // Binary search needs the id lists of GET_RIDE_ARRAY in ascending order; in an unsorted list,
    // ids could be missed.
    const auto isIn = [&](int array) { return std::ranges::binary_search(RideUtils::GET_RIDE_ARRAY(array), typeID); };
    if (isIn(RideConst::RIDE_ARRAY_NORMAL)) return RideConst::UNREAL_TYPE_NORMAL;
    if (isIn(RideConst::RIDE_ARRAY_SPECIAL)) return RideConst::UNREAL_TYPE_SPECTIAL;
    if (isIn(RideConst::RIDE_ARRAY_ACTIVITY)) return RideConst::UNREAL_TYPE_ACTIVITY;
    // An id in none of the lists counts as a normal skin.
    return RideConst::UNREAL_TYPE_NORMAL;
}

void RideLogic::openRideDialog() {
    DialogUtils::OpenDialog(GameFunID::RIDE_BASE, {}, true);
}

void RideLogic::levelChanged() {
    rideLevelAttribute->DataChanged();
    // Full-star skins add a share of the level's values, so they are out of date with it.
    if (!mountSkins) return;
    for (const auto& [id, skin] : *mountSkins) {
        if (skin->star == RideConst::MAX_UNREAL_STAR) skin->DataChanged();
    }
}

// Replies

void RideLogic::onRidingAction(const Ref<RideInfo>& info) {
    // Actions without a case here, such as MRD_ACT_MOUNT, are ignored.
    switch (info->rideAction) {
        case RideAction::MRD_ACT_QUERY: return onUpStar(*info);
        case RideAction::MRD_ACT_SEND_STATUS: return onQueryMount(*info);
        case RideAction::MRD_ACT_SEND_UNREAL: return onUnreal(*info);
        case RideAction::MRD_ACT_SEND_PELLEF: return onPellet(*info);
        case RideAction::MRD_ACT_SEND_MULTI: return views.upStarMulti(info->data1);
        case RideAction::MRD_ACT_UNREAL: return onUnrealType(*info);
        case RideAction::MRD_ACT_UPDATE_MAGIC: return onMagicInfo(*info);
        case RideAction::MRD_ACT_DISACTIVE: return onDisactive(*info);
        default: return;
    }
}

void RideLogic::onUpStar(const RideInfo& info) {
    // The level is derived from mountAllStar_, so the old one must be read before the next
    // assignment. Going from 5 to 6 stars changes level 1 to 2 and sets both flags below; from 6
    // to 7 only isStarUp is set.
    const int oldLevel = mountLevel();
    const int32_t oldStars = mountAllStar_;
    mountAllStar_ = info.data1;
    const bool isLevelUp = mountLevel() != oldLevel;
    const bool isStarUp = mountAllStar_ != oldStars;
    if (isLevelUp || isStarUp) {
        // Read first, so that the hero's record holds the values from before the change.
        GameMain::playerInfo->fightPower();
        levelChanged();
        if (isLevelUp) GameMain::playerInfo->fightPower();
    }
    mountProgress = info.data2;
    // The first reply of a login usually differs from the starting value of one star and so looks
    // like a level gained; this return keeps it from the panels and the rebates.
    if (!GameMain::isLoginOK) return;
    views.upStar(isLevelUp, isStarUp, GetTargetStar(mountAllStar_), mountProgress, info.data3 == 1);
    if (isLevelUp) evtMgr->dispatch(RideEvents::REBATE_UP_LEVEL);
}

void RideLogic::onQueryMount(const RideInfo& info) {
    // A data1 of 0 leaves hasMount and the shown skin untouched, while isRiding is taken from the
    // reply in either case.
    if (info.data1 != 0) {
        hasMount = true;
        unrealType = info.data1;
        levelChanged();
    }
    isRiding = info.data2 != 0;
}

void RideLogic::onUnreal(const RideInfo& info) {
    if (info.data1 == 0) return;
    // This reply can come before initReady, so the map is built on demand.
    if (!mountSkins) buildSkins();
    const auto found = mountSkins->find(info.data1);
    if (found == mountSkins->end()) return D::L("Error：更新坐骑外观的信息异常,typeID =", info.data1);
    RideSkinInfo& skin = *found->second;
    skin.isActive = true;
    // The star becomes part of the row id, id * 100 + star, so skin 3 at star 5 is row 305.
    // Clamping keeps the id within the skin's own rows and lets the full-star tests compare for
    // equality.
    skin.star = std::clamp(info.data2, 0, RideConst::MAX_UNREAL_STAR);
    skin.DataChanged();
    rideAttribute->DataChanged();
    if (GameMain::isLoginOK) views.unrealChanged(info.data1);
}

void RideLogic::onPellet(const RideInfo& info) {
    // Both references stay valid even if the second lookup inserts, since a std::map does not move
    // its entries.
    int32_t& gods = pellets[RideConst::PELLET_GOD];
    int32_t& demons = pellets[RideConst::PELLET_DEMON];
    if (isLoginOk()) {
        // A late reply never takes back pills that a newer one counted.
        gods = std::max(gods, info.data1);
        demons = std::max(demons, info.data2);
    } else {
        // During login the server's counts are taken as they are, even if lower.
        gods = info.data1;
        demons = info.data2;
    }
    const Ref<Row> row = RideUtils::GetRideLevelAttrData(mountAllStar_);
    // Counts above the row's limits are only logged; they stay in force.
    if (row && (gods > MyJson::GetInt(row, "pellet1") || demons > MyJson::GetInt(row, "pellet2"))) {
        D::L("Error：坐骑丹药数超出上限,pellets =", gods, demons);
    }
    ridePelletAttribute->DataChanged();
    views.pelletChanged();
}

void RideLogic::onUnrealType(const RideInfo& info) {
    unrealType = info.data1;
    views.unrealTypeChanged(unrealType);
}

void RideLogic::onMagicInfo(const RideInfo& info) {
    // Level 0 means there is no skill to store.
    if (info.data2 == 0) return;
    // data1 is the offset from the first mount skill, so 3 stands for type 2003.
    const int32_t type = RideConst::SKILL_BEGIN + info.data1;
    SkillLogic& skills = *SkillLogic::instance;
    Ref<MagicInfo> skill = skills.GetSkill(type);
    if (!skill) {
        skill = make<MagicInfo>();
        // A newly learned skill is registered while still blank; its level and type follow below,
        // before DataChanged announces it.
        skills.AddSkill(type, skill);
    }
    skill->level = static_cast<uint16_t>(info.data2);
    skill->type = type;
    skill->DataChanged();
    rideAttribute->DataChanged();
    views.magicChanged(skill);
    // Uses the learning dialog only if it already exists and is ready, without opening one.
    if (const Ref<RideSkillLearnDialog> dialog = RideSkillLearnDialog::existing();
        dialog && dialog->state == UIState::READY) {
        dialog->updateDialogInfo();
    }
}

void RideLogic::onDisactive(const RideInfo& info) {
    // The skin now shown is taken over even when data1 is 0 and no skin is switched off.
    unrealType = info.data2;
    if (info.data1 == 0) return;
    const Ref<RideSkinInfo> skin = mountSkins ? GetRideSkinInfo(info.data1) : nullptr;
    if (!skin) return D::L("Error：取消特殊激活坐骑异常,typeID =", info.data1);
    // Only the activation goes; the star is kept.
    skin->isActive = false;
    skin->DataChanged();
    // The skin has no parent, so the root has to hear of it itself.
    rideAttribute->DataChanged();
    if (GameMain::isLoginOK) views.unrealChanged(info.data1);
}

void RideLogic::onRideMagicInfo(const Ref<MagicInfo>& info) {
    // The lower bound is inclusive and the upper one exclusive; other skills pass without effect.
    if (info->type < RideConst::SKILL_BEGIN || info->type >= MagicInfo::MAGICTYPE_MOUNT_BEGIN + 500) return;
    rideAttribute->DataChanged();
    views.magicChanged(info);
}

void RideLogic::onItemEquip(const Ref<ItemInfo>& item) {
    if (!item || item->position < FIRST_GEAR || item->position > LAST_GEAR) return;
    rideEquipedAttribute->equipDataChanged();
    rideAttribute->DataChanged();
}

void RideLogic::onItemChanged(const Ref<ItemInfo>& item) {
    if (item) CheckNeedShow(item);
}

void RideLogic::onOpenTag(int funID) {
    if (funID == GameFunID::RIDE_BASE) {
        CheckNeedShow();
        ActivityPreviewPanel::Show(ActivityPreviewPanel::RIDE, 1, RideLevelAttribute::GetLevelFightPower(1));
    }
    // Runs for every tag, not just the mount's. Once the mount is open the listener has done its
    // work and removes itself, and the flag tells onRelogin to attach it again.
    if (DistributeLogic::IsOpen(GameFunID::RIDE_BASE)) {
        evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, {this, &RideLogic::onOpenTag});
        listensToOpenTag_ = false;
    }
}

void RideLogic::onRideAttriChange() {
    fightPowerWatch_->changed(rideAttribute);
}

}  // namespace jade
