#pragma once

#include "items/panels/item_panel.h"
#include "meta/shops/shop_cell.h"
#include "ui/controls/render_fields.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"

namespace jade {

class ItemRender;
class ShopDialog;
class Tabbar;

struct MallTabFields : Fields {
    Field<ScrollView> scrollView{this, "ScrollView"};
    Field<Node> imgYb{this, "Panel/underPanel/imgYb"};
    OptionalField<Button> btnRecharge{this, "Panel/underPanel/btnRecharge"};
    Field<Button> btnBuy{this, "Panel/underPanel/btnBuy"};
};

class MallTabPanel;

/// One good of a mall tab: the item, its name in its colour, its price, a hot-sale mark, and how many the daily limit
/// still allows.
class ShoppingMallRender final : public Object {
public:
    ShoppingMallRender(MallTabPanel& panel, const Ref<Node>& cell, Ref<Row> row);

    int itemId = 0, prize = 0, id = 0, limitNums = 0;
    Callback<void(int itemId, int prize, int id)> onItemSelectHandler;

    void UpdateHasCardStatus();
    /// The unit price beside the price with the permanent card.
    void UpdateVipCardStatus();
    void Dispose();

private:
    void initItemData();
    void onClickRender();

    MallTabPanel* panel_;
    Ref<RenderFields> renderFields_;
    Ref<ItemRender> itemRender_;
    Ref<Row> itemData_;
    Vec3 priceAlone_;
};

/// A mall tab of the shop dialog: its goods in two columns, the chosen one beside them with the amount, and the buy
/// button. The server decides each purchase; the tab only holds back what it knows would fail.
class MallTabPanel : public CoreUI {
public:
    static constexpr float RENDER_COL1_X = 10, RENDER_COL2_X = 545, RENDER_ROW_Y = -18, RENDER_ROW_SPACE = -220;

    bool isHasVipBigCard = false;
    /// Until its check box is ticked, a purchase asks first.
    bool isNeedShowMsgBox = true;
    int currentItemId = 0, currentId = 0, currentItemPrize = 0;

    /// New bought counts came.
    void UpdateRenderStatus();
    void updateItemPanel(int itemId, int prize, int id);
    void onClickBtn(const Ref<Node>& button);
    void onClickBuyItem(bool confirmed);
    void onCheckBox(bool ticked);
    void clearSelectStatus() {}
    bool paysIngots() const { return kind_ == Kind::Mall; }
    const std::vector<Ref<ShoppingMallRender>>& renders() const { return renderList_; }

protected:
    enum class Kind { Mall, BoundMoney };
    MallTabPanel(Kind kind, int funID, const char* resource, const char* cellName);

private:
    void init() override;
    std::string getUIResource() override { return resource_; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;

    void initRender();
    Ref<Row> currentRow() const;
    void buy(const Ref<Row>& row, int count);

    Kind kind_;
    int funID_;
    const char* resource_;
    const char* cellName_;
    Ref<MallTabFields> fields_;
    Handle<ShopDialog> shopDialog_;
    std::vector<Ref<ShoppingMallRender>> renderList_;
    CellChoice choice_;
};

/// The ingot mall, tab 0.
class ShoppingMallPanel final : public MallTabPanel {
public:
    ShoppingMallPanel();
};

/// The bound-ingot mall, tab 1.
class BindingMoneyPanel final : public MallTabPanel {
public:
    BindingMoneyPanel();
};

}  // namespace jade
