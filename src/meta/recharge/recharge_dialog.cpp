/*
 * Builds the recharge window from cells cloned off one template, a month-card cell and a VIP
 * progress bar. onUIReady wires the buttons, picks the layout for the build and calls buildCells,
 * which fills dicRechargeRender. onOpened then makes the level digits, loads the cells' pictures
 * and glows, and fills in the texts. UpdateHeadPanel also runs from RechargeLogic when a VIP reply
 * arrives, so it must cope with digits that do not exist yet. onClosed gives the glows back before
 * it empties the map.
 */
#include "meta/recharge/recharge_dialog.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "meta/recharge/recharge_logic.h"
#include "meta/recharge/recharge_render.h"
#include "meta/recharge/recharge_utils.h"
#include "meta/vip/vip_card_strings.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/atlas.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int NORMAL_FIRST_CELL = 1, NORMAL_LAST_CELL = 7, REVIEW_LAST_CELL = 8;
constexpr int CELLS_IN_FIRST_ROW = 3;
constexpr auto DIGIT_PREFIX = "sc_";
constexpr Vec3 SPRING_LEFT{13, -10, 0}, SPRING_RIGHT{-380, -10, 0};
constexpr float SPRING_STRENGTH = 2000;

/// Where a cell of the normal build stands: three beside the month card, four below. The store-review build puts its
/// nine in one row, and scrolls.
glm::vec2 placeOf(int cell) {
    // Column 0 of the top row belongs to the month card, so cells 1 to 3 take columns 1 to 3: cell
    // 2 stands at (802, 0).
    if (cell <= CELLS_IN_FIRST_ROW) return {RechargeDialog::render_x[cell], RechargeDialog::render_y[0]};
    // The lower row starts again at column 0: cell 4 gives index 4 - 3 - 1 = 0 and stands at (0,
    // -365), cell 7 gives index 3 and stands at (1203, -365). A cell above 7 would read past
    // render_x.
    return {RechargeDialog::render_x[cell - CELLS_IN_FIRST_ROW - 1], RechargeDialog::render_y[1]};
}

}  // namespace

void RechargeDialog::init() {
    DialogBase::init();
    isNeedAtlas = true;
    coversModels = true;
    disposesOnClose = true;
}

void RechargeDialog::onUIReady() {
    fields->btnClose->onClick.connect(this, &RechargeDialog::closeAll);
    fields->btnNoble->onClick.connect(this, &RechargeDialog::openVipDialog);
    PointerListener::of(fields->yueKaRender)->onClick.connect(this, &RechargeDialog::onYueKaClick);
    if (WebParam::isAppleReviewVersion) {
        PointerListener::of(fields->objRight)->onClick.connect(this, &RechargeDialog::OnClickRight);
        PointerListener::of(fields->objLeft)->onClick.connect(this, &RechargeDialog::OnClickLeft);
        // The row starts at its left end, so only the way to the right is offered.
        showArrows(true);
        fields->yueKaRender->setActive(false);
    } else {
        for (const Ref<Node>& arrow :
             std::initializer_list<Ref<Node>>{fields->objRight, fields->objUnRight, fields->objLeft, fields->objUnLeft})
            arrow->setActive(false);
        if (!atlas || !atlas->sprite(YUEKA_SPRITE)) return;
        fields->yueKaImgYb->setSpriteName(YUEKA_SPRITE);
        fields->yueKaImgYb->makePixelPerfect();
        fields->yueKaTxtGain->setText(VipCardStrings::RECHARGE_YUEKA_DES[0]);
        fields->yueKaRender->setActive(true);
    }
    buildCells();
}

void RechargeDialog::buildCells() {
    const bool review = WebParam::isAppleReviewVersion;
    const Ref<Node>& model = fields->rechargeRender;
    for (int cell = review ? 0 : NORMAL_FIRST_CELL; cell <= (review ? REVIEW_LAST_CELL : NORMAL_LAST_CELL); ++cell) {
        const Ref<Node> copy = model->clone(model->parent());
        copy->setName("RechargeRender" + toText(cell));
        copy->setLocalScale(Vec3(1));
        AddUISprites(copy);
        // The review row uses render_x[1] as its step, so cell 8 stands at x = 8 * 401 = 3208.
        copy->setLocalPosition({review ? glm::vec2(render_x[1] * cell, render_y[0]) : placeOf(cell), 0});
        dicRechargeRender[cell] = make<RechargeRender>(cell, copy);
    }
    // The template is hidden only after the loop, since nothing here switches a copy on.
    model->setActive(false);
}

void RechargeDialog::onOpened() {
    // Has to come before UpdateHeadPanel, which returns at once while vipLevelNum_ is null.
    vipLevelNum_ = make<ProfileImageNumRender>(fields->vipLevelNum, DIGIT_PREFIX, atlas);
    for (const auto& [cell, render] : dicRechargeRender) {
        render->LoadImgRes();
        render->InitEffect();
    }
    UpdateRender();
    UpdateHeadPanel();
}

void RechargeDialog::UpdateRender() {
    for (const auto& [cell, render] : dicRechargeRender) render->Update();
}

void RechargeDialog::UpdateHeadPanel() {
    if (!vipLevelNum_) return;
    const auto level = static_cast<int>(GameMain::playerInfo->vipLevel());
    const int top = RechargeLogic::VIP_MAX_LEVEL;
    // The goal is that of the next level: at level 5 row 6 is read. Level 12 has no next one, so
    // row 12 is read and `have` is set equal to `need`, which fills the bar.
    const int need = MyJson::GetInt(RechargeUtils::GetVipProgress(level < top ? level + 1 : top), "jindu");
    const int have = level < top ? RechargeLogic::instance->VipProgress() : need;
    vipLevelNum_->Update(level);
    fields->txtProgress->setText(formatText("{0}/{1}", have, need));
    // A goal of 0 leaves the bar empty instead of dividing by zero; 30 of 120 gives 0.25.
    fields->progressBar->setValue(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 0);
}

void RechargeDialog::openVipDialog() {
    DialogUtils::OpenDialog(GameFunID::VIP, {}, true);
}

void RechargeDialog::onYueKaClick() {
    DialogUtils::OpenDialog(MONTH_CARD_FUNID);
}

void RechargeDialog::OnClickLeft() {
    SpringPanel::Begin(fields->uiTable->node(), SPRING_LEFT, SPRING_STRENGTH);
    showArrows(true);
}

void RechargeDialog::OnClickRight() {
    SpringPanel::Begin(fields->uiTable->node(), SPRING_RIGHT, SPRING_STRENGTH);
    showArrows(false);
}

// Of each pair exactly one node is visible, and the two sides are opposites: true shows objRight
// with objUnLeft, false shows objLeft with objUnRight.
void RechargeDialog::showArrows(bool rightActive) {
    fields->objRight->setActive(rightActive);
    fields->objUnRight->setActive(!rightActive);
    fields->objLeft->setActive(!rightActive);
    fields->objUnLeft->setActive(rightActive);
}

void RechargeDialog::onClosed() {
    for (const auto& [cell, render] : dicRechargeRender) render->ReleaseEffect();
    dicRechargeRender.clear();
    vipLevelNum_ = nullptr;
}

void RechargeDialog::onDisposed() {
    dicRechargeRender.clear();
    vipLevelNum_ = nullptr;
}

}  // namespace jade
