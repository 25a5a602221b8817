#include "quests/guides/guide_logic.h"

#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/event_mgr.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/platform/preferences.h"
#include "hud/main/world_logic.h"
#include "hud/panels/main_bottom_right_panel.h"
#include "hud/quick/main_quick.h"
#include "net/messages/util_records.h"
#include "net/system_client_control_logic.h"
#include "net/tcp_processor.h"
#include "quests/guides/guide_hotspot_panel.h"
#include "quests/guides/hotspot_mgr.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace GuideConst;

constexpr int CHECK_DELAY_MS = 100;
constexpr int RECORD_SLOT = ClientControlAction::TYPE_FINISHED_GUIDES;
/// By the hero's id. The preview of the mount sets it as it closes.
constexpr auto MOUNT_PREFERENCE = "GuideMount{0}";

constexpr MenuGuideSteps EQUIP_STEPS{EQUIP_TRANS_TO_MAIN_ICON, EQUIP_MAIN_ICON,          EQUIP_BTN_ADDITION,
                                     EQUIP_DLG_CLOSE_BUTTON,   EQUIP_TRANS_TO_SKILL_USE, EQUIP_GO_ON_TASK};
constexpr MenuGuideSteps RIDE_STEPS{RIDE_TRANS_TO_MAIN_ICON, RIDE_MAIN_ICON,          RIDE_BTN_AUTO_UPGRAND,
                                    RIDE_DLG_CLOSE_BUTTON,   RIDE_TRANS_TO_SKILL_USE, RIDE_GO_ON_TASK};
constexpr MenuGuideSteps SKILL_STEPS{SKILL_TRANS_TO_MAIN_ICON, SKILL_MAIN_ICON,          SKILL_AUTO_UPGRAND,
                                     SKILL_DLG_CLOSE_BUTTON,   SKILL_TRANS_TO_SKILL_USE, SKILL_GO_ON_TASK};

KeyedTable guidesByType{"select * from client_guide", "type"};

int guideTypeOf(const Ref<Row>& guide) {
    return MyJson::GetInt(guide, "type");
}

bool applies(const Ref<Row>& guide) {
    const int level = GameMain::playerInfo->level();
    const int upperLevel = MyJson::GetInt(guide, "upperlev");
    if (level < MyJson::GetInt(guide, "needlev") || (upperLevel > 0 && level >= upperLevel)) return false;
    const uint64_t taskID = MyJson::GetULong(guide, "task");
    return taskID == 0 || (TaskLogic::instance && TaskLogic::instance->IsTaskFinished(taskID));
}

bool outranks(const Ref<Row>& guide, const Ref<Row>& other) {
    const int priority = MyJson::GetInt(guide, "priority"), otherPriority = MyJson::GetInt(other, "priority");
    if (priority != otherPriority) return priority > otherPriority;
    return MyJson::GetInt(guide, "needlev") < MyJson::GetInt(other, "needlev");
}

void pointAt(std::vector<std::string> steps) {
    HotspotMgr::Instance().PointerToSpot(std::move(steps));
}

void pointThroughMenu(const MenuGuideSteps& steps) {
    // An open menu is the first step done. Reported through `FinishStep`, that would close the pointer, which ends the
    // whole guide while another step is pointed at: this guide's own on a later check, or the last guide's.
    HotspotMgr& spots = HotspotMgr::Instance();
    const bool isMenuOpened = WorldLogic::bottomRightPanel && WorldLogic::bottomRightPanel->isMenuOpened;
    if (isMenuOpened && !spots.IsHotspotCompleted(steps.openMenu)) {
        spots.SetHotspotCompleted(steps.openMenu);
        if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
        AutoFightLogic::Stop();
    } else if (!isMenuOpened && !spots.IsHotspotCompleted(steps.mainIcon)) {
        // The menu was folded while another guide ran, or as the hero changed maps before this guide came back: its
        // icon is out of sight, and the finger goes back to the menu button.
        spots.reopen(steps.openMenu);
    }
    pointAt({steps.openMenu, steps.mainIcon, steps.button, steps.closeDialog, steps.closeMenu, steps.goOnTask});
}

/// The first step points at a branch task's line. With none in the list, its place in the layout is under the lines,
/// often over bare map: the step is passed, and the finger waits for the daily dungeons' challenge.
void pointAtFairyIsland() {
    const auto tracker = UIMgr::GetOpenedUI<MainQuick>(GameFunID::MAIN_QUICK);
    if (tracker && !tracker->showsBranchTask())
        HotspotMgr::Instance().SetHotspotCompleted(BRANCH_TASK_FAIRY_ISLAND_BUTTON);
    pointAt({BRANCH_TASK_FAIRY_ISLAND_BUTTON, FAIRY_ISLAND_CHALLENGE_BUTTON});
}

}  // namespace

void GuideLogic::init() {
    Instance = this;
    DialogUtils::RegisterPanel<GuideHotspotPanel>(GameFunID::GUIDE_HOTSPOT_PANEL);
    evtMgr->listen(TaskEvents::TASK_COMPLETE, this, [] { CheckAllGuide(); });
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, [] { CheckAllGuide(); });
}

void GuideLogic::LoginOK() {
    SystemClientControlLogic::Query(RECORD_SLOT);
}

// A record asked for as the line broke comes no more, and one saved then never arrived: a break closes the dialog of a
// guide, which ends it. A reconnect after a completed login confirms no login again, so this cannot wait for that.
void GuideLogic::initReConnect() {
    if (!hasRecord_) return SystemClientControlLogic::Query(RECORD_SLOT);
    if (isSaveUnsent_) saveRecord();
}

void GuideLogic::onRelogin() {
    finishGuides_.clear();
    hasRecord_ = isSaveWaiting_ = isSaveUnsent_ = false;
    checkTimer_.clear();
    processCheckGuideActive_.reset();
    curGuide_.reset();
    HotspotMgr::Instance().forgetProgress();
}

Ref<Row> GuideLogic::curGuide() {
    return Instance ? Instance->curGuide_ : nullptr;
}

bool GuideLogic::isRunning(int type) {
    return curGuide() && guideTypeOf(curGuide()) == type;
}

const MenuGuideSteps* GuideLogic::runningMenuGuide() {
    switch (guideTypeOf(curGuide())) {
        case GUIDE_TYPE_EQUIP_EXTRANCTION: return &EQUIP_STEPS;
        case GUIDE_TYPE_RIDE_AUTO_UPGRAND: return &RIDE_STEPS;
        case GUIDE_TYPE_SKILL_AUTO_UPGRAND: return &SKILL_STEPS;
        default: return nullptr;
    }
}

// The choice

void GuideLogic::CheckAllGuide() {
    if (!Instance || WebParam::isAppleReviewVersion || Instance->checkTimer_.pending()) return;
    Instance->checkTimer_.setTimeout({Instance.get(), &GuideLogic::delayCheckAllGuide}, CHECK_DELAY_MS);
}

void GuideLogic::delayCheckAllGuide() {
    const Ref<Row> previous = std::exchange(curGuide_, nullptr);
    const RowList& guides = guidesByType.all();
    if (guides.empty() || !GameMain::playerInfo) return;
    if (WebParam::isRemoted()) return CloseGuideHotspotPanel();

    curGuide_ = choose(guides);
    if (previous && MyJson::GetInt(previous, "id") != MyJson::GetInt(curGuide_, "id")) {
        DialogUtils::ClosePanel(GameFunID::GUIDE_HOTSPOT_PANEL);
    }
    if (curGuide_) checkGuideActive(Ref<Row>(curGuide_));
    if (!curGuide_) CloseGuideHotspotPanel();
}

Ref<Row> GuideLogic::choose(const RowList& guides) const {
    Ref<Row> best;
    for (const Ref<Row>& guide : guides) {
        if (isFinished(guide)) continue;
        const bool isForced = processCheckSpecialGuide_.ask(false, guide);
        if (isForced || (applies(guide) && (!best || outranks(guide, best)))) best = guide;
    }
    return best;
}

void GuideLogic::checkGuideActive(const Ref<Row>& guide) {
    switch (guideTypeOf(guide)) {
        case GUIDE_TYPE_TASK_MAIN_QUICK_ACCEPT:
            if (UIMgr::GetOpenedUI(GameFunID::MAIN_QUICK)) pointAt({TASK_MAIN_QUICK_ACCEPT});
            return;
        case GUIDE_TYPE_TASK_DIALOG_ACCEPT:
            if (UIMgr::GetOpenedDialog(GameFunID::NPC_DIALOG)) pointAt({TASK_DIALOG_ACCEPT});
            return;
        case GUIDE_TYPE_EQUIP_EXTRANCTION: return pointThroughMenu(EQUIP_STEPS);
        case GUIDE_TYPE_DREAMBOSS:
            return pointAt({CHALLENGE_BOSS_MAIN_ICON, CHALLENGE_BOSS_TOGGLE_DREAMBOSS, CHALLENGE_BOSS_BTN_CHALLENGE,
                            CHALLENGE_BOSS_EXIT});
        case GUIDE_TYPE_DAILYDUPLICATE:
            if (!MapLogic::instance->IsDuplicate())
                pointAt({QUVARDEN_MAIN_ICON, QUVARDEN_BTN_CHALLENGE_DAILYDUPLICATE});
            return;
        case GUIDE_TYPE_RIDE_AUTO_UPGRAND:
            if (Preferences::getInt(formatText(MOUNT_PREFERENCE, GameMain::heroId())) == 0) return curGuide_.reset();
            return pointThroughMenu(RIDE_STEPS);
        case GUIDE_TYPE_SKILL_AUTO_UPGRAND: return pointThroughMenu(SKILL_STEPS);
        case GUIDE_TYPE_SKILL_USE_FIREST: return pointAt({SKILL_USE_FIRST});
        case GUIDE_TYPE_BRANCH_TASK_FAIRY_ISLAND: return pointAtFairyIsland();
        case GUIDE_TYPE_LOOP_TASK_ROOT: return pointAt({LOOP_TASK_ROOT});
        default: processCheckGuideActive_(guide);
    }
}

// What the panels report

void GuideLogic::FinishStep(const std::string& id, bool isCheck, bool isStopAutoTask) {
    HotspotMgr::Instance().SetHotspotCompleted(id);
    CloseGuideHotspotPanel();
    if (isStopAutoTask) {
        if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
        AutoFightLogic::Stop();
    }
    if (isCheck) CheckAllGuide();
}

void GuideLogic::Finished(const Ref<Row>& guide, bool isAllGuide, bool isAutoTask) {
    if (!guide || !Instance) return;
    CloseGuideHotspotPanel();
    if (!isAllGuide) return HotspotMgr::Instance().ForceCompleteAllCurIDs(isAutoTask);
    Instance->recordFinished(guide);
    CheckAllGuide();
}

void GuideLogic::SaveCompleteCurGuide() {
    if (curGuide()) Instance->recordFinished(std::exchange(Instance->curGuide_, nullptr));
}

void GuideLogic::CloseGuideHotspotPanel() {
    HotspotMgr::Instance().CloseGuideHotspotPanel();
}

// The record

bool GuideLogic::isFinished(const Ref<Row>& guide) const {
    const auto entry = finishGuides_.find(MyJson::GetInt(guide, "id"));
    return entry != finishGuides_.end() && entry->second.isFinished;
}

void GuideLogic::recordFinished(const Ref<Row>& guide) {
    GuideFinishData& entry = finishGuides_[guideTypeOf(guide)];
    if (!entry.isFinished) entry = {.isFinished = true, .count = 1};
    saveRecord();
}

void GuideLogic::OnQueryFinishedGuides(const std::string& text) {
    std::vector<int> unsaved;
    if (std::exchange(isSaveWaiting_, false)) {
        for (const auto& entry : finishGuides_) unsaved.push_back(entry.first);
        finishGuides_.clear();
    }
    hasRecord_ = true;
    for (const std::string& item : splitNonEmpty(text, '-')) readRecordItem(item);
    for (const int type : unsaved) finishGuides_[type] = {.isFinished = true, .count = 1};
    if (!unsaved.empty()) saveRecord();
    // It was chosen before the record came. Its pointer goes with it: left standing on its step, it would end the
    // next guide as soon as that one finds none of its own buttons out yet.
    if (curGuide_ && isFinished(curGuide_)) {
        HotspotMgr::Instance().dropPointer();
        CheckAllGuide();
    }
}

void GuideLogic::readRecordItem(const std::string& item) {
    const std::vector<std::string> fields = split(item, ':');
    const std::optional<int> type = tryParseNumber(fields[0]);
    if (!type) return;
    if (fields.size() == 1) {
        finishGuides_[*type] = {.isFinished = true, .count = 1};
    } else if (const Ref<Row> guide = guidesByType.row(*type)) {
        const int count = tryParseNumber(fields[1]).value_or(0);
        const int times = MyJson::GetInt(guide, "times");
        finishGuides_[*type] = {.isFinished = times == 0 || count >= times, .count = count};
    }
}

void GuideLogic::saveRecord() {
    isSaveWaiting_ = !hasRecord_;
    if (isSaveWaiting_) return;
    std::vector<std::string> items;
    for (const auto& [type, entry] : finishGuides_) {
        items.push_back(entry.isFinished ? toText(type) : formatText("{0}:{1}", type, entry.count));
    }
    isSaveUnsent_ = !GameMain::server || GameMain::server->state() != TCP_STATE::CONNECTED;
    SystemClientControlLogic::Save(RECORD_SLOT, join(items, "-"));
}

}  // namespace jade
