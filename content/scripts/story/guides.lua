-- Hands the record of finished guides to the guide logic, and marks the hotspot of the talk, which no panel registers.

local Guide = jade.GuideConst

SlotOwners = SlotOwners or {}
SlotOwners[jade.ClientControlAction.TYPE_FINISHED_GUIDES] = function(text)
    jade.GuideLogic.Instance:OnQueryFinishedGuides(text)
end

local function mark(id, tips, ui, path, layer, direction)
    if not (ui and ui.isOpened) then return end
    local target = ui.displayObject:at(path):get("Widget")
    jade.HotspotMgr.Instance():RegisterHotspot(id, tips, target, jade.Vec3(0, 0), layer, direction)
end

-- Runs for each unfinished guide at every check, so a widget is marked anew just before it can be pointed at.
function processCheckSpecialGuide(guide)
    if guide.type == Guide.GUIDE_TYPE_TASK_DIALOG_ACCEPT then
        mark(Guide.TASK_DIALOG_ACCEPT, jade.GuideStrings.TASK_CONTINUE, jade.UIMgr.GetDialog(jade.GameFunID.NPC_DIALOG),
             "npcPanel/Panel/bg/btnCommit", Guide.LAYER_TYPE_DIALOG, Guide.DIR_TYPE_RIGHT_UP)
    end
    return false
end
