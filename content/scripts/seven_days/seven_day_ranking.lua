-- The seven-day ranking's script side: the guild war's forecast reminder, and the phases of the growth systems that
-- only the scripts know.

ImperialFightForeNoticeLogic = {}

-- The forecast only announces the war: nothing to claim, so its reminder goes out once the event asks.
function ImperialFightForeNoticeLogic.isNeedNotice()
    local event = jade.SevenDayActivityLogic.instance
    if event then event.luaIsNeetRedPoint = false end
end

-- No yuan god or halo grows in this client yet: their phases stay at the start.
function yuanGodLogic_GetPhase()
    return 0
end

function halo_GetHaloPhase()
    return 0
end

function halo_GetInfoByStarsNum(totalStar)
    if totalStar <= 0 then return "" end
    return string.format("%d阶%d星", (totalStar - 1) // 10 + 1, (totalStar - 1) % 10 + 1)
end
