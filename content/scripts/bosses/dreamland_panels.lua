-- panel funid=6840000 layout=DreamlandKilledPanel
-- What befell the hero in the dreamland, as the server tells it.

local KILLED = 6840000

luaui6840000 = {}

function luaui6840000.luaUIReady()
    local panel = jade.UIMgr.GetPanel(KILLED)
    for _, name in ipairs{"btnClose", "btnConfirm"} do
        panel.displayObject:at(name):get("Button"):onClick(function() panel:CloseAndDispose() end)
    end
end

function luaui6840000.luaOpened()
    local panel = jade.UIMgr.GetPanel(KILLED)
    panel.displayObject:at("txtInfo"):get("Label").text = tostring(panel.data or "")
end
