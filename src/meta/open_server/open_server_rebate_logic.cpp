/*
 * Decides which growth races are open, what the hero has reached in them and what can be claimed.
 * Everything starts from the config rows of a race: row 0 holds its opening days, panel kind and
 * linked window, and the rows after it hold one target each, so target i is row i + 1. Status is
 * worked out afresh on each call from the open-server day, the hero's live growth and the claimed
 * mask in _datas. Queries go out at login, at midnight and when the ladder opens; each reply
 * updates the record, claims overdue targets, then refreshes notices and open panels in that
 * order.
 */
#include "meta/open_server/open_server_rebate_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/wings/wing_logic.h"
#include "hud/gate/distribute_utils.h"
#include "items/equip/equip_attribute.h"
#include "items/gems/gem_attribute.h"
#include "items/gems/gem_logic.h"
#include "items/logic/item_logic.h"
#include "meta/open_server/crazy_level_up_logic.h"
#include "meta/open_server/open_server_activity_dialog.h"
#include "meta/open_server/open_server_rebate_panel.h"
#include "meta/open_server/open_server_rebate_panel2.h"
#include "meta/open_server/open_server_rebate_strings.h"
#include "meta/open_server/open_server_rebate_utils.h"
#include "meta/seven_days/seven_day_activity_logic.h"
#include "meta/seven_days/seven_target_logic.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

using namespace OpenServerRebateStrings;

/// The 3081 texts reach the gift bags first, then this logic, then the dragon.
constexpr int ROUTE_ORDER = 2;
constexpr size_t REPLY_FIELDS = 4;
constexpr int MASK_BITS = 32;
// What a race measures, by the `opentype` of its first target
constexpr int MEASURE_MOUNT = 2, MEASURE_WING = 3, MEASURE_PET = 6, MEASURE_GEM = 13, MEASURE_HALLOWS = 14,
              MEASURE_EQUIP = 21, MEASURE_HALO = 22, MEASURE_YUAN_GOD = 23;
constexpr int64_t NO_VALUE = -1;
// How a race's days are given: a window of days, or a window in a cycle of days
constexpr int WINDOW_DAYS = 1, WINDOW_CYCLE = 3;
constexpr size_t CYCLE_FIELDS = 4;

// Text that is not a number counts as 0, so a bad config field gives a zero instead of stopping
// the caller.
int64_t number(std::string_view text) {
    return tryParseNumber<int64_t>(trim(text)).value_or(0);
}

/// "a-b", or a single a for both.
std::pair<int64_t, int64_t> range(const std::string& text) {
    const std::vector<std::string> parts = split(text, '-');
    const int64_t first = parts.empty() ? 0 : number(parts[0]);
    return {first, parts.size() == 2 ? number(parts[1]) : first};
}

// Gives null for a position outside the race's rows. Position 0 is the race's own row; the first
// target is at position 1.
Ref<Row> rowOf(int type, int position) {
    const RowList& rows = OpenServerRebateUtils::GetActivityInfos(type);
    return position >= 0 && static_cast<size_t>(position) < rows.size() ? rows[static_cast<size_t>(position)] : nullptr;
}

// The first bound is the last day before the window, not its first day. With 2 and 4 the race is
// not started up to day 2, open on days 3 and 4, and over from day 5.
int windowStatus(int64_t day, int64_t last, int64_t end) {
    if (day <= last) return OpenServerRebateLogic::NOT_START;
    return day <= end ? OpenServerRebateLogic::OPENED : OpenServerRebateLogic::OVER;
}

}  // namespace

void OpenServerRebateLogic::init() {
    instance = this;
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &OpenServerRebateLogic::onServerTime);
    // The mount's and the wing's events share this name.
    evtMgr->listen(RideEvents::REBATE_UP_LEVEL, this, &OpenServerRebateLogic::checkNeedNotice);
    // The gift bags read the same kind of text, so OnQueryInfo has to pass over types that are not
    // its own without a warning.
    MsgString::route(MsgString::STRING_TYPE_OPENING_ACT, {this, &OpenServerRebateLogic::OnQueryInfo}, ROUTE_ORDER);
    // Both panels' opened() look the window up by these same ids, so the ids here and there must
    // stay the same.
    DialogUtils::RegisterPanel<OpenServerRebatePanel>(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE);
    DialogUtils::RegisterPanel<OpenServerRebatePanel2>(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE2);
}

void OpenServerRebateLogic::initLogin() {
    OpenServerRebateUtils::InitActivityIdDict();
}

void OpenServerRebateLogic::LoginOK() {
    QueryAllInfo();
}

// A new day can open or end a race. gainOverdueAward runs on a reply, so asking again here is what
// gets the leftovers of a race that ended overnight claimed.
void OpenServerRebateLogic::MidNight() {
    QueryAllInfo();
}

void OpenServerRebateLogic::onRelogin() {
    // The next hero starts with nothing claimed and nothing asked for.
    _datas.clear();
}

void OpenServerRebateLogic::onServerTime(int64_t /*openTime*/, int64_t /*mergeTime*/) {
    // Replies that came before the opening date found every race not started.
    if (isLoginOk()) refreshNotice();
}

int OpenServerRebateLogic::OpenServerDays() const {
    return SevenTargetLogic::GetOpenServerDay();
}

// Makes the record on first use, so the result is never null. The reference points into the map:
// adding other races leaves it valid, but the clear in onRelogin does not. Code that must tell "no
// reply yet" from an empty record uses _datas.find instead.
const Ref<OpenServerRebateLogic::ActivityData>& OpenServerRebateLogic::dataOf(int type) {
    Ref<ActivityData>& data = _datas[type];
    if (!data) data = make<ActivityData>();
    return data;
}

int OpenServerRebateLogic::GetOpenStatus(int type) const {
    const Ref<Row> head = rowOf(type, 0);
    const int64_t day = OpenServerDays();
    const std::string value = MyJson::GetString(head, "openvalue");
    switch (MyJson::GetInt(head, "opentype")) {
        case WINDOW_DAYS: {
            const std::vector<std::string> parts = split(value, '-');
            // Without exactly two parts the window is empty: day 0 counts as not started and each
            // later day as over.
            if (parts.size() != 2) return windowStatus(day, 0, 0);
            return windowStatus(day, number(parts[0]), number(parts[1]));
        }
        case WINDOW_CYCLE: {
            // The fields are the days to wait, the cycle's length, a flag where 0 means repeat,
            // and the window. Take "7|5|0|1-3": nothing opens up to day 7; day 8 is day 3 of its
            // cycle and open, day 10 is day 5 and over, day 11 is day 1 and not started.
            const std::vector<std::string> fields = split(value, '|');
            if (fields.size() != CYCLE_FIELDS) return NOT_START;
            const int64_t after = number(fields[0]), cycle = number(fields[1]);
            const bool repeats = number(fields[2]) == 0;
            if (day <= after) return NOT_START;
            // A cycle of 0 would divide by zero in the remainder below, so it is refused here.
            if (repeats && cycle <= 0) {
                logWarning("Open-server race {} repeats every {} days", type, cycle);
                return NOT_START;
            }
            int64_t cycleDay = day;
            // The cycle is counted from the server's first day, not from the end of the wait. A
            // remainder of 0 is the last day of a cycle, so day 10 in a cycle of 5 is day 5, not
            // day 0.
            if (repeats) cycleDay = day % cycle == 0 ? cycle : day % cycle;
            const auto [last, end] = range(fields[3]);
            return windowStatus(cycleDay, last, end);
        }
        default: return NOT_START;
    }
}

std::vector<int> OpenServerRebateLogic::GetOpenedActivity() const {
    std::vector<int> opened;
    for (const int type : OpenServerRebateUtils::ACTIVITY_ID_LIST) {
        if (GetOpenStatus(type) == OPENED) opened.push_back(type);
    }
    return opened;
}

// When several races are open, the order of ACTIVITY_ID_LIST decides which one is current;
// GetOpenedActivity gives them all.
int OpenServerRebateLogic::GetCurrentOpenActivity() const {
    for (const int type : OpenServerRebateUtils::ACTIVITY_ID_LIST) {
        if (GetOpenStatus(type) == OPENED) return type;
    }
    return -1;
}

int OpenServerRebateLogic::GetActivityPanelType(int type) const {
    return MyJson::GetInt(rowOf(type, 0), "sort");
}

// An open race is measured live from the growth logics, so progress shows without a reply. Once it
// is over only the recorded value counts, and later growth no longer helps. A race that has not
// started gives -1, which checkIsReach takes as not reached; a growth logic that is absent gives
// 0.
int64_t OpenServerRebateLogic::GetMyPowerOrLevel(int type) const {
    if (!OpenServerRebateUtils::CheckIsLegal(type)) return 0;
    const int status = GetOpenStatus(type);
    if (status == OVER) {
        const auto found = _datas.find(type);
        return found != _datas.end() ? int64_t{found->second->myValue} : 0;
    }
    if (status != OPENED) return NO_VALUE;
    // The measure is read from the first target's row, not from row 0, where `opentype` is the
    // kind of opening window.
    switch (MyJson::GetInt(rowOf(type, 1), "opentype")) {
        // A hero's stars start at the first stage, which counts only once the mount is his.
        case MEASURE_MOUNT:
            return RideLogic::instance && RideLogic::instance->hasMount ? RideLogic::instance->mountLevel() : 0;
        case MEASURE_WING: return WingLogic::Instance ? WingLogic::Instance->currentOrder() : 0;
        case MEASURE_PET:
            return PetLogic::instance && PetLogic::instance->petProperty ? PetLogic::instance->petProperty->fightPower()
                                                                         : 0;
        case MEASURE_GEM:
            return GemLogic::Instance && GemLogic::Instance->gemAttribute
                       ? GemLogic::Instance->gemAttribute->fightPower()
                       : 0;
        case MEASURE_HALLOWS:
            return HallowsLogic::instance ? HallowsLogic::GetTargetOrder(HallowsLogic::instance->currentLevel()) : 0;
        case MEASURE_EQUIP:
            return ItemLogic::instance && ItemLogic::instance->equipAttribute
                       ? ItemLogic::instance->equipAttribute->fightPower()
                       : 0;
        case MEASURE_HALO: return SevenDayActivityLogic::instance ? SevenDayActivityLogic::instance->GetHaloPhase() : 0;
        case MEASURE_YUAN_GOD:
            return SevenDayActivityLogic::instance ? SevenDayActivityLogic::instance->GetYuanGodPhase() : 0;
        default: return NO_VALUE;
    }
}

// A single threshold is a minimum, while a range leaves out its upper end: "10-20" is met by 10
// and 19 but not by 20. So in a race with ranges a hero who grows past the end no longer meets
// that target.
bool OpenServerRebateLogic::checkIsReach(int type, int index) const {
    const auto [from, to] = range(MyJson::GetString(rowOf(type, index + 1), "openvalue"));
    const int64_t value = GetMyPowerOrLevel(type);
    if (value == NO_VALUE) return false;
    return from == to ? value >= from : from <= value && value < to;
}

bool OpenServerRebateLogic::checkHasGain(int type, int index) const {
    const auto found = _datas.find(type);
    // The remainder keeps the shift below 32, and the unsigned cast keeps it free of the sign bit.
    // A race without a record counts as unclaimed here, whereas GetCanAwardIndex counts it as
    // claimed.
    return found != _datas.end() && ((static_cast<uint32_t>(found->second->gainedMask) >> (index % MASK_BITS)) & 1u);
}

// Reach is tested first, so a claimed target whose threshold is not met now reports UNREACHED, not
// GAINED.
int OpenServerRebateLogic::GetGainStatus(int type, int index) const {
    if (!checkIsReach(type, index)) return UNREACHED;
    return checkHasGain(type, index) ? GAINED : CAN_GAIN;
}

// Looks at the mask alone, not at whether the target is reached. A mask of 7 has bits 0 to 2 set
// and gives 3. A result of 0 can mean that the first target is free or that all are claimed.
int OpenServerRebateLogic::GetCanAwardIndex(int type) const {
    const int count = OpenServerRebateUtils::GetTargetItemCount(type);
    // Each race by its own mask: two may be open at once. Before its first reply all count as claimed.
    const auto found = _datas.find(type);
    const auto mask = static_cast<uint32_t>(found != _datas.end() ? found->second->gainedMask : -1);
    for (int index = 0; index < std::min(count, MASK_BITS); ++index) {
        if (((mask >> index) & 1u) == 0) return index;
    }
    return 0;
}

// One claimable target decides the whole race; otherwise one unreached target does. Statuses 3, 2,
// 1 give 2, and 3, 1 give 1. The test for -1 stands before 0 is replaced, so 0 with no race open
// goes on to the count.
int OpenServerRebateLogic::GetDayNoticeStatus(int type) const {
    if (type == -1) return UNREACHED;
    if (type == 0) type = GetCurrentOpenActivity();
    const int count = OpenServerRebateUtils::GetTargetItemCount(type);
    if (count == 0) return GAINED;
    bool unreached = false;
    for (int index = 0; index < count; ++index) {
        const int status = GetGainStatus(type, index);
        if (status == CAN_GAIN) return CAN_GAIN;
        unreached |= status == UNREACHED;
    }
    return unreached ? UNREACHED : GAINED;
}

double OpenServerRebateLogic::GetActivityLeftTime(int type) const {
    const double openTime = SevenTargetLogic::GetOpenServerTime();
    if (GetOpenStatus(type) != OPENED || openTime == 0) return 0;
    const double elapsed = GameMain::timerMgr->serverTime() - openTime;
    // Day n ends n whole days after the opening time. On day 3 with 2.25 days gone, 0.75 of a day
    // is left, which is 64800 seconds.
    return (static_cast<double>(OpenServerDays()) * static_cast<double>(DAY_TIME_MS) - elapsed) / 1000;
}

void OpenServerRebateLogic::toQueryInfo(int type) {
    MsgAction::QueryOpeningInfo(type);
}

void OpenServerRebateLogic::QueryAllInfo() {
    for (const int type : OpenServerRebateUtils::ACTIVITY_ID_LIST) toQueryInfo(type);
}

// Refuses with a message in a fixed order: already claimed, not reached, no room in the bag. The
// request is noted only after these checks, so an overdue claim stopped by a full bag is tried
// again on the next reply. The note does not block a second call to toGain; only gainOverdueAward
// reads it.
void OpenServerRebateLogic::toGain(int type, int index) {
    const int status = GetGainStatus(type, index);
    if (status == GAINED) return MessageLogic::ShowErrorMessage(ALREADY_GET);
    if (status == UNREACHED) return MessageLogic::ShowErrorMessage(CANNOT_GET);
    if (!ItemLogic::instance || !ItemLogic::instance->CheckPackageCount(AWARD_ITEM_MAX_COUNT, false))
        return MessageLogic::ShowErrorMessage(BAG_NO_PLACE);
    if (const auto found = _datas.find(type); found != _datas.end()) {
        std::vector<int>& sent = found->second->sendedAwardIndexList;
        if (std::ranges::find(sent, index) == sent.end()) sent.push_back(index);
    }
    // The server counts targets from 1, the client from 0.
    MsgAction::QueryReceiveOpeningReward(type, index + 1);
}

void OpenServerRebateLogic::OpenOtherUI(int type) {
    if (!OpenServerRebateUtils::CheckIsLegal(type)) return;
    // param1 is "caption|function id"; the ladder puts the caption on its button. Without a second
    // part the id is 0 and nothing opens.
    const std::vector<std::string> parts = split(MyJson::GetString(rowOf(type, 0), "param1"), '|');
    const int funID = parts.size() > 1 ? static_cast<int>(number(parts[1])) : 0;
    if (funID != 0 && DistributeUtils::CheckOpenTagByFunID(funID, true)) DialogUtils::OpenDialog(funID, {}, true);
}

// For a race T, "T|0|5|12" says that targets 0 and 2 are claimed (5 is bits 0 and 2) and that 12
// was recorded. The record must be stored before the three calls at the end, because each works
// its status out from it. A malformed text leaves the old record untouched.
void OpenServerRebateLogic::OnQueryInfo(const std::string& text) {
    const std::vector<std::string> fields = split(text, '|');
    const std::optional<int> type = fields.empty() ? std::nullopt : tryParseNumber<int>(fields[0]);
    if (!type || !OpenServerRebateUtils::CheckIsLegal(*type)) return;
    const std::optional<int> mask = fields.size() == REPLY_FIELDS ? tryParseNumber<int>(fields[2]) : std::nullopt;
    const std::optional<int> value = fields.size() == REPLY_FIELDS ? tryParseNumber<int>(fields[3]) : std::nullopt;
    if (!mask || !value) return logWarning("An open-server race's state is not T|x|mask|value: {}", text);
    const Ref<ActivityData>& data = dataOf(*type);
    data->gainedMask = *mask;
    data->myValue = *value;
    gainOverdueAward(*type);
    refreshNotice();
    refreshPanels(*type);
}

void OpenServerRebateLogic::refreshPanels(int type) {
    // Only a panel that shows this race is redrawn. The ladder also moves on to the next unclaimed
    // target, so its selection changes when the reply to a claim arrives.
    if (const Ref<OpenServerRebatePanel> ladder = OpenServerRebatePanel::opened();
        ladder && ladder->curActivityType == type) {
        ladder->RefreshGainStatus();
        ladder->RefreshToCanGainIndex();
    }
    if (const Ref<OpenServerRebatePanel2> list = OpenServerRebatePanel2::opened();
        list && list->curActivityType == type)
        list->RefreshRender();
}

void OpenServerRebateLogic::gainOverdueAward(int type) {
    // Fetched before the status test, so a record exists for toGain to note its request in. A
    // record made here before any reply has mask 0 and value 0, which reaches no threshold above
    // 0.
    const Ref<ActivityData> data = dataOf(type);
    if (GetOpenStatus(type) != OVER) return;
    const int count = OpenServerRebateUtils::GetTargetItemCount(type);
    for (int index = 0; index < count; ++index) {
        // The mask changes only with a reply, so without this test each reply that comes before
        // the claim is confirmed would send the claim again. The list is searched afresh for every
        // target because toGain adds to it inside the loop.
        if (std::ranges::find(data->sendedAwardIndexList, index) != data->sendedAwardIndexList.end()) continue;
        if (GetGainStatus(type, index) == CAN_GAIN) toGain(type, index);
    }
}

void OpenServerRebateLogic::autoGainOverdueAward() {
    for (const int type : OpenServerRebateUtils::ACTIVITY_ID_LIST) gainOverdueAward(type);
}

void OpenServerRebateLogic::ShowAllGainStatus(bool isGain) {
    std::string report;
    for (const int type : OpenServerRebateUtils::ACTIVITY_ID_LIST) {
        const int status = GetOpenStatus(type);
        report += formatText(status == OVER     ? ACTIVITY_IS_OVER
                             : status == OPENED ? ACTIVITY_IS_GOING
                                                : ACTIVITY_NOT_START_YET,
                             type);
        for (int index = 0; index < OpenServerRebateUtils::GetTargetItemCount(type); ++index) {
            // Claimed and unreached targets both print as FFFF; only a claimable one prints as
            // True. The claims sent here do not change the report, since the mask waits for the
            // server's reply.
            const bool canGain = GetGainStatus(type, index) == CAN_GAIN;
            report += formatText(canGain ? "  {0}.{1}:True" : "  {0}.{1}:FFFF", type, index);
            if (canGain && isGain) toGain(type, index);
        }
    }
    logInfo("  autoGainOverdueAward :{}", report);
}

void OpenServerRebateLogic::refreshNotice() {
    if (CrazyLevelUpLogic::instance) CrazyLevelUpLogic::instance->UpdateIconNotice();
    if (const Ref<OpenServerActivityDialog> dialog = OpenServerActivityDialog::opened())
        dialog->UpdateOpenServerRebateNotice();
}

// Runs when the mount or the wing grows. It looks only at the current race and updates the icon
// only if something can be claimed; the dialog's own notices are left to refreshNotice.
void OpenServerRebateLogic::checkNeedNotice() {
    if (GetDayNoticeStatus(0) == CAN_GAIN && CrazyLevelUpLogic::instance)
        CrazyLevelUpLogic::instance->UpdateIconNotice();
}

}  // namespace jade
