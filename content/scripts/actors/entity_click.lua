-- Taps on actors, after the client has chosen its target.

-- Tapping an NPC takes the hero there, and the two talk on arrival.
function onEntityClick(entity)
    if entity.roleType ~= jade.RoleType.NPC then
        return
    end
    jade.MapLogic.instance:AutoRunToMpos(0, entity.nodeX, entity.nodeY, false, entity.typeID)
end
