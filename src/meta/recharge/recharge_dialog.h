/*
 * Declares the recharge dialog and binds its widgets to their node paths. The lifecycle overrides
 * build the goods cells on top of those widgets and tear them down again, while the two public
 * Update methods only redraw what is already there, so they can be called whenever the recharge
 * state changes.
 */
#pragma once

#include <map>

#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class ProfileImageNumRender;

class RechargeRender;

struct RechargeDialogFields : Fields {
    Field<Button> btnClose{this, "Panel/bgPanel/btnClose"};
    Field<Button> btnNoble{this, "Panel/headPanel/btnNoble"};
    Field<Node> vipLevelNum{this, "Panel/headPanel/imgNoble/fightPower"};
    Field<ProgressBar> progressBar{this, "Panel/headPanel/progressBar"};
    Field<Label> txtProgress{this, "Panel/headPanel/progressBar/txtProgress"};
    Field<ScrollView> uiTable{this, "Panel/centerPanel/rechargeSelect/uiTable"};
    Field<Node> yueKaRender{this, "Panel/centerPanel/rechargeSelect/uiTable/yueKaRender"};
    Field<Sprite> yueKaImgYb{this, "Panel/centerPanel/rechargeSelect/uiTable/yueKaRender/centerBg/imgYb"};
    Field<Label> yueKaTxtGain{this, "Panel/centerPanel/rechargeSelect/uiTable/yueKaRender/underBg/imgPrizeBg/txtGain"};
    // The template of the goods cells. buildCells clones it under its own parent, so the copies
    // share the table with yueKaRender.
    Field<Node> rechargeRender{this, "Panel/centerPanel/rechargeSelect/uiTable/RechargeRender"};
    Field<Node> objRight{this, "Panel/centerPanel/right"};
    Field<Node> objUnRight{this, "Panel/centerPanel/unright"};
    Field<Node> objLeft{this, "Panel/centerPanel/left"};
    Field<Node> objUnLeft{this, "Panel/centerPanel/unleft"};
};
JADE_FIELDS(RechargeDialogFields, "RechargeDialog");

/// The goods that real money buys, the month-card offer, and the hero's VIP level with the way to the next one.
class RechargeDialog final : public DialogOf<RechargeDialogFields> {
public:
    // Column offsets, 401 apart. The normal layout uses all four, with 0 in the top row left to
    // the month card; the review layout uses only entry 1, as a step.
    static constexpr std::array render_x{0, 401, 802, 1203};
    static constexpr std::array render_y{0, -365};
    static constexpr auto YUEKA_SPRITE = "yueka";
    /// The welfare hall's month-card tab.
    static constexpr int MONTH_CARD_FUNID = 71200;

    void UpdateRender();
    void UpdateHeadPanel();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void buildCells();
    void openVipDialog();
    void onYueKaClick();
    void OnClickLeft();
    void OnClickRight();
    void showArrows(bool rightActive);

    // Keyed by cell number: 1 to 7 in the normal build, 0 to 8 in the review build.
    std::map<int, Ref<RechargeRender>> dicRechargeRender;
    // Null until onOpened and again after onClosed.
    Ref<ProfileImageNumRender> vipLevelNum_;
};

}  // namespace jade
