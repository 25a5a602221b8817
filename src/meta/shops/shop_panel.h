#pragma once

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

class Tabbar;
struct ShopPanelFields;

/// One good, or one item that can be bought back, with its price in copper.
class ShopItemRender final : public Fields {
public:
    Callback<void(const RenderData&)> clickHandler;
    /// For scripts; it takes the place of `clickHandler`.
    Ref<Function> luaClickHandler;

    /// A good has its row in `data`, a sold item itself in `info`.
    const RenderData& data() const { return slot->itemRender->data; }
    void setData(RenderData record);

private:
    void onBound() override;
    void onClick();

    Field<ItemRenderObject> slot{this, "ItemRender"};
    Field<Label> txtName{this, "txtName"};
    Field<Node> numBg{this, "numBg"};
    Field<Label> txtPrice{this, "numBg/txtPrice"};
};

/// The shop beside the bag: its goods, and what the hero has sold to it.
class ShopPanel final : public CoreUI {
public:
    void OpenBuyBackPanel();

private:
    void init() override;
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    bool showsBuyBack() const;
    void onSelectTabbar();
    void OnGoods();
    void showRecords(const std::vector<RenderData>& records);
    void AddTwoRender();
    void onClickItem(const RenderData& record);

    Ref<ShopPanelFields> fields_;
    Ref<Tabbar> tabbar_;
    std::vector<Ref<ShopItemRender>> renders_;
};

}  // namespace jade
