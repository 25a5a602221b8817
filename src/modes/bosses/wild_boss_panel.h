/*
 * Declares the wild-boss tab and the nodes it draws on. The tab holds the cell list, the drop
 * slots and the chosen monster type, from which the side parts are redrawn. Three flags carry
 * state between a redraw or a question and the handler that runs later.
 */
#pragma once

#include "modes/bosses/boss_pages.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "world/walk/auto_transfer_button.h"

namespace jade {

class AutoTransferInfo;

// Binds members to nodes by path below the WildBossPanel root, so renaming or moving a node in the
// layout means changing its path here.
struct WildBossPanelFields : Fields {
    Field<Node> traScrollView{this, "traScrollView"};
    Field<Grid> gridBossSelect{this, "traScrollView/gridBossSelect"};
    Field<Node> objBossSelectRender{this, "traScrollView/objBossSelectRender"};
    Field<Toggle> cbRefreshNotice{this, "cbRefreshNotice"};
    // A Node, since clicks are heard through a PointerListener.
    Field<Node> btnOuHuang{this, "btnOuHuang"};
    Field<Sprite> imgOuHuangBg{this, "btnOuHuang/imgOuHuangBg"};
    Field<Label> txtOuHuangCount{this, "btnOuHuang/txtOuHuangCount"};
    Field<Button> btnRecord{this, "btnRecord"};
    Field<Node> modelPos{this, "modelPos"};
    Field<Label> txtBossName{this, "txtBossName"};
    Field<Label> txtMap{this, "txtMap"};
    Field<Label> txtRefreshTime{this, "txtRefreshTime"};
    Field<Node> dropItems{this, "dropItems"};
    Field<Label> leftAwardTimes{this, "leftAwardTimes"};
    Field<Button> btnAddTimes{this, "btnAddTimes"};
    Field<Label> txtRecoverTime{this, "txtRecoverTime"};
    Field<Button> btnGo{this, "btnGo"};
    Field<AutoTransferButton> btnFly{this, "btnFly"};
};
JADE_FIELDS(WildBossPanelFields, "WildBossPanel");

/// The wild-boss tab of the boss dialog: the field bosses with their refresh count-downs, the chosen one's map,
/// refresh interval and drops, its follow switch, the kills left with their refill, and the ways to it.
class WildBossPanel final : public BossTabOf<WildBossPanelFields> {
public:
    // The number of cells taken to fit in view; ScrollTo uses it to stop at the last full page.
    static constexpr int MAX_SHOW_COUNT = 6;

    void UpdateWildBossPanel();
    // Redraws just the times; the choice and the other parts stay untouched.
    void RefreshBossList() { cells_.refreshTimes(); }
    void RefreshOutBurstData();
    void RefreshAtkNum(int32_t leftNum);
    void RefreshAddNumLeftTime(int64_t timePoint);

    int32_t selectMonsterType() const { return mSelectMonsterType; }
    const BossCellList& cells() const { return cells_; }
    void onBossSelectRenderClick(int index);
    void onBtnAddTimesClick();
    void onBtnGoClick();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void refreshLeftPanel() { cells_.refreshFromHub(mSelectMonsterType); }
    void refreshCenterPanel();
    void refreshRightPanel();
    void ScrollTo(int index);
    void onRefreshTimeStateChanged(bool isOn);
    void onFlyHandler(bool isTransfer);
    void goToBoss();
    void askToBuy();

    BossCellList cells_;
    ItemSlots _ListDropItem;
    // The boss that the side parts show and the buttons act on; 0 when the list is empty.
    int32_t mSelectMonsterType = 0;
    // Cleared when the player asks not to be reminded again. It lasts as long as this panel
    // object.
    bool isNeedShowMsgBox = true;
    // False only while refreshCenterPanel sets the switch itself, to keep the follow message from
    // appearing.
    bool isShowMsgBoxNow = true;
    // Set when the purchase question is shown and read when it is answered.
    bool isEmoneyBuy = false;
    // The list's height at rest, from which ScrollTo counts.
    float _scrollViewInitStartPosY = 0;
    // The same object that the fly button holds as its info.
    Ref<AutoTransferInfo> _autoFlyInfo;
};

}  // namespace jade
