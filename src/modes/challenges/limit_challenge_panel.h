/*
 * Declares the limit challenge panel, its widget bindings and the level cell it repeats three
 * times. The panel keeps the shown mode, the highest passed level and the target level, all taken
 * anew from the logic at a refresh, and pushes them into the cells. A cell remembers the state it
 * was given so that a later tap or a late icon can act on it. Cells are bound to their nodes
 * first, then updated with awards, state and position in that order.
 */
#pragma once

#include <array>
#include <vector>

#include "items/slot/item_render.h"
#include "modes/challenges/limit_challenge_logic.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class Tabbar;

// Paths are relative to the panel's root and must match the layout of the limitChallengePanel
// resource it is registered for below.
struct LimitChallengePanelField : Fields {
    Field<TextureWidget> bg2{this, "bgpanel/bg2"};
    Field<Node> contenPanel{this, "frontpanel/contenPanel"};
    Field<Node> lockPanel{this, "frontpanel/lockPanel"};
    Field<TextureWidget> texLock{this, "frontpanel/lockPanel/imgLock"};
    Field<Label> txtUnlockNotice{this, "frontpanel/lockPanel/txtUnlockNotice"};
    Field<Toggle> tabPhase1{this, "tabs/tabPhase1"};
    Field<Toggle> tabPhase2{this, "tabs/tabPhase2"};
    Field<Toggle> tabPhase3{this, "tabs/tabPhase3"};
    Field<Node> cell1{this, "frontpanel/contenPanel/cell1"};
    Field<Node> cell2{this, "frontpanel/contenPanel/cell2"};
    Field<Node> cell3{this, "frontpanel/contenPanel/cell3"};
};
JADE_FIELDS(LimitChallengePanelField, "limitChallengePanel");

/// One level of the three a mode shows: its boss, its state and, in its award box, the awards and the button.
class LimitChallengeLevelRender final : public Object {
public:
    // The values start at 1 because the button captions are looked up with the state minus one.
    static constexpr int STATE_PASSED = 1, STATE_TARGETED = 2, STATE_LOCKED = 3;
    static constexpr float ITEM_SCALE = 0.758f;
    static constexpr int ITEM_LAYERS = 30;
    static constexpr int BG1_SELECTED = 340, BG1_NORMAL = 205, BG2_SELECTED = 220, BG2_NORMAL = 180;
    // The positions differ in height only: the box of a selected middle cell is raised by 70 over
    // the usual place.
    static constexpr Vec3 bigRenderPos{808, 0, 0}, smallRenderPos{808, -70, 0};

    // The cell's place in the row, from 1 to 3, not its level; the level is in layer.
    int index = 0;
    int mode = 0;
    int layer = 0;
    // Decides what a tap on the button does; 0 until the first update, which matches no state, so
    // a tap then does nothing.
    int boosStatus = 0;
    // Decides whether the boss icon is grey when it arrives; -1, before any update, counts as
    // grey.
    int stateTipsType = -1;

    void setDisplayObject(const Ref<Node>& displayObject, int index);
    void UpdateRenderTowerStatus(int boosStatus, int mode, int layer);
    void UpdateRenderAwardStatus(bool isSelectLayer, int awardType, int mode, int layer, int64_t figthPower);
    void SetRenderBoxPosition(int curTargetLevel, int maxLevel);
    void ReleaseItemRender();
    void Reset();

private:
    void updateRenderBoxStatus(bool selected);
    void updateAward(ItemSlots& slots, const std::vector<Ref<Node>>& places,
                     const std::optional<LimitChallengeAwards>& awards);
    void onClickBtn();

    Ref<TextureWidget> iconBoss_;
    Ref<Node> imgIconSelect_, imgIconCompletion_, stateBox_;
    Ref<Sprite> imgBg1_, imgBg2_;
    Ref<Label> txtStageTitle_, txtAwardTitle_, txtBtnName_, txtPower_;
    Ref<Button> btn_;
    std::vector<Ref<Node>> itemPlaces_, randomPlaces_;
    ItemSlots itemList, itemRandomList;
};

/// The limit challenge's tab in the challenge hall: three modes, and for the one shown three levels around the one it
/// offers, or the conditions that open it.
class LimitChallengePanel final : public PanelOf<LimitChallengePanelField> {
public:
    static constexpr auto BG_TEXTURE = "limitchallenge/jx_bg";
    static constexpr auto LOCK_TEXTURE = "limitchallenge/qv_ds";

    void refreshAll();
    // The mode here counts from one: 2 refreshes the panel when _curMode is 1, and a change to a
    // hidden mode is ignored.
    void OnModeInfoChange(int mode) {
        if (mode == _curMode + 1) refreshAll();
    }
    void OnSweepSuccessed() { refreshAll(); }
    void OnChallengeSuccessed() { refreshAll(); }
    // The index counts from zero and selectIndex from one, so 0 matches 1. Once the target level
    // has passed modeMaxLevel the answer is false for any cell.
    bool isNeedShowChallangeBtn(int index, int selectIndex, int modeMaxLevel) const {
        return index + 1 == selectIndex && modeMaxLevel >= _curTargetLevel;
    }
    int curMode() const { return _curMode; }
    int curLevel() const { return _curLevel; }
    int curTargetLevel() const { return _curTargetLevel; }
    /// Shows a mode's tab, as a tap on it would.
    void SelectMode(int mode);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onDisposed() override;
    void onClosed() override;

    void onTabChange(const Ref<Toggle>& toggle);
    void refreshTab();
    void refreshLevelRender();

    // Counts from zero and doubles as the index into toggles and the per-mode tables.
    int _curMode = 0;
    // Negative while the mode is locked, which swaps the level view for the lock view.
    int _curLevel = 1;
    // Can exceed the mode's last level when the mode is finished; refreshLevelRender caps it for
    // choosing levels.
    int _curTargetLevel = 1;
    // Starts set, so the first tab with a passed level must have something to sweep before its
    // count appears.
    bool isWipe = true;
    std::array<Ref<Toggle>, 3> toggles;
    std::array<Ref<Label>, 3> txtRedPointCountArray;
    Ref<Tabbar> tabLeft;
    std::vector<Ref<LimitChallengeLevelRender>> stageItemRenderList;
};

}  // namespace jade
