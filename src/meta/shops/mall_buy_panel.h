#pragma once

#include "items/slot/item_render.h"
#include "ui/controls/input_num_panel_fields.h"
#include "ui/controls/render_data.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/sprite.h"

namespace jade {

/// The window in which the player says how many units of an NPC's good to buy for copper: the item, the amount with
/// its buttons and number pad, and the total. The item logic checks bag room and money when it is bought.
class MallBuyDialogFields final : public Fields {
public:
    static constexpr int MAX_AMOUNT = 999;
    static constexpr int MIN_AMOUNT = 1;

    /// Runs after a purchase and on the close button and the blocker.
    Callback<void()> closeHandler;

    int currentAmount = MIN_AMOUNT;
    int itemPriceMoney = 0;
    int maxAmount = MIN_AMOUNT;

    void Update(const RenderData& renderData);
    /// Within 1 to 999, not to what the hero can pay for.
    void updateAmount(int amount);
    void onClickPlus();
    void onClickMinus();
    void onClickMax();
    void onClickAmount();
    void onClickBuy();

    Field<Label> txtName{this, "txtName"};
    Field<Label> txtType{this, "txtType"};
    Field<Label> txtProf{this, "txtProf"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtDesc{this, "txtDesc"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnBuy{this, "btnBuy"};
    Field<Button> btnMinus{this, "btnMinus"};
    Field<Button> btnPlus{this, "btnPlus"};
    Field<Button> btnMax{this, "btnMax"};
    Field<Label> txtTotalPrice{this, "priceBox/txtTotalPrice"};
    Field<Label> txtAmount{this, "imgNumberBg/txtAmount"};
    Field<ItemRenderObject> itemRender{this, "itemRender"};
    Field<InputNumPanelFields> inputPanel{this, "inputPanel"};
    Field<Node> lockScene{this, "lockScene"};
    Field<Sprite> itemBg{this, "itemBg"};

private:
    void onBound() override;
    void updatePrice();
    void close();

    RenderData record_;
};

/// The form that the game opens, as the panel MALL_BUY.
class MallBuyPanel final : public PanelOf<MallBuyDialogFields> {
public:
    static constexpr int MAX_AMOUNT = MallBuyDialogFields::MAX_AMOUNT;
    static constexpr int MIN_AMOUNT = MallBuyDialogFields::MIN_AMOUNT;

    static void ShowMallBuyDialog(const RenderData& data, int defautBuyAmount);
    void closePanel();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
};

/// The same window as a dialog of its own, of which there is one at a time.
class MallBuyDialog final : public PanelOf<MallBuyDialogFields, DialogBase> {
public:
    static constexpr int MAX_AMOUNT = MallBuyDialogFields::MAX_AMOUNT;
    static constexpr int MIN_AMOUNT = MallBuyDialogFields::MIN_AMOUNT;

    static inline Ref<MallBuyDialog> instance;

    static void ShowMallBuyDialog(const RenderData& data, int defautBuyAmount);
    void Close() override;
    void Dispose() override;

private:
    void onUIReady() override;
    void onOpened() override;
};

}  // namespace jade
