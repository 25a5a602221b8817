-- The equipment collection: the colour-level record that the server keeps for it in its slot, and which of its tabs
-- show: a type's tab shows while the type is open.

local Slot = jade.ClientControlAction

SlotOwners = SlotOwners or {}
SlotOwners[Slot.TYPE_EQUIP_GATHER] = function(text) jade.EquipGatherLogic.instance:UpdateEquipGatherStatus(text) end

worldLogic = worldLogic or {}
function worldLogic.CheckEquipGatherIsOpen(type) return jade.EquipGatherLogic.instance:CheckIsOpen(type) end
