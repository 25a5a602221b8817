-- panel funid=6400000 layout=ImperialFightForePanel
-- The guild war's forecast in the seven-day dialog: when the first war comes and what it brings.

luaui6400000 = {}

-- A page of the dialog: its top-left corner goes where the dialog keeps its pages.
function luaui6400000.luaDelaySetPosition()
    jade.UIMgr.GetPanel(6400000):setPosition(0, 0)
end
