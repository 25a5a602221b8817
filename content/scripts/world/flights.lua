-- Where the hero may fly. The map logic asks here after its own checks of the hero's state, before every flight and
-- every entry to a dungeon or an arena.

local FIRST_MAP = 1001 -- the opening's map, which its story leaves by a flight
local IN_DUNGEON = 10  -- "副本地图中无法{0}"

-- A dungeon that leads on by itself (the treasure cave to its next floor, god travel to its next pass) clears the
-- steps of the one passed and enters the next one from inside. That entry passes, once for each one passed: until the
-- next one begins, on this map or the next, the hero stays.
local passedOn = nil

local function goesOn()
    local steps = jade.CommonStepDuplicateLogic.Instance
    local passed = steps ~= nil and steps.curStep == 0 and steps.curCommonDuplicateConfig
    if not passed or passed.id == passedOn then
        return false
    end
    passedOn = passed.id
    return true
end

-- A dungeon's map, the battlefield's and a boss's arena are left by their own exits, not flown out of.
function maplogicIsCanFly(isNeedNotify)
    local map = jade.MapLogic.instance
    if map == nil or map.pMapID == FIRST_MAP or not map:IsDuplicate(0) then
        passedOn = nil -- every way in asks here first
        return true
    end
    if goesOn() then
        return true
    end
    if isNeedNotify then
        local strings = jade.SystemStrings
        jade.MessageLogic.ShowErrorMessage(
            jade.StringUtils.formatText(strings.CANNOT_FLY_ERROR_STRINGS[IN_DUNGEON], strings.FLY_ACTION_STRINGS))
    end
    return false
end
