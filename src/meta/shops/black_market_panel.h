#pragma once

#include "meta/shops/shop_cell.h"
#include "ui/controls/render_fields.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"

namespace jade {

class ItemRender;
class BlackMarketPanel;
class ShopDialog;

struct BlackMarketPanelFields : Fields {
    Field<ScrollView> scrollView{this, "ScrollView"};
    Field<Node> render{this, "ScrollView/BlackMarketRender"};
    Field<Node> imgYb{this, "Panel/underPanel/imgYb"};
    Field<Node> imgBy{this, "Panel/underPanel/imgBy"};
    Field<Button> btnBuy{this, "Panel/underPanel/btnBuy"};
    Field<Label> txtUpdateTime{this, "Panel/underPanel/txtUpdateTime"};
};

/// One good of the black market, drawn from the good at its place in the server's list.
class BlackMarketRender final : public Object {
public:
    BlackMarketRender(BlackMarketPanel& panel, const Ref<Node>& cell, int index);

    Callback<void(int index)> onItemSelectHandler;
    int index = 0, itemId = 0, prize = 0, type = 0, status = 0, count = 0, discount = 0;

    /// Draws the good now at its place; a cell with none is hidden.
    void UpdateRenderInfo(int at);
    void Dispose();

private:
    void initItemData();
    void initItemStatus(int at);
    void onClickItemRender();

    Ref<Node> cell_;
    Ref<RenderFields> renderFields_;
    Ref<ItemRender> itemRender_;
    Ref<Row> itemData_;
};

/// The black market's tab: eight goods in two columns, two of them for VIP levels, and the time to the next refresh.
class BlackMarketPanel final : public PanelOf<BlackMarketPanelFields> {
public:
    static constexpr float RENDER_COL1_X = 10, RENDER_COL2_X = 545, RENDER_ROW_Y = -18, RENDER_ROW_SPACE = -220;

    /// The good chosen, from 0.
    int selectIndex = 0;

    void UpdateStatus();
    void UpdateBuyItemPanel();
    void updateItemPanel(int index);
    void onClickBtn();
    void clearSelectStatus();
    const std::vector<Ref<BlackMarketRender>>& renders() const { return renderList_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;

    void initRender();
    void updateYbImg(int type);
    void updateBtnStatus(int status);
    void setIconHide();
    void UpdateTime();
    /// The good chosen, or null when the list has none there.
    Ref<Row> selected() const;

    Handle<ShopDialog> shopDialog_;
    std::vector<Ref<BlackMarketRender>> renderList_;
    CellChoice choice_;
    bool chosen_ = false;
};

}  // namespace jade
