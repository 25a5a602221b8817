-- dialog funid=5830000 layout=IntegralSourceDialog
-- Where the score of the divination shop comes from, with the way there.

local SOURCE = 5830000
local TEXT = "每次占卜都可获得占卜积分，用于积分商城兑换。"

local dialog
luaui5830000 = {}

function luaui5830000.luaInit()
    dialog = jade.UIMgr.GetDialogLua(SOURCE)
end

function luaui5830000.luaUIReady()
    local root = dialog.displayObject
    root:at("txtSource"):get("Label").text = TEXT
    -- The shop that leads here leaves as this opens: closing brings back its score tab rather than the main screen.
    root:at("btnClose"):get("Button"):onClick(function()
        dialog:back()
        jade.DialogUtils.OpenDialog(jade.GameFunID.SHOP_INTEGRAL)
    end)
    root:at("btnGo"):get("Button"):onClick(function()
        dialog:back()
        jade.DialogUtils.OpenDialog(jade.GameFunID.WELFARE_HALL_DIVINATION)
    end)
end

function luaui5830000.luaOpened()
    local logic = jade.DivinationLogic.instance
    dialog.displayObject:at("txtScore"):get("Label").text = "当前积分：" .. (logic and logic.ShopScore or 0)
end
