-- panel funid=6400000 layout=ImperialFightForePanel
-- The guild war's forecast in the seven-day dialog: when the first war comes and what it brings.

luaui6400000 = {}
