-- dialog funid=220000 layout=ChallengeHostDialog
-- The challenge hall: god travel, the treasure caves, the expedition and the limit challenge.

luaui220000 = ChallengeHosts.host(220000, "挑战大厅")
