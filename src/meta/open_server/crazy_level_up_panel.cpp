/*
 * Shows the level race as a grid with one cell a reward, together with a countdown. The cells are
 * cloned once when the UI is ready; after that UpdatePanelStatus redraws them from
 * CrazyLevelUpLogic and has the grid arrange them again. A click only sends the claim, and the
 * cell changes when a new state has reached the logic. A one-second timer drives the countdown
 * and, when the race ends, stops itself and has the cells withdraw their claim buttons.
 */
#include "meta/open_server/crazy_level_up_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "meta/open_server/crazy_level_up_logic.h"
#include "meta/open_server/open_server_activity_dialog.h"
#include "meta/rebates/rebate_and_dragon_strings.h"
#include "meta/recharge/award_cells.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(CrazyLevelUpFields, "CrazyLevelUpPanel");

namespace {

using namespace RebateAndDragonStrings;

// Indexes into STRING_CRAZY_LEVEL_UP_BTN_LABEL. The third is shown as the remaining count and not
// on the button; the count that selects it is UNLIMITED.
constexpr int BTN_NOT_REACHED = 0, BTN_CLAIM = 1, BTN_UNLIMITED = 2;
constexpr int UNLIMITED = -1;
constexpr int TICK_MS = 1000;
/// Below the level line, from the cell's left edge, and within the cell's frame.
constexpr Vec3 ITEM_LIST_AT{-660, -18, 0};

CrazyLevelUpLogic& logic() {
    return *CrazyLevelUpLogic::instance.lock();
}

int rewardCount() {
    const size_t rows = CrazyLevelUpLogic::Rows().size();
    // The head row is no reward: 8 rows make 7 rewards, and an empty table makes 0, not -1.
    return rows > 0 ? static_cast<int>(rows) - 1 : 0;
}

}  // namespace

CrazyLevelUpRender::CrazyLevelUpRender(const Ref<Node>& cell, int index)
    : node_(cell),
      index_(index),
      txtLevel_(cell->at<Label>("txtLevel")),
      txtSurplusNum_(cell->at<Label>("txtSurplusNum")),
      btnLabel_(cell->at<Label>("btnReceive/label")),
      btnReceive_(cell->at<Button>("btnReceive")),
      imgAlReceive_(cell->at("imgAlReceive")),
      itemList_(cell->at("itemList")) {
    itemList_->setLocalPosition(ITEM_LIST_AT);
    btnReceive_->onClick.connect(this, &CrazyLevelUpRender::onClickBtnReceive);
    const RowList& rows = CrazyLevelUpLogic::Rows();
    if (static_cast<size_t>(index) + 1 < rows.size()) data_ = rows[static_cast<size_t>(index) + 1];
    // The slots stand at x 0, 115, 230 and 345, and must exist before initItemRenderData fills
    // them.
    for (int j = 0; j < ITEM_CELLS; ++j) {
        items_.add(itemList_, {}, ITEM_SCALE)->SetPosition(ITEM_STEP * static_cast<float>(j), 0);
    }
    initItemRenderData();
    UpdateBtnStatusAndNum();
    txtLevel_->setText(formatText(STRING_CRAZY_LEVEL_UP_AWARD, MyJson::GetLong(data_, "openvalue")));
}

void CrazyLevelUpRender::initItemRenderData() {
    AwardCells::show(items_, MyJson::GetString(data_, "items"));
}

// Starts from the claimable look, because the same cell is redrawn after each state and must shed
// what an earlier call set. Without a state or a hero it stays at that look; otherwise the cases
// below run in order and the first that fits decides.
void CrazyLevelUpRender::UpdateBtnStatusAndNum() {
    imgAlReceive_->setActive(false);
    btnReceive_->node()->setActive(true);
    btnReceive_->setInteractable(true);
    btnLabel_->setText(STRING_CRAZY_LEVEL_UP_BTN_LABEL[BTN_CLAIM]);
    const CrazyLevelUpLogic& race = logic();
    if (!race.hasInfo || !GameMain::playerInfo) return;
    const int left = race.SurplusNum(index_), received = race.ReceivedFlag(index_);
    const auto level = static_cast<int64_t>(GameMain::playerInfo->level());
    const std::string count = left == UNLIMITED ? STRING_CRAZY_LEVEL_UP_BTN_LABEL[BTN_UNLIMITED] : toText(left);
    // A received reward passes this test even after the end, so it goes on to show its received
    // mark and not a dead button.
    if (received != 1 && race.checkOpenServerActivityEnd()) {
        // The week is over: a reward not received can no longer be claimed.
        txtSurplusNum_->setText(count);
        btnReceive_->setInteractable(false);
        return;
    }
    if (level < MyJson::GetLong(data_, "openvalue")) {
        btnReceive_->setInteractable(false);
        btnLabel_->setText(STRING_CRAZY_LEVEL_UP_BTN_LABEL[BTN_NOT_REACHED]);
        txtSurplusNum_->setText(count);
        // A reward received at a lower level stays received.
        if (received == 1) checkCanAwardStatus(1);
        return;
    }
    if (left == UNLIMITED || left >= 1) {
        txtSurplusNum_->setText(count);
        return checkCanAwardStatus(received);
    }
    // None left: also when the hero took the last one, which the count must not go on offering.
    txtSurplusNum_->setText(count);
    if (received == 1) return checkCanAwardStatus(1);
    // None left and not received: the button keeps its claim label but takes no click.
    btnReceive_->setInteractable(false);
}

void CrazyLevelUpRender::checkCanAwardStatus(int received) {
    if (received != 1) {
        btnLabel_->setText(STRING_CRAZY_LEVEL_UP_BTN_LABEL[BTN_CLAIM]);
        return;
    }
    imgAlReceive_->setActive(true);
    btnReceive_->node()->setActive(false);
    const int rewards = rewardCount();
    const Ref<MyGridSortFields> sort = node_->getOrAdd<MyGridSortFields>();
    // Cells start with ids 1 to the reward count, so adding the count once puts a received one
    // behind the rest. With 7 rewards id 3 becomes 10, and the next redraw leaves it alone because
    // 10 is above 7. The new order shows after the grid's next Reposition.
    if (sort->id <= rewards) sort->id += rewards;
}

void CrazyLevelUpRender::onClickBtnReceive() {
    logic().QueryGainSevenDayAward(index_);
}

void CrazyLevelUpRender::Dispose() {
    items_.clear();
    // The click handler points to this object, so it is taken off the button before the cell goes
    // away.
    btnReceive_->onClick.disconnectAll(this);
    data_ = nullptr;
}

Ref<CrazyLevelUpPanel> CrazyLevelUpPanel::opened() {
    return UIMgr::GetOpenedUI<CrazyLevelUpPanel>(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP);
}

void CrazyLevelUpPanel::onUIReady() {
    CrazyLevelUpFields& f = *fields;
    const RowList& rows = CrazyLevelUpLogic::Rows();
    f.txtRule->setText(rows.empty() ? std::string{} : MyJson::GetString(rows.front(), "desc"));
    for (int i = 0; i < rewardCount(); ++i) {
        const Ref<Node> copy = f.awardRender->clone(f.mygrid->node());
        copy->setLocalScale(Vec3(1));
        copy->setActive(true);
        // The id must be set before the render is made: its constructor already updates the status
        // and may raise the id of a received reward, which a later assignment would undo.
        copy->getOrAdd<MyGridSortFields>()->id = i + 1;
        AddUISprites(copy);
        renderList.push_back(make<CrazyLevelUpRender>(copy, i));
    }
    // The template is hidden once the copies are made, so it does not appear as an extra cell.
    f.awardRender->setActive(false);
    f.mygrid->Reposition();
}

void CrazyLevelUpPanel::onOpened() {
    showTexture(*fields->headBg, formatText(TEXTURE_ROOT_PATH, BG_HEAD));
    UpdatePanelStatus();
    updateActivityTime();
    // If the race is already over, the call above has shown the closing notice and no timer is
    // needed.
    if (CrazyLevelUpLogic::instance->LeftTime() > 0)
        timerTask.setInterval({this, [this](TimerTask&) { updateActivityTime(); }}, TICK_MS);
}

void CrazyLevelUpPanel::UpdatePanelStatus() {
    // The logic may ask for a redraw when the fields are not bound; there is nothing to draw then.
    if (!fields) return;
    for (const Ref<CrazyLevelUpRender>& cell : renderList) cell->UpdateBtnStatusAndNum();
    fields->mygrid->Reposition();
}

void CrazyLevelUpPanel::updateActivityTime() {
    // Rounded up, so that the clock says the race is over only once it is.
    const int64_t seconds = (CrazyLevelUpLogic::instance->LeftTime() + 999) / 1000;
    // With 1 ms left the sum gives 1000 / 1000 = 1 and the clock runs on; with 0 left 999 / 1000
    // gives 0 and the steps below end it.
    if (seconds > 0) return fields->txtActivityTime->setText(TimeUtils::TimeSecToString(seconds));
    fields->txtActivityTime->setText(STRINGS_OVER_NOTICE);
    timerTask.clear();
    // The week may end while the panel is open: its claim buttons and the tab's red point go with it.
    UpdatePanelStatus();
    if (const Ref<OpenServerActivityDialog> dialog = OpenServerActivityDialog::opened())
        dialog->UpdateCrazyLevelUpNotice();
}

void CrazyLevelUpPanel::onClosed() {
    timerTask.clear();
    // Only the banner is released here, since onOpened loads it again; the cells stay until
    // onDisposed.
    if (fields) clearTexture(*fields->headBg);
}

void CrazyLevelUpPanel::onDisposed() {
    timerTask.clear();
    for (const Ref<CrazyLevelUpRender>& cell : renderList) cell->Dispose();
    renderList.clear();
}

}  // namespace jade
