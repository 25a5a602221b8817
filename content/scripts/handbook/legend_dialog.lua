-- dialog funid=9010000 layout=LegendDialog

local LEGEND = 9010000
local TEXT = "相传昆仑之巅有一条白玉铺成的长路，直通天门。上古一战，玉路崩碎，散落九州，妖魔自裂隙中涌入人间。\n"
    .. "寻回碎玉、重续此路的人，便可登天问道。"

luaui9010000 = {}

function luaui9010000.luaUIReady()
    local dialog = jade.UIMgr.GetDialogLua(LEGEND)
    local root = dialog.displayObject
    root:at("txtLegend"):get("Label").text = TEXT
    root:at("btnClose"):get("Button"):onClick(function() dialog:back() end)
    root:at("btnLeave"):get("Button"):onClick(function()
        jade.MessageBox4.instance:Showlua("要合上手册，回到旅途中吗？", function(confirmed)
            if confirmed then jade.GameMain.evtMgr:dispatch("lua_close_dialog", LEGEND, true) end
        end, "合上", "再看看")
    end)
end
