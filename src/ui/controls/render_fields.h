#pragma once

#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

/// The widgets of a cell of any shop: the theme's component "shop-cell".
struct RenderFields : Fields {
    Field<Label> txtItemName{this, "txtItemName"};
    /// The place of the item slot.
    Field<Node> itemRender{this, "itemRender"};

    /// Holds the two prices: each a caption, a coin in colour and in gray, and an amount.
    Field<Node> prizeWidget{this, "prizeWidget"};
    Field<Label> labelPrize{this, "labelPrize"};
    Field<Sprite> imgYb1{this, "imgYb1"};
    Field<Sprite> imgGrayYb1{this, "imgGrayYb1"};
    Field<Label> txtPrize{this, "txtPrize"};
    Field<Label> labelVipPrize{this, "labelVipPrize"};
    Field<Sprite> imgYb2{this, "imgYb2"};
    Field<Sprite> imgGrayYb2{this, "imgGrayYb2"};
    Field<Label> txtVipPrize{this, "txtVipPrize"};

    Field<Sprite> imgLabelBg{this, "imgLabelBg"};
    Field<Sprite> imgHotSale{this, "imgHotSale"};
    Field<Sprite> imgLabelHotSale{this, "imgLabelHotSale"};
    Field<Label> txtHotSale{this, "txtHotSale"};

    Field<Node> vipLevelObj{this, "vipLevelObj"};
    Field<Label> txtVipUnLockLevel{this, "txtVipUnLockLevel"};
    Field<Node> blackMarketSellOut{this, "blackMarketSellOut"};
};
JADE_FIELDS(RenderFields, "SharedControls", "shopCell");

}  // namespace jade
