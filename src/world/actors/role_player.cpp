// A player's body, name and companions. What it wears is in role_player_gear.cpp, what it rides in
// role_player_mount.cpp.

#include "world/actors/role_player.h"

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/pool/object_pool.h"
#include "core/text/text.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/rank_gods/quvardenbang_logic.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "quests/story/special_expression_logic.h"
#include "scene/camera/camera_shake.h"
#include "scene/effects/effect.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/plates/name_panel.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_pet.h"
#include "world/hero/player_events.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

constexpr const char* PlayerUpLevelEffectID = "fx_zhujue_shengji";
constexpr int UP_LEVEL_SHAKE = 5;
constexpr const char* jumpEffectsName = "fx_jump_trail";
/// The spirit sword's figure is the slightest.
constexpr float SPIRIT_SWORD_SCALE = 1.1f;
constexpr double HALF_TURN = 180;

constexpr uint32_t CAMP_XIAN = 1;
constexpr uint32_t CAMP_YAO = 2;
constexpr std::array COUNTRY_NAMES{"【仙】", "【妖】"};

ObjectPool<RolePlayer> pools(100);

/// The upper line of a name plate.
std::string allegianceOf(uint32_t camp, const std::string& gangName) {
    // Besides leaving the gang name bare, this guards the index below: camp 1 reads entry 0 and
    // camp 2 entry 1, while 0 would wrap round, being unsigned.
    if (camp != CAMP_XIAN && camp != CAMP_YAO) return gangName;
    const std::string text = formatText(SystemStrings::COMBIN_MODEL, COUNTRY_NAMES[camp - 1], gangName);
    return formatText(camp == CAMP_XIAN ? SystemStrings::XIAN_COLOR : SystemStrings::YAO_COLOR, text);
}

}  // namespace

Ref<RolePlayer> RolePlayer::Request() {
    return pools.request();
}

void RolePlayer::Release(const Ref<RolePlayer>& player) {
    if (player && pools.release(player) == PoolPushRet::STATUS_ERROR) logError("怪物归还错误");
}

std::string RolePlayer::EffectCount() {
    return pools.EffectCount();
}

// The body

void RolePlayer::chooseResource() {
    // Profession 3 with suit "0" or with an empty suit gives "3/3_0".
    resourceID = fmt::format("{0}/{0}_{1}", profession, suit.empty() ? "0" : suit);
}

// Runs for every new body, not just the first, so it brings plate, gear and seat up to date from
// the stored fields. Setters called earlier have only left their values there.
void RolePlayer::ready() {
    Role::ready();
    if (!isReady()) return;

    if (!namePanel_) namePanel_ = PlayerNamePanel::Request();
    namePanel_->setTargetTransform(GetSpot(SpotName::SPOT_HEADNAME));
    // A model in a panel or a 3D scene holds a plate but neither shows nor fills it.
    if (!isUI && !is3DScene) {
        namePanel_->setActive(true);
        namePanel_->SetTitle(titleID_);
        updateRoleName();
    }

    // What hung on an earlier body's spots is put on anew.
    releaseWornGear();
    // ChangeWeapon and ChangeWing skip an id that is already worn. With the gear released above,
    // the stored ids pass that check and are put on the new spots.
    ChangeWeapon(weaponTypeID_);
    ChangeWing(wingTypeID_);
    // Only the default scale is replaced, so a size chosen by the caller stays.
    if (profession == Profession::PROF_SPIRIT_SWORD && scale() == 1) setScale(SPIRIT_SWORD_SCALE);
    // A mount that finished loading before this body has had its callback already, so the seating
    // is done again for the new body.
    if (isCarried()) onMountReady();
}

void RolePlayer::ChangeClothes(std::string suitID) {
    suit = std::move(suitID);
    dropModel();
    doLoad();
}

// Effects, gear and plate let go of the body's spots before the base class drops the model that
// owns them. ready() anchors the plate again.
void RolePlayer::dropModel() {
    releaseBoundEffects();
    releaseWornGear();
    if (namePanel_) namePanel_->setTargetTransform(nullptr);
    Role::dropModel();
}

Ref<Row> RolePlayer::getEffectData() const {
    return FashionDressUtils::GetData(fashionDressTypeID);
}

// The effect columns are split by profession: for profession 3, this and the next two methods read
// "effectstreamer3", "effectid3" and "effectspot3".
int RolePlayer::getFlowLightID(const Ref<Row>& effectData) const {
    return MyJson::GetInt(effectData, fmt::format("effectstreamer{}", profession));
}

std::string RolePlayer::getEffectID(const Ref<Row>& effectData) const {
    return MyJson::GetString(effectData, fmt::format("effectid{}", profession));
}

std::string RolePlayer::getEffectSpot(const Ref<Row>& effectData) const {
    return MyJson::GetString(effectData, fmt::format("effectspot{}", profession));
}

// The name plate

void RolePlayer::SetRoleName(std::string name) {
    name_ = std::move(name);
    updateRoleName();
}

void RolePlayer::SetRoleNameColor(int state) {
    nameColorState_ = state;
    updateRoleName();
}

void RolePlayer::SetGangName(std::string gangName) {
    gangName_ = std::move(gangName);
    updateRoleName();
}

void RolePlayer::SetCountry(uint32_t camp) {
    country = camp;
    updateRoleName();
}

void RolePlayer::SetQuvardenBangName(int level) {
    quvardenbangLevel_ = level;
    updateRoleName();
}

void RolePlayer::SetTitle(int titleID) {
    titleID_ = titleID;
    if (namePanel_) namePanel_->SetTitle(titleID);
}

Vec3 RolePlayer::GetNamePanelPosition() const {
    const Ref<Node> anchor = namePanel_ ? namePanel_->targetTransform() : nullptr;
    return anchor ? anchor->position() : Vec3();
}

// The one place where the plate's text is built; the setters store their value and call it.
// Without a plate it does nothing, and sends no event either, until ready() calls it again.
void RolePlayer::updateRoleName() {
    if (!namePanel_) return;
    // The line break stays even when there is no camp or gang, so the name is always on the second
    // line.
    std::string text = allegianceOf(country, gangName_) + '\n';
    if (!name_.empty()) {
        const auto& colors = SystemConst::ROLE_NAME_COLORS;
        // A state that the table lacks falls back to colour 0, which must therefore be in it.
        text += formatText(SystemStrings::SYS_NAME_COLOR,
                           colors.at(colors.contains(nameColorState_) ? nameColorState_ : 0), name_);
    }
    // Level 0 and levels above the maximum add no third line; the maximum itself does.
    if (quvardenbangLevel_ >= 1 && quvardenbangLevel_ <= QuvardenbangLogic::QUVARDENGBANG_MAX_LEVEL) {
        text += '\n' + QuvardenbangUtils::GetQuvardenBangName(quvardenbangLevel_);
    }
    namePanel_->setRoleName(text);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_UPDATE_ROLE_NAME, id);
}

// Effects

void RolePlayer::PlayEffectByRid(const std::string& effectID, std::string_view spotName) {
    // The test is for a mount, not for sitting on it, so the effect goes to the mount while that
    // is still loading. The spot name is then ignored.
    mount_ ? mount_->PlayEffect(effectID, mount_->GetRoot()) : PlayEffect(effectID, GetSpot(spotName));
}

void RolePlayer::RemoveEffectByRid(const std::string& effectID) {
    // The target is chosen by the mount of this moment. An effect begun on foot has to be removed
    // before a mount is set, or the wrong body is asked; ChangeMount takes the selection ring off
    // first for this reason.
    mount_ ? mount_->RemoveEffect(effectID) : RemoveEffect(effectID);
}

std::string RolePlayer::selectionEffect() const {
    return SystemStrings::EFFECT_SELECTED2;
}

void RolePlayer::showSelection(const std::string& effectID, bool shown) {
    shown ? PlayEffectByRid(effectID, SpotName::SPOT_ROOT) : RemoveEffectByRid(effectID);
}

void RolePlayer::PlayUpLevelEffect() {
    attachEffect(PlayerUpLevelEffectID, GetSpot(SpotName::SPOT_ROOT), true);
    const Ref<Row> shake = SkillUtils::GetShakeEffectData(UP_LEVEL_SHAKE);
    // Without a row for the shake the effect still plays.
    if (!shake) return;
    const Vec3 reach(MyJson::GetFloat(shake, "maxShakeValue_x"), MyJson::GetFloat(shake, "maxShakeValue_y"), 0);
    GameMain::cameraShake->StartShakeBy(reach, MyJson::GetFloat(shake, "weakenValue"), MyJson::GetFloat(shake, "time"),
                                        MyJson::GetInt(shake, "shakeNum"));
}

void RolePlayer::playJumpEffect() {
    // A second jump before the first has ended replaces the trails instead of adding two more.
    releaseJumpEffects();
    for (const char* hand : {SpotName::SPOT_EFFECT_LHAND, SpotName::SPOT_EFFECT_RHAND}) {
        jumpEffects_.push_back(attachEffect(jumpEffectsName, GetSpot(hand)));
    }
}

void RolePlayer::releaseJumpEffects() {
    for (const Handle<Effect>& trail : std::exchange(jumpEffects_, {})) Effect::Release(trail);
}

// Moving, with all that follows the player

void RolePlayer::moveFollowers(bool rightNow) {
    // At once, this also breaks off the pet's fight; otherwise the pet waits for its own delay.
    if (rolePet) rolePet->ChangePostion(rightNow);
    if (godWeapon_) godWeapon_->ChangePosition(rightNow);
    // No null check is needed: ChangeOtherModel stores a model only after making it, and takes it
    // out before releasing it.
    for (const auto& [kind, model] : otherModels_) model->ChangePosition(rightNow);
}

void RolePlayer::locateRole() {
    Role::locateRole();
    moveFollowers(true);
}

void RolePlayer::FlashTo(uint16_t column, uint16_t row) {
    Role::FlashTo(column, row);
    moveFollowers(true);
}

void RolePlayer::onMoving(uint16_t column, uint16_t row) {
    Role::onMoving(column, row);
    moveFollowers(false);
}

void RolePlayer::afterJump() {
    releaseJumpEffects();
    moveFollowers(true);
}

void RolePlayer::stopMoving(bool stopMoveToServer, bool isChangeAction) {
    if (!isMoving() || SpecialExpressionLogic::isSpecialMove) return;
    // The base class is always told false. The hero's own call below takes the place of that flag,
    // and for other players nothing is sent from here.
    Role::stopMoving(false, isChangeAction);
    if (stopMoveToServer && isHero()) WalkLogic::instance->runBackToServer();
}

void RolePlayer::TalkTo(const Ref<RoleNPC>& npc) {
    // A walk up to an NPC stops short of his cell, which the server has already been sent as the walk's end.
    stopMoving(true, true);
    // Measured after the stop, so that it holds for the place where the player stays. `npc` must
    // not be null.
    const double direction = npc->DirectionBy(this);
    npc->TurnTo(direction, false);
    // The opposite of the NPC's yaw: if he turns to 30, the player turns to 210. The sum is not
    // wrapped here, so 270 gives 450.
    TurnTo(direction + HALF_TURN, false);
}

void RolePlayer::Alive() {
    RemoveAllFrameTrigger();
    Role::Alive();
}

// The end of its life

void RolePlayer::releaseAll() {
    releaseWornGear();
    releaseJumpEffects();
    releaseMount();
    // Each field is emptied before its object is released, so code run by the release finds no
    // model that is on its way out.
    GodWeapon::Release(std::exchange(godWeapon_, nullptr));
    for (const auto& [kind, model] : std::exchange(otherModels_, {})) GodWeapon::Release(model);
    PlayerNamePanel::Release(std::exchange(namePanel_, nullptr));
    Effect::Release(haloEffect);
    // The pet is only let go, not released: its handle here does not own it.
    rolePet.reset();
}

void RolePlayer::Reset() {
    // The body leaves the saddle before the mount goes.
    Role::Reset();
    releaseAll();
    profession = sex = pkMode = pkValue = weaponTypeID_ = wingTypeID_ = 0;
    haloType = nameColorState_ = quvardenbangLevel_ = level_ = titleID_ = mountAddSpeed_ = 0;
    // A ring left here would be put back at the next user's change of mount.
    keptSelection_ = UNSELECTED;
    // The pool may hand this object out again, so the body's choice returns to the value that a
    // new object has.
    suit = "0";
    fashionDressTypeID.clear();
    name_.clear();
    gangName_.clear();
}

void RolePlayer::Dispose() {
    Role::Dispose();
    releaseAll();
}

}  // namespace jade
