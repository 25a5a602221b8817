#pragma once

#include <string>

#include "core/ordered_map.h"
#include "hud/notices/notice_support.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/tween/tweener.h"

namespace jade {

struct UnLockDupOverSuccessPanelFields : Fields {
    Field<Panel> panel{this, "Panel"};
    Field<Node> goCloseHandler{this, "Panel/goCloseHandler"};
    Field<ScaleTween> bgScale{this, "Panel/bg"};
    Field<Node> transformEffect{this, "Panel/content/transformEffect"};
    Field<Node> transformOpenShowEffect{this, "Panel/content/transformOpenShowEffect"};
    Field<Label> txtPassDupName{this, "Panel/content/txtPassDupName"};
    Field<Grid> passAwards{this, "Panel/content/passAwards"};
    Field<Button> btnConfirm{this, "Panel/content/btnConfirm"};
};
JADE_FIELDS(UnLockDupOverSuccessPanelFields, "UnLockDupOverSuccessPanel");

/// A difficulty unlocked: the unlock dungeon's name and what clearing it gave. Closing it leaves the hero in the
/// dungeon; the countdown or the exit button takes him out.
class UnLockDupOverSuccessPanel final : public PanelOf<UnLockDupOverSuccessPanelFields>,
                                        public SingleUI<UnLockDupOverSuccessPanel> {
public:
    static constexpr int CLOSE_BY_TAP_DELAY = 1200;

    void ShowSuccessPanel(std::string passDupName, OrderedMap<int, int> awardItems);
    /// A tap on the background, once it may close the panel.
    void CloseSuccessPanel();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;
    void refreshAwards();

    std::string strPassDupName_;
    OrderedMap<int, int> dictPassAwards_;
    ItemSlots listAwardItem_;
    Timer delaySetBgMaskClickTimer_;
    RewardTipEffects effects_;
};

}  // namespace jade
