-- Hands the item logic the texts that the server keeps for it: the bonuses last announced, and what to extract.

local Slot = jade.ClientControlAction

SlotOwners = SlotOwners or {}
for slot, receiver in pairs({
    [Slot.TYPE_EQUIP_PROPERTY_COUNT] = "OnEquipPropertyCount",
    [Slot.TYPE_EQUIP_STRENGTHSUIT_LEVEL] = "OnEquipStrengthSuitLevel",
    [Slot.TYPE_EQUIP_ADDITIONSUIT_LEVEL] = "OnEquipAdditionSuitLevel",
    [Slot.TYPE_EQUIP_BLESSSUIT_LEVEL] = "OnEquipBlessSuitLevel",
    [Slot.TYPE_EQUIP_EXTRACTION] = "UpdateExtractionData",
}) do
    SlotOwners[slot] = function(text)
        local items = jade.ItemLogic.instance
        items[receiver](items, text)
    end
end
