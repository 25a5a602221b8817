-- Chooses the activity that the main screen forecasts, and keeps the forecast's count-down running.

local TIME_LIMITED_ACTIVITY = jade.GameFunID.TIME_LIMITED_ACTIVITY
local SECONDS_A_DAY = 24 * 60 * 60

TimedActivities = {}

local day

-- The day's activities by their start: each row, with "start" and "finish" in seconds since midnight.
function TimedActivities.today()
    if day then return day end
    day = jade.DBUtils.GetDBDataListLua("select * from client_dailyactivities order by time") or {}
    for _, activity in ipairs(day) do
        local start, finish = activity.time:match("(.+)-(.+)")
        activity.start = jade.TimeActivityUtils.secondsOfDay(start)
        activity.finish = jade.TimeActivityUtils.secondsOfDay(finish)
    end
    return day
end

function TimedActivities.now()
    return jade.GameMain.timerMgr.serverTime // 1000 % SECONDS_A_DAY
end

-- The first that is not over yet, or else tomorrow's first; and 1 when it is tomorrow's.
function timeLimitedAcitvityLogic_GetCurrentActivityID()
    local activities = TimedActivities.today()
    for _, activity in ipairs(activities) do
        if TimedActivities.now() < activity.finish then return activity.id, 0 end
    end
    return activities[1] and activities[1].id or 0, 1
end

-- Also called when the activity that shows has ended.
function timeLimitedAcitvityLogic_sortActivity()
    local isWanted = jade.GameMain.isLoginOK and jade.DistributeLogic.IsOpen(TIME_LIMITED_ACTIVITY)
    if isWanted and #TimedActivities.today() > 0 then jade.ActivityPredictPanel.Show() end
end

-- The gate keeps the day's periods of the rank of gods' timed sources, and the one that runs or comes next: the
-- rank's daily page marks its time-limited tab and list by it. Below the forecast's level the gate keeps none.
local FORECAST_LEVEL = 40
local periodsOfDay

local function followThePeriods()
    local gate = jade.DistributeLogic.instance
    local isWanted = jade.GameMain.isLoginOK and jade.DistributeLogic.IsOpen(TIME_LIMITED_ACTIVITY)
    if not (gate and isWanted and jade.GameMain.playerInfo.level >= FORECAST_LEVEL) then return end
    local today = jade.GameMain.timerMgr.serverTime // 1000 // SECONDS_A_DAY
    if today ~= periodsOfDay then
        gate:updateActivityData()
        periodsOfDay = today
    end
    gate:getCurrentActivity()
end

local function tick()
    followThePeriods()
    timeLimitedAcitvityLogic_sortActivity()
end

local timer
jade.GameMain.evtMgr:listenLua("distribute_delay_check_login_ok_completed", function()
    -- A new login finds the gate's periods cleared.
    periodsOfDay = nil
    timer = timer or jade.GameMain.timerMgr:setIntervalLua(tick, 1000)
    tick()
end)
