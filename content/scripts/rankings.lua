-- The rank dialog's list sizes: a tab's position in the tab column gives its list, whose rank id is the key of its
-- size. And the hero's own place in a list, which the server sends as generic action 5.

local Const = jade.RankConst
local ACTION_REQUEST_MYRANK = 5

function getChoiceTypeByTab(position)
    return Const.rankIDAt(position)
end

function getRankCount(rankID)
    return Const.RANK_ITEMS_COUNT(rankID)
end

ActionHandlers = ActionHandlers or {}
ActionHandlers[ACTION_REQUEST_MYRANK] = function(action)
    jade.RankLogic.instance:onMyRankReturnHandler(action)
end
