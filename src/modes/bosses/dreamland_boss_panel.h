/*
 * Declares the dreamland tab of the boss dialog, its layer chooser and the nodes they draw on. The
 * tab owns the chooser and hands it a callback, through which a tapped layer returns to
 * onBtnLayerClickHander. The selected layer and monster type are the shared state behind the
 * refresh methods, and the public refreshes let the logic push new times into an open tab.
 */
#pragma once

#include "modes/bosses/boss_pages.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/tween/tweener.h"

namespace jade {

class ChallengeDreamlandBossInfo;

// Each path leads to a node below the panel's root, so moving or renaming a node in the layout
// means changing its path here.
struct DreamlandBossPanelFields : Fields {
    Field<Node> traScrollView{this, "traScrollView"};
    Field<Grid> grid{this, "traScrollView/grid"};
    Field<Toggle> cbRefreshNotice{this, "cbRefreshNotice"};
    Field<Label> txtBossName{this, "rightPanel/topBg/txtBossName"};
    Field<Label> txtFightPower{this, "rightPanel/topBg/txtFightPower"};
    Field<Label> txtRefreshTime{this, "rightPanel/topBg/txtRefreshTime"};
    Field<Label> txtSweepCondition{this, "rightPanel/topBg/txtSweepCondition"};
    Field<Label> txtDropTips{this, "rightPanel/topBg/BossDrop/txtDropTips"};
    Field<Node> dropItems{this, "rightPanel/topBg/dropItems"};
    Field<Button> btnSelectLayer{this, "rightPanel/bottomBg/btnSelectLayer"};
    Field<Label> txtSelectLayer{this, "rightPanel/bottomBg/btnSelectLayer/txtSelectLayer"};
    Field<Node> imgUp{this, "rightPanel/bottomBg/btnSelectLayer/imgUp"};
    Field<Node> imgDown{this, "rightPanel/bottomBg/btnSelectLayer/imgDown"};
    Field<Label> txtFightCount{this, "rightPanel/bottomBg/txtFightCount"};
    Field<Button> btnAddTime{this, "rightPanel/bottomBg/btnAddTime"};
    Field<Button> btnFight{this, "rightPanel/bottomBg/btnFight"};
    // Sits on the same node as btnFight: one field takes the clicks, the other plays the press
    // animation.
    Field<ScaleTween> btnTweenScale{this, "rightPanel/bottomBg/btnFight"};
    Field<Node> popPanel{this, "rightPanel/popPanel"};
};
JADE_FIELDS(DreamlandBossPanelFields, "DreamlandBossPanel");

/// The layer chooser of the dreamland tab: a button for each layer that the hero has reached.
class DreamlandBossPopupListPanel final : public Object {
public:
    // The layout needs one button for each layer, btnLayer1 to btnLayer4, as the constructor looks
    // them up by number.
    static constexpr int MAX_LEVEL = 4;

    DreamlandBossPopupListPanel(const Ref<Node>& list, Callback<void(int)> onLayer);
    void UpdateShowLayer(int layer);
    void SetActive(bool shown) { displayObject->setActive(shown); }

    // The highest layer with a visible button. The tab compares it with the hero's default layer
    // to see whether the buttons are out of date.
    int curMaxLayer = 0;
    Ref<Node> displayObject;

private:
    std::vector<Ref<Button>> btnLayerList;
    Callback<void(int)> onBtnLayerClickHander;
};

/// The personal tab of the boss dialog: the bosses of one dreamland layer, the chosen one's level, revive interval
/// and drops, its refresh switch, the barrier time left and the way in.
class DreamlandBossPanel final : public BossTabOf<DreamlandBossPanelFields> {
public:
    // The number of cells in view; a selected boss at this index or beyond makes the list scroll.
    static constexpr int MAX_SHOW_COUNT = 6;

    void UpdateDreamlandBossPanel();
    // Takes milliseconds; 0 or less shows as no time left.
    void RefreshLeftTime(double leftTime);
    // Updates a single cell and leaves the selection and the scroll position alone.
    void RefreshBossLeftTime(const Ref<ChallengeDreamlandBossInfo>& info);
    void onBossSelectRenderClick(int index);
    void onBtnSelectLayerClick();
    void onBtnLayerClickHander(int layer);
    void onShowSelfBossTokenTips();

    int selectLayer() const { return mSelectLayer; }
    int32_t selectMonsterType() const { return mSelectMonsterType; }
    const BossCellList& cells() const { return cells_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void buildCells(int layer);
    void refreshLeftPanel();
    void refreshCenterPanel();
    void refreshRightPanel(int index);
    void DynaScrollToPos(int index);
    void onRefreshTimeStateChanged(bool isOn);
    void challengeBoss();

    BossCellList cells_;
    ItemSlots _ListDropItem;
    Ref<DreamlandBossPopupListPanel> mPopupListPanel;
    // Counted from 1, like the layer in the opening text.
    int mSelectLayer = 1;
    /// The layer whose bosses the cells show.
    int cellsLayer_ = 0;
    int32_t mSelectMonsterType = 0;
    // The player's own answer in the success box, kept as long as this panel exists.
    bool isNeedShowMsgBox = true;
    // False only while refreshCenterPanel sets the switch by code, so that this is not taken for a
    // tap.
    bool isShowMsgBoxNow = true;
    bool isShowPopListPanel = false;
    // Stays 0 until onUIReady reads it from the grid, so cells must not be built earlier.
    float _cellHeight = 0;
};

}  // namespace jade
