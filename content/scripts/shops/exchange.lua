-- What the exchange shops leave to scripts: the war-merit and conquest amounts in the header, and whether the hero
-- holds enough of a currency to exchange.

local SHOP_XIANMENG = 60400
local TAB_BATTLE, TAB_CONQUEST = 4, 6
local SORT_OF_TAB = {[TAB_BATTLE] = 5, [TAB_CONQUEST] = 9}
local AMOUNT = "Panel/headPanel/imgNumberBg/txtNumber"

-- By score sort: what the hero is told when it falls short.
local SHORT_OF = {
    [1] = "仙盟贡献不足",
    [3] = "勋章不足",
    [4] = "荣誉不足",
    [5] = "战功不足",
    [7] = "碎片不足",
    [8] = "碎片不足",
    [9] = "征服点不足",
    [10] = "碎片不足",
}

local function score(sort)
    local shops = jade.ShopLogic.instance
    return shops and shops:GetScoreBySort(sort) or 0
end

function luaUpdatePlayerResource(tab)
    local sort = SORT_OF_TAB[tab]
    local panel = jade.UIMgr.GetPanel(SHOP_XIANMENG)
    if not sort or not panel or not panel.displayObject then
        return
    end
    panel.displayObject:at(AMOUNT):get("Label").text = tostring(score(sort))
end

function exchangeShopLogic_CheckEnoughToExchangeItem(sort, total)
    if score(sort) >= total then
        return true
    end
    jade.MessageLogic.ShowErrorMessage(SHORT_OF[sort] or "所需物品不足!")
    return false
end
