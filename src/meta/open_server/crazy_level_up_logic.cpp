/*
 * Tracks the level race: asks the server for its state, keeps the received flags and remaining
 * counts, and decides whether a reward can be claimed. A state arrives as text in OnQueryInfo,
 * which checks it before storing it and then refreshes the module icon, the open panel and the
 * tab's red point. Queries go out at login, midnight, reconnection and a level change. The opening
 * time comes separately through a server event, and the end derived from it switches the module
 * icons. Until both the state and the opening time are known, nothing counts as claimable.
 */
#include "meta/open_server/crazy_level_up_logic.h"

#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/open_server/crazy_level_up_panel.h"
#include "meta/open_server/open_server_activity_dialog.h"
#include "meta/open_server/open_server_rebate_logic.h"
#include "meta/open_server/special_gift_bag_logic.h"
#include "meta/seven_days/seven_target_logic.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// The order by id matters: row 0 is read as the head and row n as reward n - 1, so a reward's
// index is its place in this result and not its id.
TableCache crazyRows{"select * from client_sevendayactivity where id >= 100 and id <= 130 order by id"};

// Reads one number of a reply list; a negative index, an index past the end or a word that is no
// number gives the fallback.
int entryOf(const std::vector<std::string>& entries, int index, int fallback) {
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) return fallback;
    return tryParseNumber<int>(entries[static_cast<size_t>(index)]).value_or(fallback);
}

}  // namespace

const RowList& CrazyLevelUpLogic::Rows() {
    return crazyRows.rows();
}

void CrazyLevelUpLogic::init() {
    instance = this;
    DialogUtils::Register<OpenServerActivityDialog>(GameFunID::OPEN_SERVER_ACTIVITY);
    DialogUtils::RegisterPanel<CrazyLevelUpPanel>(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP);
    MsgString::route(MsgString::STRING_TYPE_SEVENDAY_ACT, {this, &CrazyLevelUpLogic::OnQueryInfo});
}

void CrazyLevelUpLogic::initLogin() {
    // Every login comes here; one listener of each is enough.
    evtMgr->cancel(CommonEvent::SERVER_INFO, this, &CrazyLevelUpLogic::onServerTime);
    evtMgr->cancel(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &CrazyLevelUpLogic::onLevelChanged);
    evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &CrazyLevelUpLogic::checkOpenServerActicityOpen);
    evtMgr->cancel(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this, &CrazyLevelUpLogic::onGateChecked);
    evtMgr->cancel(CommonEvent::DISTRIBUTE_DELAY_CHECK_MIDNIGHT_COMPLETED, this, &CrazyLevelUpLogic::checkIconOpen);
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &CrazyLevelUpLogic::onServerTime);
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &CrazyLevelUpLogic::onLevelChanged);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &CrazyLevelUpLogic::checkOpenServerActicityOpen);
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this, &CrazyLevelUpLogic::onGateChecked);
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_MIDNIGHT_COMPLETED, this, &CrazyLevelUpLogic::checkIconOpen);
    // The opening time may have been stored before these listeners were attached, so a known one
    // is applied directly; 0 means it has not come yet.
    if (GameMain::OpenServerTime != 0) onServerTime(GameMain::OpenServerTime, 0);
}

void CrazyLevelUpLogic::LoginOK() {
    isNeedNotice = true;
    QuerySevenDayInfo();
}

void CrazyLevelUpLogic::MidNight() {
    isNeedNotice = true;
    QuerySevenDayInfo();
}

void CrazyLevelUpLogic::onRelogin() {
    isNeedNotice = true;
    // The next hero must not see this one's claims.
    awardReceiveInfo.clear();
    awardSurplusNum.clear();
    // With this false, CheckHasAwardReceive offers nothing until the next reply has been stored.
    hasInfo = false;
}

void CrazyLevelUpLogic::onLevelChanged(uint16_t /*oldLevel*/, uint16_t /*level*/) {
    if (GameMain::playerInfo) QuerySevenDayInfo();
}

void CrazyLevelUpLogic::QuerySevenDayInfo() {
    MsgAction::toQuerySevendayInfo(CRAZY_LEVEL_UP_ACTIVITY_ID);
}

void CrazyLevelUpLogic::QueryGainSevenDayAward(int index) {
    if (!ItemLogic::instance || !ItemLogic::instance->CheckPackageCount(CLAIM_SLOTS, true, ItemLogic::TIPS_ALWAYS))
        return;
    // Indexes start at 0 here while the request counts from 1, so index 0 asks for reward 1.
    MsgAction::toGainSevendayReward(CRAZY_LEVEL_UP_ACTIVITY_ID, index + 1);
}

void CrazyLevelUpLogic::onServerTime(int64_t openTime, int64_t /*mergeTime*/) {
    openServerTime = SevenTargetLogic::OpeningMidnight(openTime);
    // The opening time may come after the gate's login checks, which then took the week for over.
    if (DistributeLogic::instance && DistributeLogic::instance->IsDelayCheckLoginOK()) checkIconOpen();
}

// An unknown opening time counts as ended. Otherwise the race lasts 7 * 86400000 = 604800000 ms
// from the opening midnight; at exactly that moment it is over, and LeftTime agrees by returning
// 0.
bool CrazyLevelUpLogic::checkOpenServerActivityEnd() const {
    if (openServerTime == 0) return true;
    return GameMain::timerMgr->serverTime() >= openServerTime + static_cast<double>(activityDays * dayTimeMs);
}

int64_t CrazyLevelUpLogic::LeftTime() const {
    if (openServerTime == 0) return 0;
    const auto left = static_cast<int64_t>(openServerTime + static_cast<double>(dayTimeMs * activityDays) -
                                           GameMain::timerMgr->serverTime());
    return left > 0 ? left : 0;
}

void CrazyLevelUpLogic::checkIconOpen() {
    const bool open = !checkOpenServerActivityEnd();
    for (const int funID : {GameFunID::OPEN_SERVER_ACTIVITY, GameFunID::OPEN_SERVER_ACTIVITY_DRAGON}) {
        if (const Ref<DistributeData> data = DistributeLogic::GetData(funID)) data->isEnable = open;
    }
    // Sent once, after both modules have their new state, so a listener finds the two already in
    // step.
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
}

void CrazyLevelUpLogic::onGateChecked(bool /*completed*/) {
    checkIconOpen();
}

// Events about other modules are ignored, and unlike checkIconOpen this leaves the dragon's icon
// as it is.
void CrazyLevelUpLogic::checkOpenServerActicityOpen(int funID) {
    if (funID != GameFunID::OPEN_SERVER_ACTIVITY) return;
    if (const Ref<DistributeData> data = DistributeLogic::GetData(funID))
        data->isEnable = !checkOpenServerActivityEnd();
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
}

void CrazyLevelUpLogic::OnQueryInfo(const std::string& text) {
    const std::vector<std::string> fields = split(text, '|');
    // A first field that is no number gives an empty optional, which compares unequal to the id,
    // so such a text is passed over just like another activity's.
    if (fields.empty() || tryParseNumber<int>(fields[0]) != CRAZY_LEVEL_UP_ACTIVITY_ID) return;
    if (fields.size() < 3) {
        logWarning("A level-race state has {} fields of three: {}", fields.size(), text);
        return;
    }
    // An empty field becomes an empty list, which passes the number test below; entryOf then reads
    // 0 for each of its rewards.
    const auto words = [](const std::string& field) {
        return field.empty() ? std::vector<std::string>{} : split(field, ' ');
    };
    std::vector<std::string> received = words(fields[1]);
    std::vector<std::string> left = words(fields[2]);
    const auto numbers = [](const std::vector<std::string>& entries) {
        return std::ranges::all_of(entries,
                                   [](const std::string& entry) { return tryParseNumber<int>(entry).has_value(); });
    };
    if (!numbers(received) || !numbers(left)) {
        logWarning("A level-race state holds a word that is no number: {}", text);
        return;
    }
    // The old state is replaced only here, so a malformed text leaves the earlier one whole. For
    // example, "1|1 0|5 -1" says that reward 0 is received with 5 left, and that reward 1 is not
    // received and is unlimited.
    awardReceiveInfo = std::move(received);
    awardSurplusNum = std::move(left);
    hasInfo = true;
    UpdateIconNotice();
    const Ref<OpenServerActivityDialog> dialog = OpenServerActivityDialog::opened();
    if (dialog && dialog->IsCrazyLevelUpSelected()) {
        if (const Ref<CrazyLevelUpPanel> panel = CrazyLevelUpPanel::opened()) panel->UpdatePanelStatus();
        dialog->UpdateCrazyLevelUpNotice();
    }
}

int CrazyLevelUpLogic::ReceivedFlag(int index) const {
    return entryOf(awardReceiveInfo, index, 0);
}

int CrazyLevelUpLogic::SurplusNum(int index) const {
    // A reward the reply leaves out has none left to claim.
    return entryOf(awardSurplusNum, index, 0);
}

bool CrazyLevelUpLogic::CheckHasAwardReceive() const {
    // Once the week is over the server takes no claims, so nothing is offered.
    if (!hasInfo || !GameMain::playerInfo || checkOpenServerActivityEnd()) return false;
    const RowList& rows = Rows();
    const auto level = static_cast<int64_t>(GameMain::playerInfo->level());
    // Rewards start at position 1, behind the head row. With an openvalue of 50, a hero of level
    // 50, a count of -1 and a flag of 0 the test holds; a count of 0 or a flag of 1 makes it fail.
    for (size_t position = 1; position < rows.size(); ++position) {
        const int index = static_cast<int>(position) - 1;
        if (MyJson::GetLong(rows[position], "openvalue") <= level && SurplusNum(index) != 0 && ReceivedFlag(index) != 1)
            return true;
    }
    return false;
}

// Three sources can light the icon, and the first that holds ends the search: a claimable level
// reward, a rebate notice or a gift bag. The last two count only while their own gate is open.
bool CrazyLevelUpLogic::needIconNotice() const {
    if (CheckHasAwardReceive()) return true;
    const Ref<OpenServerRebateLogic> rebates = OpenServerRebateLogic::instance.lock();
    if (rebates && rebates->isNeedNotice(0) && DistributeLogic::IsOpen(GameFunID::REBATE_HALL)) return true;
    const Ref<SpecialGiftBagLogic> gifts = SpecialGiftBagLogic::instance.lock();
    if (!gifts || !DistributeLogic::IsOpen(GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG)) return false;
    const std::vector<int> today = gifts->GetTodayGift();
    // CheckHaveBuy goes by the gift's id, but the opened mark goes by its position in today's
    // list, the same number the dialog passes when a gift tab is selected.
    for (size_t k = 0; k < today.size(); ++k) {
        if (gifts->CheckHaveBuy(today[k]) && !gifts->IsSpecialGiftOpen(static_cast<int>(k))) return true;
    }
    return false;
}

void CrazyLevelUpLogic::UpdateIconNotice() {
    const Ref<DistributeData> data = DistributeLogic::GetData(GameFunID::OPEN_SERVER_ACTIVITY);
    if (!data) return;
    // Switched off first and on again only while a reason holds, so the reminder goes out once the
    // last reason is gone.
    data->SetEffectRemind(GameFunID::OPEN_SERVER_ACTIVITY, false);
    if (isNeedNotice || needIconNotice()) data->SetEffectRemind(GameFunID::OPEN_SERVER_ACTIVITY, true);
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::OPEN_SERVER_ACTIVITY);
}

}  // namespace jade
