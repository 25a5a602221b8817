#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"

namespace jade {

class ChallengeBossSelectRender;
class CoreUI;
class Node;
class Label;
class ScrollView;
class Sprite;

namespace BossRewards {
/// Shows `amount` of `itemID` in a slot whose tip has no buttons.
void refreshItemRender(const Ref<ItemRender>& slot, int32_t itemID, int64_t amount);
/// A boss row's "itemType", "id*amount" entries split on '|', into the slots: slots beyond the entries are hidden,
/// and an empty or malformed entry leaves its slot as it was.
void refreshBossDropItems(const std::vector<Ref<ItemRender>>& slots, const std::string& itemType);
/// One pooled slot over each child of `parent`, in child order, at its place and scaled by `scale` and by the child's
/// own scale; the children are hidden.
void placeSlots(ItemSlots& slots, const Ref<Node>& parent, float scale);
std::vector<Ref<ItemRender>> listOf(const ItemSlots& slots);
/// The kills toward the next lucky burst of a boss kind, and the sprite of its stage.
void drawOutBurst(const Ref<Label>& count, const Ref<Sprite>& stage, int type);
}  // namespace BossRewards

/// Whether the boss dialog has moved on from the tab of `tabFunID`, or closed, while that tab was loading.
bool isStaleBossTab(int tabFunID);
/// Whether the boss dialog is there, but closed.
bool isBossDialogClosed();

/// A tab page of the boss dialog. A page that finishes loading after the player chose another tab gives way.
template <class F>
class BossTabOf : public PanelOf<F> {
public:
    /// A page's top-left corner lies this far right of the dialog's front panel.
    static constexpr Vec2 PAGE_PLACE{180, 0};
    /// Where a page's list puts its first boss cell, and the scale of the drops' slots.
    static constexpr Vec2 FIRST_CELL{155, -80};
    static constexpr float DROP_SCALE = 0.8f;

protected:
    void setLayer() override {
        if (isStaleBossTab(this->funID)) return this->Close();
        PanelOf<F>::setLayer();
    }
    void delaySetPosition() override {
        this->setPosition(PAGE_PLACE.x, PAGE_PLACE.y);
        // A page that finished loading after its dialog closed has nothing to stand in.
        if (isBossDialogClosed()) this->Close();
    }
};

/// The boss cells of a tab's list, keyed by their place from the top, taken from the pool and given back to it.
class BossCellList {
public:
    BossCellList() = default;
    BossCellList(const BossCellList&) = delete;
    BossCellList& operator=(const BossCellList&) = delete;
    ~BossCellList() { release(); }

    /// One cell a monster type under `parent`, `step` apart downwards from `first`; a tap calls `onSelect` with the
    /// cell's index.
    void build(const Ref<CoreUI>& owner, const Ref<Node>& parent, const Ref<ScrollView>& scroll,
               const std::vector<int32_t>& monsterTypes, Vec2 first, float step, Callback<void(int)> onSelect);
    void release();

    bool empty() const { return cells_.empty(); }
    size_t size() const { return cells_.size(); }
    const std::map<int, Ref<ChallengeBossSelectRender>>& cells() const { return cells_; }
    Ref<ChallengeBossSelectRender> at(int index) const;
    /// The first index whose cell shows that type; 0 when none does.
    int indexOf(int32_t monsterType) const;
    void select(int index);
    /// Selects the cell of a tap and gives its monster type; 0 when there is no such cell.
    int32_t choose(int index);

    /// Redraws every cell from the hub's boss records and the boss rows; a cell without either is left as drawn.
    void refreshFromHub(int32_t selectedType);
    /// Only the count-downs, from the hub's records.
    void refreshTimes();

private:
    std::map<int, Ref<ChallengeBossSelectRender>> cells_;
};

}  // namespace jade
