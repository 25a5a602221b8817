/*
 * Keeps one record for each activity of the recovery table and fills it from server replies, which
 * OnAction sorts by their first parameter. The records have to exist before the replies come,
 * since a reply for an id without one is only logged. Yesterday's level arrives in a reply of its
 * own and decides, together with the missed runs, what IsListed accepts. The count, the notice,
 * the requests for all and the window's rows rest on that one test.
 */
#include "meta/recovery/resource_recover_logic.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/settings/system_set_logic.h"
#include "meta/recovery/resource_recover_panel.h"
#include "meta/recovery/resource_recover_utils.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "meta/welfare/welfare_support.h"
#include "net/messages/msg_action.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"

namespace jade {
namespace {

constexpr int VIRTUAL_MONEY = 3, VIRTUAL_EXP = 17, VIRTUAL_REIKI = 33, VIRTUAL_ESSENCE = 34;
/// Activities whose reward of this kind is the same however often they were missed.
constexpr int ONCE_REIKI_ACTIVITY = 3, ONCE_ESSENCE_ACTIVITY = 2;

/// What `count` of a reward comes to after `times` missed runs.
int64_t amountOf(int32_t activityId, int itemId, int64_t count, int64_t times, const Ref<Row>& unit) {
    // Without a unit row for the level, the four kinds that use a column come to 0 and not to the
    // bare count.
    const auto column = [&](const char* name) { return unit ? MyJson::GetLong(unit, name) : 0; };
    if (!VirtualitemUtils::IsSpecialID(itemId)) return count * times;
    switch (itemId) {
        case VIRTUAL_MONEY: return column("money") * count * times;
        case VIRTUAL_EXP: return column("exp") * count * times;
        // With a unit of 50, a count of 2 and 3 missed runs this is 300, but 100 for activity 3.
        case VIRTUAL_REIKI: return column("reiki") * count * (activityId == ONCE_REIKI_ACTIVITY ? 1 : times);
        case VIRTUAL_ESSENCE: return column("essence") * count * (activityId == ONCE_ESSENCE_ACTIVITY ? 1 : times);
        default: return count * times;
    }
}

}  // namespace

void ResourceRecoverLogic::init() {
    instance = this;
    isNeedShowMsgBoxFree_ = true;
    MsgAction::route(MsgAction::ACTION_RESOURCE_RECOVER, {this, &ResourceRecoverLogic::OnAction});
}

void ResourceRecoverLogic::initLogin() {
    initActivityInfos();
}

void ResourceRecoverLogic::LoginOK() {
    DialogUtils::RegisterPanel<ResourceRecoverPanel>(GameFunID::WELFARE_HALL_RECOVER);
    queryInfo();
}

void ResourceRecoverLogic::MidNight() {
    // Fresh records have no missed runs, so nothing is listed until the replies to the query below
    // fill them. The level is kept until the server sends another.
    initActivityInfos();
    queryInfo();
}

void ResourceRecoverLogic::onRelogin() {
    yesterdayLevel_ = 0;
    needNotice_ = false;
    isNeedShowMsgBoxFree_ = true;
}

void ResourceRecoverLogic::initActivityInfos() {
    activityInfos_.clear();
    for (const Ref<Row>& row : ResourceRecoverUtils::GetRecoverInfo()) {
        const int32_t id = MyJson::GetInt(row, "id");
        activityInfos_[id] = ResourceRecoverData{.id = id};
    }
}

void ResourceRecoverLogic::queryInfo() {
    MsgAction::QueryResourceRecover(QUERY_INFO, 0, 0);
}

// False also while there is no settings logic; a paid recovery is then sent without a question.
bool ResourceRecoverLogic::IsNeedShowMsgBoxMoney() const {
    return SystemSetLogic::instance && SystemSetLogic::instance->isTipsComfirmYuanbaozhuihui;
}

void ResourceRecoverLogic::setIsNeedShowMsgBoxMoney(bool ask) {
    SystemSetLogic::keepSwitch(&SystemSettings::SetTipsComfirmYuanbaozhuihui, ask);
}

// A reclaimed activity still counts as listed, because hasGain is not looked at here. Callers that
// want only the open ones test it themselves.
bool ResourceRecoverLogic::IsListed(int32_t activityId) const {
    const auto record = activityInfos_.find(activityId);
    if (record == activityInfos_.end() || record->second.unCompleteTimes <= 0) return false;
    const Ref<Row> row = ResourceRecoverUtils::GetRecoverRow(activityId);
    return row && ResourceRecoverUtils::bracketOf(row, yesterdayLevel_).has_value();
}

int ResourceRecoverLogic::CanReceiveActivityNum() const {
    // Counted from the records the window lists, so that the price and the requests of recovering all agree with it
    // however often, and in whatever order, the replies come.
    return static_cast<int>(std::ranges::count_if(
        activityInfos_, [this](const auto& entry) { return entry.second.hasGain == 0 && IsListed(entry.first); }));
}

void ResourceRecoverLogic::OnAction(const ActionInfo& info) {
    switch (static_cast<int32_t>(info.param1)) {
        case QUERY_INFO: onDataChange(info); break;
        case RECOVER: onGain(info); break;
        case PLAYER_YESTERDAY_LEVEL: onChangeOver(info); break;
        default: break;
    }
}

void ResourceRecoverLogic::onDataChange(const ActionInfo& info) {
    const auto record = activityInfos_.find(static_cast<int32_t>(info.param2));
    if (record == activityInfos_.end()) {
        logWarning("A recovery record for an activity the table lacks: {}", info.param2);
    } else {
        record->second.unCompleteTimes = static_cast<int32_t>(info.param3);
        record->second.hasGain = static_cast<int32_t>(info.param4);
    }
    updateNotice();
}

void ResourceRecoverLogic::onGain(const ActionInfo& info) {
    // A zero third parameter changes nothing. Otherwise the window and the notice are drawn again
    // from the records as they stand; hasGain itself is set only by a QUERY_INFO reply.
    if (info.param3 == 0) return;
    refreshWindow();
    updateNotice();
}

// The level moves the bracket of each activity, so some may enter or leave the list; the refresh
// lets the panel rebuild its rows when that happens.
void ResourceRecoverLogic::onChangeOver(const ActionInfo& info) {
    yesterdayLevel_ = static_cast<int32_t>(info.param2);
    refreshWindow();
    updateNotice();
}

void ResourceRecoverLogic::updateNotice() {
    // Set before the two updates below, so that a reader of NeedNotice() during them gets the new
    // state.
    needNotice_ = CanReceiveActivityNum() > 0;
    if (PrayLogic::instance) PrayLogic::instance->UpdateIconNotice();
    if (const Ref<PrayDialog> hall = PrayDialog::opened()) hall->UpdateRecoverNotice();
}

void ResourceRecoverLogic::refreshWindow() {
    if (const auto window = UIMgr::GetOpenedUI<ResourceRecoverPanel>(GameFunID::WELFARE_HALL_RECOVER)) {
        window->UpdateMoney();
    }
}

void ResourceRecoverLogic::QueryRecoverInfo(int32_t activityId, int32_t isUseYb, bool isAll) {
    // With isAll the activityId is ignored and each open activity gets a request of its own: four
    // open ones send four.
    if (!isAll) return MsgAction::QueryResourceRecover(RECOVER, activityId, isUseYb);
    for (const auto& [id, record] : activityInfos_) {
        if (record.hasGain == 0 && IsListed(id)) MsgAction::QueryResourceRecover(RECOVER, id, isUseYb);
    }
}

std::vector<RecoverAward> ResourceRecoverLogic::GetAwardListByActivityId(int32_t activityId, int32_t useYb) const {
    const Ref<Row> row = ResourceRecoverUtils::GetRecoverRow(activityId);
    const auto record = activityInfos_.find(activityId);
    if (!row || record == activityInfos_.end() || record->second.unCompleteTimes == 0) return {};
    const std::optional<size_t> bracket = ResourceRecoverUtils::bracketOf(row, yesterdayLevel_);
    if (!bracket) return {};
    // Brackets are separated by '|', rewards by ',' and id from count by '*'. With thresholds
    // "30|50|70", level 55 is in bracket 1, which takes "5*2,17*3" out of "5*1|5*2,17*3|5*4".
    // After 3 missed runs the first reward comes to 6, if item 5 is no special id.
    const std::vector<std::string> entries = split(MyJson::GetString(row, useYb == 1 ? "item2" : "item1"), '|');
    // The item column may hold fewer brackets than the level column, or an empty one; both give no
    // rewards.
    if (*bracket >= entries.size() || entries[*bracket].empty()) return {};
    const Ref<Row> unit = UnitValueUtils::GetUnitValeData(yesterdayLevel_);
    std::vector<RecoverAward> awards;
    for (const std::string& reward : split(entries[*bracket], ',')) {
        const std::vector<std::string> parts = split(reward, '*');
        const std::optional<int> id = tryParseNumber<int>(parts.front());
        const std::optional<int64_t> count = parts.size() == 2 ? tryParseNumber<int64_t>(parts.back()) : std::nullopt;
        if (!id || !count) {
            logWarning("A recovery reward of activity {} is not of the form id*count: {}", activityId, reward);
            // Only the malformed reward is left out; the others of the bracket are still returned.
            continue;
        }
        const int64_t amount = amountOf(activityId, *id, *count, record->second.unCompleteTimes, unit);
        // An amount of 3,000,000,000 reaches the cell as 2,147,483,647, and a negative one as 0,
        // while the award keeps the unclamped figure beside it.
        const auto shown = static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
        awards.push_back({ItemRender::awardOf(*id, shown), amount});
    }
    return awards;
}

}  // namespace jade
