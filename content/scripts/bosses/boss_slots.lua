-- Hands the followed wild bosses, which the server keeps in a client-control slot, to the boss hub.

local Slot = jade.ClientControlAction

SlotOwners = SlotOwners or {}
SlotOwners[Slot.TYPE_BOSS_NOTICE] = function(text) jade.ChallengeBossLogic.Instance:initIsNeedNotices(text) end
