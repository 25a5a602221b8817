-- On these maps the small map lists bosses in place of NPCs.
local BOSS_MAPS = { [2009] = true }

function maplogicIsBossMap(mapID)
    return BOSS_MAPS[mapID] == true
end
