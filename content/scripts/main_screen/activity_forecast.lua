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

local timer
jade.GameMain.evtMgr:listenLua("distribute_delay_check_login_ok_completed", function()
    timer = timer or jade.GameMain.timerMgr:setIntervalLua(timeLimitedAcitvityLogic_sortActivity, 1000)
    timeLimitedAcitvityLogic_sortActivity()
end)
