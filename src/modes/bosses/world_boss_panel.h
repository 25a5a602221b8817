/*
 * Declares the world-boss tab and its nodes. The chosen monster type ties the cell list to the
 * drops, the model and the way into the map.
 */
#pragma once

#include "modes/bosses/boss_pages.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

// Each path starts below the WorldBossPanel root and must match the layout.
struct WorldBossPanelFields : Fields {
    Field<Node> traScrollView{this, "traScrollView"};
    Field<Grid> gridBossSelect{this, "traScrollView/gridBossSelect"};
    // The layout's own cell, hidden after the list is built.
    Field<Node> objBossSelectRender{this, "traScrollView/objBossSelectRender"};
    Field<Node> btnOuHuang{this, "btnOuHuang"};
    Field<Sprite> imgOuHuangBg{this, "btnOuHuang/imgOuHuangBg"};
    Field<Label> txtOuHuangCount{this, "btnOuHuang/txtOuHuangCount"};
    Field<Button> btnRecord{this, "btnRecord"};
    Field<Node> dropItems{this, "dropItems"};
    Field<Button> btnGo{this, "btnGo"};
};
JADE_FIELDS(WorldBossPanelFields, "WorldBossPanel");

/// The world-boss tab of the boss dialog: the world bosses, alive in the two daily windows, the chosen one's drops,
/// and the way into its map.
class WorldBossPanel final : public BossTabOf<WorldBossPanelFields> {
public:
    void UpdateWorldBossPanel();
    // Updates the times in the cells without touching the choice or the drops.
    void RefreshBossList() { cells_.refreshTimes(); }
    void RefreshOutBurstData();

    int32_t selectMonsterType() const { return mSelectMonsterType; }
    // Takes the cell's index in the list, not a monster type.
    void onBossSelectRenderClick(int index);
    void onBtnGoClick();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void refreshCenterPanel();
    void refreshRightPanel();

    BossCellList cells_;
    ItemSlots _ListDropItem;
    // The type that the record, the drops and the entry into the map use; 0 while there is no boss
    // to choose.
    int32_t mSelectMonsterType = 0;
};

}  // namespace jade
