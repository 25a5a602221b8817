-- The fashion tab's activate buttons: one beside each part that is not active while the bag holds its item.

local FASHION_DRESS = 20100

luaui20100 = luaui20100 or {}
local wanted = {}  -- the part item of each button
local bound = setmetatable({}, {__mode = "k"})

local function button(position)
    local panel = jade.UIMgr.GetPanel(FASHION_DRESS)
    return panel and panel.displayObject and panel.displayObject:at("leftPanel/btnActive" .. position)
end

local function activate(position)
    local item = jade.ItemLogic.instance:GetItemByType(wanted[position] or 0)
    if item then jade.FashionDressLogic.instance:ActivePosition(item, jade.GameMain.playerInfo.id, 0) end
    local shown = button(position)
    if shown then shown:setActive(false) end
end

function luaui20100.setBtnAndItemid(position, itemID, active)
    local shown = button(position)
    if not shown then return end
    wanted[position] = itemID
    shown:setActive(not active and jade.ItemLogic.instance:CheckItemCountInPackage(itemID) > 0)
    if not bound[shown] then
        bound[shown] = true
        shown:get("Button"):onClick(function() activate(position) end)
    end
end

function luaui20100.closeItemJiHuo()
    for position = 1, 4 do
        local shown = button(position)
        if shown then shown:setActive(false) end
    end
end
