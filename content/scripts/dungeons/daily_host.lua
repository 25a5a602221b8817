-- dialog funid=210000 layout=ChallengeHostDialog
-- The daily dungeons.

luaui210000 = ChallengeHosts.host(210000, "日常副本")
