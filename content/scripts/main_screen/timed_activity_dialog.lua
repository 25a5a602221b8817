-- dialog funid=6890000 layout=TimedActivityDialog
-- The day's time-limited activities, and how each stands.

local dialog
luaui6890000 = {}

local function standing(activity)
    local now = TimedActivities.now()
    if now < activity.start then return "未开始" end
    return now < activity.finish and "[6bff1b]进行中[-]" or "[8794c4]已结束[-]"
end

-- An open dialog follows the clock: an activity starts and ends while it shows, and at midnight the day begins again.
local ticker

local function showStandings()
    local rows = dialog.displayObject:at("view/rows")
    for index, activity in ipairs(TimedActivities.today()) do
        local row = rows:find("row" .. index)
        if row then row:at("txtState"):get("Label").text = standing(activity) end
    end
end

local function stopTicking()
    if ticker then jade.GameMain.timerMgr:clearTask(ticker) end
    ticker = nil
end

function luaui6890000.luaInit()
    dialog = jade.UIMgr.GetDialogLua(jade.GameFunID.TIME_LIMITED_ACTIVITY)
end

function luaui6890000.luaUIReady()
    dialog.displayObject:at("btnClose"):get("Button"):onClick(function() dialog:back() end)
end

function luaui6890000.luaOpened()
    local rows = dialog.displayObject:at("view/rows")
    for index, activity in ipairs(TimedActivities.today()) do
        local row = rows:find("row" .. index) or rows:at("row1"):clone(rows)
        row.name = "row" .. index
        row:at("txtName"):get("Label").text = activity.name
        row:at("txtHours"):get("Label").text = activity.time:gsub("(%d+:%d+):%d+", "%1")
        row:at("txtDesc"):get("Label").text = activity.desc
    end
    rows:get("Grid"):Reposition()
    showStandings()
    stopTicking()
    ticker = jade.GameMain.timerMgr:setIntervalLua(showStandings, 1000)
end

function luaui6890000.luaClose()
    stopTicking()
end
