-- What the forge's extraction page shows of the essence that the marked pieces will give.

local EXTRACTION = 250200

function EquipExtractionPanel_UpdateGainNum(total)
    local page = jade.UIMgr.GetPanel(EXTRACTION)
    if page then
        page.displayObject:findDescendant("txtGainNum"):get("Label").text = tostring(total)
    end
end
