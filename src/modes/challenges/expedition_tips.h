/*
 * Declares the three expedition panels together with the structs that bind their widgets to paths
 * in the layout. Each panel takes its struct as a template argument and reaches the widgets
 * through fields, so a path here must match the node tree it names. Framework hooks drive the
 * panels: onUIReady prepares them once built, and onOpened brings in the current data. Members
 * keep what must last between those calls, such as slots, timers and the stage id.
 */
#pragma once

#include <vector>

#include "core/time/timer_mgr.h"
#include "hud/notices/notice_support.h"
#include "items/slot/item_render.h"
#include "modes/challenges/expedition_logic.h"
#include "modes/dungeons/trace_panel.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/tween/tweener.h"

namespace jade {

class ProfileImageNumRender;

struct ExpeditionTracePanelFields : Fields {
    Field<Node> goTopPart{this, "goTopPart"};
    Field<Node> goTracePart{this, "goTracePart"};
    Field<Label> txtDuplicateName{this, "goTracePart/txtDuplicateName"};
    Field<Node> awardItems{this, "goTracePart/awardItems"};
    Field<Node> fightPowerObj{this, "goTracePart/fightPowerObj"};
    Field<Label> txtLeftTime{this, "goTracePart/txtLeftTime"};
    Field<Button> btnOpen{this, "btnOpen"};
    Field<Button> btnClose{this, "btnClose"};
};
JADE_FIELDS(ExpeditionTracePanelFields, "ExpeditionTracePanel");

/// The trace in an expedition map: the stage fought, its awards and recommended power, and the fight clock.
class ExpeditionTracePanel final : public TracePanelOf<ExpeditionTracePanelFields> {
public:
    // How far the trace part slides when it is hidden, handed to slidesAway().
    static constexpr int HIDE_OFFSET = 400;
    static constexpr float ITEM_SCALE = 0.65f;

    // A redisplay and an opening take the same path, so RefreshData() has to work on a panel that
    // is already filled.
    void ReDisplay() override { RefreshData(); }
    void RefreshLeftTime() override { UpdateTime(); }
    void RefreshData();
    void UpdateTime();

private:
    void onUIReady() override;
    void onOpened() override { RefreshData(); }
    void onDisposed() override;

    // Made in onUIReady() and refilled for each stage; dropped on disposal.
    ItemSlots itemRenders;
    Ref<ProfileImageNumRender> mFightPower;
};

struct ExpeditionWinTipFields : Fields {
    Field<ScaleTween> bgScale{this, "Panel/bg"};
    Field<AlphaTween> contentAlpha{this, "Panel/showWidget"};
    Field<Node> transformEffect{this, "Panel/showWidget/transformEffect"};
    Field<Node> transformOpenShowEffect{this, "Panel/showWidget/transformOpenShowEffect"};
    Field<Label> txtChallengeLevel{this, "Panel/showWidget/txtChallengeLevel"};
    Field<Label> txtNeedFightPower{this, "Panel/showWidget/txtNeedFightPower"};
    Field<Label> txtCurFightPower{this, "Panel/showWidget/txtCurFightPower"};
    Field<Node> passAwardsContainer{this, "Panel/showWidget/passAwardsContainer"};
    // The same node as passAwardsContainer, bound a second time as a grid: one field is the parent
    // of the slots, the other lays them out.
    Field<Grid> mGrid{this, "Panel/showWidget/passAwardsContainer"};
    Field<Button> btnClose{this, "Panel/showWidget/btnClose"};
    Field<Button> btnChallenge{this, "Panel/showWidget/btnChallenge"};
    // Shown in place of btnChallenge after the last stage.
    Field<Node> btnChallengeGray{this, "Panel/showWidget/btnChallengeGray"};
    Field<Label> txtCloseTime{this, "Panel/showWidget/txtCloseTime"};
};
JADE_FIELDS(ExpeditionWinTipFields, "ExpeditionWinTips");

/// A won stage: the stage, the recommended and the hero's power and the awards, with continue to the next stage,
/// which it does by itself after ten seconds, and close, which leaves.
class ExpeditionWinTip final : public PanelOf<ExpeditionWinTipFields>, public SingleUI<ExpeditionWinTip> {
public:
    static constexpr auto SOUND = "tiaozhanchenggong";
    static constexpr float AWARD_SCALE = 0.8f;
    // Milliseconds. One tick takes one off closeTime, so this must stay a second for the label to
    // count in seconds.
    static constexpr int TICK = 1000;

    // Taken from the opening data, 0 if that is not a number; its last three digits are the level.
    int challengeID = 0;
    // Seconds left before the tip continues by itself; set only when there is a further stage.
    int closeTime = 0;

    void onChallenge();
    void onBtnClose();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    // This panel has no place to work out, so the hook is used to play the opening effect.
    void delaySetPosition() override { effects_.playOpenShow(fields->transformOpenShowEffect); }
    void onClosed() override;
    void refresh();
    void showCloseTime();

    ItemSlots itemRenders;
    RewardTipEffects effects_;
    Timer _Timer;
};

struct ExpeditionAwardItemTipFields : Fields {
    Field<Node> tip{this, "Panel/tip"};
    Field<Grid> items{this, "Panel/tip/items"};
    Field<Node> clickBg{this, "Panel/clickBg"};
};
JADE_FIELDS(ExpeditionAwardItemTipFields, "ExpeditionBoxAwardTip");

/// A small preview of what a box gives, opened where it was touched and closed by a touch beside it.
class ExpeditionAwardItemTip final : public PanelOf<ExpeditionAwardItemTipFields>,
                                     public SingleUI<ExpeditionAwardItemTip> {
public:
    // The tip makes this many slots whatever it is given; spare ones are hidden.
    static constexpr int SLOT_COUNT = 3;
    // Milliseconds between opening and the final placement, during which the tip is hidden.
    static constexpr int PLACE_DELAY = 100;

    /// Opens with these items, at the touch.
    void Show(std::vector<ExpeditionItem> items);
    void OnClickBg() { Close(); }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void setPosition();

    std::vector<ExpeditionItem> itemDatas;
    ItemSlots itemRenders;
    // The touch in the world space of the UI camera, taken in Show() and read when the tip is
    // placed.
    Vec3 touch_{};
    Timer timerId;
};

}  // namespace jade
