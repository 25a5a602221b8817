-- The welfare hall's own ids each name a tab. The monthly cards are also reached from the malls' card box and from
-- the month-card cell of the recharge dialog, which open the hall on its card tab.
local CARD_TAB = 3
local CARD_ENTRIES = { [jade.GameFunID.WELFARE_HALL_CARD] = true, [71200] = true }

function PrayDialog_SetSelectedItem(funID)
    local hall = jade.PrayDialog.opened()
    if not CARD_ENTRIES[funID] or not hall then
        return false
    end
    hall.tabLeft:SetSelectedItem(hall:GetToggles()[CARD_TAB + 1])
    return true
end
