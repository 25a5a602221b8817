/*
 * Loads the VIP table, keeps the level, growth value and reward mask last reported by the server,
 * and passes changes on to the open dialog and the head panel. Requests alter nothing here; the
 * state moves when a reply arrives through the routes set in init. The red point on the head panel
 * is worked out from all three of table, level and mask, so it is computed again after each of
 * them may have changed.
 */
#include "meta/vip/vip_logic.h"

#include <algorithm>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "combat/status/status_types.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_logic.h"
#include "hud/head/role_info_panel.h"
#include "hud/main/world_logic.h"
#include "meta/vip/vip_dialog.h"
#include "meta/vip/vip_strings.h"
#include "net/messages/msg_action.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

// The columns are named prize1 to prize6; the dialog has as many award nodes.
constexpr int PRIZE_COLUMNS = 6;
// The param1 of a VIP card message whose param2 is the reward mask.
constexpr int SUB_REWARDS_STATUS = 5;

// Gives VipPrizeList something lasting to return by reference while no table is loaded.
const std::vector<VipPrizeData> NO_TABLE;

// Text that does not parse as a number becomes 0, the same as a cell that holds 0.
int32_t numberIn(const Ref<Row>& row, std::string_view column) {
    return tryParseNumber<int32_t>(MyJson::GetString(row, column)).value_or(0);
}

bool headPanelOpen() {
    return WorldLogic::roleInfoPanel && WorldLogic::roleInfoPanel->isOpened;
}

}  // namespace

VipPrizeData VipPrizeData::fromRow(const Ref<Row>& row) {
    VipPrizeData data{.vipLevel = numberIn(row, "id"), .vipProgressMax = numberIn(row, "jindu")};
    for (int n = 1; n <= PRIZE_COLUMNS; ++n) data.addPrize(MyJson::GetString(row, "prize" + toText(n)));
    data.sp_prizeId = numberIn(row, "sp_prize");
    data.sp_prizeScale = MyJson::GetFloat(row, "scale");
    data.sp_prizeHeight = MyJson::GetFloat(row, "posy");
    // The privileges share one cell, so "a|b" becomes two entries.
    data.desc = split(MyJson::GetString(row, "desc"), '|');
    data.title = MyJson::GetString(row, "title");
    return data;
}

void VipPrizeData::addPrize(std::string_view text) {
    if (text.empty()) return;
    const std::vector<std::string> parts = split(text, '*');
    // More than one star, as in "1001*5*2", gives three parts and the prize is skipped.
    if (parts.empty() || parts.size() > 2) return;
    const auto id = tryParseNumber<int32_t>(parts[0]);
    const auto amount = parts.size() == 2 ? tryParseNumber<int32_t>(parts[1]) : std::optional<int32_t>(1);
    if (!id || *id == 0 || !amount) return;
    // The first mention wins and amounts are not summed: "1001*5" followed by "1001*3" leaves 5.
    if (std::ranges::find(prizeIdList, *id) != prizeIdList.end()) return;
    // The two lists run in parallel, an id and its amount at the same index, so they must grow
    // together.
    prizeIdList.push_back(*id);
    prizeAmountList.push_back(*amount);
}

void VipLogic::init() {
    instance = this;
    DialogUtils::Register<VipDialog>(GameFunID::VIP);
    MsgAction::route(MsgAction::ACTION_VIPINFO, {this, &VipLogic::OnVipInfo}, 1);
    MsgAction::route(MsgAction::ACTION_VIP_CARD, {this, &VipLogic::onVipAction});
    evtMgr->listen(CommonEvent::ON_ROLEINFOPANEL_OPENED, this, &VipLogic::setRoleInfoPanelRedPoint);
    evtMgr->listen(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, this, &VipLogic::onDistributeChangeOpenAll);
}

void VipLogic::initLogin() {
    loadVipTable();
}

void VipLogic::LoginOK() {
    const bool isOpen = DistributeLogic::IsOpen(GameFunID::VIP);
    if (headPanelOpen()) WorldLogic::roleInfoPanel->SetVipButton(isOpen);
    if (isOpen) isVipActive_ = true;
    QueryVipInfo();
    QueryVipRewardsStatus();
}

void VipLogic::MidNight() {
    QueryVipInfo();
    QueryVipRewardsStatus();
}

void VipLogic::onRelogin() {
    _vipRewardsStatus = 0;
    vipProgress_ = 0;
    // The table and VIP_LEVEL_MAX go together. With the maximum at 0 the level range 1 to 0 is
    // empty, so no reward counts as waiting until the table is loaded again.
    vipPrizeList_.reset();
    VIP_LEVEL_MAX = 0;
    VIP_LEVEL_MIN = 1;
    isVipActive_ = false;
    if (WorldLogic::roleInfoPanel) WorldLogic::roleInfoPanel->SetVipButton(false);
}

// Status changes of other roles are ignored; just the hero's own VIP status refreshes the display.
void VipLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) {
    if (roleID == GameMain::heroId() && std::ranges::count(changedIDs, StatusTypes::STATUS_VIP) != 0)
        WorldLogic::RefreshVip();
}

// Rows keep the order of the query and are later found by position, not by their vipLevel, so the
// row of level 1 must come first and no level may be left out.
void VipLogic::loadVipTable() {
    std::vector<VipPrizeData> table;
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_VIP)) table.push_back(VipPrizeData::fromRow(row));
    // The size has to be read before the move on the next line, which gives the rows away.
    VIP_LEVEL_MAX = static_cast<int32_t>(table.size());
    vipPrizeList_ = std::move(table);
}

const std::vector<VipPrizeData>& VipLogic::VipPrizeList() const {
    return vipPrizeList_ ? *vipPrizeList_ : NO_TABLE;
}

const VipPrizeData* VipLogic::prizeOf(int32_t vipLevel) const {
    const std::vector<VipPrizeData>& table = VipPrizeList();
    // With ten rows, level 10 is index 9, while 0 and 11 give null. Without a table the size is 0
    // and every level gives null.
    if (vipLevel < 1 || vipLevel > static_cast<int32_t>(table.size())) return nullptr;
    return &table[static_cast<size_t>(vipLevel - 1)];
}

bool VipLogic::IsCurrentVipLevelMax() {
    // The comparison is not a plain equality because OnVipInfo keeps a reported level even when it
    // lies beyond the table.
    return !instance || instance->vipLevel_ >= VIP_LEVEL_MAX;
}

// Level L is bit L - 1, so a mask of 5 means that the rewards of levels 1 and 3 are taken.
bool VipLogic::hasGainVipReward(int32_t vipLevel) const {
    // The server's mask is built from a 32-bit bit widened with its sign: level 32 tests the whole upper half.
    const auto bit = static_cast<int64_t>(static_cast<int32_t>(1U << ((vipLevel - 1) & 31)));
    return (_vipRewardsStatus & bit) != 0;
}

// At VIP level 3 with mask 5, level 2 is reached and its bit is clear, so the answer is true; with
// mask 7 it is false. A range that is empty after clamping gives false.
bool VipLogic::hasRewardInLevels(int32_t minLv, int32_t maxLv) const {
    minLv = std::max(minLv, VIP_LEVEL_MIN);
    maxLv = std::min(maxLv, VIP_LEVEL_MAX);
    for (int32_t level = minLv; level <= maxLv; ++level)
        if (level <= vipLevel_ && !hasGainVipReward(level)) return true;
    return false;
}

void VipLogic::QueryVipInfo() {
    MsgAction::QueryVipInfo();
}

void VipLogic::QueryVipRewardsStatus() {
    MsgAction::toQueryVipRewardsStatus();
}

void VipLogic::QueryGainVipReward(int32_t index) {
    MsgAction::toGainVipReward(index);
}

// The new values are stored before anything is refreshed, since the dialog and the red point read
// them back from here. The warning needs a loaded table, because with VIP_LEVEL_MAX at 0 any
// positive level would trigger it.
void VipLogic::OnVipInfo(const ActionInfo& info) {
    const auto level = static_cast<int32_t>(info.param1);
    const auto progress = static_cast<int32_t>(info.param2);
    // Kept as reported; what reads it by the table clamps it.
    if (vipPrizeList_ && level > VIP_LEVEL_MAX)
        logWarning("VIP level {} reported beyond the table's {}", level, VIP_LEVEL_MAX);
    bool changed = false;
    if (level != vipLevel_) {
        vipLevel_ = level;
        changed = true;
    }
    if (progress != vipProgress_) {
        vipProgress_ = progress;
        changed = true;
    }
    // One refresh covers both values, and an unchanged reply redraws nothing.
    if (changed) {
        if (const Ref<VipDialog> dialog = UIMgr::GetOpenedDialog<VipDialog>(GameFunID::VIP)) dialog->RefreshProgress();
        WorldLogic::RefreshVip();
        setRoleInfoPanelRedPoint();
    }
    evtMgr->dispatch(VipStrings::VIP_LEVEL_CHANGED);
}

void VipLogic::onQueryVipRewardsStatus(int64_t nVipRewardsStatus) {
    if (nVipRewardsStatus != _vipRewardsStatus) {
        _vipRewardsStatus = nVipRewardsStatus;
        if (const Ref<VipDialog> dialog = UIMgr::GetOpenedDialog<VipDialog>(GameFunID::VIP))
            dialog->RefreshButtonStatus(dialog->curShowVipLevel);
    }
    // Done even for an unchanged mask: the mask starts at 0, so the first reply for a player who
    // has taken nothing looks like no change, yet the red point may be due.
    setRoleInfoPanelRedPoint();
}

void VipLogic::onVipAction(const ActionInfo& info) {
    if (info.param1 == SUB_REWARDS_STATUS) onQueryVipRewardsStatus(info.param2);
}

void VipLogic::setRoleInfoPanelRedPoint() {
    // With the panel closed the listener set in init stays in place, so the red point is set when
    // the panel opens.
    if (!headPanelOpen()) return;
    WorldLogic::roleInfoPanel->setVIPRedPoint(hasRewardInLevels(VIP_LEVEL_MIN, VIP_LEVEL_MAX));
    // Once the point has been set on an open panel the listener is dropped, and later updates come
    // from the two reply handlers.
    evtMgr->cancel(CommonEvent::ON_ROLEINFOPANEL_OPENED, this, &VipLogic::setRoleInfoPanelRedPoint);
}

void VipLogic::onDistributeChangeOpenAll(const std::optional<int>&) {
    // isVipActive_ lets this take effect once until a relogin clears it. It is set only after the
    // button is shown, so an event that finds the panel closed leaves the work to a later one.
    if (isVipActive_ || !headPanelOpen() || !DistributeLogic::IsOpen(GameFunID::VIP)) return;
    WorldLogic::roleInfoPanel->SetVipButton(true);
    isVipActive_ = true;
}

}  // namespace jade
