/*
 * Draws the dialog of the dragon's current phase with one cell for each tier, and can fill the
 * same cells from the recharge rebate. onUIReady clones the cells, onOpened fits them to the phase
 * and starts the clock, and UpdateAllStatus redraws the texts and cells, also when the logic
 * receives new state. Amounts and claim states are not kept here but read from the two logic
 * objects at each draw. Each cell sets its own sort id while drawing, so the grid has to be
 * repositioned afterwards.
 */
#include "meta/rebates/rebate_and_dragon_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "meta/rebates/dragon_come_logic.h"
#include "meta/rebates/rebate_and_dragon_strings.h"
#include "meta/rebates/rebate_and_dragon_utils.h"
#include "meta/rebates/rebate_recharge_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/gear/attached_models.h"

namespace jade {

JADE_FIELDS(RebateAndDragonPanelFields, "DragonActivityPanel");
JADE_FIELDS(RebateAndDragonRenderFields, "DragonActivityPanel", "AwardRender");

namespace {

using namespace RebateAndDragonStrings;

constexpr int TICK_MS = 1000;
/// Cells from this tier on wait until tier 7 of the phase is claimed.
constexpr int LATE_TIER = 9, LAST_FIRST_TIERS = 7;
/// How far a claimed tier moves down at least: past the dragon come's seven tiers, past the rebate's nine.
constexpr int DRAGON_SORT_SHIFT = 7, REBATE_SORT_SHIFT = 9;
constexpr Vec3 MOUNT_ROTATION{-7, 145, 0};
constexpr float MOUNT_HEIGHT = 0, WING_HEIGHT = 1;

DragonComeLogic& dragon() {
    return *DragonComeLogic::instance.lock();
}

RebateRechargeLogic& rebate() {
    return *RebateRechargeLogic::instance.lock();
}

// Row 0 is the head with the rule text, so 6 rows make 5 tiers. An empty table gives 0 and not -1.
int tiersOf(const RowList& rows) {
    return rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
}

// Null for a position outside the table, which lets callers handle an empty table and a cell
// beyond the last tier with one test.
Ref<Row> rowAt(const RowList& rows, int position) {
    return position >= 0 && static_cast<size_t>(position) < rows.size() ? rows[static_cast<size_t>(position)] : nullptr;
}

}  // namespace

// The tier counts from 1 and is also the position of its row in the rebate and wing tables.
RebateAndDragonRender::RebateAndDragonRender(const Ref<Node>& cell, int tier) : RebateAwardCell(cell), index_(tier) {}

// The rebate and the wing share one layout, a row for each tier with "openvalue" and "items", and
// so share a branch. The dragon come reads numbered columns of a single row instead. An early
// return leaves the cell as it was last drawn.
void RebateAndDragonRender::UpdateRenderStatus() {
    if (type_ == KIND_NONE) return;
    std::string rewards;
    int status = STATUS_NONE;
    if (type_ == RebateRechargeLogic::RebateActivity ||
        (type_ == DragonComeLogic::DragonActivity && dragon().CheckDragonActivityType() == 1)) {
        const bool isRebate = type_ == RebateRechargeLogic::RebateActivity;
        const Ref<Row> row = rowAt(isRebate ? RebateAndDragonUtils::GetRebateInfos(rebate().OpenCircleDays())
                                            : RebateAndDragonUtils::GetDragonWingDatas(),
                                   index_);
        if (!row) return;
        const int64_t threshold = MyJson::GetLong(row, "openvalue");
        txtNotice->setText(STRINGS_EMONEY_NOTICE[0]);
        txtNum->setText(formatText(STRINGS_EMONEY_NOTICE[1], threshold));
        rewards = MyJson::GetString(row, "items");
        const int amount = isRebate ? rebate().HasGetMoney() : dragon().HasGetMoney();
        const bool can = isRebate ? rebate().CheckCanAward(index_) : dragon().CheckCanAwardDragonWing(index_);
        // The amount is tested first: 200 of 300 is unreached. From 300 on, the tier is claimable
        // or, if the logic refuses it, claimed.
        status = amount < threshold ? STATUS_UNREACHED : can ? STATUS_CLAIMABLE : STATUS_CLAIMED;
    } else if (type_ == DragonComeLogic::DragonActivity) {
        const Ref<Row> row = rowAt(RebateAndDragonUtils::GetDragonInfos(), 0);
        // There may be more cells than the dragon come has tiers, and those past the seventh have
        // no columns in the row.
        if (!row || index_ > DragonComeLogic::GragonComeAwardNum) return;
        const int64_t threshold = MyJson::GetLong(row, formatText("recharge{0}", index_));
        txtNotice->setText(STRINGS_EMONEY_NOTICE[0]);
        txtNum->setText(formatText(STRINGS_EMONEY_NOTICE[1], threshold));
        rewards = MyJson::GetString(row, formatText("item{0}", index_));
        status = dragon().personalPay < threshold ? STATUS_UNREACHED
                 : dragon().CheckCanAward(index_) ? STATUS_CLAIMABLE
                                                  : STATUS_CLAIMED;
    }
    updateItem(rewards);
    updateReceiveStatus(status);
}

void RebateAndDragonRender::updateReceiveStatus(int status) {
    showClaimState(status, STRINGS_RECEIVE_STATUS[0], STRINGS_RECEIVE_STATUS[1]);
    if (status == STATUS_NONE) return;
    // Set back to the plain tier at each draw; otherwise the shift below would build on the one
    // from an earlier draw.
    sortFields->id = index_;
    // Decided again at each draw, so these cells appear with the first redraw after tier 7 is
    // claimed.
    if (index_ >= LATE_TIER) displayObject()->setActive(dragon().GetStatus(LAST_FIRST_TIERS) == STATUS_CLAIMED);
    if (status != STATUS_CLAIMED) return;
    int shift = REBATE_SORT_SHIFT;
    if (type_ == DragonComeLogic::DragonActivity) {
        // Past every tier of the phase: the wing may have more than the dragon come's seven.
        shift = dragon().CheckDragonActivityType() == 1
                    ? std::max(DRAGON_SORT_SHIFT, tiersOf(RebateAndDragonUtils::GetDragonWingDatas()))
                    : DRAGON_SORT_SHIFT;
    }
    // Claimed tiers go behind the open ones and keep their order among themselves. In the dragon
    // come, claimed tier 2 gets id 9, after tier 7. In a wing of 10 tiers the shift is 10, so
    // claimed tier 3 gets 13; a shift of 7 would put it at 10, level with the last open tier.
    if (sortFields->id <= shift) sortFields->id += shift;
}

// The same button serves each kind, so the claim is routed by the kind and phase at the moment of
// the click. A click on a dragon come tier is not forced, so a full bag stops it, unlike the
// automatic claim at the end of the phase.
void RebateAndDragonRender::onClickReceive() {
    if (type_ == RebateRechargeLogic::RebateActivity) return rebate().QueryReceiveOpeningReward(index_);
    if (type_ != DragonComeLogic::DragonActivity) return;
    if (dragon().CheckDragonActivityType() == 1) return dragon().ReceiveAwardWing(index_);
    dragon().ReceiveAward(index_, false);
}

// Null while the dialog is not open, so callers test the result before they redraw.
Ref<RebateAndDragonPanel> RebateAndDragonPanel::opened() {
    return UIMgr::GetOpenedDialog<RebateAndDragonPanel>(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON);
}

void RebateAndDragonPanel::init() {
    DialogBase::init();
    isNeedAtlas = true;
    // Every opening builds the cells afresh, for the phase of that moment.
    disposesOnClose = true;
}

void RebateAndDragonPanel::onUIReady() {
    RebateAndDragonPanelFields& f = *fields;
    f.btnRecharge->onClick.connect(this, &RebateAndDragonPanel::onClickRecharge);
    f.btnClose->onClick.connect(this, &RebateAndDragonPanel::onBtnCloseClick);
    // Enough cells for the longest of the three lists of tiers, so that no phase loses a tier.
    const int count = std::max({DragonComeLogic::GragonComeAwardNum,
                                tiersOf(RebateAndDragonUtils::GetRebateInfos(rebate().OpenCircleDays())),
                                tiersOf(RebateAndDragonUtils::GetDragonWingDatas())});
    const Ref<Node> pattern = f.myGrid->node()->at("AwardRender");
    for (int tier = 1; tier <= count; ++tier) {
        const Ref<Node> copy = pattern->clone(f.myGrid->node());
        copy->setLocalScale(Vec3(1));
        // Done on the copy because the pattern is only a template, which is itself hidden after
        // the loop.
        copy->setActive(true);
        AddUISprites(copy);
        const Ref<RebateAndDragonRender> cell = make<RebateAndDragonRender>(copy, tier);
        // The ids must be in place before the Reposition below, so that the first layout already
        // follows the tiers.
        cell->sortFields->id = tier;
        renderList.push_back(cell);
    }
    pattern->setActive(false);
    f.myGrid->Reposition();
}

void RebateAndDragonPanel::onOpened() {
    DragonComeLogic& logic = dragon();
    // Must come before CheckNeedNotify, which keeps the reminder on as long as this flag is false.
    logic.isOpenedDragonPanel = true;
    logic.CheckNeedNotify();
    if (renderList.empty()) return;
    // Clearing first keeps a repeated opening from running two clocks.
    removeTimer();
    timerTask.setInterval({this, [this](TimerTask&) { onTimer(); }}, TICK_MS);
    // Fills the time label at once; the interval alone would leave the old text for the first
    // second.
    onTimer();
    for (size_t i = 0; i < renderList.size(); ++i) {
        renderList[i]->displayObject()->setActive(true);
        renderList[i]->sortFields->id = static_cast<int>(i) + 1;
    }
    // Read once, so that picture, title, cell count and model all belong to the same phase.
    const int phase = logic.CheckDragonActivityType();
    activityType = phase;
    showTexture(*fields->headBg, formatText(TEXTURE_ROOT_PATH, phase == 1 ? BG_3 : BG_2));
    showTexture(*fields->titleIcon, phase == 1 ? TITLE_DRAGON_WING : TITLE_DRAGON_COME);
    const int tiers =
        phase == 1 ? tiersOf(RebateAndDragonUtils::GetDragonWingDatas()) : DragonComeLogic::GragonComeAwardNum;
    for (size_t i = 0; i < renderList.size(); ++i) {
        const Ref<RebateAndDragonRender>& cell = renderList[i];
        cell->setType(DragonComeLogic::DragonActivity);
        // i counts from 0 and tiers from 1: with 7 tiers, i = 6 is the last cell kept and i = 7
        // the first one hidden.
        if (static_cast<int>(i) < tiers) continue;
        cell->displayObject()->setActive(false);
        // The kind makes UpdateRenderStatus return at once, so later redraws leave the surplus
        // cell hidden.
        cell->setType(RebateAndDragonRender::KIND_NONE);
    }
    rechargeType = DragonComeLogic::DragonActivity;
    UpdateModel(phase);
    // Needs the kinds set in the loop above, since a cell of KIND_NONE draws nothing.
    UpdateAllStatus(DragonComeLogic::DragonActivity);
    // Comes last, when the cells have been sorted and laid out, so that the view starts from the
    // final layout.
    fields->scrollView->ResetPosition();
}

void RebateAndDragonPanel::delaySetPosition() {
    setModelPosition();
}

void RebateAndDragonPanel::setModelPosition() {
    // UpdateModel hands over just the y angle, so the mount's tilt of -7 degrees about x is
    // applied here. The wing keeps the rotation it was shown with, and a model that does not exist
    // yet is skipped.
    if (const Ref<Entity> model = model_.entity(); model && activityType == 0) model->setRotation(MOUNT_ROTATION);
    model_.place();
}

// The old model is released first, so that two never stand on the same node. A phase other than 0
// or 1 leaves the place empty.
void RebateAndDragonPanel::UpdateModel(int phase) {
    releaseModel();
    if (phase == 1) {
        const Ref<Wing> wing = Wing::Request();
        wing->resourceID = wingOfDragonRid3D;
        wing->typeID = wingOfDragonID;
        model_.show(wing, fields->modelPostion, {.scale = wingScale, .height = WING_HEIGHT});
    } else if (phase == 0) {
        const Ref<Mount> mount = Mount::Request({}, mountDragonRid3D);
        mount->typeID = mountDragonID;
        model_.show(mount, fields->modelPostion,
                    {.scale = mountSacle, .height = MOUNT_HEIGHT, .rotation = MOUNT_ROTATION.y});
    }
}

void RebateAndDragonPanel::releaseModel() {
    model_.release();
}

void RebateAndDragonPanel::onTimer() {
    const DragonComeLogic& logic = dragon();
    const bool wing = logic.CheckDragonActivityType() == 1;
    const int64_t left = wing ? logic.LeftTimeDragonWing() : dragon().LeftTime();
    // Cut down to whole seconds: 1999 ms shows one second, while 999 ms gives 0 and already shows
    // the closing text. The negative values that LeftTime returns after the end take the same
    // path.
    const auto seconds = static_cast<int64_t>(static_cast<double>(left) * 0.001);
    if (seconds > 0) return fields->txtTime->setText(TimeUtils::TimeSecToString(seconds));
    fields->txtTime->setText(STRINGS_OVER_NOTICE);
    // The dragon come's end keeps the clock: the wing takes over at midnight.
    if (wing) removeTimer();
}

void RebateAndDragonPanel::removeTimer() {
    timerTask.clear();
}

void RebateAndDragonPanel::UpdateAllStatus(int kind) {
    // A server reply can ask for a redraw while the widgets are not bound, and then there is
    // nothing to write to.
    if (!fields) return;
    RebateAndDragonPanelFields& f = *fields;
    if (kind == RebateRechargeLogic::RebateActivity) {
        const Ref<Row> head = rowAt(RebateAndDragonUtils::GetRebateInfos(rebate().OpenCircleDays()), 0);
        // An empty rebate table ends the redraw here, cells included. In the dragon branches
        // below, an empty table only leaves the two texts as they are, and the cells are still
        // visited.
        if (!head) return;
        f.txtRecharge->setText(toText(rebate().HasGetMoney()));
        f.txtRule->setText(MyJson::GetString(head, "desc"));
    } else if (kind == DragonComeLogic::DragonActivity && dragon().CheckDragonActivityType() == 1) {
        if (const Ref<Row> head = rowAt(RebateAndDragonUtils::GetDragonWingDatas(), 0)) {
            f.txtRecharge->setText(toText(dragon().HasGetMoney()));
            f.txtRule->setText(MyJson::GetString(head, "desc"));
        }
    } else if (kind == DragonComeLogic::DragonActivity) {
        if (const Ref<Row> row = rowAt(RebateAndDragonUtils::GetDragonInfos(), 0)) {
            f.txtRecharge->setText(toText(dragon().personalPay));
            f.txtRule->setText(MyJson::GetString(row, "ruledesc"));
        }
    }
    for (const Ref<RebateAndDragonRender>& cell : renderList) cell->UpdateRenderStatus();
    // Has to follow the loop, because the cells have just changed their sort ids and some have
    // changed their visibility.
    f.myGrid->Reposition();
}

void RebateAndDragonPanel::onClickRecharge() {
    DialogUtils::OpenDialog(GameFunID::SHOP_RECHARGE);
}

void RebateAndDragonPanel::onBtnCloseClick() {
    back();
}

// Gives back what onOpened acquired: the model, the clock and the two textures. Without
// removeTimer the clock would go on writing to the label of a closed dialog.
void RebateAndDragonPanel::onClosed() {
    releaseModel();
    activityType = -1;
    removeTimer();
    // Closing can happen without bound widgets, and the textures are reached through them.
    if (fields) {
        clearTexture(*fields->headBg);
        clearTexture(*fields->titleIcon);
    }
}

void RebateAndDragonPanel::onDisposed() {
    removeTimer();
    for (const Ref<RebateAndDragonRender>& cell : renderList) cell->Dispose();
    // onUIReady appends to this list, so cells left in it would stand before the new ones and
    // shift the match between position and tier.
    renderList.clear();
}

}  // namespace jade
