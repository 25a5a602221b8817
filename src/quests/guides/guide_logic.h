#pragma once

#include <string>

#include "assets/data/table_cache.h"
#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "core/ordered_map.h"
#include "core/time/timer_mgr.h"
#include "quests/guides/guide_const.h"

namespace jade {

/// The steps of a guide that leads through the module menu to a dialog's button, and back to the tracker.
struct MenuGuideSteps {
    const char* openMenu;
    const char* mainIcon;
    const char* button;
    const char* closeDialog;
    const char* closeMenu;
    const char* goOnTask;
};

/// Decides which one of the rows of client_guide applies now, has `HotspotMgr` point at its steps, and keeps the record
/// of the finished guides on the server. What panels call is static, and does nothing in a test without this logic:
///
///     if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_SKILL_AUTO_UPGRAND)) {
///         GuideLogic::FinishStep(GuideConst::SKILL_AUTO_UPGRAND, true, true);
///     }
class GuideLogic final : public LogicBase {
public:
    static inline Handle<GuideLogic> Instance;

    /// The row that the last check chose, or null.
    static Ref<Row> curGuide();
    static bool isRunning(int type);
    /// Null unless the current guide is one through the module menu.
    static const MenuGuideSteps* runningMenuGuide();

    /// Chooses anew in 100 ms. Further requests until then change nothing.
    static void CheckAllGuide();
    /// The step `id` was done. If the pointer is on another step, that ends the guide.
    static void FinishStep(const std::string& id, bool isCheck, bool isStopAutoTask);
    /// With `isAllGuide` the guide was followed to its end; without, it is cut short.
    static void Finished(const Ref<Row>& guide, bool isAllGuide, bool isAutoTask);
    /// Records the current guide as finished, and drops it.
    static void SaveCompleteCurGuide();
    /// Ends the guide too, unless the step that is pointed at was done.
    static void CloseGuideHotspotPanel();

    /// The server's record, by way of the scripts: "3-6-9:1" has the types 3 and 6 finished, and 9 done once.
    void OnQueryFinishedGuides(const std::string& text);

private:
    struct GuideFinishData {
        bool isFinished = false;
        int32_t count = 0;
    };

    void init() override;
    void LoginOK() override;
    void initReConnect() override;
    void onRelogin() override;

    void delayCheckAllGuide();
    Ref<Row> choose(const RowList& guides) const;
    void checkGuideActive(const Ref<Row>& guide);
    bool isFinished(const Ref<Row>& guide) const;
    void readRecordItem(const std::string& item);
    void recordFinished(const Ref<Row>& guide);
    void saveRecord();

    /// By type.
    OrderedMap<int, GuideFinishData> finishGuides_;
    /// Until the server has answered, a save would overwrite what it keeps, and waits.
    bool hasRecord_ = false;
    bool isSaveWaiting_ = false;
    /// The last save went out while the line was down, and so went nowhere.
    bool isSaveUnsent_ = false;
    Ref<Row> curGuide_;
    Timer checkTimer_;
    LuaHook processCheckGuideActive_{"processCheckGuideActive"};
    LuaHook processCheckSpecialGuide_{"processCheckSpecialGuide"};
};

}  // namespace jade
