#pragma once

#include "items/slot/item_render.h"
#include "ui/controls/input_num_panel_fields.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/sprite.h"

namespace jade {

/// Shows the good that is chosen in a shop, and lets the player say how many to buy: the theme's component
/// "item-panel", bound with `Field<ItemPanel>`.
class ItemPanel final : public Fields {
public:
    static constexpr int MIN_AMOUNT = 1;
    static constexpr int MAX_AMOUNT = 999;

    /// Decides what limits the amount.
    enum class ShopType { Mall = 1, BoundMoney, BlackMarket, Exchange, Score };

    /// What the score shop can spend: the divination's shop score.
    static inline Callback<int64_t()> shopScore;

    /// `itemId` is an item type or a virtual item. `surplus` is how many may still be bought; but for the exchange, 0
    /// is no limit.
    void UpdateInfo(ShopType type, int itemId, int price, int surplus);

    int BuyCount() const { return amount_; }
    /// Kept within the limits.
    void updateAmount(int amount);

private:
    void onBound() override;
    void showGood(int itemId);

    Field<ItemRenderObject> slot_{this, "itemRender"};
    Field<Sprite> itemBg_{this, "itemBg"};
    Field<Label> txtItemName_{this, "txtItemName"};
    Field<Label> txtItemType_{this, "txtItemType"};
    Field<Label> txtItemVocation_{this, "txtItemVocation"};
    Field<Label> txtItemLevel_{this, "txtItemLevel"};
    Field<ScrollView> scrollView_{this, "scrollView"};
    Field<Label> txtItemContent_{this, "txtItemContent"};
    FieldList<Node> amountControls_{this, {"labelNumber", "imgNumberBg", "btnReduce", "btnAdd", "btnMax"}};
    Field<Label> txtNumber_{this, "imgNumberBg/txtNumber"};
    Field<Button> btnReduce_{this, "btnReduce"};
    Field<Button> btnAdd_{this, "btnAdd"};
    Field<Button> btnMax_{this, "btnMax"};
    Field<Label> txtTotalPrize_{this, "txtTotalPrize"};
    Field<InputNumPanelFields> inputPanel_{this, "numberPad"};

    int price_ = 0;
    int amount_ = MIN_AMOUNT;
    int maxAmount_ = MIN_AMOUNT;
};
JADE_FIELDS(ItemPanel, "ItemPanel");

}  // namespace jade
