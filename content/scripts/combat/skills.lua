-- The skills' share of the hero's fight power, and the skills whose playback the scripts add to.

-- The guild sums up its own skills, and so do the mount, the wings and the hallows.
function calcAttributeLua(node)
    for _, skill in pairs(jade.SkillLogic.instance.playerSkills) do
        node:addValuesOf(skill)
    end
end

-- The two whirls outlast their clip, which is therefore played again and again.
local WHIRL_CLIP_FRAMES = 24

local whirl = {isNeedPlayAnimation = true, isNeedShake = true, isNeedPlayEnd = true}

function whirl.begin(_, caster, _, data)
    local action = data.actionType
    for frame = WHIRL_CLIP_FRAMES, data.oskillEffect.switchframe - 1, WHIRL_CLIP_FRAMES do
        caster:AddFrameTrigger(function()
            if jade.StatusLogic.hasStatus(caster.id, jade.StatusCellInfo.STATUS_USEMAGIC) then caster:PlayAction(action) end
        end, frame)
    end
end

magicAttack107 = whirl
magicAttack307 = whirl
