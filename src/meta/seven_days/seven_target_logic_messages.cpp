/*
 * Sends the module's requests and takes in the server's replies. A claim is checked against the
 * local status and bag space before it is sent, but the records change only when a reply is
 * handled. Each of the four reply handlers that feed the icon stores its data first, then redraws
 * the dialog if needed and schedules the delayed icon check. The panels count targets from 0 and
 * the server from 1, and the shift is made here in both directions.
 */
#include "meta/seven_days/seven_target_logic.h"

#include <exception>
#include <string>

#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/seven_days/seven_target_dialog.h"
#include "meta/seven_days/seven_target_strings.h"
#include "meta/seven_days/seven_target_utils.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

// Free bag slots asked for before a target's reward and before a box prize is requested.
constexpr int GAIN_SLOTS = 2, BOX_SLOTS = 1;

}  // namespace

// Requests

void SevenTargetLogic::toQueryInfo(int activityID) {
    MsgAction::toQuerySevenTargetInfo(activityID);
}

void SevenTargetLogic::toQueryAllInfo() {
    for (const int id : SevenTargetUtils::ACTIVITY_ID_LIST()) toQueryInfo(id);
}

// The status is tested before the bag, so a full bag is mentioned only for a reward that could be
// claimed. A missing ItemLogic counts as a full bag. Index 0 goes out as target 1.
void SevenTargetLogic::toGain(int activityType, int index) {
    const int status = GetTaskItemStatus(activityType, index);
    if (status == STATUS_RECEIVED) return MessageLogic::ShowErrorMessage(SevenTargetStrings::GAIN_TIPS_GAINED);
    if (status == STATUS_UNREACHED) return MessageLogic::ShowErrorMessage(SevenTargetStrings::GAIN_TIPS_NOTCOMPLETE);
    if (!ItemLogic::instance || !ItemLogic::instance->CheckPackageCount(GAIN_SLOTS, false, ItemLogic::TIPS_ALWAYS))
        return MessageLogic::ShowErrorMessage(SevenTargetStrings::GAIN_TIPS_PACKAGE_NOT_ENOUGH);
    MsgAction::toGainSevenTargetReward(activityType, index + 1);
}

void SevenTargetLogic::toQueryPointInfo() {
    MsgAction::toQuerySevenTargetPointInfo();
}

// Does not look at the points or the mask; SevenTargetAwardRender lets a tap through only for a
// claimable box. The mask stays as it is until onQueryPointInfo brings a new one.
bool SevenTargetLogic::toGainPointPrize(int box) {
    if (!ItemLogic::instance || !ItemLogic::instance->CheckPackageCount(BOX_SLOTS, false, ItemLogic::TIPS_ALWAYS)) {
        MessageLogic::ShowErrorMessage(SevenTargetStrings::GAIN_TIPS_PACKAGE_NOT_ENOUGH);
        return false;
    }
    MsgAction::toGainSevenTargetPointPrize(box);
    return true;
}

void SevenTargetLogic::toChangeStatus(int activityType, int index) {
    MsgAction::toChangeSevenTargetStatus(activityType, index);
}

void SevenTargetLogic::toQueryFigthpower() {
    MsgAction::toQuerySevenTargetFigthpower();
}

// Replies

void SevenTargetLogic::onQueryInfo(const std::string& text) {
    // The text is the activity followed by one "value status" entry per target, parted by '|'.
    // "7|120 1||300 0" gives target 1 the value 120 and status 1, leaves target 2 as it was, and
    // gives target 3 the value 300 and status 0.
    const std::vector<std::string> fields = split(text, '|');
    const std::optional<int> activity = tryParseNumber<int>(fields.front());
    const int targets = activity ? SevenTargetUtils::GetTargetItemCount(*activity) : 0;
    if (targets == 0) return logWarning("Target states of an activity without targets: {}", text);
    const auto named = static_cast<int>(fields.size()) - 1;
    if (named > targets) logWarning("Target states name {} targets of {}'s {}: {}", named, *activity, targets, text);
    // Surplus entries are logged and ignored, so no record is made for a target the activity does
    // not have.
    const int count = std::min(named, targets);
    std::vector<TaskItemInfo>& infos = taskItemInfoDict[*activity];
    // The vector only grows: a reply that names fewer targets keeps the records of the rest.
    if (static_cast<int>(infos.size()) < count) infos.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string& entry = fields[static_cast<size_t>(i) + 1];
        if (entry.empty()) continue;
        const std::vector<std::string> parts = split(entry, ' ');
        const auto value = tryParseNumber<int32_t>(parts[0]);
        const auto status = parts.size() > 1 ? tryParseNumber<int32_t>(parts[1]) : std::nullopt;
        // A damaged entry costs only its own target; the old record stays and the loop goes on.
        if (!value || !status) {
            logWarning("Target {} of activity {} reads \"{}\"", i + 1, *activity, entry);
            continue;
        }
        infos[static_cast<size_t>(i)] = {.referenceValue = *value, .status = *status};
    }
    refreshOpenDialog(*activity);
    delayCheckMainIconNotice();
}

// Stores the status the server sends as it is, whether or not the claim succeeded, and keeps the
// target's reference value.
void SevenTargetLogic::onGain(int activity, int index, int status) {
    // The server counts targets from 1; a number outside the activity's targets would only make empty records.
    if (index < 1 || index > SevenTargetUtils::GetTargetItemCount(activity))
        return logWarning("A claim result for target {} of activity {}", index, activity);
    TryGetInfo(activity, index - 1).status = status;
    refreshOpenDialog(activity);
    delayCheckMainIconNotice();
}

// Points and mask are replaced together, since GetAwardStatus needs both to judge a box.
void SevenTargetLogic::onQueryPointInfo(int points, int gainedMask) {
    progressValue = points;
    awardItemGainedMask = gainedMask;
    if (const Ref<SevenTargetDialog> dialog = openedDialog()) dialog->UpdateBoxAwardRenders();
    delayCheckMainIconNotice();
}

void SevenTargetLogic::onQueryFigthpower(const std::string& text) {
    const std::vector<std::string> fields = split(text, '|');
    // The list starts with day 2, so day 1 gets an entry of 0 here unless it already has one.
    everyDayBaseFightPower.try_emplace(1, 0);
    // Field k belongs to day k + 2: "100||300" sets day 2 to 100 and day 4 to 300 and leaves day 3
    // alone. Fields past the last day are not read.
    for (size_t k = 0; k < fields.size() && k + 2 <= SevenTargetUtils::DAY_COUNT; ++k) {
        if (fields[k].empty()) continue;
        const auto power = tryParseNumber<int32_t>(fields[k]);
        if (!power) {
            logWarning("Day {}'s fight power reads \"{}\"", k + 2, fields[k]);
            continue;
        }
        everyDayBaseFightPower[static_cast<int>(k) + 2] = *power;
    }
    delayCheckMainIconNotice();
}

void SevenTargetLogic::OnQueryDailyBox(int64_t awardRecord, int64_t value) {
    // Bit i stands for daily box i, so a record of 5 sets boxes 0 and 2 and clears the others.
    // These flags are apart from awardItemGainedMask, and no icon check follows.
    for (size_t i = 0; i < boxAwardStates.size(); ++i) boxAwardStates[i] = (awardRecord & (int64_t{1} << i)) > 0;
    activeValue = static_cast<int>(value);
    if (const Ref<SevenTargetDialog> dialog = openedDialog()) dialog->UpdateBoxAwardRenders();
}

// Redraws just the activity's rows and the tabs of its day. With no dialog open there is nothing
// to do, as the records are already stored.
void SevenTargetLogic::refreshOpenDialog(int activity) {
    const Ref<SevenTargetDialog> dialog = openedDialog();
    if (!dialog) return;
    const int day = SevenTargetUtils::GetDayByActivityType(activity);
    dialog->RefreshTargetItemAt(activity);
    dialog->RefreshDayTabbarAt(day);
    dialog->RefreshTaskTabbarAt(day);
}

Ref<SevenTargetDialog> SevenTargetLogic::openedDialog() {
    return UIMgr::GetOpenedDialog<SevenTargetDialog>(GameFunID::SEVEN_TARGET);
}

}  // namespace jade
