#pragma once

#include <array>

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/grid.h"

namespace jade {

class Effect;
class Tween;

struct EquipGatherPanelFields : Fields {
    /// Holds the twelve slots in the order of the grid, which is not that of the positions.
    Field<Grid> equips{this, "bg/equips"};
};
JADE_FIELDS(EquipGatherPanelFields, "equipGatherPanel");

/// What a young hero sees on putting on a piece: the twelve body slots, the new one zoomed and lit; after two seconds
/// the window shrinks away towards the right edge and closes.
class EquipGatherPanel final : public PanelOf<EquipGatherPanelFields>, public SingleUI<EquipGatherPanel> {
public:
    /// Heroes up to this level see it.
    static constexpr uint32_t SHOWN_UP_TO_LEVEL = 42;
    static constexpr auto EFFECT = "fx_ui_bsxiangqian";
    /// By worn position, the place of its slot in the grid, counted from 1.
    static constexpr std::array<int, 13> GRID_CELL_OF{0, 7, 3, 2, 9, 10, 8, 6, 11, 4, 12, 5, 1};

    /// After a piece was put on in that position.
    static void ShowFor(uint32_t position);

    /// Null for a position without a slot.
    Ref<ItemRender> slotAt(uint32_t position) const;

private:
    void init() override;
    void onOpened() override;
    void onClosed() override;

    void highlight(uint32_t position);
    void placeEffect();
    void fly();

    std::array<Ref<ItemRender>, 13> equips_;
    Vec3 endPos_{0};
    Vec3 effectObjectpos_{0};
    Handle<Effect> effect_;
    Handle<Tween> scaleTweener_, tweener2_, tweener_;
    Timer planeMoveTimer_, planeCloseTimer_, delayEffectTimer_;
};

}  // namespace jade
