#pragma once

#include "meta/shops/shop_cell.h"
#include "ui/controls/render_fields.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"

namespace jade {

class ItemRender;
class IntegralShopPanel;
class ShopDialog;

struct IntegralShopPanelFields : Fields {
    Field<ScrollView> scrollView{this, "ScrollView"};
    Field<Node> render{this, "ScrollView/ExchangeRender"};
    Field<Label> txtNumber{this, "Panel/headPanel/imgNumberBg/txtNumber"};
    Field<Node> imgIcon{this, "Panel/underPanel/imgIcon"};
    Field<Button> btnBuy{this, "Panel/underPanel/btnBuy"};
    Field<Label> txtOutPut{this, "Panel/underPanel/txtOutPut"};
};

/// One good of the divination-score shop: its item, perhaps several of it, and its price in score.
class IntegralShopRender final : public Object {
public:
    IntegralShopRender(const Ref<Node>& cell, Ref<Row> row);

    int itemId = 0, amount = 1, prize = 0, id = 0;
    Callback<void(int itemId, int prize, int id)> onItemSelectHandler;

    void Dispose();

private:
    void onClickRender();

    Ref<RenderFields> renderFields_;
    Ref<ItemRender> itemRender_;
    Ref<Row> itemData_;
};

/// The divination-score shop, the shop dialog's last tab: goods for the score that divining earns.
class IntegralShopPanel final : public PanelOf<IntegralShopPanelFields> {
public:
    static constexpr float RENDER_COL1_X = 10, RENDER_COL2_X = 545, RENDER_ROW_Y = -18, RENDER_ROW_SPACE = -220;
    /// The score's source, for the guide when it falls short.
    static constexpr int SCORE_ITEM = 5022;

    int currentItemId = 0, currentId = 0, currentItemPrize = 0;

    /// The score changed: the header, and the amount the chosen good allows.
    void UpdateIntegralData();
    void updateItemPanel(int itemId, int prize, int id);
    void onClickBtn();
    void updateBtnStatus(int price);
    void UpdateFirstItemPanel() {}
    void clearSelectStatus();
    const std::vector<Ref<IntegralShopRender>>& renders() const { return renderList_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;

    void initRender();
    void onClickOutPut();

    Handle<ShopDialog> shopDialog_;
    std::vector<Ref<IntegralShopRender>> renderList_;
    CellChoice choice_;
};

}  // namespace jade
