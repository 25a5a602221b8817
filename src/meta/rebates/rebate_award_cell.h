#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/data/db_helper.h"
#include "items/slot/item_render.h"
#include "ui/controls/sorted_arrangers.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class SpriteAnimation;

/// The tier cell "AwardRender" that the rebates and the dragon share (the theme's "rebate-award-row").
struct RebateAndDragonRenderFields : Fields {
    Field<Label> txtNotice{this, "txtNotice"};
    Field<Label> txtNum{this, "txtNum"};
    Field<Label> txtBtnLabel{this, "btnReceive/txtBtnLabel"};
    Field<Button> btnReceive{this, "btnReceive"};
    Field<Sprite> imgAlreadyReceive{this, "imgAlreadyReceive"};
    Field<Node> itemList{this, "itemList"};
};

/// What every rebate's tier cell has: the rewards in seven pooled item cells, and a claim button that is greyed, lit
/// or replaced by the claimed mark. The claim itself and the cell's order are the feature's.
class RebateAwardCell : public Object {
public:
    static constexpr int ITEM_COUNT = 7;
    static constexpr float ITEM_STEP = 125, ITEM_SCALE = 0.8f;
    // The states of a tier.
    static constexpr int STATUS_NONE = 0, STATUS_UNREACHED = 1, STATUS_CLAIMABLE = 2, STATUS_CLAIMED = 3;

    explicit RebateAwardCell(const Ref<Node>& cell);

    const Ref<Node>& displayObject() const { return displayObject_; }
    Ref<RebateAndDragonRenderFields> renderFields;
    Ref<MyGridSortFields> sortFields;
    Ref<Label> txtNotice, txtNum, txtBtnLabel;
    Ref<Button> btnReceive;
    Ref<Sprite> imgAlreadyReceive;

    /// Entries "id*amount" joined by ","; the cells beyond them hide. Only the first seven show.
    void updateItem(const std::string& items);
    /// Shows the button for `status` (1 to 3) with the two labels; 0 changes nothing.
    void showClaimState(int status, std::string_view unreached, std::string_view claimable);
    virtual void Dispose();

protected:
    virtual void onClickReceive() = 0;
    bool onClickItemRender(const Ref<ItemRender>& cell);

private:
    Ref<Node> displayObject_;
    ItemSlots itemRenderList;
    Ref<SpriteAnimation> btnEffect;
};

/// A target of a race or rebate whose table holds a head row, then a row a target: "desc" says what it asks of the
/// threshold "openvalue" (of a range "a-b", the lower end), "infomodel" what the hero still misses of it, "items" its
/// rewards. The open-server races and the circulating rebates show theirs so.
class RebateTargetCell : public RebateAwardCell {
public:
    RebateTargetCell(const Ref<Node>& cell, int index) : RebateAwardCell(cell), index_(index) {}

    int index() const { return index_; }

protected:
    /// The target of `row` against the hero's `value`; a null row shows empty texts and no rewards.
    void showTarget(const Ref<Row>& row, int64_t value);
    /// The claim button for `status`; claimed targets sort after all `targets` others, in their own order.
    void showTargetState(int status, int targets);

    int index_;
};

/// The panel of such a table: the hero's value under the head row's "infomodel", the rule ("desc"), and the first
/// `targets` cells shown for `activity`, the rest hidden.
namespace RebateTargets {

void showHead(Label& value, Label& rule, const Ref<Row>& head, int64_t hero);

template <class Cell>
void showCells(Grid& grid, const std::vector<Ref<Cell>>& cells, int targets, int activity) {
    grid.Reposition();
    for (size_t k = 0; k < cells.size(); ++k) {
        const bool shown = static_cast<int>(k) < targets;
        cells[k]->displayObject()->setActive(shown);
        if (shown) cells[k]->UpdateRenderStatus(activity);
    }
    grid.Reposition();
}

}  // namespace RebateTargets

}  // namespace jade
