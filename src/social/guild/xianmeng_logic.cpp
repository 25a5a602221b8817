/*
 * Keeps the hero's guild state, answers what the hero may do, and keeps the red points in step
 * with it. The init method makes the helpers that write server messages into this state and hooks
 * the logic into the rest of the game, so it has to run before the other methods. LoginOK asks the
 * server for the data and starts two timers; replies then change the state and refresh the dialog
 * if there is one. CheckWarning gathers the reasons for a red point. The state is wiped by
 * onRelogin for a new character and, in part, by forgetOwnGuild when the hero leaves.
 */
#include "social/guild/xianmeng_logic.h"

#include <algorithm>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_records.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "net/messages/msg_action.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "social/guild/msg_xianmeng.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_dialog.h"
#include "social/guild/xianmeng_replies.h"
#include "social/guild/xianmeng_strings.h"
#include "social/guild/xianmeng_utils.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using namespace XianmengConst;
using XianmengString::XIANMENG_STRINGS;

namespace {

// One hour between two welfare queries, and below it one minute between two red point checks.
constexpr int FULI_PERIOD_MS = 3'600'000;
constexpr int WARNING_PERIOD_MS = 60'000;
// A guild's join value packs three numbers as mode * 1,000,000 + VIP * 1,000 + level. 1,003,040 is
// mode 1, VIP 3 and level 40.
constexpr int JOIN_MODE = 1'000'000, JOIN_VIP = 1'000;

// The entry is a plain index into the guild texts and has to lie within them.
std::string said(int entry) {
    return std::string(XIANMENG_STRINGS[static_cast<size_t>(entry)]);
}

// A hero without the VIP status counts as VIP 0.
uint32_t heroVip() {
    const Ref<StatusCellInfo> vip = StatusLogic::getStatus(GameMain::heroId(), StatusTypes::STATUS_VIP);
    return vip ? vip->value : 0;
}

/// The day and the time of day as minutes, from "HH:mm".
std::optional<int64_t> minutesOf(std::string_view text) {
    // "08:30" gives 510. Text without exactly one colon, or with something that is no number,
    // gives none. The range is not limited: "24:00" gives 1440, which lets a window run to the end
    // of the day.
    const std::vector<std::string> parts = split(text, ':');
    if (parts.size() != 2) return std::nullopt;
    const auto hours = tryParseNumber<int64_t>(parts[0]), minutes = tryParseNumber<int64_t>(parts[1]);
    if (!hours || !minutes) return std::nullopt;
    return *hours * 60 + *minutes;
}

}  // namespace

// Set-up and lifetime

void XianmengLogic::init() {
    instance = this;
    // The reply helpers keep a reference to this object, so it has to outlive them.
    _actionLogic = make<XianmengActionLogic>(*this);
    _infoLogic = make<XianmengInfoLogic>(*this);
    _memberInfoLogic = make<XianmengMemberLogic>(*this);
    _recordLogic = make<XianmengRecordLogic>(*this);
    xianmengProperty = make<XianmengProperty>();
    // The source is a callback that reads xianmengProperty whenever it is asked, not a copy taken
    // now.
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(xianmengProperty); }});
    GameMain::commander->regisiter<MsgXianmeng>();
    MsgAction::route(MsgAction::ACTION_XIANMENG, {this, &XianmengLogic::onActionDonate});
    DialogUtils::Register<XianmengDialog>(GameFunID::XIANMENG_BASE);
    LoopTaskGangLogic::hasXianmeng = {this, [this] { return hasXianmeng(); }};
}

void XianmengLogic::initReConnect() {
    // The login asks for the hero's guild only once it is confirmed, which a reconnect after it is not: an answer
    // lost with the old connection would leave the hero out of the guild, and its totem out of the fight power.
    MsgXianmeng::OnQueryMyXianmengInfomation();
}

void XianmengLogic::LoginOK() {
    MsgXianmeng::OnQueryMyXianmengInfomation();
    MsgXianmeng::OnQueryMyGangwarInfomation();
    MsgXianmeng::QueryGbBox();
    MsgXianmeng::QueryAwardGbBox();
    MsgXianmeng::FlyToLeader();
    QueryXianmengFuli();
    // Fills the skill list on the first call after a login and checks the red point right away, so
    // the first check does not wait for the minute timer.
    initSkills();
    // One pair of timers a login: a relogin stops them.
    stopTimers();
    fuliTimer_ = timerMgr->setInterval({this, [this](TimerTask&) { QueryXianmengFuli(); }}, FULI_PERIOD_MS);
    warningTimer_ = timerMgr->setInterval({this, [this](TimerTask&) { CheckWarning(); }}, WARNING_PERIOD_MS);
}

// The ids are set to NO_TIMER, so a second call, such as LoginOK's after onRelogin, does not hand
// over ids that were already cleared.
void XianmengLogic::stopTimers() {
    timerMgr->clearTask(fuliTimer_);
    timerMgr->clearTask(warningTimer_);
    fuliTimer_ = warningTimer_ = NO_TIMER;
}

void XianmengLogic::onRelogin() {
    stopTimers();
    inBossMap_ = false;
    _actionLogic->reset();
    isShowXmChallengeNotified = isShowRedpacketNotified = false;
    // Goes together with emptying skills below: were the flag left set, initSkills would return at
    // once and the next character would have no guild skills to check.
    _isInitSkills = false;
    bossOverTime = bossId = 0;
    myselfXianmeng.reset();
    mySelfXianmengInfomation = nullptr;
    mySelfXianmengMemberInfomation = nullptr;
    mySelfXianmengBossState = 0;
    xianmengFuli_ = xianmengTodayCon = banknotes = liveness = allXianmengCount = 0;
    canDonate = false;
    xianmengRecord = {};
    xianmengMember.clear();
    xianmengList.clear();
    skills.clear();
    applyEquipList.clear();
    eventList.clear();
    // Invitations were meant for the character that has gone.
    inviteMessage.clear();
    // Announced last, when the state is already empty, so nothing is worked out from the previous
    // character's guild.
    attributesChanged();
}

// In the first test std::exchange stores the new state and returns the old one, so the condition
// reads "was in the boss's map and is not now". Moving between two other maps does nothing.
void XianmengLogic::onMapChanged(int64_t /*mapID*/, int64_t pMapID, int64_t /*lastMapID*/) {
    // The way out of the boss's map goes when the hero does.
    if (std::exchange(inBossMap_, pMapID == XIANMENG_BOSS_MAPID) && !inBossMap_) WorldLogic::HideDuplicateExitButton();
    if (pMapID != XIANMENG_BOSS_MAPID) return;
    // On arrival an open guild dialog is closed before the exit button is shown.
    if (const Ref<XianmengDialog> dialog = xianmengDialog(); dialog && dialog->isOpened) {
        DialogUtils::CloseDialog(Ref<DialogBase>(dialog));
    }
    WorldLogic::ShowDuplicateExitButton({this, [this] { ExitXianmengBossMap(); }});
}

void XianmengLogic::initSkills() {
    // The types are appended to the list, so a second run without onRelogin in between would enter
    // each skill twice.
    if (_isInitSkills) return;
    _isInitSkills = true;
    const std::vector<int32_t>& types = XianmengUtils::ReadAllXianmengSkillRecordDatas();
    skills.insert(skills.end(), types.begin(), types.end());
    std::ranges::stable_sort(skills);
    attributesChanged();
    CheckWarning();
}

// May be called before init has made the property. The property is told first, and ownGuildChanged
// is raised after it.
void XianmengLogic::attributesChanged() {
    if (xianmengProperty) xianmengProperty->DataChanged();
    ownGuildChanged();
}

// Questions

Ref<XianmengDialog> XianmengLogic::xianmengDialog() const {
    // The result can be null, and a dialog that exists can still be closed, which is why callers
    // test the pointer and many of them isOpened as well.
    return UIMgr::GetDialogByType<XianmengDialog>(GameFunID::XIANMENG_BASE);
}

bool XianmengLogic::IsXianmengMember(uint64_t playerID) const {
    return hasXianmeng() && xianmengMember.contains(playerID);
}

void XianmengLogic::setXianmengFuli(int32_t value) {
    xianmengFuli_ = value;
    CheckWarning();
}

void XianmengLogic::setNeedNotifyDepotStore(bool value) {
    // The old value is compared with the new one, so setting the same value again costs no check.
    if (std::exchange(needNotifyDepotStore_, value) != value) CheckWarning();
}

bool XianmengLogic::IsRefuseAllInvite() const {
    return SystemSetLogic::instance && SystemSetLogic::instance->isPlayerInteract1;
}

// The matching question answers false while there is no SystemSetLogic; the setter needs it to
// exist.
void XianmengLogic::setRefuseAllInvite(bool value) {
    SystemSetLogic::instance->SetPlayerInteract1(value);
}

bool XianmengLogic::isShowXianmengDonateConfirm() const {
    return SystemSetLogic::instance && SystemSetLogic::instance->isTipsComfirmXianmeng;
}

void XianmengLogic::setShowXianmengDonateConfirm(bool value) {
    SystemSetLogic::instance->SetTipsComfirmXianmeng(value);
}

// The join date is a number in year, month, day order that loses its leading zero: 90105 is padded
// to "090105", the fifth of January of year 09. The wait ends when the next day begins, not 24
// hours after joining. A missing record or an unreadable date means no wait.
bool XianmengLogic::inJoinCd() const {
    if (!mySelfXianmengMemberInfomation) return false;
    const std::optional<DateTime> joined =
        DateTime::tryParse(zeroPadded(mySelfXianmengMemberInfomation->joinTime, 6), TimeUtils::FORMAT_YYMMDD);
    return joined && timerMgr->serverDateTime() < joined->date().addDays(1);
}

// Player 0 and players who are not in the held member map have no permission.
bool XianmengLogic::permittedToActiveBoss(uint64_t playerID) const {
    if (playerID == 0) return false;
    const auto found = xianmengMember.find(playerID);
    return found != xianmengMember.end() &&
           std::ranges::find(POSITIONS_HAS_PERMITTION_OF_ACTIVE_BOSS, found->second->post) !=
               POSITIONS_HAS_PERMITTION_OF_ACTIVE_BOSS.end();
}

// A boss in state BOSS_UP counts as in time whatever the clock says. Otherwise the activity's
// window decides, and a missing or malformed one means no.
bool XianmengLogic::isInChallengeBossTime() const {
    if (mySelfXianmengBossState == BOSS_UP) return true;
    const Ref<Row> activity = DBUtils::GetDailyActivities(XIANMENG_BOSS_ACTIVITY_ID);
    if (!activity) return false;
    const std::vector<std::string> window = split(MyJson::GetString(activity, "time"), '-');
    if (window.size() != 2) return false;
    const std::optional<int64_t> from = minutesOf(window[0]), to = minutesOf(window[1]);
    if (!from || !to) return false;
    // Milliseconds of the day are cut down to whole minutes. For "19:30-20:00" the limits are 1170
    // and 1200: 19:30:59 gives 1170 and is inside, 20:00 gives 1200 and is outside. Both ends have
    // to lie in the same day.
    const int64_t now = timerMgr->serverDateTime().timeOfDay() / 60'000;
    return *from <= now && now < *to;
}

bool XianmengLogic::IsInXianmengBossMap(int64_t mapID) {
    // Map 0 stands for the map the hero is on now.
    if (mapID == 0 && MapLogic::instance) mapID = MapLogic::instance->pMapID();
    return mapID == XIANMENG_BOSS_MAPID;
}

bool XianmengLogic::checkIsInFight() const {
    return luaCheckIsInFightActivity.ask(false);
}

int XianmengLogic::getCurrentPostCount(int post) const {
    return static_cast<int>(
        std::ranges::count_if(xianmengMember, [post](const auto& entry) { return entry.second->post == post; }));
}

/// As the fight palace's upgrade button: a next level that the guild's level does not reach yet calls no one.
bool XianmengLogic::CheckSkillCanLevelUp(int32_t type) const {
    // A skill that is not learned yet is measured against the needs of level 1.
    const Ref<MagicInfo> learned = SkillLogic::instance ? SkillLogic::instance->GetSkill(type) : nullptr;
    const int nextLevel = learned ? learned->level + 1 : 1;
    const Ref<Row> record = SkillUtils::GetSkillRecord(type, nextLevel);
    const int itemType = MyJson::GetInt(record, "needitemtype");
    // Three things must hold: the next level uses an item, the guild's level is high enough, and
    // the package has enough of the item. The package is counted last, only when the others are
    // met.
    return itemType >= 1 && xianmengLevel() >= MyJson::GetInt(record, "needlevel") &&
           ItemLogic::instance->CheckItemCountInPackage(itemType) >= MyJson::GetUInt(record, "needitemcount");
}

int32_t XianmengLogic::memberCap(int level) {
    return MyJson::GetInt(XianmengUtils::GetXianmengData(level), "member");
}

// Tests run in the order full, closed, level, VIP, and the first that fails supplies the text. The
// reason pointer may be null when only the answer matters; a null guild is refused with an empty
// text.
bool XianmengLogic::mayJoin(const XianmengInfomation* guild, std::string* reason) const {
    const auto no = [reason](std::string text) {
        if (reason) *reason = std::move(text);
        return false;
    };
    if (!guild) return no({});
    const int32_t cap = memberCap(guild->level);
    // A negative cap skips this test; cast to unsigned, it would become a huge number.
    if (cap >= 0 && static_cast<uint32_t>(cap) == guild->member) return no(said(23));
    // True exactly when the millions of the join value equal the "not allowed" mode, whatever VIP
    // and level stand behind them.
    if (guild->join - XIANMENG_SET_NOT_ALLOW * JOIN_MODE >= 0 &&
        guild->join - XIANMENG_SET_NOT_ALLOW * JOIN_MODE < JOIN_MODE) {
        return no(said(8));
    }
    // From 1,003,040 the remainder is 3040, which splits into VIP 3 and level 40.
    const int32_t rest = guild->join % JOIN_MODE, vip = rest / JOIN_VIP, level = rest % JOIN_VIP;
    if (GameMain::playerInfo->level() < level) return no(formatText(said(10), level));
    // The first half makes sure that vip is at least 1 before it is compared as an unsigned
    // number.
    if (rest >= JOIN_VIP && heroVip() < static_cast<uint32_t>(vip)) return no(formatText(said(9), vip));
    return true;
}

// Red points

void XianmengLogic::CheckWarning() {
    const bool show = CheckMapRedPoint();
    if (DistributeLogic::IsOpen(GameFunID::XIANMENG_BASE)) {
        if (const Ref<DistributeData> data = DistributeLogic::GetData(toText(GameFunID::XIANMENG_BASE))) {
            data->SetRedPointRemind(GameFunID::XIANMENG_BASE, show);
            // Sent after the data holds the new flag, so a listener that reads the data finds it.
            evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::XIANMENG_BASE);
        }
    }
    if (const Ref<XianmengDialog> dialog = xianmengDialog(); dialog && dialog->isOpened) dialog->UpdateRedPoint();
}

bool XianmengLogic::CheckMapRedPoint() const {
    // What the hero's last guild left behind (its boss of the day, unclaimed welfare) calls no one who has left it.
    if (!hasXianmeng()) return false;
    // Any one reason is enough, and the evaluation stops at the first. The Lua hook below is asked
    // only when none of these holds.
    if (CheckWelfareRedPoint() || CheckSkillLevelUpRedPoint() || canDonate || CheckBossStatePoint() ||
        isShowImperialFightNotified) {
        return true;
    }
    return luaCheckXianmengMapRedPoint.ask(false);
}

bool XianmengLogic::CheckSkillLevelUpRedPoint() const {
    return std::ranges::any_of(skills, [this](int32_t type) { return CheckSkillCanLevelUp(type); });
}

/// A guild of the first level cannot summon its boss (`ChallengeBoss` refuses): its leaders are not called to.
bool XianmengLogic::CheckBossStatePoint() const {
    // Before the boss is summoned, only members who may summon it are called, and only within the
    // time. Once the state is BOSS_SUMMONED_TODAY or BOSS_FIGHTING, every member of the guild is
    // called, without a test of post, level or clock.
    const int state = mySelfXianmengBossState;
    return (permittedToActiveBoss(GameMain::heroId()) && xianmengLevel() > 1 && isInChallengeBossTime() &&
            (state == BOSS_NONE || state == BOSS_IDLE)) ||
           state == BOSS_SUMMONED_TODAY || state == BOSS_FIGHTING;
}

// Replies

void XianmengLogic::onActionDonate(const ActionInfo& info) {
    // param1 tells the kind of answer, and its value sits in a different place for each: param3
    // for kind 1, param2 for kind 2. Other kinds are ignored.
    switch (info.param1) {
        case 1: return OnXianmengDonateSuccess(static_cast<int32_t>(info.param3));
        case 2: return OnXianmengCanDonateOfToday(static_cast<int32_t>(info.param2));
        default: return;
    }
}

void XianmengLogic::ReciveInviteMessage(int64_t id, const std::string& text) {
    // With invitations refused, the message is dropped without an answer to the server.
    if (IsRefuseAllInvite()) return;
    // A second invitation with the same id does not replace the text already waiting.
    inviteMessage.try_emplace(id, text);
    // One invitation is asked at a time: the box is one, and a newer question would take it from the one it asks,
    // which would never be asked again. The others wait for its answer.
    if (const Ref<MessageBox4> box = MessageBox4::existing(); inviteAsked_ && box && box->opensOrIsOpen()) return;
    showInviteMessageBox();
}

void XianmengLogic::showInviteMessageBox() {
    while (!inviteMessage.empty()) {
        // This binding is a copy on purpose: the entry is erased on the next line while id and
        // text are still needed. Erasing before asking also keeps an invitation from being asked
        // twice.
        const auto [id, text] = *inviteMessage.begin();
        inviteMessage.erase(inviteMessage.begin());
        const std::vector<std::string> parts = split(text, '|');
        // A text without two parts is dropped, and the loop goes on to the next one. From "a|b"
        // the question names b first and then a.
        if (parts.size() < 2) {
            logWarning("guild: an invitation without its two names: {}", text);
            continue;
        }
        // The names are other players' text: shown as they are, with no markup of theirs.
        const std::string question = formatText(XianmengString::XIANMENG_INVITE_ME, XianmengUtils::shownText(parts[1]),
                                                XianmengUtils::shownText(parts[0]));
        // Closed unanswered, it lets the next be asked.
        MessageBox4::instance()->Show(question, {this, [this, id = id](bool yes) { onConfirmInvited(yes, id); }},
                                      "确  认", "取  消", {this, [this] { showInviteMessageBox(); }});
        // Tells ReciveInviteMessage to let newer invitations wait while this box is up.
        inviteAsked_ = true;
        return;
    }
}

void XianmengLogic::onConfirmInvited(bool confirmed, int64_t id) {
    // Cleared before anything else, so the next invitation can be asked. Accepting discards those
    // still waiting, as the hero needs no other guild; declining moves on to the next.
    inviteAsked_ = false;
    MsgXianmeng::toResponseInvited(id, confirmed ? 1 : 0);
    if (confirmed) return inviteMessage.clear();
    showInviteMessageBox();
}

void XianmengLogic::ReciveStorageInfo() {
    if (const Ref<XianmengDialog> dialog = xianmengDialog(); dialog && dialog->isOpened)
        dialog->UpdateStorageItemList();
}

void XianmengLogic::ReciveBankNoteAndLiveness(int32_t notes, int32_t live) {
    // Stored even when no dialog is open, so one opened later can show the current numbers.
    banknotes = notes;
    liveness = live;
    if (const Ref<XianmengDialog> dialog = xianmengDialog(); dialog && dialog->isOpened) dialog->UpdateBanknotesCount();
}

void XianmengLogic::ReciveExchargeSellResult(int64_t result, int64_t count, int64_t itemID) {
    if (const Ref<XianmengDialog> dialog = xianmengDialog()) dialog->ReciveExchargeSellResult(result, count, itemID);
}

void XianmengLogic::ReciveExchargebuyResult(int64_t result, int64_t count, int64_t itemID) {
    if (const Ref<XianmengDialog> dialog = xianmengDialog()) dialog->ReciveExchargebuyResult(result, count, itemID);
}

void XianmengLogic::OnXianmengCanDonateOfToday(int32_t state) {
    // State 0 is the one that allows a donation; any other value forbids it.
    canDonate = state == 0;
    if (const Ref<XianmengDialog> dialog = xianmengDialog()) dialog->UpdateDonateBuildPanel();
}

// The hero's own guild and member records survive this, as they are held by Refs of their own.
void XianmengLogic::ClearXianmengData() {
    ClearXianmengList();
    xianmengMember.clear();
}

void XianmengLogic::forgetOwnGuild() {
    // Stores an empty record, where onRelogin leaves none at all. The own data goes first, so the
    // steps below, from the attributes to the red point, already find a hero without a guild.
    // Invitations, skills and timers are kept, since the character stays the same.
    myselfXianmeng = MyselfXianmengInfomation{};
    mySelfXianmengInfomation = nullptr;
    mySelfXianmengMemberInfomation = nullptr;
    attributesChanged();
    ClearXianmengData();
    // The boss of the guild he left is not his to go to or to summon: its prompt and its question go with the guild.
    _actionLogic->reset();
    summonQuestion_ = nullptr;
    if (const Ref<XianmengDialog> dialog = xianmengDialog(); dialog && dialog->isOpened) {
        DialogUtils::CloseDialog(Ref<DialogBase>(dialog));
    }
    // The actor is missing while no hero is in the world, and the name then needs no clearing.
    if (GameMain::player) GameMain::player->SetGangName("");
    // The players of the guild he left are strangers now: the settings that hid them as mates let them show.
    if (MapLogic::instance) MapLogic::instance->ApplyHideSettings();
    if (LoopTaskGangLogic::instance) LoopTaskGangLogic::instance->UpdateXianmengState(false);
    CheckWarning();
    // Raised at the very end, so listeners find the dialog closed, the data cleared and the red
    // point updated.
    membershipChanged();
}

}  // namespace jade
