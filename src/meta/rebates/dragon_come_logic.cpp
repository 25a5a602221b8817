/*
 * Tracks a hero's recharge total and claimed tiers through two successive reward phases and
 * decides which tiers can be claimed. Server replies enter through onAction and OnQueryInfo, which
 * store the new state before they update the reminder, the open dialog and the automatic claims.
 * The phase in activityType is chosen from the clock at login and moved on at midnight, and it
 * selects the table and counters that GetStatus and CheckNeedNotify read. Amounts and masks stay
 * at NO_STATE until a reply arrives, and nothing is claimable until then.
 */
#include "meta/rebates/dragon_come_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/panels/main_top_right_panel.h"
#include "items/logic/item_logic.h"
#include "meta/rebates/rebate_and_dragon_panel.h"
#include "meta/rebates/rebate_and_dragon_utils.h"
#include "meta/rebates/rebate_text.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr size_t WING_FIELDS = 3;
/// A phase whose end is this near counts as over for the automatic claims.
constexpr int64_t AUTO_CLAIM_MARGIN = 1000;
/// How near the dragon come's end the midnight hook moves on to the wing.
constexpr int64_t PHASE_CHANGE_MARGIN = 3000;
/// After the dialog's kind 2 has been drawn; the 3081 text goes to the gift bags and the rebates first.
constexpr int STRING_ORDER = 30;

// Tier n is bit n-1, so mask 5 (binary 101) means that tiers 1 and 3 are taken. The unsigned cast
// makes the shift bring in zeros. A mask of -1 has each bit set and would read as all taken, so
// callers test for NO_STATE first.
bool isTaken(int mask, int tier) {
    return (static_cast<uint32_t>(mask) >> ((tier - 1) % 32) & 1U) != 0;
}

// The dragon come keeps all its tiers in numbered columns of this one row, unlike the wing, which
// has a row for each tier. Null when the table is empty.
Ref<Row> dragonRow() {
    const RowList& rows = RebateAndDragonUtils::GetDragonInfos();
    return rows.empty() ? nullptr : rows.front();
}

// The column name carries the tier: tier 3 reads "recharge3".
int64_t comeThreshold(const Ref<Row>& row, int tier) {
    return MyJson::GetLong(row, formatText("recharge{0}", tier));
}

}  // namespace

void DragonComeLogic::init() {
    instance = this;
    DialogUtils::Register<RebateAndDragonPanel>(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON);
    MsgAction::route(MsgAction::ACTION_OPENSERVER_DRAGONCOME, {this, &DragonComeLogic::onAction});
    MsgString::route(MsgString::STRING_TYPE_OPENING_ACT, {this, &DragonComeLogic::OnQueryInfo}, STRING_ORDER);
}

void DragonComeLogic::initLogin() {
    // Cancelling before listening keeps a second login from leaving the same handler registered
    // twice.
    evtMgr->cancel(CommonEvent::SERVER_INFO, this, &DragonComeLogic::onServerTime);
    evtMgr->cancel(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE(PlayerInfo::ATTRIB_EMONEY), this,
                   &DragonComeLogic::onEMoneyChanged);
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &DragonComeLogic::onServerTime);
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE(PlayerInfo::ATTRIB_EMONEY), this,
                   &DragonComeLogic::onEMoneyChanged);
    // The server tells its opening time before the login completes, maybe before this logic listened.
    if (GameMain::OpenServerTime != 0) onServerTime(GameMain::OpenServerTime, GameMain::MixServerTime);
}

void DragonComeLogic::LoginOK() {
    canAwardListCome.clear();
    canAwardListWing.clear();
    activityType = PHASE_DRAGON_COME;
    // The phase comes from the clock alone, since neither reply has arrived yet. During the dragon
    // come the reminder waits for onQuery; for the wing it is set here at once.
    if (LeftTime() <= 0) {
        activityType = PHASE_DRAGON_WING;
        CheckNeedNotify();
    }
    // Both phases are asked for whatever the current one is, because the reply also triggers the
    // automatic claims of a phase that has already ended.
    QueryDragonCome();
    QueryDragonWing();
}

// Clearing the flag turns the reminder on again until the dialog is next opened. The claims below
// work on the state already held; the reply to the query runs the dragon come's claims again with
// fresh numbers, and the autoClaimed sets keep a tier from being asked for twice.
void DragonComeLogic::MidNight() {
    isOpenedDragonPanel = false;
    QueryDragonCome();
    updateActivity();
    sendAwardMessageDragonCome();
    sendAwardMessageDragonWing();
}

void DragonComeLogic::onRelogin() {
    isOpenedDragonPanel = false;
    // The next hero starts without this one's recharges and claims.
    allPay = 0;
    // NO_STATE rather than 0, because a mask of 0 would mean that nothing has been claimed yet.
    personalPay = awardMask = hasGetMoney = rechargeType = NO_STATE;
    isOpen = 0;
    activityType = PHASE_DRAGON_COME;
    canAwardListCome.clear();
    canAwardListWing.clear();
    // Without this, a tier asked for by the last hero would be skipped for the next one.
    autoClaimedCome_.clear();
    autoClaimedWing_.clear();
}

// Both phases that count in days start from this value, so it must be set before LeftTime or
// LeftTimeDragonWing gives a meaningful result.
void DragonComeLogic::onServerTime(int64_t openTime, int64_t /*mergeTime*/) {
    openServerTime = RebateText::openingMidnight(openTime);
}

// The change is only a signal to ask again; the counted amount is taken from the server's reply.
// The query waits until a reply has reported the activity as open.
void DragonComeLogic::onEMoneyChanged() {
    if (isOpen == DRANGON_COME_OPEN) QueryDragonCome();
}

void DragonComeLogic::QueryDragonCome() {
    MsgAction::QueryDragonCome();
}

void DragonComeLogic::queryReceiveAward(int tier) {
    MsgAction::QueryReceiveDragonCome(tier);
}

void DragonComeLogic::QueryDragonWing() {
    MsgAction::QueryOpeningInfo(DRAGON_WING_ACTIVITY_ID);
}

void DragonComeLogic::queryDragonWingAward(int tier) {
    MsgAction::QueryReceiveOpeningReward(DRAGON_WING_ACTIVITY_ID, tier);
}

// The bag is checked even for a forced claim, so its tip can appear in both cases; `forced` only
// overrides the result. Without an ItemLogic the bag counts as full, and only forced claims go
// out.
void DragonComeLogic::ReceiveAward(int tier, bool forced) {
    const bool roomy =
        ItemLogic::instance && ItemLogic::instance->CheckPackageCount(CLAIM_SLOTS, true, ItemLogic::TIPS_ALWAYS);
    if (roomy || forced) queryReceiveAward(tier);
}

void DragonComeLogic::ReceiveAwardWing(int tier) {
    if (ItemLogic::instance && ItemLogic::instance->CheckPackageCount(CLAIM_SLOTS, true, ItemLogic::TIPS_ALWAYS))
        queryDragonWingAward(tier);
}

void DragonComeLogic::onAction(const ActionInfo& action) {
    OnAction(static_cast<int32_t>(action.param1), static_cast<int32_t>(action.param2),
             static_cast<int32_t>(action.param3), static_cast<int32_t>(action.param4),
             static_cast<int32_t>(action.param5));
}

// The meaning of the values depends on the kind: a query reply carries total, personal amount,
// mask and open flag, while a claim reply carries just the new mask in value2.
void DragonComeLogic::OnAction(int kind, int value2, int value3, int value4, int value5) {
    if (kind == QUERY_DRAGONCOME) return onQuery(value2, value3, value4, value5);
    if (kind == RECEIVE_DRAGONCOME) return onAward(value2);
    logWarning("A dragon-come reply of kind {}", kind);
}

void DragonComeLogic::onQuery(int all, int personal, int mask, int open) {
    allPay = all;
    personalPay = personal;
    awardMask = mask;
    isOpen = open;
    if (isOpen == DRANGON_COME_OPEN) {
        CheckNeedNotify();
        refreshDialog();
    }
    // Stands outside the open test, so that tiers left unclaimed still go out when the server no
    // longer reports the activity as open. It must follow the assignments, since CheckCanAward
    // reads them.
    sendAwardMessageDragonCome();
}

// The reply holds the whole mask, not the one tier claimed, so it replaces the old one.
void DragonComeLogic::onAward(int mask) {
    awardMask = mask;
    CheckNeedNotify();
    refreshDialog();
}

void DragonComeLogic::OnQueryInfo(const std::string& text) {
    // Texts of other activities arrive on the same route, so the leading id is tested before the
    // rest is parsed. "46|500|3" passes and stores amount 500 and mask 3, which means tiers 1 and
    // 2 are claimed.
    if (tryParseNumber<int>(split(text, '|').front()) != DRAGON_WING_ACTIVITY_ID) return;
    const std::optional<std::vector<int>> fields = RebateText::numbers(text, WING_FIELDS);
    if (!fields) return;
    hasGetMoney = (*fields)[1];
    rechargeType = (*fields)[2];
    CheckNeedNotify();
    refreshDialog();
    sendAwardMessageDragonWing();
}

void DragonComeLogic::refreshDialog() const {
    if (const Ref<RebateAndDragonPanel> dialog = RebateAndDragonPanel::opened())
        dialog->UpdateAllStatus(DragonActivity);
}

// Works out the end afresh from the row's "time", whose part after the dash is a day count or a
// date. With timetype 1, "0-3" puts the end 3 * 86400000 = 259200000 ms after openServerTime. A
// missing row or a short text sets the end to 0, which makes the phase count as over.
int64_t DragonComeLogic::LeftTime() {
    const Ref<Row> row = dragonRow();
    const std::vector<std::string> time = split(MyJson::GetString(row, "time"), '-');
    if (!row || time.size() < 2) {
        endTime = 0;
    } else if (const int type = MyJson::GetInt(row, "timetype"); type == TIME_TYPE_ONE) {
        endTime = static_cast<int64_t>(static_cast<double>(DAY_TIME * tryParseNumber<int64_t>(time[1]).value_or(0)) +
                                       openServerTime);
    } else if (type == TIME_TYPE_TWO) {
        // A date that cannot be parsed must not stop the login or the dialog's clock, which both
        // call this.
        try {
            endTime = static_cast<int64_t>(TimeUtils::MillSecondByTimeString(time[1], TimeUtils::FORMAT_YYMMDD));
        } catch (const std::exception& error) {
            logWarning("The dragon come's end \"{}\" is no date: {}", time[1], error.what());
            endTime = 0;
        }
    }
    return static_cast<int64_t>(static_cast<double>(endTime) - GameMain::timerMgr->serverTime());
}

// Uses the fixed day counts and not the table: (3 + 4) * 86400000 = 604800000 ms after
// openServerTime. Unlike LeftTime, it never goes below 0.
int64_t DragonComeLogic::LeftTimeDragonWing() const {
    const double left = openServerTime +
                        static_cast<double>(dayTimeMs * (activityDaysDragonCome + activityDaysDragonWing)) -
                        GameMain::timerMgr->serverTime();
    return left > 0 ? static_cast<int64_t>(left) : 0;
}

// With an amount of 500, a threshold of 300 and mask 2, tier 1 is claimable and tier 2 is not, as
// its bit is set.
bool DragonComeLogic::CheckCanAward(int tier) const {
    if (awardMask == NO_STATE || personalPay == NO_STATE || tier < 1 || tier > GragonComeAwardNum) return false;
    const Ref<Row> row = dragonRow();
    if (!row || isTaken(awardMask, tier)) return false;
    return personalPay >= comeThreshold(row, tier);
}

bool DragonComeLogic::CheckHasAward() const {
    for (int tier = 1; tier <= GragonComeAwardNum; ++tier) {
        if (CheckCanAward(tier)) return true;
    }
    return false;
}

bool DragonComeLogic::CheckCanAwardDragonWing(int tier) const {
    if (rechargeType == NO_STATE || hasGetMoney == NO_STATE || tier < 1) return false;
    const RowList& rows = RebateAndDragonUtils::GetDragonWingDatas();
    // Row 0 is the head with the description, so tier n is row n, and a table of 6 rows has tiers
    // 1 to 5.
    if (static_cast<size_t>(tier) >= rows.size() || isTaken(rechargeType, tier)) return false;
    return hasGetMoney >= MyJson::GetLong(rows[static_cast<size_t>(tier)], "openvalue");
}

bool DragonComeLogic::CheckHasAwardDragonWing() const {
    // An empty table gives -1 here, and the loop does not run.
    const int tiers = static_cast<int>(RebateAndDragonUtils::GetDragonWingDatas().size()) - 1;
    for (int tier = 1; tier <= tiers; ++tier) {
        if (CheckCanAwardDragonWing(tier)) return true;
    }
    return false;
}

// "Claimed" is inferred, not read: the amount reaches the threshold but the tier cannot be
// claimed. A wing tier past the table gets threshold 0, so it reads 3 for amounts from 0 up.
int DragonComeLogic::GetStatus(int tier) const {
    if (activityType == PHASE_DRAGON_WING) {
        const RowList& rows = RebateAndDragonUtils::GetDragonWingDatas();
        const int64_t threshold = tier >= 1 && static_cast<size_t>(tier) < rows.size()
                                      ? MyJson::GetLong(rows[static_cast<size_t>(tier)], "openvalue")
                                      : 0;
        if (hasGetMoney < threshold) return 1;
        return CheckCanAwardDragonWing(tier) ? 2 : 3;
    }
    if (personalPay < comeThreshold(dragonRow(), tier)) return 1;
    return CheckCanAward(tier) ? 2 : 3;
}

void DragonComeLogic::receiveAllCanAward() {
    canAwardListCome.clear();
    if (awardMask == NO_STATE || personalPay == NO_STATE) return;
    for (int tier = 1; tier <= GragonComeAwardNum; ++tier) {
        if (CheckCanAward(tier)) canAwardListCome.push_back(tier);
    }
}

void DragonComeLogic::receiveAllAwardDragonWing() {
    canAwardListWing.clear();
    if (rechargeType == NO_STATE || hasGetMoney == NO_STATE) return;
    const int tiers = static_cast<int>(RebateAndDragonUtils::GetDragonWingDatas().size()) - 1;
    for (int tier = 1; tier <= tiers; ++tier) {
        if (CheckCanAwardDragonWing(tier)) canAwardListWing.push_back(tier);
    }
}

// Runs after each query reply and at midnight, but acts only from the last second of the phase on:
// with 1500 ms left it returns, with 800 ms it claims. A tier enters the set on its first try, so
// later replies do not send it again, and the claim is forced past a full bag.
void DragonComeLogic::sendAwardMessageDragonCome() {
    if (LeftTime() > AUTO_CLAIM_MARGIN) return;
    receiveAllCanAward();
    for (const int tier : canAwardListCome) {
        if (autoClaimedCome_.insert(tier).second) ReceiveAward(tier, true);
    }
}

void DragonComeLogic::sendAwardMessageDragonWing() {
    if (LeftTimeDragonWing() > AUTO_CLAIM_MARGIN) return;
    receiveAllAwardDragonWing();
    for (const int tier : canAwardListWing) {
        // A claim that the bag stops is tried again with the next state.
        if (!ItemLogic::instance || !ItemLogic::instance->CheckPackageCount(CLAIM_SLOTS, true, ItemLogic::TIPS_ALWAYS))
            return;
        // The tier is recorded only after the bag check has passed; recording it earlier would
        // block the later try.
        if (autoClaimedWing_.insert(tier).second) queryDragonWingAward(tier);
    }
}

// The margin lets a midnight hook that runs slightly early still change the phase: with 2000 ms
// left the wing takes over. The wing is queried again because its claims and reminder depend on
// current numbers.
void DragonComeLogic::updateActivity() {
    if (LeftTime() > PHASE_CHANGE_MARGIN) return;
    activityType = PHASE_DRAGON_WING;
    CheckNeedNotify();
    QueryDragonWing();
}

void DragonComeLogic::CheckNeedNotify() {
    const bool has = activityType == PHASE_DRAGON_WING ? CheckHasAwardDragonWing() : CheckHasAward();
    // The reminder is on for a claimable tier, and also until the dialog has been opened once
    // since the login or the last midnight.
    const bool remind = has || !isOpenedDragonPanel;
    if (const Ref<DistributeData> data = DistributeLogic::GetData(toText(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON))) {
        data->SetEffectRemind(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON, remind);
        // Sent after the flag is stored, so that listeners read the new value.
        evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::OPEN_SERVER_ACTIVITY_DRAGON);
    }
    const Ref<MainTopRightPanel>& panel = WorldLogic::topRightPanel;
    if (activityType == PHASE_DRAGON_WING && panel && panel->isOpened) {
        panel->ChangeModuleIcon(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON, DRAGON_WING_ICON);
        panel->ChangeModuleName(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON, DRAGON_WING_ICON_NAME);
    }
}

}  // namespace jade
