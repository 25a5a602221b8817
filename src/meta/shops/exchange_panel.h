#pragma once

#include <array>

#include "assets/data/db_helper.h"
#include "core/lua/lua_hook.h"
#include "meta/shops/shop_cell.h"
#include "ui/controls/render_fields.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class ItemRender;
class ShopDialog;

namespace ExchangeConst {
/// Score sorts: what a good is paid with.
inline constexpr int SORT_XIANMENG = 1, SORT_MEDAL = 3, SORT_HONOR = 4, SORT_BATTLE = 5, SORT_EQUIP = 7,
                     SORT_JEWELRY = 8, SORT_CONQUEST = 9, SORT_MOUNT = 10;
/// The panel's tabs; the shop dialog's tab is two more.
inline constexpr int TAB_XIANMENG = 1, TAB_MEDAL = 2, TAB_HONOR = 3, TAB_BATTLE = 4, TAB_EQUIP = 5, TAB_CONQUEST = 6;
/// Requirement types: the guild's level, the hero's, the halo's phase and the cross-server arena rank.
inline constexpr int TYPE_XIANMENG = 2, TYPE_LEVEL = 7, TYPE_HALO = 8, TYPE_HONOR = 10;
/// The score sort of each tab.
inline constexpr std::array SORT_BY_TABINDEX{0, 1, 3, 4, 5, 7, 9};
}  // namespace ExchangeConst

struct ExchangePanelFields : Fields {
    Field<ScrollView> scrollView{this, "ScrollView"};
    Field<Node> render{this, "ScrollView/ExchangeRender"};
    Field<Node> headPanel{this, "Panel/headPanel"};
    Field<Sprite> imgIcon{this, "Panel/headPanel/imgIcon"};
    Field<Label> txtExchangeNum{this, "Panel/headPanel/imgNumberBg/txtNumber"};
    Field<Label> txtEquipNum{this, "Panel/headPanel/imgNumberBg2/txtNumber"};
    Field<Label> txtMountNum{this, "Panel/headPanel/imgNumberBg3/txtNumber"};
    FieldList<Node> chipHeads{this,
                              {"Panel/headPanel/imgIcon2", "Panel/headPanel/imgNumberBg2", "Panel/headPanel/imgIcon3",
                               "Panel/headPanel/imgNumberBg3"}};
    Field<Sprite> imgRightIcon{this, "Panel/underPanel/imgIcon"};
    Field<Label> labelNotice{this, "Panel/underPanel/txtNotice"};
    Field<Button> btnBuy{this, "Panel/underPanel/btnBuy"};
    Field<Button> btnContrast{this, "Panel/underPanel/btnContrast"};
    Field<Label> txtOutPut{this, "Panel/underPanel/txtOutPut"};
};

class ExchangePanel;

/// One good of an exchange shop: the item, what it costs after the VIP discount, what it asks of the hero and how
/// many exchanges are left today.
class ExchangeRender final : public Object {
public:
    ExchangeRender(ExchangePanel& panel, const Ref<Node>& cell, int index, float discount);

    Callback<void(int id, int itemId, int tab, int surplus)> onItemSelectHandler;
    int index = 0, exchangeType = 0, itemId = 0, prize = 0, id = 0, level = 0, levelType = 0;
    /// 0 until the exchange counts name the row.
    int surplus = 0;
    std::string itemType;

    void setDiscount(float discount) { discount_ = discount; }
    void UpdateRenderData(int tab);
    void UpdateExchangeNums();
    void Dispose();

private:
    void initItemData();
    void showRequirement();
    void onClick();

    ExchangePanel* panel_;
    Ref<Node> cell_;
    Ref<RenderFields> renderFields_;
    Ref<ItemRender> itemRender_;
    Ref<Row> itemData_;
    float discount_;
};

/// The exchange shops, one panel for six tabs: guild contribution, medals, honor, war merit, fragments and conquest
/// points. Each good costs its price times the VIP discount; the server decides every exchange.
class ExchangePanel final : public PanelOf<ExchangePanelFields> {
public:
    static constexpr float RENDER_COL1_X = 10, RENDER_COL2_X = 545, RENDER_ROW_Y = -18, RENDER_ROW_SPACE = -220;

    /// The tab shown, 1 to 6; 0 before the first.
    int currentIndex = 0;
    int currentItemId = 0, currentId = 0, currentPrize = 0;
    int fragmentSort = 0, exchangeType = 0, exchangeLevel = 0;
    /// The cross-server arena rank, once the scripts gave one.
    int currentDan = 0;
    /// What the scripts know of the hero's halo and cross-server rank, for the cells' requirements.
    LuaHook haloPhase{"halo_GetHaloPhase"}, crossRank{"SingleCrossBattleLogic_GetGrand"};

    /// The rows of a tab: the fragment tab lists three sorts.
    static RowList rowsOf(int tab);

    void initRender(int tab);
    void UpdatePlayerResource();
    void UpdateExchangeNums();
    void updateItemPanel(int id, int itemId, int tab, int surplus);
    void OnClickBtn();
    void onClickContrast();
    void onClickOutPut(const Ref<Node>& clicked);
    void clearSelectStatus();
    const std::vector<Ref<ExchangeRender>>& renders() const { return exchangeRenderList_; }
    const RowList& rows() const { return rows_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;

    void setIconHide();
    void initPlayerData(int tab);
    void updateTxtOutPut(int tab);
    void updateBtnStatus(int tab, int surplus);
    bool meetsRequirement();
    void QueryExchangeItem();
    int rank();

    Handle<ShopDialog> shopDialog_;
    std::vector<Ref<Node>> itemRenderList_;
    std::vector<Ref<ExchangeRender>> exchangeRenderList_;
    CellChoice choice_;
    RowList rows_;
    /// The cell last chosen, or -1.
    int selectedIndex_ = -1;
    LuaHook luaUpdatePlayerResource_{"luaUpdatePlayerResource"};
    LuaHook luaCheckEnoughToExchangeItem_{"exchangeShopLogic_CheckEnoughToExchangeItem"};
};

}  // namespace jade
