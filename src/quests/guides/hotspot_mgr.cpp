/*
 * Keeps one record per hotspot id, with its target and its completed mark, and turns the running
 * guide's list of steps into one pointer on the screen. PointerToSpot stores the list and starts a
 * short timer; delayCheck then takes the first open step, and openPointer shows it in the hotspot
 * panel. The pointer comes down through dropPointer, either directly or, while its step is still
 * open, after ForceCompleteAllCurIDs has marked the steps and had GuideLogic save the guide.
 */
#include "quests/guides/hotspot_mgr.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/text/text.h"
#include "hud/quick/main_quick.h"
#include "quests/guides/guide_hotspot_panel.h"
#include "quests/guides/guide_logic.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_logic.h"
#include "ui/framework/dialog_utils.h"

namespace jade {

namespace {

constexpr int CHECK_DELAY_MS = 200;
/// Lets the main screen slide back in after the dialogs have closed.
constexpr int MAIN_SCENE_DELAY_MS = 500;
constexpr int AUTO_TASK_DELAY_MS = 10000;

// A funid of 0 counts as not closed, so a guide without a dialog is not ended by this test.
bool isGuideDialogClosed() {
    const int funID = MyJson::GetInt(GuideLogic::curGuide(), "funid");
    return funID != 0 && !UIMgr::GetOpenedDialog(funID);
}

}  // namespace

HotspotMgr& HotspotMgr::Instance() {
    static const Ref<HotspotMgr> instance = make<HotspotMgr>();
    return *instance;
}

Ref<Hotspot> HotspotMgr::RegisterHotspot(const std::string& id, const std::string& tips, const Ref<Widget>& target,
                                         Vec3 position, int layerType, int dirType, bool isCheckNow, bool isSingle,
                                         bool isUseOriTarget) {
    // An unknown id gets a null entry here, which the block below fills at once. Nothing else adds
    // entries, so code that walks the map needs no null check.
    Ref<Hotspot>& spot = hotspots_[id];
    if (!spot) {
        spot = make<Hotspot>();
        spot->id = id;
        spot->tips = tips;
        spot->layerType = layerType;
        spot->dirType = dirType;
        spot->isSingle = isSingle;
        // The check only starts a delay, so the target and position set below are in place before
        // a guide is chosen.
        if (isCheckNow) GuideLogic::CheckAllGuide();
    }
    spot->target = target;
    spot->targetOriWorldPos = GetTargetOriWorldPos(target, dirType);
    spot->isUseOriTarget = isUseOriTarget;
    spot->position = position;
    return spot;
}

Vec3 HotspotMgr::GetTargetOriWorldPos(const Ref<Widget>& target, int dirType) {
    return target ? GuideHotspotPanel::GetPivotWorldPosition(target, GuideHotspotPanel::aimedEdge(dirType)) : Vec3();
}

Ref<Hotspot> HotspotMgr::find(const std::string& id) const {
    const auto found = hotspots_.find(id);
    return found == hotspots_.end() ? nullptr : found->second;
}

void HotspotMgr::SetHotspotCompleted(const std::string& id) {
    // The close button's step never takes the mark, so it can be pointed at again and again.
    if (const Ref<Hotspot> spot = find(id); spot && id != GuideConst::DLG_CLOSE_BUTTON) spot->isCompleted = true;
}

bool HotspotMgr::IsHotspotCompleted(const std::string& id) const {
    const Ref<Hotspot> spot = find(id);
    return spot && spot->isCompleted;
}

void HotspotMgr::reopen(const std::string& id) {
    if (const Ref<Hotspot> spot = find(id)) spot->isCompleted = false;
}

void HotspotMgr::markCurrentSteps(bool isCompleted) {
    for (const std::string& id : currentIDs_) {
        if (const Ref<Hotspot> spot = find(id)) spot->isCompleted = isCompleted && id != GuideConst::DLG_CLOSE_BUTTON;
    }
}

void HotspotMgr::PointerToSpot(std::vector<std::string> ids) {
    currentIDs_ = std::move(ids);
    // An empty list starts no check; one that is already pending will find no step and take the
    // pointer down.
    if (currentIDs_.empty()) return currentHotspot_.reset();
    // A pending check is not restarted. It reads currentIDs_ when it fires, so of two calls 50 ms
    // apart the second list is used, 200 ms after the first call.
    if (!checkTimer_.pending()) checkTimer_.setTimeout({this, &HotspotMgr::delayCheck}, CHECK_DELAY_MS);
}

void HotspotMgr::PointerToSpotLua(const std::string& ids) {
    if (!ids.empty()) PointerToSpot(split(ids, '|'));
}

Ref<Hotspot> HotspotMgr::firstOpenStep() const {
    for (const std::string& id : currentIDs_) {
        const Ref<Hotspot> spot = find(id);
        // The close button ends the search even while unregistered, and the result is then null.
        // Other unregistered ids are skipped: with A done, B unknown and C open, C is returned.
        if (id == GuideConst::DLG_CLOSE_BUTTON || (spot && !spot->isCompleted)) return spot;
    }
    return nullptr;
}

void HotspotMgr::delayCheck() {
    const Ref<Hotspot> step = firstOpenStep();
    // If the last step was completed, this only drops the pointer; if it is still open, the guide
    // ends.
    if (!step) return CloseGuideHotspotPanel();
    autoTaskTimer_.clear();
    if (step == currentHotspot_) return;
    // Must be set before the test below: CloseGuideHotspotPanel ends the guide only when the
    // current hotspot is set and still open.
    currentHotspot_ = step;

    if (step->layerType == GuideConst::LAYER_TYPE_DIALOG && isGuideDialogClosed()) {
        D::L("检测的指引，面板已经关闭，强制完成指引");
        return CloseGuideHotspotPanel();
    }
    if (step->layerType == GuideConst::LAYER_TYPE_MAIN_SCENE) {
        DialogUtils::CloseAllDialog();
        // A step chosen during the wait needs no second timer, since openPointer reads
        // currentHotspot_ when it runs.
        if (!openTimer_.pending()) openTimer_.setTimeout({this, &HotspotMgr::openPointer}, MAIN_SCENE_DELAY_MS);
    } else {
        openPointer();
    }
    if (const auto tracker = UIMgr::GetOpenedUI<MainQuick>(GameFunID::MAIN_QUICK)) {
        tracker->SetMainTaskLineGuideStatus(false);
    }
}

void HotspotMgr::openPointer() {
    // The hotspot may have been dropped during the wait, as dropPointer does not stop openTimer_.
    if (!currentHotspot_) return;
    // An open panel would stay on the step before.
    if (const Ref<CoreUI> open = UIMgr::GetOpenedUI(GameFunID::GUIDE_HOTSPOT_PANEL)) open->Close();
    DialogUtils::OpenPanel(GameFunID::GUIDE_HOTSPOT_PANEL, GameMain::GameMessageUI, nullptr, currentHotspot_);
}

void HotspotMgr::dropPointer() {
    // A check still pending would put the pointer back up.
    checkTimer_.clear();
    currentHotspot_.reset();
    DialogUtils::ClosePanel(GameFunID::GUIDE_HOTSPOT_PANEL);
}

void HotspotMgr::CloseGuideHotspotPanel() {
    currentHotspot_ && !currentHotspot_->isCompleted ? ForceCompleteAllCurIDs(true) : dropPointer();
}

void HotspotMgr::RefreshPointer(const std::string& id) {
    if (currentHotspot_ && currentHotspot_->id == id && UIMgr::GetOpenedUI(GameFunID::GUIDE_HOTSPOT_PANEL)) {
        openPointer();
    }
}

void HotspotMgr::ForceCompleteAllCurIDs(bool isAutoTask) {
    markCurrentSteps(true);
    GuideLogic::SaveCompleteCurGuide();
    dropPointer();
    // A running timer is kept, so ending a second guide does not put the resumption off.
    // delayCheck stops it as soon as there is a step to show.
    if (isAutoTask && !autoTaskTimer_.pending()) {
        autoTaskTimer_.setTimeout({this, [] { resumeAutoTask(); }}, AUTO_TASK_DELAY_MS);
    }
}

void HotspotMgr::resumeAutoTask() {
    if (!TaskLogic::instance || TaskLogic::instance->getAutoTask()->isProcessing()) return;
    D::L("指引中断，当前没有自动任务，开始自动任务！");
    TaskLogic::instance->AutoFindTaskToDo();
}

void HotspotMgr::forgetProgress() {
    for (Timer* timer : {&checkTimer_, &openTimer_, &autoTaskTimer_}) timer->clear();
    // The ids stay known, so registering them again asks for no guide check, even with isCheckNow.
    for (const auto& [id, spot] : hotspots_) spot->isCompleted = false;
    currentIDs_.clear();
    dropPointer();
}

}  // namespace jade
