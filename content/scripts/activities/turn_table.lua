-- The lottery wheels' periods. A wheel's row says how its period is counted ("opentype") and which part of that count
-- it spans ("time"):
--   1  days since the server opened, "first-last" (the opening day is day 1);
--   2  a direct time, "yyMMddHHmm-yyMMddHHmm";
--   3  days since the servers were merged, "first-last".
-- The period ends at the midnight after its last day, or at the direct end time.

TurnTableLogic = TurnTableLogic or {}

local function logic()
    return jade.TurnTableLogic.instance
end

local function now()
    return jade.GameMain.timerMgr.serverTime
end

local function range(text)
    local first, last = string.match(text or "", "^%s*(%d+)%s*%-%s*(%d+)%s*$")
    if first then return tonumber(first), tonumber(last) end
end

local function dayStart(yyMMddHHmm)
    if not yyMMddHHmm or yyMMddHHmm == 0 then return nil end
    return jade.TimeUtils.MillSecondByTimeString(tostring(yyMMddHHmm), "yyMMddHHmm")
end

-- The period of a wheel as [start, end) in ms of server time, or nil when its row does not give one.
local function period(funID)
    local wheel = jade.TurnTableData.GetTurnTableDataById(funID)
    if not wheel then return nil end
    local current = logic()
    if wheel.openType == jade.TurnTableLogic.OPEN_BY_DIRECTTIME then
        local first, last = string.match(wheel.time, "^%s*(%d+)%s*%-%s*(%d+)%s*$")
        if not first then return nil end
        return dayStart(tonumber(first)), dayStart(tonumber(last))
    end
    local origin
    if wheel.openType == jade.TurnTableLogic.OPEN_BY_OPENSERVERTIME then
        origin = dayStart(current.OpenServerTime)
    elseif wheel.openType == jade.TurnTableLogic.OPEN_BY_MIXSERVERTIME then
        origin = dayStart(current.MixServerTime)
    end
    local first, last = range(wheel.time)
    if not origin or not first then return nil end
    local day = jade.TurnTableLogic.DAY_DELAY
    return origin + (first - 1) * day, origin + last * day
end

function TurnTableLogic.CheckIsInActivity(funID, needNotice)
    local from, to = period(funID)
    local t = now()
    local inside = from ~= nil and t >= from and t < to
    if not inside and needNotice then
        jade.MessageLogic.ShowErrorMessage("不在活动开放时间内")
    end
    return inside
end

function TurnTableLogic.GetSurplusTime(funID)
    local from, to = period(funID)
    if not from then return 0 end
    return math.max(0, math.floor(to - now()))
end
