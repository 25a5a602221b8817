/*
 * Works out which circulating activities are open today and which of their targets can be claimed,
 * and passes the result on to the hall's icon and reminders. The activity ids are read from the
 * table at login, then each activity's state is asked for at login and again at midnight. Each
 * answer lands in `onQueryInfo`, which stores it in `_datas`, refreshes the open panel and dialog,
 * and recomputes the reminder. Open states are not stored: they are derived from the server clock
 * and the head row at each call.
 */
#include "meta/rebates/circulate_rebate_logic.h"

#include <algorithm>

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
#include "items/equip/equip_part_logic.h"
#include "meta/rebates/circulate_rebate_dialog.h"
#include "meta/rebates/circulate_rebate_panel.h"
#include "meta/rebates/rebate_text.h"
#include "meta/seven_days/seven_target_logic.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr auto BASE_DAY = "180308";
constexpr size_t STATE_FIELDS = 4;
// Activity 12 owns the ids 1200 to 1299: its head row is 1200 and its targets follow.
constexpr int ROWS_AN_ACTIVITY = 100;
// Returned by reference for ids that cannot have rows, so it has to outlive the call.
const RowList NO_ROWS;

std::vector<int> activityIds;
int targetItemMaxCount = 0;
std::map<int, int> targetCounts;
// The ordering by id matters: the first row is taken as the head and row n + 1 as target n,
// counted from 0.
TableCache activityRows{"select * from client_zr_base_circulateact where id between ? and ? order by id",
                        TableCache::Misses::AskAgain};
TableCache heads{"select id, fun from client_zr_base_circulateact where fun = 1 and id % 100 = 0 ORDER BY id ASC",
                 TableCache::Misses::AskAgain};
// 0 means not worked out yet; `BASE_DAY_TIME` fills it on first use.
double baseDayTime = 0;

/// The head row's window: after open-server day `after`, on days `first` + 1 to `last` of a cycle of `cycle` days,
/// or of the days since the base date when `absolute`.
struct Window {
    int after = 0, cycle = 0, absolute = 0, first = 0, last = 0;
};

// Parses the head row's `openvalue`, or logs a warning and gives nothing if it is malformed. For
// example "15|7|0|2-5" gives after 15, cycle 7, absolute 0, first 2 and last 5: open on days 3, 4
// and 5 of each seven-day cycle, once the open-server day is above 15.
std::optional<Window> windowOf(const Ref<Row>& head) {
    const std::string text = MyJson::GetString(head, "openvalue");
    const std::vector<std::string> fields = split(text, '|');
    if (fields.size() == 4) {
        const std::vector<std::string> days = split(fields[3], '-');
        std::vector<std::optional<int>> numbers;
        for (const std::string& field : {fields[0], fields[1], fields[2]})
            numbers.push_back(tryParseNumber<int>(field));
        if (days.size() == 2) {
            numbers.push_back(tryParseNumber<int>(days[0]));
            numbers.push_back(tryParseNumber<int>(days[1]));
            // The numbers are dereferenced only after all five are known to be present. A cycle of
            // 0 or less is accepted only for an absolute window, because `GetOpenStatus` otherwise
            // takes the day modulo the cycle and would divide by zero.
            if (std::ranges::all_of(numbers, [](const std::optional<int>& n) { return n.has_value(); }) &&
                (*numbers[2] != 0 || *numbers[1] > 0))
                return Window{*numbers[0], *numbers[1], *numbers[2], *numbers[3], *numbers[4]};
        }
    }
    logWarning("A circulating rebate's window \"{}\" (row {}) is not \"b|c|d|e-f\"", text, MyJson::GetLong(head, "id"));
    return std::nullopt;
}

Ref<Row> headOf(int activityId) {
    const RowList& rows = CirculateRebateUtils::GetActivityInfos(activityId);
    return rows.empty() ? nullptr : rows.front();
}

// Row 0 is the head, so target 0 is row 1. An index that is negative or past the last target gives
// null.
Ref<Row> targetRow(int activityId, int index) {
    const RowList& rows = CirculateRebateUtils::GetActivityInfos(activityId);
    const size_t position = static_cast<size_t>(index) + 1;
    return index >= 0 && position < rows.size() ? rows[position] : nullptr;
}

}  // namespace

// The table's readers

const std::vector<int>& CirculateRebateUtils::ACTIVITY_ID_LIST() {
    return activityIds;
}

int CirculateRebateUtils::TARGET_ITEM_MAX_COUNT() {
    return targetItemMaxCount;
}

// Fills the id list from the head rows, so head row 1200 becomes activity 12, and finds the
// largest target count on the way. If no head rows come back the list stays empty, and the next
// `initLogin` tries again.
void CirculateRebateUtils::InitActivityIdDict() {
    const RowList& rows = heads.rows();
    if (rows.empty()) return;
    std::vector<int> ids;
    for (const Ref<Row>& row : rows) {
        const int id = static_cast<int>(MyJson::GetLong(row, "id") / ROWS_AN_ACTIVITY);
        if (std::ranges::find(ids, id) != ids.end()) continue;
        ids.push_back(id);
        targetItemMaxCount = std::max(targetItemMaxCount, GetTargetItemCount(id));
    }
    // The list is replaced only once it is complete, so `ACTIVITY_ID_LIST` never shows a
    // half-built one.
    activityIds = std::move(ids);
}

int CirculateRebateUtils::GetActivityCount() {
    return static_cast<int>(activityIds.size());
}

// An unlisted id and the first listed id both give 0; use `CheckIsLegal` to tell them apart.
int CirculateRebateUtils::GetActivityIndex(int activityId) {
    const auto found = std::ranges::find(activityIds, activityId);
    return found == activityIds.end() ? 0 : static_cast<int>(found - activityIds.begin());
}

bool CirculateRebateUtils::CheckIsLegal(int activityId) {
    return std::ranges::find(activityIds, activityId) != activityIds.end();
}

const RowList& CirculateRebateUtils::GetActivityInfos(int activityId) {
    if (activityId <= 0) return NO_ROWS;
    return activityRows.rows(activityId * ROWS_AN_ACTIVITY, activityId * ROWS_AN_ACTIVITY + ROWS_AN_ACTIVITY - 1);
}

// The head row is not a target, so six rows give 5. An empty result is not remembered, so a later
// call looks for the rows again instead of being stuck at 0.
int CirculateRebateUtils::GetTargetItemCount(int activityId) {
    if (const auto found = targetCounts.find(activityId); found != targetCounts.end()) return found->second;
    const RowList& rows = GetActivityInfos(activityId);
    if (rows.empty()) return 0;
    return targetCounts[activityId] = static_cast<int>(rows.size()) - 1;
}

// The logic

double CirculateRebateLogic::BASE_DAY_TIME() {
    if (baseDayTime == 0) baseDayTime = TimeUtils::MillSecondByTimeString(BASE_DAY, TimeUtils::FORMAT_YYMMDD);
    return baseDayTime;
}

// Sets the instance that the panel code dereferences, ties the hall and the panel to their
// function ids, and routes the state texts to `onQueryInfo`.
void CirculateRebateLogic::init() {
    instance = this;
    DialogUtils::Register<CirculateRebateDialog>(GameFunID::REBATE_HALL);
    DialogUtils::RegisterPanel<CirculateRebatePanel>(GameFunID::CIRCULATE_REBATE);
    MsgString::route(MsgString::STRING_TYPE_CIRCULATE_ACT, {this, &CirculateRebateLogic::onQueryInfo});
}

void CirculateRebateLogic::initLogin() {
    if (CirculateRebateUtils::ACTIVITY_ID_LIST().empty()) CirculateRebateUtils::InitActivityIdDict();
    // Cancelling before listening keeps one registration of each handler, however often the hero
    // logs in.
    evtMgr->cancel(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this, &CirculateRebateLogic::onGateChecked);
    evtMgr->cancel(CommonEvent::DISTRIBUTE_DELAY_CHECK_MIDNIGHT_COMPLETED, this, &CirculateRebateLogic::onGateChecked);
    evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &CirculateRebateLogic::onFunctionOpened);
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this, &CirculateRebateLogic::onGateChecked);
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_MIDNIGHT_COMPLETED, this, &CirculateRebateLogic::onGateChecked);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &CirculateRebateLogic::onFunctionOpened);
}

void CirculateRebateLogic::LoginOK() {
    toQueryAllInfo();
}

void CirculateRebateLogic::MidNight() {
    toQueryAllInfo();
}

void CirculateRebateLogic::onRelogin() {
    // The next hero must not see this one's values and claims.
    _datas.clear();
}

void CirculateRebateLogic::onGateChecked() {
    checkHideMainIcon();
    // Something to look at in the hall, until it is opened.
    if (isInOpenDay() && IsAnyOpen()) OnNewActivityShow();
}

void CirculateRebateLogic::onFunctionOpened(int funID) {
    checkTurnTableOpen({Value(funID)});
}

void CirculateRebateLogic::toQueryAllInfo() {
    for (const int id : CirculateRebateUtils::ACTIVITY_ID_LIST()) toQueryInfo(id);
}

void CirculateRebateLogic::toQueryInfo(int activityId) {
    MsgAction::toQueryCirculateactInfo(activityId);
}

void CirculateRebateLogic::onQueryInfo(const std::string& text) {
    const std::optional<int> id = tryParseNumber<int>(split(text, '|').front());
    // The recharge rebate's days share the message.
    if (!id || !CirculateRebateUtils::CheckIsLegal(*id)) return;
    // A text that does not parse leaves the stored state as it was. "12|0|5|300" stores mask 5, so
    // targets 0 and 2 are claimed, and value 300; the second field is not used.
    const std::optional<std::vector<int>> fields = RebateText::numbers(text, STATE_FIELDS, true);
    if (!fields) return;
    // Stored before the refreshes below, because the panel and the reminder read their statuses
    // back from `_datas`.
    ActivityData& data = _datas[*id];
    data.gainedMask = (*fields)[2];
    data.myValue = (*fields)[3];
    // The value line too: the panel asks as it opens, and the answer comes after its first drawing.
    if (const Ref<CirculateRebatePanel> panel = CirculateRebatePanel::opened()) panel->UpdateAllStatus();
    if (const Ref<CirculateRebateDialog> dialog = CirculateRebateDialog::opened())
        dialog->UpdateCirculateRebateNotice();
    checkCirculateRebatePanelNotice();
}

void CirculateRebateLogic::toGain(int activityId, int index) {
    if (!CirculateRebateUtils::CheckIsLegal(activityId)) return;
    MsgAction::toGainCirculateactReward(activityId, index + 1);
}

void CirculateRebateLogic::onGain(int /*activityId*/, int /*index*/, const Value& /*param*/) {}

// Only a head row of `opentype` 3 with a readable window can open; everything else counts as not
// started. The open-server day must be strictly above the window's `after`.
int CirculateRebateLogic::GetOpenStatus(int activityId) {
    const Ref<Row> head = headOf(activityId);
    if (!head || MyJson::GetInt(head, "opentype") != 3) return STATUS_NOT_STARTED;
    const std::optional<Window> window = windowOf(head);
    if (!window || SevenTargetLogic::GetOpenServerDay() <= window->after) return STATUS_NOT_STARTED;
    int day = getCurrentOffsetDay();
    if (window->absolute == 0) {
        // Maps the running day to a day from 1 to the cycle's length. With a cycle of 7, day 16
        // becomes 2, and day 14 gives remainder 0, which stands for day 7.
        day %= window->cycle;
        if (day == 0) day = window->cycle;
    }
    // The lower bound is exclusive and the upper one inclusive: with 2-5, day 2 has not started,
    // day 5 is still open and day 6 has ended.
    if (day <= window->first) return STATUS_NOT_STARTED;
    return day <= window->last ? STATUS_OPEN : STATUS_ENDED;
}

std::vector<int> CirculateRebateLogic::GetOpenedActivity() {
    std::vector<int> opened;
    for (const int id : CirculateRebateUtils::ACTIVITY_ID_LIST()) {
        if (GetOpenStatus(id) == STATUS_OPEN) opened.push_back(id);
    }
    return opened;
}

// An activity that the server has not yet reported on reads as 0, the same as a real value of 0.
int64_t CirculateRebateLogic::GetMyPowerOrLevel(int activityId) const {
    const auto found = _datas.find(activityId);
    return found == _datas.end() ? 0 : static_cast<int64_t>(found->second.myValue);
}

// A threshold is either a minimum or a range without its upper end: "100" accepts 100 and above,
// "100-200" accepts 100 to 199. Two equal ends act as a minimum too.
bool CirculateRebateLogic::CheckIsReach(int activityId, int index) const {
    const std::vector<std::string> range = split(MyJson::GetString(targetRow(activityId, index), "openvalue"), '-');
    const std::optional<int64_t> low = tryParseNumber<int64_t>(range[0]);
    const std::optional<int64_t> high = range.size() > 1 ? tryParseNumber<int64_t>(range[1]) : low;
    const int64_t value = GetMyPowerOrLevel(activityId);
    // An empty threshold reads as 0.
    const int64_t a = range[0].empty() ? 0 : low.value_or(INT64_MAX), b = range[0].empty() ? 0 : high.value_or(a);
    // A value of -1 reaches no target, whatever the threshold says.
    if (value == -1) return false;
    return a == b ? value >= a : a <= value && value < b;
}

bool CirculateRebateLogic::CheckHasAwarded(int activityId, int index) const {
    const auto found = _datas.find(activityId);
    if (found == _datas.end()) return false;
    // The shift is done on an unsigned copy and by at most 31 places, which keeps it well defined
    // even when the top bit is set. With mask 5, targets 0 and 2 are claimed and target 1 is not.
    return (static_cast<uint32_t>(found->second.gainedMask) >> (static_cast<uint32_t>(index) & 31U) & 1U) != 0;
}

// Gives 1 for unreached, 2 for claimable and 3 for claimed. Reach is tested first, so a claimed
// target whose range the value has since left reports 1, not 3.
int CirculateRebateLogic::GetGainStatus(int activityId, int index) const {
    if (!CheckIsReach(activityId, index)) return 1;
    return CheckHasAwarded(activityId, index) ? 3 : 2;
}

// One claimable target decides the result at once; otherwise one unreached target makes it 1.
// Statuses 3, 1, 2 give 2, and 3, 1, 3 give 1. An activity without targets gives 3.
int CirculateRebateLogic::GetActivityNoticeStatus(int activityId) const {
    const int targets = CirculateRebateUtils::GetTargetItemCount(activityId);
    bool unreached = false;
    for (int index = 0; index < targets; ++index) {
        const int status = GetGainStatus(activityId, index);
        if (status == 2) return 2;
        unreached |= status == 1;
    }
    return unreached ? 1 : 3;
}

// Combines the activities in the same way, but counts only those open now, so a reward left in an
// ended activity does not light the reminder. With nothing open the result is 3.
int CirculateRebateLogic::GetAllNoticeStatus() {
    bool unreached = false;
    for (const int id : GetOpenedActivity()) {
        const int status = GetActivityNoticeStatus(id);
        if (status == 2) return 2;
        unreached |= status == 1;
    }
    return unreached ? 1 : 3;
}

void CirculateRebateLogic::checkCirculateRebatePanelNotice() {
    setNoticeFromCirculateRebatePanel(GetAllNoticeStatus() == 2);
}

// Shared by the three reminder ids, each of which is switched on the hall's gate entry separately.
// The change event goes out on every call, even if the flag already had that value; without a gate
// entry nothing happens.
void CirculateRebateLogic::remind(int id, bool show) {
    const Ref<DistributeData> data = DistributeLogic::GetData(toText(GameFunID::REBATE_HALL));
    if (!data) return;
    data->SetEffectRemind(id, show);
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::REBATE_HALL);
}

void CirculateRebateLogic::setNoticeFromCirculateRebatePanel(bool show) {
    remind(REMIND_CIRCULATE, show);
}

void CirculateRebateLogic::SetNoticeFromChargePanel(bool show) {
    remind(REMIND_RECHARGE, show);
}

void CirculateRebateLogic::setNewActivityNotice(bool show) {
    remind(REMIND_NEW_ACTIVITY, show);
}

bool CirculateRebateLogic::isInOpenDay() const {
    return SevenTargetLogic::GetOpenServerDay() >= MAIN_ICON_BEGIN_SHOW_DAY;
}

// Counts days from 1, the base date being day 1; 0 means that the server is too young or the clock
// is before the base date. For example, 36 hours after the base is 1.5 days, cut to 1, which makes
// day 2.
int CirculateRebateLogic::getCurrentOffsetDay() const {
    const double now = GameMain::timerMgr->serverTime();
    if (!isInOpenDay() || now < BASE_DAY_TIME()) return 0;
    return static_cast<int>(static_cast<int64_t>((now - BASE_DAY_TIME()) / static_cast<double>(DAY_TIME_MS))) + 1;
}

// Gives the weekly position from 1 to 7: day 14 gives 7 and day 15 gives 1. A day of 0 is passed
// through, so it is not mistaken for the seventh day.
int CirculateRebateLogic::getCurrentShowDay() const {
    const int day = getCurrentOffsetDay();
    if (day == 0) return 0;
    return day % CIRCULATE_DAY == 0 ? CIRCULATE_DAY : day % CIRCULATE_DAY;
}

double CirculateRebateLogic::GetActivityLeftTime(int activityId) {
    if (GetOpenStatus(activityId) != STATUS_OPEN) return 0;
    const double elapsed = GameMain::timerMgr->serverTime() - BASE_DAY_TIME();
    // The end of the current day, less the time gone since the base. At 36 hours on day 2 that is
    // 172800000 - 129600000 = 43200000 ms, or 43200 seconds.
    return (static_cast<double>(getCurrentOffsetDay()) * static_cast<double>(DAY_TIME_MS) - elapsed) / 1000;
}

void CirculateRebateLogic::checkHideMainIcon(const ValueList& /*param*/) {
    const Ref<DistributeData> data = DistributeLogic::GetData(toText(GameFunID::REBATE_HALL));
    if (!data) return;
    const bool shown = isInOpenDay();
    // The event is sent only when the icon's state really changes, in either direction.
    if (data->isEnable == shown) return;
    data->isEnable = shown;
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
}

// Reacts only to the hall's own function id, and only ever switches the icon off, when the
// function opens before the server is old enough. Switching it on is left to `checkHideMainIcon`.
void CirculateRebateLogic::checkTurnTableOpen(const ValueList& param) {
    if (param.empty() || param.front().asInteger() != GameFunID::REBATE_HALL || isInOpenDay()) return;
    const Ref<DistributeData> data = DistributeLogic::GetData(toText(GameFunID::REBATE_HALL));
    if (!data || !data->isEnable) return;
    data->isEnable = false;
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
}

// Sums the strength of the slots from 0 up to, but not including, `SLOT_LIMIT`; it is 0 while
// there is no `EquipPartLogic`.
int CirculateRebateLogic::GetEquipStrengthGrand() const {
    int sum = 0;
    if (!EquipPartLogic::instance) return sum;
    for (uint32_t slot = 0; slot < EquipPartLogic::SLOT_LIMIT; ++slot)
        sum += EquipPartLogic::instance->equipPart(slot).strength;
    return sum;
}

int CirculateRebateLogic::GetEquipAddGrand() const {
    int sum = 0;
    if (!EquipPartLogic::instance) return sum;
    for (uint32_t slot = 0; slot < EquipPartLogic::SLOT_LIMIT; ++slot)
        sum += static_cast<int>(EquipPartLogic::instance->equipPart(slot).addition);
    return sum;
}

}  // namespace jade
