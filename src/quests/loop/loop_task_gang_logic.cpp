/*
 * Runs the guild's chain on top of the shared loop logic. Requests leave through query, and the
 * server's replies come back to OnGangTaskAction, which stores the state of the extra reward and
 * passes the rest to onChainInfo. That call may hand the loop in through FinishTask or ask for the
 * next one. The reward's state then decides whether the chain is available, whether the hero may
 * walk and whether a tap opens the board.
 */
#include "quests/loop/loop_task_gang_logic.h"

#include "assets/data/my_json.h"
#include "core/web_param.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "net/messages/msg_action.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_strings.h"
#include "quests/tasks/task_utils.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/walk/auto_transfer_info.h"

namespace jade {
namespace {

/// The chain info has the state of the extra reward in its thousands.
constexpr int REWARD_STATE_UNIT = 1000;

}  // namespace

LoopTaskGangLogic::LoopTaskGangLogic()
    : LoopTaskLogic({.funID = GameFunID::TASK_DAILY_XIANMENG,
                     .sort = TaskInfo::SORT_GANGTASK,
                     .changeLineType = MapLogic::CHANGE_LINE_GANG_TASK_TYPE,
                     .transferType = AutoTransferInfo::GANG,
                     .name = TaskStrings::taskTypeNames.at(GameFunID::TASK_DAILY_XIANMENG),
                     .trackerTitle = TaskStrings::LOOP_GANG_TASK_STRINGS[0],
                     .awardItem = AWARD_ITEM}) {}

void LoopTaskGangLogic::init() {
    instance = this;
    LoopTaskLogic::init();
    MsgAction::route(MsgAction::ACTION_GANG_TASK, {this, &LoopTaskGangLogic::OnGangTaskAction});
}

void LoopTaskGangLogic::initLogin() {
    // The reward's state must be cleared before the query: with the last session's
    // LOOP_TASK_HAS_GAIN still in place, getCanActivity would refuse and nothing would be asked.
    curLoop_ = additionRewardState_ = 0;
    queryIfAvailable();
    LoopTaskLogic::initLogin();
}

void LoopTaskGangLogic::onRelogin() {
    LoopTaskLogic::onRelogin();
    isOnClickOpenTaskPanel_ = false;
}

void LoopTaskGangLogic::MidNight() {
    // As in the root loop: the day's first loop needs what its row says.
    curKill = curLoop_ = additionRewardState_ = needKill_ = 0;
    queryIfAvailable();
}

void LoopTaskGangLogic::query(int subAction, int value) {
    MsgAction::QueryGangTask(subAction, value);
}

void LoopTaskGangLogic::OnGangTaskAction(const ActionInfo& info) {
    if (info.param1 == QUERY_INFO) {
        // Integer division drops the lower three digits, so 2345 gives state 2. It is stored
        // before onChainInfo, which reads it through getCanActivity and isRewardWaiting.
        additionRewardState_ = static_cast<int>(info.param3 / REWARD_STATE_UNIT);
        onChainInfo(info);
    } else if (info.param1 == QUERY_FINISH) {
        if (curLoop_ == MAX_TASK_COUNT) showPanel();
        // Below 1, needKill() goes back to the loop's row until the next chain info sets a count.
        needKill_ = 0;
    }
}

void LoopTaskGangLogic::UpdateXianmengState(bool isadd) {
    if (isadd && TaskLogic::instance->isFinishedNewbie()) evtMgr->dispatch(TaskEvents::TASK_GANG_ADD);
    // Sent on leaving as well as on joining, and without asking getCanActivity, which refuses a
    // hero who has no guild.
    query(QUERY_INFO);
    // The board lists the guild loop only for a member: it comes and goes with the guild, before the server's answer.
    refreshBoard();
}

void LoopTaskGangLogic::FinishTask(int quick) {
    if (ItemLogic::instance->CheckPackageCount(1, false)) {
        // The level is noted before the request goes out, since the loop's experience may raise it
        // and loopRewards must reckon with the level that was paid.
        noteHandIn();
        return query(QUERY_FINISH, quick);
    }
    // From now on needsBoard sends a tap to the board once the kills are complete. Only onRelogin
    // clears this, but the flag alone does not keep the hero from walking while kills are missing.
    isOnClickOpenTaskPanel_ = true;
    MessageLogic::ShowErrorMessage(TaskStrings::LOOP_TASK_FINISH_TASK_ERROR_TIPS);
}

void LoopTaskGangLogic::queryUpdateStar() {
    if (GameMain::playerInfo->HasEnoughMoney(STAR_NEED_MONEY)) query(QUERY_STAR);
}

// The first obstacle found is the one reported: 0 for no guild, 1 for an extra reward already
// claimed, 2 for a closed gate. The review build is refused without a message, even with
// needNotify.
bool LoopTaskGangLogic::getCanActivity(bool needNotify) const {
    const auto refuse = [&](size_t reason) {
        if (needNotify) MessageLogic::ShowErrorMessage(TaskStrings::LOOPGANG_TASK_ERROR_STRINGS[reason]);
        return false;
    };
    if (WebParam::isAppleReviewVersion) return false;
    if (!hasXianmeng()) return refuse(0);
    if (additionRewardState_ == TaskConst::LOOP_TASK_HAS_GAIN) return refuse(1);
    return DistributeLogic::IsOpen(kind.funID) || refuse(2);
}

bool LoopTaskGangLogic::needsBoard() const {
    if (curLoop_ == MAX_TASK_COUNT && additionRewardState_ == TaskConst::LOOP_TASK_CAN_GAIN) return true;
    return isOnClickOpenTaskPanel_ && curKill >= needKill();
}

bool LoopTaskGangLogic::isRewardWaiting() const {
    return hasXianmeng() && additionRewardState_ == TaskConst::LOOP_TASK_CAN_GAIN;
}

// WalkTo asks this before it moves the hero, so a walk the map logic starts after a completed loop
// can bring up the message too, not just a tap.
bool LoopTaskGangLogic::mayWalk() const {
    const bool isOver =
        additionRewardState_ == TaskConst::LOOP_TASK_CAN_GAIN || additionRewardState_ == TaskConst::LOOP_TASK_HAS_GAIN;
    if (isOver) MessageLogic::ShowErrorMessage(TaskStrings::LOOP_GANG_TASK_STRINGS[5]);
    return !isOver;
}

Ref<Row> LoopTaskGangLogic::loopRow(int loop) const {
    return TaskUtils::GetLoopGangTask(loop);
}

Ref<Row> LoopTaskGangLogic::gangTaskInfo() {
    if (hasXianmeng()) return trackerLine(false);
    // Without a guild there is no line, but each call still sends a request, so this getter is not
    // free of side effects.
    query(QUERY_INFO);
    return nullptr;
}

std::string LoopTaskGangLogic::targetInfoString() const {
    return curKill >= needKill() || curLoop_ == MAX_TASK_COUNT ? TaskStrings::LOOP_RECEIVE_AWARD : killText(curKill);
}

std::string LoopTaskGangLogic::getTipsString() const {
    return additionRewardState_ == TaskConst::LOOP_TASK_CAN_GAIN ? TaskStrings::LOOP_GANG_TASK_STRINGS[4] : "";
}

std::vector<TaskReward> LoopTaskGangLogic::loopRewards(int loop, bool isPaid) const {
    const Ref<Row> row = loopRow(loop);
    // Without a unit of experience at the paid level the whole list is empty, the item included.
    // The unpaid list still names the item, with an experience of 0.
    if (!row || (isPaid && unitOf("exp", true) == 0)) return {};
    // The row's experience is a multiplier: with a unit of 50 and a row value of 3 the loop gives
    // 150, and a paid loop adds the privileges to that. The item's count is not scaled.
    const int exp = unitOf("exp", isPaid) * MyJson::GetInt(row, "exp");
    return {{MyJson::GetInt(row, "item"), MyJson::GetInt(row, "itemnum")},
            {TaskRewards::EXP_ITEM_ID, isPaid ? privileged(GAIN_EXP, exp) : exp}};
}

}  // namespace jade
