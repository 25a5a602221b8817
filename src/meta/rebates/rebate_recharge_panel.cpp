/*
 * Draws today's rebate tiers from the state that the logic holds. The cells are cloned once when
 * the UI is ready; each opening asks the server for today's activity, starts a one-second clock
 * and draws what is already known. When the answer arrives, the logic calls UpdateAllStatus again.
 * Closing stops the clock and clears the background, while the cells last until disposal.
 */
#include "meta/rebates/rebate_recharge_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "meta/rebates/rebate_and_dragon_strings.h"
#include "meta/rebates/rebate_and_dragon_utils.h"
#include "meta/rebates/rebate_recharge_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"

namespace jade {

JADE_FIELDS(RebateRechargePanelFields, "RebateRechargePanel");
JADE_FIELDS(RebateAndDragonRenderFields, "RebateRechargePanel", "AwardRender");

namespace {

constexpr int TICK_MS = 1000;

// Needs the logic to be alive: the locked handle is dereferenced without a test.
RebateRechargeLogic& logic() {
    return *RebateRechargeLogic::instance.lock();
}

}  // namespace

Ref<RebateRechargePanel> RebateRechargePanel::opened() {
    return UIMgr::GetOpenedUI<RebateRechargePanel>(GameFunID::OPEN_SERVER_ACTIVITY_REBATE);
}

void RebateRechargePanel::onUIReady() {
    fields->btnRecharge->onClick.connect(this, [] { DialogUtils::OpenDialog(GameFunID::SHOP_RECHARGE); });
    // The longest day of the week has nine tiers.
    const Ref<Node> grid = fields->myGrid->node();
    const Ref<Node> pattern = grid->at("AwardRender");
    // Counts from 1 so that a cell's index is also its row in the day's list, whose row 0 is the
    // head.
    for (int tier = 1; tier <= RebateAndDragonUtils::REBATE_ROWS_A_DAY; ++tier) {
        const Ref<Node> copy = pattern->clone(grid);
        AddUISprites(copy);
        copy->setLocalScale(Vec3(1));
        const Ref<RebateAndDragonRender> cell = make<RebateAndDragonRender>(copy, tier);
        cell->setType(RebateRechargeLogic::RebateActivity);
        renderList.push_back(cell);
    }
    pattern->setActive(false);
}

void RebateRechargePanel::onOpened() {
    // Brings the day and offRealDay up to date first, because the query and the countdown below
    // depend on them.
    logic().getOpenServerDay();
    if (logic().OpenCircleDays() > 0)
        logic().QueryOpeningInfo(RebateRechargeLogic::ACTIVITY_ID[static_cast<size_t>(logic().OpenCircleDays()) - 1]);
    showTexture(*fields->headBg, formatText(RebateAndDragonPanel::TEXTURE_ROOT_PATH, RebateAndDragonPanel::BG_1));
    timerTask.setInterval({this, [this](TimerTask&) { onTimer(); }}, TICK_MS);
    // Called once by hand so that the text need not wait for the first tick.
    onTimer();
    UpdateAllStatus();
}

void RebateRechargePanel::UpdateAllStatus() {
    if (!fields) return;
    const RowList& rows = RebateAndDragonUtils::GetRebateInfos(logic().OpenCircleDays());
    fields->txtRecharge->setText(toText(logic().HasGetMoney()));
    fields->txtRule->setText(rows.empty() ? std::string{} : MyJson::GetString(rows.front(), "desc"));
    for (const Ref<RebateAndDragonRender>& cell : renderList) {
        // With six rows, the head and five tiers, cells 1 to 5 show and 6 to 9 hide. An empty list
        // hides them all.
        const bool shown = static_cast<size_t>(cell->index()) < rows.size();
        cell->displayObject()->setActive(shown);
        cell->sortFields->id = cell->index();
        if (shown) cell->UpdateRenderStatus();
    }
    // Comes last: the cells' visibility and sort ids have to be settled before the grid lays them
    // out.
    fields->myGrid->Reposition();
}

void RebateRechargePanel::onTimer() {
    // Whole seconds, rounded down: 1999 ms count as 1, and the last 999 ms already show the
    // closing notice.
    const int64_t seconds = logic().LeftTime() / 1000;
    if (seconds > 0) return fields->txtTime->setText(TimeUtils::TimeSecToString(seconds));
    // The day's rebate is over, but the next one begins at midnight: the clock keeps running for it.
    fields->txtTime->setText(RebateAndDragonStrings::STRINGS_OVER_NOTICE);
}

void RebateRechargePanel::onClosed() {
    timerTask.clear();
    if (fields) clearTexture(*fields->headBg);
}

void RebateRechargePanel::onDisposed() {
    timerTask.clear();
    for (const Ref<RebateAndDragonRender>& cell : renderList) cell->Dispose();
    renderList.clear();
}

}  // namespace jade
