/*
 * Carries the seven-day ranking's traffic with the server: it stores state reports and rank pages,
 * and sends queries and claims. Callers use local race indexes, which are translated to server
 * types on the way out and back on the way in. A state report replaces the race's entry in
 * awardStatusDict, then refreshes the open panel, the dialog's dots and the main icon. Rank pages
 * are merged into rankInfos, where a query marks the old list to be dropped when its answer comes.
 */
#include "meta/seven_days/seven_day_activity_logic.h"

#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_logic.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/rankings/rank_logic.h"
#include "meta/seven_days/seven_day_activity_dialog.h"
#include "meta/seven_days/seven_day_activity_panel.h"
#include "meta/seven_days/seven_day_activity_utils.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_events.h"

namespace jade {

namespace {

using Utils = SevenDayActivityUtils;

// Five low bits, 31, one for each reward.
constexpr int REWARD_MASK = (1 << SevenDayActivityLogic::REWARD_COUNT) - 1;
/// The first page of a race's list: from place 1, not from the cross server.
constexpr int FIRST_RANK = 1;
/// The level race shares the messages; its logic reads its own.
constexpr int LEVEL_RACE_TYPE = 1;

Ref<SevenDayActivityPanel> openedPanel() {
    return UIMgr::GetOpenedUI<SevenDayActivityPanel>(GameFunID::OPEN_SERVER_ACTIVITY_SEVENDAY_ACTIVITY);
}

}  // namespace

// Replies

void SevenDayActivityLogic::onQueryInfo(const std::string& nInfo) {
    const std::vector<std::string> fields = split(nInfo, '|');
    // An unreadable type becomes -1 and is looked up like any other number.
    const int serverType = tryParseNumber<int>(fields.front()).value_or(-1);
    const int localIndex = Utils::GetActivityLocalIndex(serverType);
    if (localIndex == -1) {
        // Type 1 is the level race's; anything else is no race of ours.
        if (serverType != LEVEL_RACE_TYPE) logWarning("A seven-day state of no known race: {}", nInfo);
        return;
    }
    if (fields.size() < 3) {
        logWarning("A seven-day state that cannot be read: {}", nInfo);
        return;
    }
    // The third field is "place value". In "T|5|12 3400", with T the server type, mask 5 means
    // rewards 1 and 3 are claimed, the place is 12 and the value 3400.
    const std::vector<std::string> rank = split(fields[2], ' ');
    const std::optional<int> mask = tryParseNumber<int>(fields[1]);
    const std::optional<int> myRank = rank.empty() ? std::nullopt : tryParseNumber<int>(rank[0]);
    // A missing value counts as 0, but one that is present and unreadable rejects the message.
    const std::optional<int> myPower = rank.size() >= 2 ? tryParseNumber<int>(rank[1]) : std::optional<int>(0);
    // Everything is parsed before anything is stored, so a bad message leaves the last good state
    // in place.
    if (!mask || !myRank || !myPower) {
        logWarning("A seven-day state that cannot be read: {}", nInfo);
        return;
    }
    if ((*mask & ~REWARD_MASK) != 0) logWarning("A seven-day state marks rewards beyond the five: {}", nInfo);
    AwardStatusData& status = awardStatusDict[localIndex];
    // The whole entry is replaced, with unknown bits cut off. This must precede the calls below,
    // which work out their display from it.
    status = {.activityId = localIndex, .receivedMask = *mask & REWARD_MASK, .myRank = *myRank, .myPower = *myPower};
    if (const Ref<SevenDayActivityPanel> panel = openedPanel()) panel->RefreshAllStatus();
    refreshToggleNotice();
    UpdateNotice();
}

void SevenDayActivityLogic::onSevendayAction(const ActionInfo& info) {
    if (info.param2 != ACT_GAIN) return;
    onGain(static_cast<int32_t>(info.param1), static_cast<int32_t>(info.param3),
           Value(static_cast<int32_t>(info.param5)));
}

// The claimed bit is not set here; the mask changes only in onQueryInfo. With no panel open, a
// claim's reply does nothing.
void SevenDayActivityLogic::onGain(int /*activityServerID*/, int /*index*/, const Value& /*param*/) {
    refreshPanel(true);
}

void SevenDayActivityLogic::onPlayerLevChanged(uint16_t /*oldLevel*/, uint16_t /*level*/) {
    refreshPanel(true);
}

void SevenDayActivityLogic::onFightpowerChanged() {
    refreshPanel(true);
}

// Asks the panel to update its information before redrawing, so what is drawn at once still rests
// on the state held now.
void SevenDayActivityLogic::refreshPanel(bool requery) {
    const Ref<SevenDayActivityPanel> panel = openedPanel();
    if (!panel) return;
    if (requery) panel->UpdateInfo();
    panel->RefreshAllStatus();
}

void SevenDayActivityLogic::OnRankInfo(int rankType, const std::vector<RankInfo>& datas, int /*totalnum*/) {
    std::vector<RankInfo>& list = rankInfos[rankType];
    // Only the first page after a query clears the list; later pages are added to it.
    if (needClearRankTypeList.erase(rankType) != 0) list.clear();
    // If places 1 to 10 are held and 6 to 15 arrive, 6 to 10 are replaced and 11 to 15 appended,
    // giving fifteen records. The list is not sorted.
    for (const RankInfo& record : datas) {
        // The same place sent again replaces the old record, so that pages asked twice do not pile up.
        const auto same = std::ranges::find(list, record.rankNo, &RankInfo::rankNo);
        if (same != list.end()) {
            *same = record;
        } else {
            list.push_back(record);
        }
    }
    // Once the list holds the page: an open rank list is drawn again from it.
    if (const Ref<SevenDayActivityPanel> panel = openedPanel()) panel->OnRankInfo(rankType, datas);
}

// Requests

void SevenDayActivityLogic::toQueryInfo(int activityID) {
    const int serverType = Utils::GetActivityServerType(activityID);
    // An index with no server type sends nothing.
    if (serverType != -1) MsgAction::toQuerySevendayInfo(serverType);
}

void SevenDayActivityLogic::toQueryAllInfo() {
    for (const int serverType : Utils::ACTIVITY_SERVER_TYPE) MsgAction::toQuerySevendayInfo(serverType);
}

// Checks only that the race and the position exist; whether the reward is reached or already
// claimed is not tested here.
void SevenDayActivityLogic::toGain(int activityType, int index, const Value& /*param*/) {
    const int serverType = Utils::GetActivityServerType(activityType);
    if (serverType == -1 || index < 0 || index >= REWARD_COUNT) {
        logWarning("No seven-day reward {} of race {} to claim", index, activityType);
        return;
    }
    // The server counts rewards from 1, so the target at index 4 is sent as 5.
    MsgAction::toGainSevendayReward(serverType, index + 1);
}

void SevenDayActivityLogic::toQueryRankData(int activityType) {
    const int rankType = Utils::GetRankType(activityType);
    if (rankType == -1 || !RankLogic::instance) return;
    RankLogic::instance->QueryRankData(rankType, FIRST_RANK, 0);
    // The old list stays readable until the answer arrives. Being a set, it holds one mark per
    // list however often the query is repeated, so the first answer clears and the rest merge.
    needClearRankTypeList.insert(rankType);
}

}  // namespace jade
