-- The rank of gods' screen follows the server's replies here: the logic hands each one over, and this redraws the
-- dialog and its daily page, and marks how the everyday sources are drawn.

local FunID = jade.GameFunID
local Msg = jade.MsgQuvardenbang
local Source = jade.QuvardenexpDailyData
-- How an everyday entry is drawn and sorted.
local STATE_DONE, STATE_UNLIMITED, STATE_TIMES_LEFT = 1, 2, 3

luaQuvardenbangDialog = {}

local function logic()
    return jade.QuvardenbangLogic.instance
end

local function opened(funID)
    local piece = jade.UIMgr.GetPanel(funID)
    if piece and piece.isOpened then return piece end
end

local function dialog()
    local piece = jade.UIMgr.GetDialogLua(FunID.QUVAR_DEN_BASE)
    if piece and piece.isOpened then return piece end
end

local function markEveryday()
    for _, source in ipairs(logic().getDailyDatas) do
        if source.type == Source.TYPE_DAILY then
            if source.times == Source.UNLIMITED then
                source.state = STATE_UNLIMITED
            elseif source.completedTimes < source.times then
                source.state = STATE_TIMES_LEFT
            else
                source.state = STATE_DONE
            end
        end
    end
end

-- The red points of the daily tab and of the main screen's button: a level-up, and a box to claim.
local function checkNotices()
    local rank = logic()
    rank:checkLevelUpNotify()
    rank:checkBoxNotify()
    jade.DistributeLogic.showRedPoint(FunID.QUVAR_DEN_BASE, FunID.QUVAR_DEN_DAILY, rank.notifyTwo)
    jade.DistributeLogic.showRedPoint(FunID.QUVAR_DEN_BASE, FunID.QUVAR_DEN_BASE, rank.notifyOne)
    local shown = dialog()
    if shown then shown:CheckDailyNotify() end
end

function luaQuvardenbangDialog.OnAction(record)
    checkNotices()
    local daily = opened(FunID.QUVAR_DEN_DAILY)
    if not daily then return end
    daily:RefreshAttributePanel()
    if record.act == Msg.QUERY and logic().isJingjieChanged then daily:TitleChanged() end
end

function luaQuvardenbangDialog.UpdateDailyActivity()
    markEveryday()
    local daily = opened(FunID.QUVAR_DEN_DAILY)
    if daily then daily:OnTodayProgressUpdate() end
end

function luaQuvardenbangDialog.OnDailyAction(action)
    if action.param1 ~= Msg.QUERYBOX then return end
    checkNotices()
    local shown = dialog()
    if shown then shown:UpdateBoxAwardRenders() end
end
