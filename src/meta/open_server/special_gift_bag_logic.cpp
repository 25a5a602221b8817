/*
 * Tracks which gifts of each opening bag are bought and which bags are on sale. Login and midnight
 * request every activity's state; the answers arrive as text in OnQueryInfo, which stores one bit
 * mask per activity and redraws the open windows. The purchase checks read those masks, while the
 * sale checks read the head row's day window from the database. A bag is named by its head row id,
 * and that id divided by 100 is the key of its mask.
 */
#include "meta/open_server/special_gift_bag_logic.h"

#include <algorithm>
#include <cmath>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"
#include "meta/open_server/open_server_activity_dialog.h"
#include "meta/open_server/special_gift_bag_panel.h"
#include "meta/seven_days/seven_target_logic.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

/// The 3081 texts reach the gift bags before the races and the dragon.
constexpr int ROUTE_ORDER = 1;
// A block is the head and the four ids after it: start 300 reads 300 to 304.
constexpr int BLOCK_ROWS = 5;
constexpr int ROWS_AN_ACTIVITY = 100;
constexpr size_t MASK_FIELD = 2;

RowList block(int start) {
    return GameDB::db->ExecuteQuery(SpecialGiftBagUtils::SQL_GIFT_BLOCK, {start, start + BLOCK_ROWS - 1});
}

/// The head's "a-b" sells its bag on day d when a <= d - 1 < b.
bool onSaleOn(const Ref<Row>& head, int day) {
    const std::vector<std::string> window = split(MyJson::GetString(head, "openvalue"), '-');
    const int from = tryParseNumber<int>(window.front()).value_or(0);
    // Without a second number the window is empty, since no day satisfies a <= d - 1 < a. "0-2"
    // covers days 1 and 2.
    const int to = window.size() > 1 ? tryParseNumber<int>(window[1]).value_or(0) : from;
    return from <= day - 1 && day - 1 < to;
}

}  // namespace

RowList SpecialGiftBagUtils::GetGiftDayInfos(int day) {
    // Days count from 1 and the table from 0; a day outside the table gives no rows.
    if (day < 1 || static_cast<size_t>(day) > GIFT_TYPE_PRIORITY.size()) return {};
    return block(GIFT_TYPE_PRIORITY[static_cast<size_t>(day) - 1]);
}

RowList SpecialGiftBagUtils::GetGiftIdInfos(int id) {
    return block(id);
}

void SpecialGiftBagLogic::init() {
    instance = this;
    MsgString::route(MsgString::STRING_TYPE_OPENING_ACT, {this, &SpecialGiftBagLogic::OnQueryInfo}, ROUTE_ORDER);
    DialogUtils::RegisterPanel<SpecialGiftBagPanel>(GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG);
}

void SpecialGiftBagLogic::LoginOK() {
    // Until new answers arrive, every mask is absent and CheckCanBuy returns false, so nothing
    // from an earlier login is shown.
    giftMaskDic.clear();
    specialGiftIsOpen.fill(false);
    QueryAllInfo();
}

void SpecialGiftBagLogic::MidNight() {
    // Old masks are kept here and replaced one by one as the answers come in.
    QueryAllInfo();
}

// With no opening time the result is 0, and GetTodayGift then finds nothing, because no window can
// start below 0.
int SpecialGiftBagLogic::OpenServerDays() const {
    const int day = SevenTargetLogic::GetOpenServerDay();
    // Before the opening date it is the first day, and from the seventh on the last.
    return SevenTargetLogic::GetOpenServerTime() == 0 ? 0 : std::clamp(day, 1, activityDays);
}

// Positions count from 0, unlike days; outside the range the answer is false, and the setter
// ignores the call.
bool SpecialGiftBagLogic::IsSpecialGiftOpen(int position) const {
    return position >= 0 && position < activityDays && specialGiftIsOpen[static_cast<size_t>(position)];
}

void SpecialGiftBagLogic::SetSpecialGiftOpen(int position, bool seen) {
    if (position >= 0 && position < activityDays) specialGiftIsOpen[static_cast<size_t>(position)] = seen;
}

void SpecialGiftBagLogic::QueryAllInfo() {
    for (const int id : ACTIVITY_ID) QueryOpeningInfo(id);
}

void SpecialGiftBagLogic::QueryOpeningInfo(int activityId) {
    MsgAction::QueryOpeningInfo(activityId);
}

void SpecialGiftBagLogic::QueryReceiveOpeningReward(int type, int index) {
    // Converts the head id to the activity number, as maskOf does: 300 is sent as 3.
    MsgAction::QueryReceiveOpeningReward(type / ROWS_AN_ACTIVITY, index);
}

void SpecialGiftBagLogic::OnQueryInfo(const std::string& text) {
    const std::vector<std::string> fields = split(text, '|');
    // Text with fewer than three fields, or with a key or mask that is not a number, is dropped
    // and the earlier mask stays. "3|0|5" stores mask 5 under key 3.
    if (fields.size() <= MASK_FIELD) return;
    const std::optional<int> key = tryParseNumber<int>(fields[0]);
    const std::optional<int> mask = tryParseNumber<int>(fields[MASK_FIELD]);
    if (!key || !mask) return;
    // Stored before the windows are looked up, so the state is kept even when neither is open.
    giftMaskDic[*key] = *mask;
    const Ref<OpenServerActivityDialog> dialog = OpenServerActivityDialog::opened();
    const Ref<SpecialGiftBagPanel> panel = SpecialGiftBagPanel::opened();
    if (!dialog || !panel) return;
    dialog->UpdateSpecialGiftNotice();
    panel->UpdateStatus();
}

// Null means no answer has been stored for this activity. The pointer leads into the dictionary
// and dies when LoginOK clears it, so use it at once.
const int* SpecialGiftBagLogic::maskOf(int type) const {
    const auto found = giftMaskDic.find(type / ROWS_AN_ACTIVITY);
    return found != giftMaskDic.end() ? &found->second : nullptr;
}

bool SpecialGiftBagLogic::CheckCanBuy(int type, int index) const {
    const int* mask = maskOf(type);
    // Gift n is bought when bit n - 1 is set: with mask 5, gifts 1 and 3 are bought and gift 2 can
    // be had. The range check keeps the shift within 32 bits, and the unsigned cast lets the top
    // bit be read from a negative mask.
    return mask && index >= 1 && index <= 32 && ((static_cast<uint32_t>(*mask) >> (index - 1)) & 1u) == 0;
}

bool SpecialGiftBagLogic::CheckHaveBuy(int type) const {
    // True while some gift is still to be bought, despite the name. GetCurrentIndex returns the
    // last position both when only the last gift remains and when none does, so the second test
    // tells these apart.
    return GetCurrentIndex(type) < GIFTS_A_BAG - 1 || CheckCanBuy(type, GIFTS_A_BAG);
}

int SpecialGiftBagLogic::GetCurrentIndex(int type) const {
    for (int index = 0; index < GIFTS_A_BAG; ++index) {
        // The returned position counts from 0 but CheckCanBuy counts from 1: mask 1 has gift 1
        // bought, so the result is 1, meaning gift 2.
        if (CheckCanBuy(type, index + 1)) return index;
    }
    return GIFTS_A_BAG - 1;
}

std::vector<int> SpecialGiftBagLogic::GetTodayGift() const {
    std::vector<int> today;
    const int day = OpenServerDays();
    for (int slot = 1; slot <= activityDays; ++slot) {
        const RowList rows = SpecialGiftBagUtils::GetGiftDayInfos(slot);
        // Every slot is tested against the same current day, so several bags can be on sale
        // together; the head ids come out in slot order.
        if (!rows.empty() && onSaleOn(rows.front(), day)) today.push_back(MyJson::GetInt(rows.front(), "id"));
    }
    return today;
}

bool SpecialGiftBagLogic::IsOnSaleNow(int type) const {
    const double opening = SevenTargetLogic::GetOpenServerTime();
    const RowList rows = SpecialGiftBagUtils::GetGiftIdInfos(type);
    if (opening == 0 || rows.empty() || !GameMain::timerMgr) return false;
    // The day of this moment, not the one last asked, and past the week too: the server sells by the clock.
    const double passed = GameMain::timerMgr->serverTime() - opening;
    // At 2.5 days after opening, floor gives 2 and the day is 3, which a window "2-4" accepts. A
    // moment before the opening is raised to 0 and counts as day 1.
    return onSaleOn(rows.front(), static_cast<int>(std::max(std::floor(passed / dayTimeMs), 0.0)) + 1);
}

}  // namespace jade
