/*
 * Holds what the server last reported of two plans, the fund and the financing, and answers from
 * it whether a plan is bought, which tiers are claimed and whether a red point is due. Each state
 * is empty until a query reply fills it with three values, and a relogin empties it again.
 * Requests go out through MsgAction and replies return to OnInvestmentAction, which stores query
 * replies and then refreshes the icon and the open hall after any reply. Buy and claim replies
 * change no stored state here.
 */
#include "meta/investments/investment_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "engine/base/log.h"
#include "meta/investments/investment_panel.h"
#include "meta/investments/investment_utils.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// A state of any other size, above all the empty one before the first reply, counts as neither
// bought nor claimed.
constexpr size_t STATE_VALUES = 3;
constexpr int BOUGHT = 0, MASK = 1;
/// The mask's sign bit never counts as claimed.
constexpr int MAX_TIER = 31;

// Tier k is bit k - 1: a mask of 5, binary 101, means tiers 1 and 3 are claimed. The range check
// also keeps the shift within the width of the type.
bool tierBit(int32_t mask, int tier) {
    return tier >= 1 && tier <= MAX_TIER && (static_cast<uint32_t>(mask) & (1U << (tier - 1))) != 0;
}

}  // namespace

void InvestmentLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_INVESTMENT, {this, &InvestmentLogic::OnInvestmentAction});
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &InvestmentLogic::onLevelChanged);
}

/// A bought plan's tier opens at its level: its claim, and the red points that call to it.
void InvestmentLogic::onLevelChanged() {
    if (PrayLogic::instance) PrayLogic::instance->UpdateIconNotice();
    refreshOpenHall();
    // refreshOpenHall has just stored the open hall, or null, in this weak handle. It updates only
    // the selected tab's notice, while a new level can open tiers of either plan, so both are
    // updated here.
    if (const Ref<PrayDialog> hall = dialog.lock()) {
        hall->UpdateFundNotice();
        hall->UpdateFinancingNotice();
    }
}

void InvestmentLogic::LoginOK() {
    DialogUtils::RegisterPanel<InvestmentPanel>(GameFunID::WELFARE_HALL_FUND);
    // A new login counts as not having looked at the plans, so an unbought one may call for
    // attention again.
    alreadyFundOpen = alreadyFinancingOpen = false;
    queryAll();
}

void InvestmentLogic::onRelogin() {
    // Emptied so that the next character is not judged by the last one's purchases; until new
    // replies come, no red point shows.
    investFundData.clear();
    investFinancingData.clear();
    alreadyFundOpen = alreadyFinancingOpen = false;
}

void InvestmentLogic::queryAll() {
    MsgAction::QueryInvestment(INVESTMENT_QUERY, InvestFund);
    MsgAction::QueryInvestment(INVESTMENT_QUERY, InvestFinancing);
}

void InvestmentLogic::QueryInvestmentReceive(int type, int day) {
    MsgAction::QueryInvestmentReceive(INVESTMENT_RECEIVE, type, day);
}

void InvestmentLogic::QueryInvestmentBuy(int type) {
    MsgAction::QueryInvestmentBuy(INVESTMENT_BUY, type);
}

// Null for an unknown type, which every caller checks before use.
const std::vector<int32_t>* InvestmentLogic::stateOf(int type) const {
    switch (type) {
        case InvestFund: return &investFundData;
        case InvestFinancing: return &investFinancingData;
        default: return nullptr;
    }
}

bool InvestmentLogic::IsBought(int type) const {
    const std::vector<int32_t>* state = stateOf(type);
    return state && state->size() == STATE_VALUES && state->at(BOUGHT) >= 1;
}

bool InvestmentLogic::IsAllReceived(int type) const {
    const std::vector<int32_t>* state = stateOf(type);
    if (!state) return false;
    // No reply yet counts as all received, unlike a reported plan that is not bought, which does
    // not.
    if (state->empty()) return true;
    if (!IsBought(type)) return false;
    const RowList* rows = InvestmentUtils::GetInvestInfos(type);
    if (!rows) return true;
    for (size_t tier = 1; tier <= rows->size(); ++tier) {
        // The first unclaimed tier decides, whether or not the player's level has reached it.
        if (!IsGetByDay(type, static_cast<int>(tier))) return false;
    }
    return true;
}

bool InvestmentLogic::IsGetByDay(int type, int day) const {
    const std::vector<int32_t>* state = stateOf(type);
    return state && state->size() == STATE_VALUES && tierBit(state->at(MASK), day);
}

bool InvestmentLogic::CheckNeedNotice(int type) const {
    const std::vector<int32_t>* state = stateOf(type);
    if (!state || state->empty()) return false;
    // An unbought plan asks for notice only until its own flag says it was opened.
    if (!IsBought(type)) return !(type == InvestFund ? alreadyFundOpen : alreadyFinancingOpen);
    const RowList* rows = InvestmentUtils::GetInvestInfos(type);
    if (!rows || !GameMain::playerInfo) return false;
    const int level = GameMain::playerInfo->level();
    for (size_t tier = 1; tier <= rows->size(); ++tier) {
        // Due when the level is reached and the tier unclaimed: at level 30, an unclaimed tier for
        // level 30 counts, one for 31 does not. Row 0 is tier 1.
        if (MyJson::GetInt(rows->at(tier - 1), "level") <= level && !IsGetByDay(type, static_cast<int>(tier))) {
            return true;
        }
    }
    return false;
}

void InvestmentLogic::OnInvestmentAction(const ActionInfo& info) {
    if (info.param1 == INVESTMENT_QUERY) {
        std::vector<int32_t>* state = info.param2 == InvestFund        ? &investFundData
                                      : info.param2 == InvestFinancing ? &investFinancingData
                                                                       : nullptr;
        // Param2 names the plan and params 3 to 5 become the state, in which the fourth is the
        // mask of claimed tiers.
        if (state) {
            *state = {static_cast<int32_t>(info.param3), static_cast<int32_t>(info.param4),
                      static_cast<int32_t>(info.param5)};
            const RowList* rows = InvestmentUtils::GetInvestInfos(static_cast<int>(info.param2));
            const size_t tiers = rows ? rows->size() : 0;
            // With 5 tiers, a mask of 0x20 shifted by 5 leaves 1, a claim for a sixth tier, and is
            // logged but still kept. The first test avoids shifting by the full width, and with 31
            // tiers only the sign bit would remain.
            if (tiers < MAX_TIER && (static_cast<uint32_t>(state->at(MASK)) >> tiers) != 0) {
                logWarning("Plan {} reports claimed tiers beyond its {}: {:#x}", info.param2, tiers, state->at(MASK));
            }
        } else {
            logWarning("A state reply for an unknown plan {}", info.param2);
        }
    }
    // Runs for buy and claim replies too, and after the state is stored, so the notices are worked
    // out from the new values.
    if (PrayLogic::instance) PrayLogic::instance->UpdateIconNotice();
    refreshOpenHall();
}

void InvestmentLogic::refreshOpenHall() {
    const Ref<PrayDialog> hall = PrayDialog::opened();
    // Stored even when null, so the handle does not keep pointing to a hall that has closed.
    dialog = hall;
    if (!hall || !hall->tabLeft) return;
    const Ref<InvestmentPanel> panel = UIMgr::GetOpenedUI<InvestmentPanel>(GameFunID::WELFARE_HALL_FUND);
    // Only the tab in view is redrawn. The panel may be missing while the hall is open, and the
    // notice is updated all the same.
    if (hall->tabLeft->selectedIndex == FUND_TAB) {
        if (panel) panel->UpdatePanel(InvestFund);
        hall->UpdateFundNotice();
    }
    if (hall->tabLeft->selectedIndex == FINANCING_TAB) {
        if (panel) panel->UpdatePanel(InvestFinancing);
        hall->UpdateFinancingNotice();
    }
}

}  // namespace jade
