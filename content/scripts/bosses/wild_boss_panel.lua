-- panel funid=330100 layout=WildBossPanel
-- The wild-boss tab's script side: the kills that the scripts count are the kills left, and the go box's buy-one
-- button buys a kill at once.

luaui330100 = {}

function luaui330100.luaOpenedUpdate()
    local hub = jade.ChallengeBossLogic.Instance
    if hub then hub.luaAddWildBossAtkTimes = hub.leftWildAtkNum end
end

function luaui330100.onBtnClick(isBuy)
    if isBuy then jade.ChallengeBossLogic.Instance:ToBuyWildBossAtkNum() end
end
