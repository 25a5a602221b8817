-- The daily investment's replies and its red point. Action 3111 answers every request with
--   param1 the kind (1 a state, 2 a purchase, 3 a claim), param2 the plan, param3 the days whose reward is
--   available (0 while not bought), param4 the claimed-day mask, param5 1 for success, param6 the day claimed;
-- each reply carries the plan's state, whatever its kind.

investLogic = investLogic or {}

local QUERY, BUY, RECEIVE = 1, 2, 3
local SUCCESS = 1

local function logic()
    return jade.DailyInvestLogic.instance
end

-- The hall's tab, the open panel and the main-screen icon, which goes once every plan is over.
function investLogic.UpdateNotice()
    local invest = logic()
    if not invest then return end
    invest.NeedNotice = invest:checkHaveNotice()
    local hall = jade.PrayDialog.opened()
    if hall then hall:UpdateDailyInvestNotice() end
    local panel = jade.DailyInvestPanel.opened()
    if panel then panel:UpdateAllStatus() end
    local icon = jade.GameFunID.WELFARE_HALL_INVESTPLAN
    local enabled = not invest:CheckAllOver()
    local data = jade.DistributeLogic.GetData(icon)
    if data and data.isEnable ~= enabled then jade.DistributeLogic.enableIcon(icon, enabled) end
    jade.DistributeLogic.showEffect(icon, icon, invest.NeedNotice)
end

jade.GameMain.evtMgr:listenLua("daily_invest_msg", function(info)
    local invest = logic()
    if not invest then return end
    local kind, plan = info.param1, info.param2
    local success = info.param5 == SUCCESS
    invest:onQueryInfo(plan, info.param3, info.param4)
    if kind == BUY then
        invest:onBuy(plan, success)
    elseif kind == RECEIVE then
        invest:onReceive(plan, info.param6, success)
    end
end)
