-- Hands the three settings texts that the server keeps to the settings store.

local Slot = jade.ClientControlAction

SlotOwners = SlotOwners or {}
SlotOwners[Slot.TYPE_HOOK_SETTING] = function(text) jade.SystemSetLogic.instance:UpdateHookSetting(text) end
SlotOwners[Slot.TYPE_SYSTEM_SETTING] = function(text) jade.SystemSetLogic.instance:UpdateSystemSetting(text) end
SlotOwners[Slot.TYPE_LOCALNOTIFY_SETTING] = function(text)
    jade.SystemSetLogic.instance:UpdateLocalNotifySetting(text)
end
