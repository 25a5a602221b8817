/*
 * Holds the hero's wing: level, wish, worn skin, pills, owned skins and skills. Requests leave
 * through WingCommand, and its replies come back to the On methods, which store the values, call
 * DataChanged on the attribute nodes and then fire the views signals that WingDialog hears. This
 * order matters, because nodes and listeners read the state from here. init must run first, since
 * it creates the nodes that the replies use, and onRelogin empties the state for the next
 * character.
 */
#include "growth/wings/wing_logic.h"
#include "assets/data/my_json.h"

#include <algorithm>

#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/ride_skill_learn_dialog.h"
#include "growth/wings/wing_attributes.h"
#include "growth/wings/wing_command.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_records.h"
#include "growth/wings/wing_strings.h"
#include "growth/wings/wing_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "social/messages/message_logic.h"
#include "ui/framework/ui_mgr.h"
#include "world/actors/role_player.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// The kinds of special use whose items give a wing skin, and a skin's star.
constexpr int SPECIAL_USE_SKIN_STAR = 4, SPECIAL_USE_SKIN = 7;
constexpr int WISH_MESSAGE_FROM = 2, LUCKY_FROM = 10, VERY_LUCKY_FROM = 20;
// The limits are the first second of the year 1000 and the last of 9999, so a valid time has 14
// digits. The range is checked, not the single fields.
constexpr int64_t FIRST_WISH_TIME = 10000101000000, LAST_WISH_TIME = 99991231235959;

/// A wish time is "yyyyMMddHHmmss" as digits, or 0 when there is none.
int64_t checkedWishTime(int64_t wishtime) {
    if (wishtime == 0 || (wishtime >= FIRST_WISH_TIME && wishtime <= LAST_WISH_TIME)) return wishtime;
    D::L("Error：神翼祝福时间异常,wishtime =", wishtime);
    return 0;
}

// A level outside the table is logged and moved to the nearest end: 45 becomes 39, and -3 becomes
// 0.
int32_t checkedLevel(int32_t level) {
    if (level >= 0 && level <= WingConst::MAX_WING_LEVEL) return level;
    D::L("Error：神翼等级异常,level =", level);
    return std::clamp(level, 0, WingConst::MAX_WING_LEVEL);
}

}  // namespace

int32_t WingLogic::pellet(int32_t kind) const {
    // Uses find, as reading with [] would add an entry for an unknown kind.
    const auto found = pellets.find(kind);
    return found == pellets.end() ? 0 : found->second;
}

bool WingLogic::wingPanelOpen() const {
    return UIMgr::GetOpenedUI<CoreUI>(GameFunID::WING_PANEL) != nullptr;
}

int WingLogic::currentOrder() const {
    return WingUtils::OrderOf(currentLevel);
}

int WingLogic::currentStar() const {
    return WingUtils::StarOf(currentLevel);
}

int WingLogic::GetTragetOrder(int value) {
    return WingUtils::OrderOf(value);
}

int WingLogic::GetTargetStar(int value) {
    return WingUtils::StarOf(value);
}

bool WingLogic::IsUpLevel(int checkLevel) const {
    // True for any other order, a lower one included.
    return GetTragetOrder(checkLevel) != currentOrder();
}

bool WingLogic::IsUpStar(int checkLevel) const {
    // Levels below 10 never count as a change of star.
    return checkLevel >= 10 && GetTargetStar(checkLevel) != currentStar();
}

Ref<WingSkinInfo> WingLogic::GetSkin(int32_t type) const {
    const auto found = wingSkinsHas.find(type);
    return found == wingSkinsHas.end() ? nullptr : found->second;
}

bool WingLogic::CheckWingIsView() {
    return DistributeLogic::IsView(GameFunID::WING_PANEL);
}

bool WingLogic::CheckWingIsOpen() const {
    // The level is 0 until the first info reply has come, so the wing counts as closed until then.
    return CheckWingIsView() && DistributeLogic::IsOpen(GameFunID::WING_PANEL) && currentLevel > 0;
}

bool WingLogic::CheckWingSuccinctIsView() {
    return DistributeLogic::IsView(GameFunID::WING_SUCCINCT_PANEL);
}

bool WingLogic::CheckWingSuccinctIsOpen() {
    return DistributeLogic::IsOpen(GameFunID::WING_SUCCINCT_PANEL);
}

void WingLogic::init() {
    Instance = this;
    wingAttribute = make<WingAttribute>(*this);
    wingLevAttribute = make<WingLevelAttribute>();
    wingPelletAttribute = make<WingPelletAttribute>(wingLevAttribute);
    // Has to follow the making of the pill node, whose constructor sets the level node's parent to
    // itself.
    wingLevAttribute->SetParent(wingAttribute);
    wingPelletAttribute->SetParent(wingAttribute);
    // The node is fetched when the hero's base node asks for it.
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(wingAttribute); }});
    GameMain::commander->regisiter<WingCommand>();
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &WingLogic::onOpenTag);
    // Remembered so that onRelogin does not listen a second time.
    listensToOpenTag_ = true;

    ItemLogic::Growth& growth = ItemLogic::instance->growth;
    // The item logic asks for wing facts through these callbacks. An item that gives a skin counts
    // as spare once that skin is owned.
    growth.wingLevel = {this, [this] { return currentLevel; }};
    growth.isSpare[SPECIAL_USE_SKIN_STAR] = {this, [this](int type) { return CheckWingSpecialUnrealMaxStar(type); }};
    growth.isSpare[SPECIAL_USE_SKIN] = {this, [this](int type) { return wingSkinsHas.contains(type); }};
}

void WingLogic::queryAll() {
    queryWingInfo();
    queryWingSkin();
}

void WingLogic::onRelogin() {
    currentWing = nullptr;
    currentLevel = currentWishValue = unrealType = 0;
    currentWishTime = 0;
    // The counts must go back to 0, because OnPellet keeps the larger value and would otherwise
    // hold on to the last character's pills.
    pellets = {{WingConst::PELLET_GOD, 0}, {WingConst::PELLET_DEMON, 0}};
    wingSkinsHas.clear();
    wingSkillHasLearned.clear();
    fightPowerWatch_->reset();
    wingState_ = 0;
    upStarType_ = 0;
    delayCheckNeedShow_.clear();
    isNotify = isNotifyUpStar = isNotifyUnreal = isNotifySuccinct = false;
    evtMgr->cancel(ItemEvents::ITEM_COUNT_CHANGE, {this, &WingLogic::onItemChanged});
    wingAttribute->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &WingLogic::onWingAttriChange});
    // Comes after the clearing above, so that the nodes calculate from the empty state.
    wingLevAttribute->DataChanged();
    wingPelletAttribute->DataChanged();
    wingAttribute->DataChanged();
    // A second character of this run must still see the wing open.
    if (!listensToOpenTag_) evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &WingLogic::onOpenTag);
    listensToOpenTag_ = true;
    // Last, so that listeners find the state already emptied.
    views.reset();
}

// Requests

void WingLogic::send(int action, int32_t target, int32_t params1) {
    WingCommand::sendWingAction(action, target, params1);
}

void WingLogic::queryWingInfo() {
    send(WingCommand::QUERY_WING_INFO);
}

void WingLogic::QueryWingBless() {
    send(WingCommand::UPDATE_WING_WISH);
}

void WingLogic::queryWingSkin() {
    send(WingCommand::QUERY_WING_SKIN);
}

void WingLogic::WingUpLevel(bool isAutoBuy) {
    // The choice to buy missing material travels as the target value, 1 or 0.
    send(WingCommand::WING_UP_LEVEL, isAutoBuy ? 1 : 0);
}

void WingLogic::WingUnreal(int32_t type) {
    send(WingCommand::WING_UNREAL, type);
}

void WingLogic::WingSkinUpStar(int32_t type) {
    upStarType_ = type;
    send(WingCommand::WING_SKIN_UPSTAR, type);
}

void WingLogic::WingSuccinct(int32_t skinType, int32_t type) {
    send(WingCommand::WING_SUCCINCT, skinType, type);
}

void WingLogic::UpSkill(int32_t index, int32_t /*level*/) {
    // The index alone is sent; the level argument has no effect.
    send(WingCommand::WING_SKILL_LEARN, index);
}

void WingLogic::WingSuccinctConfirm(int32_t skinType, int32_t type) {
    send(WingCommand::WING_SUCCINCT_CONFIRM, skinType, type);
}

void WingLogic::SendWingHide(int32_t state) {
    send(WingCommand::WING_SHOW_HIDE, state);
}

void WingLogic::changeWing(int32_t wingTypeId) {
    if (const Ref<RolePlayer> hero = GameMain::player.lock()) {
        // The model id is that of star 0, whatever star the skin has: type 3 gives 300. Without a
        // hero in the world nothing happens.
        hero->ChangeWing(static_cast<uint32_t>(wingTypeId * WingConst::WING_TYPE_BASE));
    }
}

void WingLogic::onHideWing() {
    // Any state other than 0 hides the wing.
    if (const Ref<RolePlayer> hero = GameMain::player.lock()) hero->HideWing(wingState_ != 0);
}

// Replies

void WingLogic::OnLevel(int32_t level) {
    // The old level is kept because both comparisons below need it after currentLevel is
    // overwritten.
    const int32_t old = currentLevel;
    const int32_t next = checkedLevel(level);
    const bool starChanged = next >= 10 && GetTargetStar(old) != GetTargetStar(next);
    // True whenever the order differs, so a lower one counts too.
    const bool orderRose = GetTragetOrder(next) != GetTragetOrder(old);
    // Must be set before OnWingUpLev, whose attribute nodes and listeners read it.
    currentLevel = next;
    // The zeros clear the wish and its time. The gain is then not positive, so no lucky message
    // appears.
    OnWingUpLev(orderRose, 0, 0);
    if (starChanged) OnUpLevelStar();
}

void WingLogic::OnUpLevelStar() {
    wingLevAttribute->DataChanged();
    views.upLevelStar();
}

void WingLogic::OnWingUpLev(bool isLevelUp, int32_t wishProgress, int64_t wishtime) {
    if (isLevelUp && GameMain::playerInfo) {
        // Read first, so that the hero's record holds the values from before the change.
        GameMain::playerInfo->fightPower();
        wingLevAttribute->DataChanged();
        GameMain::playerInfo->fightPower();
        wingAttribute->DataChanged();
    } else if (isLevelUp) {
        wingLevAttribute->DataChanged();
        wingAttribute->DataChanged();
    }
    // The reply carries the new total, so the gain is the difference from the held one;
    // currentWishValue may only be replaced after this.
    const int32_t diff = wishProgress - currentWishValue;
    if (diff >= WISH_MESSAGE_FROM && currentLevel <= 9) {
        const Ref<Row> row = WingUtils::GetWingData(currentLevel + 1);
        const int32_t max = row ? MyJson::GetInt(row, "max") : 0;
        // The test against the next level's maximum goes first. With a maximum of 100, a gain of 5
        // takes text 0, 12 takes text 1 and 25 takes text 2; with a maximum of 20, 25 takes text
        // 3. Without a row the maximum is 0, and text 3 is used.
        const size_t text = diff > max ? 3 : diff >= VERY_LUCKY_FROM ? 2 : diff >= LUCKY_FROM ? 1 : 0;
        MessageLogic::ShowErrorMessage(formatText(WingStrings::WING_UPLEVEV_STRING[text], diff));
    }
    currentWishValue = wishProgress;
    currentWishTime = checkedWishTime(wishtime);
    views.levelUp(isLevelUp, wishProgress);
    if (isLevelUp) evtMgr->dispatch(WingEvents::REBATE_UP_LEVEL);
}

// Replaces the held values as a whole, so pill counts can also go down here, unlike in OnPellet.
void WingLogic::OnQueryWingInfo(const Ref<WingInfo>& info) {
    currentLevel = checkedLevel(info->level);
    unrealType = info->skinType;
    pellets[WingConst::PELLET_GOD] = info->pellet1;
    pellets[WingConst::PELLET_DEMON] = info->pellet2;
    currentWishValue = info->wish;
    currentWishTime = checkedWishTime(info->wishtime);
    currentWing = info;
    wingLevAttribute->DataChanged();
    wingPelletAttribute->DataChanged();
    // A skin type of 0 leaves the hero's model as it is.
    if (unrealType > 0) changeWing(unrealType);
    views.queryWingInfo();
}

void WingLogic::OnQueryWingSkin(const Ref<WingSkinInfo>& skin) {
    // A record for an owned skin corrects the held one: reconnects and midnight queries send them all again.
    const bool isNew = !wingSkinsHas.contains(skin->type);
    wingSkinsHas[skin->type] = skin;
    // Sent after storing, so that listeners find the skin with GetSkin, and only for a new type,
    // so that a list does not get it twice.
    if (isNew) views.skinAdded(skin->type);
    wingAttribute->DataChanged();
}

void WingLogic::OnWingUnreal(int32_t typeId) {
    unrealType = typeId;
    changeWing(unrealType);
    views.unreal(unrealType);
}

void WingLogic::OnWingSkinUpStar() {
    // The reply does not say which skin: it is the one last asked for.
    if (const Ref<WingSkinInfo> skin = GetSkin(upStarType_); skin && !skin->isFullStar()) {
        ++skin->star;
        skin->DataChanged();
    }
    wingAttribute->DataChanged();
    // Fires even when the star did not change, so that the page is refreshed in any case.
    views.upStar(upStarType_);
}

void WingLogic::OnWingSuccinct(const Ref<WingSkinInfo>& skinInfo, int type) {
    // A skin that is not owned is logged and not added, but the signal and the confirmation below
    // still follow.
    if (wingSkinsHas.contains(skinInfo->type)) {
        wingSkinsHas[skinInfo->type] = skinInfo;
    } else {
        D::L("Error：洗练了未拥有的神翼幻化,type =", skinInfo->type);
    }
    views.succinct(skinInfo, type);
    // The logic holds the values already, so each answer is confirmed, with its own skin, whether a panel shows.
    WingSuccinctConfirm(skinInfo->type, type);
}

void WingLogic::OnWingSuccinctConfirm(int type) {
    // The root node is recalculated here, once the server has answered the confirmation that
    // OnWingSuccinct sent.
    wingAttribute->DataChanged();
    views.succinctConfirm(type);
}

void WingLogic::OnPellet(int32_t pellet1, int32_t pellet2) {
    int32_t& gods = pellets[WingConst::PELLET_GOD];
    int32_t& demons = pellets[WingConst::PELLET_DEMON];
    // Counts only rise here: with 5 held, a reply of 3 leaves 5. A lower count needs
    // OnQueryWingInfo or onRelogin.
    gods = std::max(gods, pellet1);
    demons = std::max(demons, pellet2);
    wingPelletAttribute->DataChanged();
    views.refreshPellets();
}

// Looks in the wing's own map, then in SkillLogic, and makes a new record when neither has one. A
// new record is given to SkillLogic as well, so both hold the same object and a level set through
// one shows in the other.
Ref<MagicInfo> WingLogic::heldSkill(int32_t type) {
    if (const auto found = wingSkillHasLearned.find(type); found != wingSkillHasLearned.end()) return found->second;
    Ref<MagicInfo> skill = SkillLogic::instance ? SkillLogic::instance->GetSkill(type) : nullptr;
    if (!skill) {
        skill = make<MagicInfo>();
        skill->type = type;
        if (SkillLogic::instance) SkillLogic::instance->AddSkill(type, skill);
    }
    wingSkillHasLearned[type] = skill;
    return skill;
}

void WingLogic::OnQueryWingSkill(const std::array<int32_t, 6>& levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
        // A level of 0 creates no record and leaves a held one unchanged.
        if (levels[i] == 0) continue;
        const Ref<MagicInfo> skill = heldSkill(WingConst::SKILL_TYPES[i]);
        skill->type = WingConst::SKILL_TYPES[i];
        // Clamped before the cast, since a negative level would become a large unsigned one; 25
        // becomes 20.
        skill->level = static_cast<uint16_t>(std::clamp(levels[i], 0, WingConst::MAX_SKILL_LEVEL));
        skill->DataChanged();
    }
    wingAttribute->DataChanged();
}

void WingLogic::OnSkillLearn(int32_t magicType, int32_t magicLevel) {
    // Accepts 5000 to 5005, so an index of 6, which gives 5006, is logged and dropped.
    if (magicType < WingConst::SKILL_BEGIN || magicType > WingConst::SKILL_TYPES.back()) {
        return D::L("Error：神翼技能异常,type =", magicType);
    }
    const Ref<MagicInfo> skill = heldSkill(magicType);
    skill->type = magicType;
    skill->level = static_cast<uint16_t>(std::clamp(magicLevel, 0, WingConst::MAX_SKILL_LEVEL));
    skill->DataChanged();
    wingAttribute->DataChanged();
    views.magicInfo(skill);
    // The dialog may exist while still loading, and is updated only when ready.
    if (const Ref<RideSkillLearnDialog> dialog = RideSkillLearnDialog::existing();
        dialog && dialog->state == UIState::READY) {
        dialog->updateDialogInfo();
    }
}

void WingLogic::OnWingHide(int32_t state) {
    // Stored first, because onHideWing reads it.
    wingState_ = state;
    onHideWing();
}

void WingLogic::OnWingMulti(int32_t multi) {
    views.upStarMulti(multi, false);
}

}  // namespace jade
