-- panel funid=330100 layout=WildBossPanel
-- The wild-boss tab's script side: the go box's buy-one button buys a kill at once.

luaui330100 = {}

function luaui330100.onBtnClick(isBuy)
    if isBuy then jade.ChallengeBossLogic.Instance:ToBuyWildBossAtkNum() end
end
