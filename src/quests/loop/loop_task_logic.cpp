#include "quests/loop/loop_task_logic.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/use/battle_logic.h"
#include "core/lua/lua_hook.h"
#include "core/map/point2d_utils.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_logic.h"
#include "net/messages/msg_action.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "quests/loop/loop_task_root_logic.h"
#include "quests/loop/loop_task_success_tips.h"
#include "quests/loop/task_dialog.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_strings.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/walk/auto_transfer_info.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

/// This near the monsters' spot, the hero fights without walking.
constexpr int FIGHT_RANGE = 5;
constexpr int WALK_RETRY_MS = 500;

}  // namespace

Ref<LoopTaskLogic> LoopTaskLogic::of(int funID) {
    if (funID == GameFunID::TASK_DAILY_XIANMENG) return LoopTaskGangLogic::instance;
    return LoopTaskRootLogic::instance;
}

void LoopTaskLogic::init() {
    DialogUtils::Register<TaskDialog>(GameFunID::TASK_BASE);
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &LoopTaskLogic::onLevelChanged);
}

void LoopTaskLogic::initLogin() {
    hintData_ = HintMiniLogic::Instance->RegisterHint(kind.funID, false, {this, &LoopTaskLogic::showPanel});
}

void LoopTaskLogic::onRelogin() {
    curLoop_ = curMonster_ = curKill = needKill_ = paidLevel_ = 0;
    isSelectAutoTask = false;
    isNeedOpenSuccessTips_ = true;
    hintData_.reset();
    delayWalkToTimer_.clear();
}

void LoopTaskLogic::onLevelChanged() {
    if (TaskLogic::instance->isFinishedNewbie()) evtMgr->dispatch(TaskEvents::TASK_GANG_ADD);
    query(QUERY_INFO);
    refreshBoard();
}

void LoopTaskLogic::queryIfAvailable() {
    if (getCanActivity()) query(QUERY_INFO);
}

int LoopTaskLogic::needKill() const {
    return needKill_ >= 1 ? needKill_ : MyJson::GetInt(loopRow(loopInProgress()), "num");
}

void LoopTaskLogic::onChainInfo(const ActionInfo& info) {
    const int previousLoop = std::exchange(curLoop_, static_cast<int>(info.param2));
    // What the server implied a loop needs holds for that loop only: after loops finished at once, the one now
    // in progress needs what its row says.
    if (curLoop_ != previousLoop) needKill_ = 0;
    const int previousMonster = std::exchange(curMonster_, static_cast<int>(info.param4));
    const int missing = static_cast<int>(std::clamp<int64_t>(info.param5, 0, INT32_MAX));
    needKill_ = std::max(needKill(), missing);
    curKill = needKill_ - missing;

    if (curLoop_ == previousLoop + 1 && isSelectAutoTask) {
        onLoopCompleted();
    } else if (isSelectAutoTask && curMonster_ != 0 && curMonster_ != previousMonster &&
               (AutoFightLogic::isAutoFighting() || MapLogic::instance->runEndsInFight())) {
        // A loop taken up without one completed, the new day's first after midnight: the hero would fight on after
        // monsters that it does not count, there or where a run or a flight begun before midnight takes him.
        WalkTo();
    }
    // The server answers these two only when they change the chain.
    if (missing == 0) FinishTask();
    if (getCanActivity() && curLoop_ < MAX_TASK_COUNT) query(QUERY_ACCEPY);

    if (curLoop_ <= MAX_TASK_COUNT) TaskLogic::instance->updateTracker();
    refreshBoard();
    if (hintData_) hintData_->setCount(isRewardWaiting() ? 1 : 0);
}

void LoopTaskLogic::onLoopCompleted() {
    if (isNeedOpenSuccessTips_ && curLoop_ < MAX_TASK_COUNT) {
        LoopTaskSuccessTips::Instance()->Show(this, curLoop_, {this, &LoopTaskLogic::loopTaskSuccessTipsHandler});
    }
    // The map logic answers with `WalkTo`, on a less crowded line if there is one.
    MsgAction::QueryMapLinePlayerCount(MapLogic::instance->pMapID(), kind.changeLineType);
}

void LoopTaskLogic::GainAddtionReward() {
    if (!ItemLogic::instance->CheckPackageCount(EXTRA_REWARD_SLOTS, false)) {
        return MessageLogic::ShowErrorMessage(TaskStrings::LOOP_GANG_TASK_STRINGS[3]);
    }
    if (rewardState() == TaskConst::LOOP_TASK_HAS_GAIN) {
        return MessageLogic::ShowErrorMessage(TaskStrings::LOOP_GANG_TASK_STRINGS[6]);
    }
    query(claimAction());
}

// The way to the monster

std::optional<MapNodeInfo> LoopTaskLogic::monsterSpot() const {
    const Ref<Row> monster = curMonster_ == 0 ? nullptr : MonsterUtils::getMonsterData(curMonster_);
    if (!monster) return std::nullopt;
    const Ref<MapNode> spot = MonsterUtils::GetMonsterPos(monster);
    return MapNodeInfo{MyJson::GetLong(monster, "mapid"), spot->column(), spot->row()};
}

Ref<AutoTransferInfo> LoopTaskLogic::transferInfo() const {
    const std::optional<MapNodeInfo> spot = monsterSpot();
    return spot ? make<AutoTransferInfo>(spot->mapID, spot->nodeX, spot->nodeY, kind.transferType) : nullptr;
}

void LoopTaskLogic::OnClickTask() {
    isSelectAutoTask = true;
    needsBoard() ? showPanel() : WalkTo();
}

void LoopTaskLogic::WalkTo() {
    BattleLogic::instance->ClearTargetEnemy();
    if (curMonster_ == 0 || !mayWalk()) return;
    TaskLogic::instance->selectTrackerSort(kind.sort);
    const std::optional<MapNodeInfo> spot = monsterSpot();
    if (!spot) return;

    const RolePlayer& hero = *GameMain::player;
    if (MapLogic::instance->pMapID() == spot->mapID &&
        Point2DUtils::IsInRangeNode(hero.nodeX, hero.nodeY, spot->nodeX, spot->nodeY, FIGHT_RANGE)) {
        // On the loop's monster, as a run to it fights at its arrival: a fight with no prey drifts off after whatever
        // comes near, and the loop would stand while the hero kills what it does not count.
        AutoFightLogic::StartFight(curMonster_);
        return;
    }
    AutoFightLogic::Stop();
    TaskLogic::instance->StopAutoTask();
    delayWalkToTimer_.clear();
    if (WalkLogic::instance->ignoreWalking()) {
        return delayWalkToTimer_.setTimeout({this, &LoopTaskLogic::WalkTo}, WALK_RETRY_MS);
    }
    MapLogic::instance->AutoRunToMpos(spot->mapID, spot->nodeX, spot->nodeY, true, 0, true, true, curMonster_);
}

// What the tracker and the board show

void LoopTaskLogic::showPanel() {
    if (!refreshBoard()) DialogUtils::OpenDialog(kind.funID);
}

bool LoopTaskLogic::refreshBoard() const {
    const Ref<TaskDialog> board = UIMgr::GetOpenedDialog<TaskDialog>(GameFunID::TASK_BASE);
    if (board) board->updateTask(kind.funID);
    return board != nullptr;
}

std::string LoopTaskLogic::killText(int kills) const {
    const Ref<Row> monster = MonsterUtils::getMonsterData(curMonster_);
    if (!monster) return {};
    return formatText(TaskStrings::LOOP_GANG_DIALOG_STRINGS[5], MyJson::GetString(monster, "name"), kills, needKill());
}

Ref<Row> LoopTaskLogic::trackerLine(bool isFinishable) const {
    return Row::of({
        {"sort", toText(kind.sort)},
        {"sate", toText(isFinishable ? TaskInfo::STATE_FINISHABLE : TaskInfo::STATE_ACCEPT)},
        {"title", formatText(kind.trackerTitle, loopInProgress(), MAX_TASK_COUNT)},
        {"message", targetInfoString()},
        {"icon", TaskStrings::TASK_ICON_NAMES[2]},
    });
}

std::vector<TaskReward> LoopTaskLogic::extraRewards() const {
    std::vector<TaskReward> rewards;
    for (const std::string& entry : split(kind.awardItem, ',')) {
        const std::vector<std::string> parts = split(entry, '*');
        TaskReward reward{parseNumber(parts.at(0)), parseNumber(parts.at(1))};
        if (reward.id == TaskConst::EXP_PER) reward.amount *= unitOf("exp");
        if (reward.id == TaskRewards::MONEY_ITEM_ID) reward.amount *= unitOf("money");
        rewards.push_back(reward);
    }
    return rewards;
}

int LoopTaskLogic::unitOf(std::string_view resource, bool isPaid) const {
    const int level = isPaid && paidLevel_ > 0 ? paidLevel_ : GameMain::playerInfo->level();
    return MyJson::GetInt(UnitValueUtils::GetUnitValeData(level), resource);
}

void LoopTaskLogic::noteHandIn() {
    paidLevel_ = GameMain::playerInfo->level();
}

int LoopTaskLogic::privileged(int gain, int amount) {
    static const LuaHook luaGetAddCount{"WelfareLogic_GetPrivilegeAddCount"};
    return amount + tryParseNumber(toText(luaGetAddCount(gain, amount))).value_or(0);
}

}  // namespace jade
