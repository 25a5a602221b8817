/*
 * Holds the hero's god-travel progress, fills it from server replies and decides whether a step
 * may be entered. Requests go out through MsgAction; the answers reach the handlers routed in
 * init, which overwrite the state here and refresh panels that are open. Progress is one running
 * number, godTravelLevel_, from which level_ and step_ are derived at nine steps a level. Stars
 * and passes are kept by dungeon id, opened boxes by level. Listeners added in initLogin and
 * LoginOK are cancelled in onRelogin, so these have to be changed together.
 */
#include "modes/god_travel/god_travel_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/map/map_id_const.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/award_items_tip.h"
#include "items/logic/item_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/dungeons/sweep_info.h"
#include "modes/god_travel/god_travel_const.h"
#include "modes/god_travel/god_travel_panel.h"
#include "modes/god_travel/god_travel_remind_tips.h"
#include "modes/god_travel/god_travel_success_panel.h"
#include "modes/god_travel/god_travel_utils.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_info.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace GodTravelConst;
using GodTravelStrings::GODTRAVEAL_STRINGS;

// Carries no arguments: a listener learns only that something may have changed and has to ask for
// the state itself, for instance through IsShowGodTravelNotify.
constexpr Event<> CLG_HALL_RED_POINT_EVENT{"clg_hall_red_point_event"};

// Goes from a step row to the id that keys the records: the row's duplicate field is a type, and
// the dungeon row found by that type holds the duplicateid. LoginOK takes 0 as no dungeon.
int dungeonOf(const Ref<Row>& step) {
    return MyJson::GetInt(DuplicateUtils::GetDuplicateByType(MyJson::GetLong(step, "duplicate")), "duplicateid");
}

}  // namespace

void GodTravelLogic::init() {
    Instance = this;
    MsgAction::route(MsgAction::ACTION_GODTRAVEL, {this, &GodTravelLogic::OnGodTravel});
    MsgAction::route(MsgAction::ACTION_GODTRAVEL_TILI, {this, &GodTravelLogic::OnGodTravelLeftTime});
    MsgString::route(MsgString::STRING_TYPE_GODTRAVEL_INFO, {this, &GodTravelLogic::OnGodTravelInfo});
    MsgString::route(MsgString::STRING_GODTRAVELOPENBOX, {this, &GodTravelLogic::OnOpenBoxInfo});
}

void GodTravelLogic::initLogin() {
    queryAll();
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this,
                   &GodTravelLogic::onLoginCheckCompleted);
    evtMgr->listen(TaskEvents::TASK_ACCEPT, this, &GodTravelLogic::onTaskChange);
}

void GodTravelLogic::LoginOK() {
    QueryGodTravelLeftTime();
    GODTRAVEL_DUPLICATEID.clear();
    DuplicateUtils::GetGodTravlDuplicate();
    for (const Ref<Row>& row : GodTravelUtils::GetAllGodTraData()) {
        if (const int dungeon = dungeonOf(row)) GODTRAVEL_DUPLICATEID[dungeon] = MyJson::GetLong(row, "duplicate");
    }
    evtMgr->listen(CommonEvent::FB_SWEEP_FINISHED, this, &GodTravelLogic::sweepFinishEvent);
}

void GodTravelLogic::initReConnect() {
    queryAll();
}

void GodTravelLogic::MidNight() {
    // Passes and remaining challenges are counted by the day, so both the records and the left
    // time are fetched anew.
    queryAll();
    QueryGodTravelLeftTime();
}

void GodTravelLogic::queryAll() {
    GodTravelQuery();
    GodTravelQueryInfo();
}

void GodTravelLogic::onRelogin() {
    // Zeroing godTravelLevel_ matters beyond tidiness: OnGodTravel takes 0 as not known yet, and a
    // value left from the previous login could make the next hero's progress look like a first
    // pass.
    godTravelLevel_ = level_ = step_ = lastChallengeID_ = buyTiLiCount_ = virtualID_ = 0;
    leftTime = DAILY_CHALLENGES;
    isFirstPass = false;
    chapterInfoDict_.clear();
    chapterOpenBoxDict_.clear();
    // Without these cancels the next login would add the same listeners a second time.
    evtMgr->cancel(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this,
                   &GodTravelLogic::onLoginCheckCompleted);
    evtMgr->cancel(TaskEvents::TASK_ACCEPT, this, &GodTravelLogic::onTaskChange);
    evtMgr->cancel(CommonEvent::FB_SWEEP_FINISHED, this, &GodTravelLogic::sweepFinishEvent);
    disposeRemindTips();
}

void GodTravelLogic::disposeRemindTips() {
    if (const Ref<GodTravelRemindTips> tip = GodTravelRemindTips::existing()) tip->Dispose();
}

Ref<GodTravelPanel> GodTravelLogic::mGodTraPanel() {
    return UIMgr::GetOpenedUI<GodTravelPanel>(GameFunID::DUPLICATE_SELF_GOD_TRAVEL);
}

void GodTravelLogic::onLoginCheckCompleted() {
    checkNotified();
}

void GodTravelLogic::checkNotified() {
    evtMgr->dispatch(CLG_HALL_RED_POINT_EVENT);
}

// Requests

void GodTravelLogic::GodTravelQuery() {
    MsgAction::SendGodTravelAction(GODTRAVEL_INIT, 0, 0);
}

void GodTravelLogic::GodTravelBuyTimes() {
    MsgAction::SendGodTravelAction(GODTRAVEL_BUYTILI, 0, 0);
}

void GodTravelLogic::GodTravelOpenBox(int level, int index, int virtualID) {
    // The index counts from 1, as the server request does, while the mask counts from 0: box 1 is
    // bit 0.
    if (CheckBoxIsOpen(level, index - 1)) return;
    if (const Ref<ItemLogic> items = ItemLogic::instance; items && !items->CheckPackageCount(1, true, 1)) return;
    // Remembered only after both checks, so a refused request leaves the old value. OnOpenBoxInfo
    // resets it when the panel is open.
    virtualID_ = virtualID;
    MsgAction::SendGodTravelAction(GODTRAVEL_OPENBOX, level, index);
}

void GodTravelLogic::GodTravelQueryInfo() {
    MsgAction::SendGodTravelInfoAction();
}

void GodTravelLogic::QueryGodTravelLeftTime() {
    MsgAction::SendGodTravelLeftTimeAction();
}

// Replies

void GodTravelLogic::OnGodTravel(const ActionInfo& action) {
    if (action.param1 != GODTRAVEL_INIT) return;
    const auto passed = static_cast<int32_t>(action.param2);
    // Must be worked out before the new value is stored. From 13 to 14 is a first pass; from 0 to
    // 13, the first reply after a login, is not, and neither is a repeated 13.
    isFirstPass = godTravelLevel_ != 0 && godTravelLevel_ < passed;
    godTravelLevel_ = passed;
    if (godTravelLevel_ == NEZHA_OPEN_LEVEL) disposeRemindTips();
    UpdateLevelAndStep();
    buyTiLiCount_ = static_cast<int32_t>(action.param3);
}

void GodTravelLogic::UpdateLevelAndStep() {
    // With 13 steps passed this gives level 2 and step 4, the last step passed within that level.
    // With 18 it gives level 3 and step 0. When the level after the last has no rows, the position
    // stays on the last level at step 9.
    level_ = godTravelLevel_ / GODTRAVEL_MAXCOUNT + 1;
    if (GodTravelUtils::GetGodTraByLevel(level_).empty()) level_ = godTravelLevel_ / GODTRAVEL_MAXCOUNT;
    step_ = godTravelLevel_ - level_ * GODTRAVEL_MAXCOUNT + GODTRAVEL_MAXCOUNT;
}

void GodTravelLogic::OnGodTravelLeftTime(const ActionInfo& action) {
    leftTime = static_cast<int32_t>(action.param1);
    if (const Ref<GodTravelPanel> panel = mGodTraPanel()) panel->UpdateGodTravelPanel();
    // The result panel may be open when the last challenge is used up; its go-on button must then
    // stop offering another step.
    if (const Ref<GodTravelDupoverSuccessPanel> result = GodTravelDupoverSuccessPanel::opened();
        result && leftTime < 1) {
        result->SetBtnGoOnGray();
    }
    checkNotified();
}

void GodTravelLogic::OnGodTravelInfo(const std::string& text) {
    // An empty text keeps the known records, unlike OnOpenBoxInfo, which clears its masks first.
    if (text.empty()) return;
    chapterInfoDict_.clear();
    // Records are parted by bars and their fields by blanks: "501 2 3|502 0 0" says that dungeon
    // 501 was passed twice today with three stars at best, and 502 not at all today.
    for (const std::string& item : split(text, '|')) {
        const std::vector<std::string> fields = split(item, ' ');
        if (fields.size() < 3) continue;
        const auto id = tryParseNumber<int32_t>(fields[0]), time = tryParseNumber<int32_t>(fields[1]),
                   star = tryParseNumber<int32_t>(fields[2]);
        if (!id || !time || !star) {
            logWarning("god travel: a record is no number: {}", item);
            return;
        }
        chapterInfoDict_[*id] = make<GodTravelInfo>(*id, *time, *star);
    }
    if (const Ref<GodTravelPanel> panel = mGodTraPanel()) panel->UpdateGodTravelPanel();
}

void GodTravelLogic::OnOpenBoxInfo(const std::string& text) {
    chapterOpenBoxDict_.clear();
    const std::vector<std::string> masks = split(text, '=');
    // The place in the text is the level, counted from 1. "15=3=0" means all four boxes opened on
    // level 1, the first two on level 2 and none on level 3.
    for (size_t i = 0; i < masks.size(); ++i) chapterOpenBoxDict_[static_cast<int>(i) + 1] = masks[i];
    if (const Ref<GodTravelPanel> panel = mGodTraPanel()) {
        virtualID_ = 0;
        panel->refreshBoxs();
    }
    checkNotified();
}

// Questions

bool GodTravelLogic::IsInGodTravel(int64_t mapID) {
    // Passing 0 asks about the map the hero is on now; other ids are tested as given, with both
    // ends of the range included.
    if (mapID == 0) mapID = MapLogic::instance ? Ref<MapLogic>(MapLogic::instance)->pMapID() : 0;
    return mapID >= MapIDConst::GODTRAVEL_MAP_START && mapID <= MapIDConst::GODTRAVEL_MAP_END;
}

bool GodTravelLogic::IsInGodTravelChangeToGodTravel() {
    const Ref<MapLogic> map = MapLogic::instance;
    return map && IsInGodTravel(map->pMapID()) && IsInGodTravel(map->lastMapId());
}

int GodTravelLogic::GetDuplicateID(int level, int step) {
    const Ref<Row> row = GodTravelUtils::GetGodTraByID(GetGodTraLevelByLevStep(level, step));
    return row ? dungeonOf(row) : 0;
}

int GodTravelLogic::GetLevelTotalStar(int level) const {
    int stars = 0;
    for (const Ref<Row>& row : GodTravelUtils::GetGodTraByLevel(level)) {
        // A step without a record adds nothing, so a level ranges from 0 to 27 stars at three for
        // each of its nine steps.
        if (const auto known = chapterInfoDict_.find(dungeonOf(row)); known != chapterInfoDict_.end()) {
            stars += known->second->star;
        }
    }
    return stars;
}

bool GodTravelLogic::CheckBoxIsOpen(int level, int index) const {
    const auto known = chapterOpenBoxDict_.find(level);
    // The range check comes before the shift below, since shifting a 32-bit value by a negative
    // count or by 32 and more is undefined.
    if (known == chapterOpenBoxDict_.end() || index < 0 || index >= 32) return false;
    // A mask that is no number opens nothing, so that no box is offered twice and none is hidden for good.
    const auto mask = tryParseNumber<int32_t>(known->second);
    if (!mask) logWarning("god travel: the box mask of level {} is no number: {}", level, known->second);
    // Bit k stands for box k: a mask of 5 has boxes 0 and 2 opened. The unsigned cast keeps the
    // shift free of the sign bit.
    return mask && (static_cast<uint32_t>(*mask) >> index & 1U);
}

bool GodTravelLogic::CheckCurLevelBoxReward(int level) const {
    const int stars = GetLevelTotalStar(level);
    for (int box = 0; box < BOX_MAXCOUNT; ++box) {
        // The star limits rise, so the first one out of reach ends the search. With 19 stars and
        // mask 1, box 1 needs 18 and is unopened: true. With mask 3, box 2 needs 24: false.
        if (stars < BOX_STAR_NUM[box]) return false;
        if (!CheckBoxIsOpen(level, box)) return true;
    }
    return false;
}

// True as soon as one level from 1 up to the given one has a box that is earned but not opened; a
// level of 0 gives false.
bool GodTravelLogic::checkBoxHasAllGet(int level) const {
    // Every level is looked at: a level short of stars must not hide the boxes of the levels after it.
    for (int each = 1; each <= level; ++each) {
        if (CheckCurLevelBoxReward(each)) return true;
    }
    return false;
}

bool GodTravelLogic::IsShowGodTravelNotify() const {
    if (!DistributeLogic::IsOpen(GameFunID::DUPLICATE_SELF_GOD_TRAVEL)) return false;
    return leftTime >= 1 || checkBoxHasAllGet(level_);
}

int GodTravelLogic::GetTodayTotalPassCount() const {
    int total = 0;
    for (const auto& [id, info] : chapterInfoDict_) {
        if (info->time > 0) total += info->time;
    }
    return total;
}

void GodTravelLogic::UpdateGodTravelInfo(const Ref<GodTravelInfo>& info) {
    if (!info) return;
    // A new record keeps the very object passed in. A known one is only raised: two stars become
    // three after a better pass and stay two after a worse one, and its count of passes is
    // untouched.
    const auto [known, added] = chapterInfoDict_.try_emplace(info->id, info);
    if (!added && info->star > known->second->star) known->second->star = info->star;
}

void GodTravelLogic::UpdateChallengeTime(int duplicateID, int times) {
    // An unknown dungeon gets no record from this, yet the open panel is still redrawn.
    if (const auto known = chapterInfoDict_.find(duplicateID); known != chapterInfoDict_.end()) {
        known->second->time = times;
    }
    if (const Ref<GodTravelPanel> panel = mGodTraPanel()) panel->refreshRightActivePanel();
}

// Entering

void GodTravelLogic::Enter(int id) {
    // The checks run from missing data through bag space and today's passes to progress and hero
    // level; the first that fails shows its message and ends the call.
    const Ref<Row> row = GodTravelUtils::GetGodTraByID(id);
    if (!row) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[7]));
    const Ref<Row> dungeon = DuplicateUtils::GetDuplicateByType(MyJson::GetLong(row, "duplicate"));
    if (!dungeon) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[8]));
    if (const Ref<ItemLogic> items = ItemLogic::instance;
        items && !items->CheckPackageCount(NEEDPACKAGE_COUNT, false, 1)) {
        return MessageLogic::ShowErrorMessage(formatText(GODTRAVEAL_STRINGS[12], NEEDPACKAGE_COUNT));
    }
    const int dungeonID = MyJson::GetInt(dungeon, "duplicateid");
    if (const auto known = chapterInfoDict_.find(dungeonID);
        known != chapterInfoDict_.end() && known->second->time >= MyJson::GetInt(dungeon, "times")) {
        return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[11]));
    }
    // Only a step passed before or the next one may be fought; a later level's first steps are not open either.
    const bool ahead = MyJson::GetInt(row, "type") >= level_ && MyJson::GetInt(row, "step") > step_ + 1;
    // Two tests are needed. At level 2, step 4, with 13 passed, step 6 of level 2 is caught as
    // ahead. Step 1 of level 3 is not, as 1 is below 5, but its id 19 exceeds 14.
    if (ahead || id > godTravelLevel_ + 1) return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[13]));
    if (PlayerInfo::heroLevel() < MyJson::GetInt(row, "level")) {
        return MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[14]));
    }
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    // The hall dialog is closed only after ToEnter has returned true, so it stays open when the
    // entry does not go through.
    if (steps && steps->ToEnter(dungeonID, 1, 0) && UIMgr::GetOpenedDialog(GameFunID::CHALLENGE_HALL_DIALOG)) {
        DialogUtils::CloseDialog(GameFunID::CHALLENGE_HALL_DIALOG, true);
    }
}

// Events

void GodTravelLogic::sweepFinishEvent(const Ref<SweepInfo>& info) {
    if (!info) return;
    std::string text;
    // Each award becomes item*amount with a closing bar, so ten of item 95001152 read
    // "95001152*10|".
    for (const auto& [item, amount] : info->awards) text += toText(item) + "*" + toText(amount) + "|";
    AwardItemsTip::instance()->Open(Value(text), 0, {}, AwardItemsTip::TITLE_TYPE_SWEEP, false);
}

void GodTravelLogic::onTaskChange(const Ref<TaskInfo>& task) {
    if (task && task->id == GOD_TRAVEL_TASK_ID) QueryGodTravelLeftTime();
}

}  // namespace jade
