/*
 * Exposes the guide system to Lua scripts: the guide logic, the hotspots with their manager, and a
 * chosen part of the constants and tips. Scripts can thus ask which guide runs, register the
 * widgets it points at and report finished steps. A constant missing from the lists below is not
 * exported here.
 */
#include "core/lua/lua_binder.h"
#include "core/lua/lua_constants.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "widgets/widget.h"

namespace jade {

// Each getter builds a new std::string, and no setter is given, so scripts cannot alter the shared
// step tables.
LUA_CLASS(MenuGuideSteps) {
    type.property("openMenu", [](MenuGuideSteps& steps) { return std::string(steps.openMenu); });
    type.property("mainIcon", [](MenuGuideSteps& steps) { return std::string(steps.mainIcon); });
    type.property("button", [](MenuGuideSteps& steps) { return std::string(steps.button); });
    type.property("closeDialog", [](MenuGuideSteps& steps) { return std::string(steps.closeDialog); });
    type.property("closeMenu", [](MenuGuideSteps& steps) { return std::string(steps.closeMenu); });
    type.property("goOnTask", [](MenuGuideSteps& steps) { return std::string(steps.goOnTask); });
}

LUA_CLASS(GuideLogic) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(curGuide);
    LUA_MEMBER(isRunning);
    LUA_MEMBER(CheckAllGuide);
    LUA_MEMBER(FinishStep);
    LUA_MEMBER(Finished);
    LUA_MEMBER(SaveCompleteCurGuide);
    LUA_MEMBER(CloseGuideHotspotPanel);
    LUA_MEMBER(OnQueryFinishedGuides);
    type.function("runningMenuGuide", [] {
        // Null unless an equipment, mount or skill guide runs. The steps are then copied into the
        // optional; otherwise it is empty.
        const MenuGuideSteps* steps = GuideLogic::runningMenuGuide();
        return steps ? std::optional(*steps) : std::nullopt;
    });
}

LUA_CLASS(Hotspot) {
    // Completion is looked up by this id, so scripts may read it but not replace it.
    LUA_READONLY(id);
    LUA_MEMBER(tips);
    LUA_MEMBER(position);
    LUA_MEMBER(layerType);
    LUA_MEMBER(dirType);
    LUA_MEMBER(isCompleted);
    LUA_MEMBER(isSingle);
}

LUA_CLASS(HotspotMgr) {
    // The C++ call gives a reference, which is wrapped in a Ref for the binder.
    type.function("Instance", [] { return Ref<HotspotMgr>(&HotspotMgr::Instance()); });
    LUA_MEMBER(RegisterHotspot).defaults(false, false, false);
    LUA_MEMBER(PointerToSpotLua);
    LUA_MEMBER(SetHotspotCompleted);
    LUA_MEMBER(IsHotspotCompleted);
    LUA_MEMBER(ResetCurIDs);
    LUA_MEMBER(ForceCompleteAllCurIDs);
    LUA_MEMBER(CloseGuideHotspotPanel);
}

LUA_NAMESPACE(GuideConst) {
    LUA_CONSTANTS(GUIDE_TYPE_TASK_DIALOG_ACCEPT, GUIDE_TYPE_LOOP_TASK_ROOT, TASK_DIALOG_ACCEPT, LOOP_TASK_ROOT,
                  DLG_CLOSE_BUTTON);
    LUA_CONSTANTS(LAYER_TYPE_SCENE_BOTTOM_RIGHT, LAYER_TYPE_SCENE_TOP, LAYER_TYPE_SCENE_TOP_RIGHT,
                  LAYER_TYPE_SCENE_TASK, LAYER_TYPE_DIALOG, LAYER_TYPE_SCENE_SKILL_USE, LAYER_TYPE_SCENE_OTHER,
                  LAYER_TYPE_MAIN_SCENE);
    // The panel halves these to choose an arrow: 2 and 3 both give 1, the top one.
    LUA_CONSTANTS(DIR_TYPE_LEFT_UP, DIR_TYPE_LEFT_DOWN, DIR_TYPE_TOP_R, DIR_TYPE_TOP_L, DIR_TYPE_RIGHT_UP,
                  DIR_TYPE_RIGHT_DOWN, DIR_TYPE_BOTTOM_R, DIR_TYPE_BOTTOM_L);
}

LUA_NAMESPACE(GuideStrings) {
    LUA_CONSTANTS(DLG_CLOSE, TASK_CONTINUE, BRANCH_TASK_FAIRY_ISLAND_GO_ON, QUVARDEN_DAILYDUPLICATE_STEP_2,
                  STR_LOOP_TASK_ROOT);
}

}  // namespace jade
