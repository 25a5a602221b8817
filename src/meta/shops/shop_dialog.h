#pragma once

#include <array>

#include "items/panels/item_panel.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class LoadTask;
class Tabbar;

struct ShopDialogFields : Fields {
    Field<Node> centerPanel{this, "centerPanel"};
    Field<Grid> tabbarGrid{this, "tabbarGrid"};
    Field<ScrollView> tabbarScrollView{this, "tabbarScrollView"};
    FieldList<Toggle> tabs{this, "tabbarGrid"};
    Field<ItemPanel> itemPanelFields{this, "itemPanelFields"};
    Field<Node> itemInfoPanel{this, "itemInfoPanel"};
    Field<Node> noticeInfoPanel{this, "noticeInfoPanel"};
    Field<Label> txtNotice{this, "txtNotice"};
    Field<Node> header{this, "header"};
    Field<Sprite> imgRedPoint{this, "imgRedPoint"};
    Field<TextureWidget> texGirlPic{this, "texGirlPic"};
};

/// The shops in one window: a column of ten tabs, the ingot mall, the bound-ingot mall, the black market, six
/// exchange shops and the divination-score shop, each opening its panel in the centre; beside it a hint or the chosen
/// good with the amount to buy. Every id of the shop family opens it, on the tab that the id names.
class ShopDialog final : public DialogOf<ShopDialogFields> {
public:
    static constexpr int TAB_MALL = 0, TAB_BINDING = 1, TAB_BLACK_MARKET = 2, TAB_XIANMENG = 3, TAB_MEDAL = 4,
                         TAB_HONOR = 5, TAB_BATTLE = 6, TAB_EQUIP_CHANGE = 7, TAB_CONQUEST = 8, TAB_INTEGRAL = 9;
    static constexpr int TAB_COUNT = 10;
    static constexpr auto PIC_GIRL = "hyxt_rw", TEXTURE_ROOT_PATH = "uitexture/shoppingMall/{0}";

    /// Null unless the dialog is open.
    static Ref<ShopDialog> opened();

    Ref<Tabbar> tabLeft;
    /// The buy-count panel that the tabs fill.
    Ref<ItemPanel> itemPanel;
    Handle<CoreUI> shoppingMallPanel, bindingMoneyPanel, blackMarketPanel, exchangePanel, integralShopPanel;

    /// The selected tab, or -1.
    int selectedTab() const;
    /// True shows the hint, false the chosen good with the given objects.
    void SetItemPanelShow(bool isShow, std::initializer_list<Ref<Node>> objects = {});
    void setHeaderShowMoney(bool isShow);
    /// The exchange shop of a type, 1 to 6, in the centre.
    void openExchangePanel(int type);
    void UpdateRedNotice();
    void CloseShop();

private:
    void init() override;
    void onUIReady() override;
    void beforeOnOpend() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    /// Whether the tab may show: its function is open and its panel is in the game.
    bool tabShown(int tab) const;
    void setShopOpenStatus();
    std::optional<int> firstTab() const;
    void onSelectTabLeft(const Ref<Toggle>& toggle);
    void closeAll();
    void onPicLoad(LoadTask& task);
    void setNotice(int tab);
};

}  // namespace jade
