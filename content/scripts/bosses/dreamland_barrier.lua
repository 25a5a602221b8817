-- panel funid=6820000 layout=DreamlandBarrierPanel
-- The dreamland's barrier time: a token from the bag adds half an hour.

local BARRIER, TOKEN = 6820000, 95020720

luaui6820000 = {}

local function redraw(panel)
    local dreamland = jade.ChallengeDreamlandLogic.Instance
    local left = dreamland and dreamland:GetLeftTime() or 0
    local root = panel.displayObject
    root:at("txtLeft"):get("Label").text = "结界时间剩余：" .. jade.TimeUtils.TimeMSToString(math.floor(left))
    local count = jade.ItemLogic.instance:CheckItemCountInPackage(TOKEN)
    root:at("txtTokens"):get("Label").text = "拥有结界令：" .. count
end

function luaui6820000.luaInit()
    -- The boss tab's figure stands just under the box.
    jade.UIMgr.GetPanel(BARRIER).coversModels = true
end

function luaui6820000.luaUIReady()
    local panel = jade.UIMgr.GetPanel(BARRIER)
    local root = panel.displayObject
    root:at("btnClose"):get("Button"):onClick(function() panel:CloseAndDispose() end)
    root:at("btnUse"):get("Button"):onClick(function()
        local token = jade.ItemLogic.instance:GetItemByType(TOKEN)
        if not token then
            -- None in the bag: the item's sources say where the tokens are had.
            jade.GameMain.evtMgr:dispatch("msg_itemresource_guide", TOKEN)
            return
        end
        jade.ItemLogic.instance:UseItem(token, 0)
        panel:CloseAndDispose()
    end)
end

-- Inside a layer the time runs out while the box is open, as the trace beside it shows.
local ticker

local function stopTicking()
    if ticker then jade.GameMain.timerMgr:clearTask(ticker) end
    ticker = nil
end

function luaui6820000.luaOpened()
    redraw(jade.UIMgr.GetPanel(BARRIER))
    stopTicking()
    ticker = jade.GameMain.timerMgr:setIntervalLua(function()
        local panel = jade.UIMgr.GetPanel(BARRIER)
        if panel then redraw(panel) else stopTicking() end
    end, 1000)
end

function luaui6820000.luaClose()
    stopTicking()
end
