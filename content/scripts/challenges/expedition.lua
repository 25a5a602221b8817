-- The expedition's tab draws what the client tells it to: the difficulty, the stages around the one offered, the day's
-- boxes and the daily reward. The milestones of the best stage are drawn here, and claimed by a tap.

ExpeditionDialog = {}

local MILESTONES = {5, 10, 15, 20}
local bound = setmetatable({}, {__mode = "k"})

local function panel()
    local shown = jade.UIMgr.GetPanel(jade.GameFunID.DUPLICATE_EXPEDITION)
    if shown and shown.isOpened then return shown end
end

local function drawMilestones(shown)
    local logic = jade.ExpeditionLogic.instance
    local mode = shown.curMode
    local best = logic:maxExpedition(mode) % 1000
    local mask = logic:historyMask(mode)
    local root = shown.displayObject:at("content/historyPanel")
    for index, stage in ipairs(MILESTONES) do
        local cell = root:at("history" .. index)
        local claimed = jade.ExpeditionUtils.GetExpeditionBoxAwardState(mask, index - 1)
        local state = cell:at("txtState"):get("Label")
        if claimed then
            state.text = "[5aff00]已领取[-]"
        elseif best >= stage then
            state.text = "[ff8916]可领取[-]"
        else
            state.text = "[5d6b9f]未达成[-]"
        end
        cell:at("redPoint"):setActive(best >= stage and not claimed)
        if not bound[cell] then
            bound[cell] = true
            cell:get("Button"):onClick(function()
                local now = panel()
                if not now then return end
                local current = jade.ExpeditionLogic.instance
                local m = now.curMode
                if current:maxExpedition(m) % 1000 >= stage
                    and not jade.ExpeditionUtils.GetExpeditionBoxAwardState(current:historyMask(m), index - 1) then
                    current:queryModeAward(m + 1, index - 1)
                end
            end)
        end
    end
end

function ExpeditionDialog.UpdatePanel()
    local shown = panel()
    if not shown then return end
    if not shown.hasRenders then
        shown:initRenders()
        shown:initItem()
    end
    shown:calcCurrentMode()
    shown:updateBossState()
    shown:updateBoxAward()
    ExpeditionDialog.UpdateDailyReward()
end

function ExpeditionDialog.UpdateDailyReward()
    local shown = panel()
    if not shown or not shown.hasRenders then return end
    shown.dailyRewardRender:SetDailyRewardData(shown.curMode)
    drawMilestones(shown)
end
