/*
 * Runs the root chain on top of the shared loop logic. OnRootTaskAction takes the raw state from a
 * chain info and passes the rest to onChainInfo, which may hand the loop in or accept the next.
 * The other methods read that state together with the number of completed loops, because the idle
 * state alone does not tell a fresh chain from a claimed one.
 */
#include "quests/loop/loop_task_root_logic.h"

#include "assets/data/my_json.h"
#include "core/numbers.h"
#include "core/web_param.h"
#include "hud/gate/distribute_logic.h"
#include "net/messages/msg_action.h"
#include "quests/tasks/task_info.h"
#include "quests/tasks/task_strings.h"
#include "quests/tasks/task_utils.h"
#include "world/actors/monster_utils.h"
#include "world/map/map_logic.h"
#include "world/walk/auto_transfer_info.h"

namespace jade {

LoopTaskRootLogic::LoopTaskRootLogic()
    : LoopTaskLogic({.funID = GameFunID::TASK_DAILY_SEAL_MONSTER,
                     .sort = TaskInfo::SORT_LOOP,
                     .changeLineType = MapLogic::CHANGE_LINE_ROOT_TASK_TYPE,
                     .transferType = AutoTransferInfo::ROOT,
                     .name = TaskStrings::taskTypeNames.at(GameFunID::TASK_DAILY_SEAL_MONSTER),
                     .trackerTitle = TaskStrings::LOOP_ROOT_TASK_STRINGS[0],
                     .awardItem = AWARD_ITEM}) {}

void LoopTaskRootLogic::init() {
    instance = this;
    LoopTaskLogic::init();
    MsgAction::route(MsgAction::ACTION_ROOT_TASK, {this, &LoopTaskRootLogic::OnRootTaskAction});
}

void LoopTaskRootLogic::initLogin() {
    query(QUERY_INFO);
    LoopTaskLogic::initLogin();
}

void LoopTaskRootLogic::onRelogin() {
    LoopTaskLogic::onRelogin();
    curState_ = STATE_IDLE;
}

void LoopTaskRootLogic::MidNight() {
    // The first loop of the day needs what its row says, not what yesterday's last one did.
    curLoop_ = curMonster_ = curKill = needKill_ = 0;
    // Both the count and the state must be reset before the query. Idle with 20 loops means a
    // claimed reward, and getCanActivity would then hold the request back.
    curState_ = STATE_IDLE;
    queryIfAvailable();
}

void LoopTaskRootLogic::query(int subAction, int value) {
    MsgAction::QueryRootTask(subAction, value, 0, 0);
}

void LoopTaskRootLogic::OnRootTaskAction(const ActionInfo& info) {
    if (info.param1 == QUERY_INFO) {
        // Stored whole, so 1000 is itself a state here. It has to precede onChainInfo, which
        // checks the chain's availability and its waiting reward.
        curState_ = static_cast<int>(info.param3);
        onChainInfo(info);
    } else if (info.param1 == QUERY_FINISH) {
        // After the last loop there is no next row to turn to, so the count is kept and the board
        // opens.
        if (curLoop_ >= MAX_TASK_COUNT) return showPanel();
        needKill_ = 0;
    }
}

void LoopTaskRootLogic::FinishTask(int quick) {
    // Must come before the request, so that loopRewards can work out the paid amounts from the
    // level at hand-in.
    noteHandIn();
    query(QUERY_FINISH, quick);
}

Ref<Row> LoopTaskRootLogic::loopRow(int loop) const {
    return TaskUtils::GetLoopRootTask(loop);
}

int LoopTaskRootLogic::rewardState() const {
    switch (curState_) {
        case STATE_REWARD_WAITS: return TaskConst::LOOP_TASK_CAN_GAIN;
        case STATE_RUNNING: return TaskConst::LOOP_TASK_CAN_FINISH_ALL;
        // Idle has two meanings: with 20 loops done the reward has been claimed, with 7 it is 0,
        // no reward state at all.
        case STATE_IDLE: return curLoop_ == MAX_TASK_COUNT ? TaskConst::LOOP_TASK_HAS_GAIN : 0;
        default: return 0;
    }
}

bool LoopTaskRootLogic::getCanActivity(bool) const {
    return !WebParam::isAppleReviewVersion && rewardState() != TaskConst::LOOP_TASK_HAS_GAIN &&
           DistributeLogic::IsOpen(kind.funID);
}

Ref<Row> LoopTaskRootLogic::rootTaskInfo() {
    if (curState_ == STATE_IDLE && curLoop_ >= MAX_TASK_COUNT) return nullptr;
    if (MonsterUtils::getMonsterData(curMonster_)) return trackerLine(curKill >= needKill());
    // With no known monster the server is asked to accept a loop, and the line stays away until a
    // later call finds one.
    query(QUERY_ACCEPY);
    return nullptr;
}

std::string LoopTaskRootLogic::targetInfoString() const {
    // The kills are capped because curKill can outlast the count it was made for: 10 kills against
    // a row that needs 8 show as 8. After loop 20 the full count shows.
    return killText(curLoop_ == MAX_TASK_COUNT ? needKill() : std::min(curKill, needKill()));
}

std::vector<TaskReward> LoopTaskRootLogic::loopRewards(int loop, bool isPaid) const {
    const Ref<Row> row = loopRow(loop);
    if (!row || unitOf("exp", isPaid) == 0) return {};
    const int money = unitOf("money", isPaid) * MyJson::GetInt(row, "money");
    if (!isPaid) {
        return {{TaskRewards::EXP_ITEM_ID, unitOf("exp") * MyJson::GetInt(row, "exp")},
                {TaskRewards::MONEY_ITEM_ID, money}};
    }
    // The paid sum keeps the fraction of the row's value until after the multiplication: 1.5 times
    // a unit of 101 is 151.5, cut to 151. Privileges are added to the cut amount.
    const int exp = truncateTo(MyJson::GetDouble(row, "exp") * unitOf("exp", isPaid));
    return {{TaskRewards::EXP_ITEM_ID, privileged(GAIN_EXP, exp)},
            {TaskRewards::MONEY_ITEM_ID, privileged(GAIN_MONEY, money)}};
}

}  // namespace jade
