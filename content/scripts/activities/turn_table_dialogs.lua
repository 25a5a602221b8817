-- What both wheel dialogs draw beyond the wheel itself: the wheel's lucky value and spins, and the coupon gift bag
-- with what it holds, how many were bought and its price. The dialogs call these after every refresh.

TurnTableNormalDialog = TurnTableNormalDialog or {}
TurnTableWithoutViewDialog = TurnTableWithoutViewDialog or {}

local LUCKY = "幸运值：[6bff1b]{0}[-]  累计抽奖：[6bff1b]{1}[-]次"
local BOUGHT = "已购：[6bff1b]{0}[-]"
local BOUGHT_OF = "限购：[6bff1b]{0}[-]/{1}"
local PRICE = { [1] = "{0}绑元", [2] = "{0}元宝" }
local GIFT_CELL_SCALE = 0.8

-- The item cell of each dialog's gift bag, by the dialog's table; it goes back to its pool when the dialog closes.
local giftCells = {}

local function format(text, ...)
    local values = { ... }
    return (string.gsub(text, "{(%d)}", function(i) return tostring(values[tonumber(i) + 1]) end))
end

local function label(dialog, name)
    local node = dialog.displayObject:findDescendant(name)
    return node and node:get("Label")
end

local function releaseGiftCell(kind)
    if giftCells[kind] then
        jade.ItemRender.Release(giftCells[kind])
        giftCells[kind] = nil
    end
end

-- The first entry of "id*amount|...", or nil for "0" and for text of another form.
local function firstItem(text)
    local id, amount = string.match(text or "", "^%s*(%d+)%s*%*%s*(%d+)")
    id, amount = tonumber(id), tonumber(amount)
    if id and id > 0 and amount then return id, amount end
end

local function showGiftItem(kind, dialog, wheel)
    local parent = dialog.displayObject:findDescendant("itemParent")
    local id, amount = firstItem(wheel.limitItem)
    if not parent or not id then return releaseGiftCell(kind) end
    local giftCell = giftCells[kind]
    if not giftCell then
        giftCell = jade.ItemRender.Request()
        giftCell:SetParent(parent)
        giftCell:SetPosition(0, 0)
        giftCell:SetScale(GIFT_CELL_SCALE)
        giftCells[kind] = giftCell
    end
    local record = jade.RenderData.new(id)
    record.info = jade.ItemInfo.FromTypeID(id)
    record.info.amount = amount
    record.isOnlyTips = true
    giftCell:setData(record)
end

local function update(kind)
    local logic = jade.TurnTableLogic.instance
    if not logic then return end
    local funID = logic.FunId
    local dialog = jade.UIMgr.GetDialogLua(funID)
    local wheel = jade.TurnTableData.GetTurnTableDataById(funID)
    if not dialog or not dialog.displayObject or not wheel then return end

    local lucky = label(dialog, "txtLuckyNum")
    if lucky then
        lucky.text = format(LUCKY, logic.TurnTotalLuckyByFunId[funID] or 0, logic.TurnTotalTimesByFunId[funID] or 0)
    end

    local price = PRICE[wheel.limitType]
    local count, prize = label(dialog, "txtGiftNum"), label(dialog, "txtPrize")
    if count then
        count.text = price and (wheel.limitNum > 0 and format(BOUGHT_OF, logic.BuyGiftCount, wheel.limitNum)
            or format(BOUGHT, logic.BuyGiftCount)) or ""
    end
    if prize then prize.text = price and format(price, wheel.limitValue) or "" end
    -- A wheel whose row names no currency sells no gift bag, and its box does not stand there empty.
    local box = dialog.displayObject:findDescendant("giftBox")
    if box then box:setActive(price ~= nil) end
    showGiftItem(kind, dialog, wheel)
end

for _, kind in ipairs({ "TurnTableNormalDialog", "TurnTableWithoutViewDialog" }) do
    local hooks = _G[kind]
    hooks.UpdateDialog = function() update(kind) end
    hooks.onOpenedUpdate = hooks.UpdateDialog
    hooks.onCloseUpdate = function() releaseGiftCell(kind) end
    hooks.onDisposeUpdate = hooks.onCloseUpdate
end
