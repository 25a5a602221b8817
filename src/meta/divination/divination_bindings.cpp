/*
 * Opens the divination lottery to Lua: its prizes and preview rows, the logic with its requests
 * and server handlers, the three panels and the helper functions. Most entries bind a member
 * directly. The lambdas stand where the C++ form would not suit a script: an array with positions
 * from 1, a map, and a pointer into storage that can be replaced.
 */
#include "core/lua/lua_binder.h"
#include "items/model/item_info.h"
#include "meta/divination/divination_logic.h"
#include "meta/divination/divination_panel.h"
#include "meta/divination/divination_storage_panels.h"
#include "meta/divination/divination_utils.h"
#include "net/messages/action_info.h"
#include "net/messages/util_records.h"

namespace jade {

LUA_CLASS(DivinationResultItem) {
    LUA_READONLY(itemtype);
    LUA_READONLY(itemid);
    LUA_READONLY(index);
}

LUA_CLASS(PreviewItemData) {
    LUA_READONLY(id);
    LUA_READONLY(levelMin);
    LUA_READONLY(levelMax);
    // Positions count from 1 as in Lua: 1 reads element 0 and 32 reads element 31. Outside that
    // range, such as 0 or 33, the result is 0, the same as a position without a prize, where at()
    // would throw.
    type.function("prize", [](PreviewItemData& row, int position) {
        return position >= 1 && position <= PreviewItemData::PREVIEW_ITEM_COUNT
                   ? static_cast<int64_t>(row.posArray.at(static_cast<size_t>(position - 1)))
                   : int64_t{0};
    });
    LUA_MEMBER(toString);
}

LUA_CLASS(DivinationLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(TICKET_ITEM);
    LUA_CONSTANT(DIVINATION_NEED);
    LUA_CONSTANT(DIVINATION_ONE);
    LUA_CONSTANT(DIVINATION_TEN);
    LUA_CONSTANT(STORAGE_MAX_COUNT);
    LUA_CONSTANT(SHOP_SCORE);
    LUA_CONSTANT(SHOP_BUY);
    LUA_CONSTANT(luckyTypeEx);
    LUA_CONSTANT(luckyType);
    LUA_CONSTANT(luckSelfType);
    LUA_GETTER(ShopScore);
    LUA_GETTER(Ticket);
    LUA_MEMBER(hasGoodItem);
    LUA_MEMBER(divinationResultList);
    LUA_MEMBER(pack);
    LUA_MEMBER(selfLines);
    LUA_MEMBER(luckySuperLines);
    LUA_MEMBER(luckActionArrEx);
    LUA_MEMBER(divinationDialog);
    LUA_MEMBER(RequestDivinationOne);
    LUA_MEMBER(RequestDivinationTen);
    LUA_MEMBER(onConfirmBuy_TICKET_ITEM);
    LUA_MEMBER(onBtnClickBuyOne);
    LUA_MEMBER(onBtnClickBuyTen);
    LUA_MEMBER(onCheckBox);
    LUA_MEMBER(IsNotShowComfirmTips);
    LUA_MEMBER(setIsNotShowComfirmTips);
    LUA_MEMBER(QueryDivinationPack);
    LUA_MEMBER(QueryDivinationShop);
    LUA_MEMBER(queryDivinationMessage);
    LUA_MEMBER(RequestOutItem);
    LUA_MEMBER(RequestOutItemAll);
    LUA_MEMBER(onDivinationString);
    LUA_MEMBER(onShopScore);
    LUA_MEMBER(onLuckyAction);
    LUA_MEMBER(onLuckyActionEx);
    LUA_MEMBER(onUpdateItem);
    LUA_MEMBER(onOutItem);
    LUA_MEMBER(UpdateDivinationNotic);
    LUA_MEMBER(GetItemNameWithColor);
    LUA_MEMBER(ReadAllPreviewItemDatas);
    // A list of the items alone, in the order of their ids. It is built at each call, so items
    // stored or taken out later do not change a list that a script already holds.
    type.function("packMap", [](DivinationLogic& logic) {
        ValueList stored;
        for (const auto& [id, item] : logic.packMap()) stored.push_back(item);
        return stored;
    });
    // Hands out a copy, because the pointer leads into rows that a new reading or a relogin
    // destroys. Without rows the script gets an empty optional.
    type.function("GetPreviewItemDatas", [](DivinationLogic& logic) {
        const PreviewItemData* row = logic.GetPreviewItemDatas();
        return row ? std::optional<PreviewItemData>(*row) : std::nullopt;
    });
    // Counts the stored items without building the list that packMap makes.
    type.function("packCount", [](DivinationLogic& logic) { return static_cast<int>(logic.packMap().size()); });
}

LUA_CLASS(DivinationPanel) {
    LUA_MEMBER(luckyType);
    LUA_MEMBER(isShowAwardItemTip);
    LUA_MEMBER(ResetButton);
    LUA_MEMBER(DisableButton);
    LUA_MEMBER(RefreshMoney);
    LUA_MEMBER(RefreshScore);
    LUA_MEMBER(RefreshLuckyBox);
    LUA_MEMBER(DivinationPackNotic);
    LUA_MEMBER(onDivinationOne);
    LUA_MEMBER(onDivinationTen);
    LUA_MEMBER(OnDropItem);
    LUA_MEMBER(OnUpdateOrAddItem);
    LUA_MEMBER(onSelectTabbar);
    LUA_MEMBER(onClickOneTimes);
    LUA_MEMBER(onClickTenTimes);
    LUA_MEMBER(onClickPreview);
    LUA_MEMBER(onClickStorage);
    LUA_MEMBER(onClickShop);
    LUA_MEMBER(luckyLines);
    LUA_MEMBER(storagePanel);
}

LUA_CLASS(DivinationStoragePanel) {
    LUA_GETTER(page);
    LUA_MEMBER(slots);
    LUA_MEMBER(OnDropItem);
    LUA_MEMBER(OnUpdateItem);
    LUA_MEMBER(OnUpdateOrAddItem);
    LUA_MEMBER(OnAddItem);
    LUA_MEMBER(onScrollEnd);
}

LUA_CLASS(DivinationPreviewPanel) {
    LUA_MEMBER(slots);
}

LUA_NAMESPACE(DivinationUtils) {
    LUA_MEMBER(GetDivinationDatas);
    LUA_MEMBER(GetDivinationGoodItem);
}

}  // namespace jade
