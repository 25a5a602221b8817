/*
 * Puts task marks over NPCs and lets the hero gather objects and use items. Both actions share one
 * circle panel: Gather or UseItem opens it through openCircle with a kind and a subject, and when
 * it is full the handler from initWorld uses the kind to choose the request to the server. Moving
 * or dying closes the circle before that. The marks and the links between objects and tasks come
 * from the refreshed task lists.
 */
#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "core/constants/system_const.h"
#include "core/d.h"
#include "core/map/point2d_utils.h"
#include "growth/mounts/ride_logic.h"
#include "hud/notices/gather_item_panel.h"
#include "items/logic/msg_item.h"
#include "items/model/item_info.h"
#include "net/messages/msg_action.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_strings.h"
#include "quests/tasks/task_utils.h"
#include "social/messages/message_logic.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/map_item.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;

/// The hero gathers from this far away, but once walking goes right up to the object.
constexpr int GATHER_RANGE = 3;
constexpr int GATHER_ARRIVAL_RANGE = 1;

void openCircle(int kind, const Value& subject) {
    DialogUtils::OpenPanel(GameFunID::TASK_GATHER_OR_ITEM, GameMain::GameFixedUI, nullptr, Value::list(kind, subject));
}

void dismount() {
    if (RideLogic::instance && StatusLogic::heroHas(StatusCellInfo::STATUS_RIDE)) RideLogic::instance->DownMount(true);
}

}  // namespace

void TaskLogic::initWorld() {
    DialogUtils::RegisterPanel<GatherItemPanel>(GameFunID::TASK_GATHER_OR_ITEM);
    // Any step breaks off the circle, which is why gatherNow stops the hero before opening it.
    evtMgr->listen(PlayerEvents::PLAYER_MOVING, unowned([] { closeGatherPanel(); }));
    // A hero who falls lets go of what he was gathering or using: the circle would end it for him, dead.
    evtMgr->listen(PlayerEvents::PLAYER_DIE, unowned([] { closeGatherPanel(); }));
    // Kind and subject are the pair that openCircle handed to the panel, so a new kind of circle
    // needs its own branch here; as it stands, whatever is not CIRCLE_PANEL_TYPE is treated as an
    // item.
    GatherItemPanel::filled.connect(this, [this](int kind, const Value& subject) {
        kind == GatherItemPanel::CIRCLE_PANEL_TYPE ? GatherItem(subject.objectIf<MapGatherItem>())
                                                   : UseingItem(subject.objectIf<ItemInfo>());
    });
    GatherItemPanel::closing.connect(this, [this] { reportGathering(PLAYER_ACTION_POINT__CLOSE_GATHER_PANEL); });
}

// Marks

void TaskLogic::setNPCState() {
    npcState.clear();
    // A task to hand in outweighs one to accept, and that one under way.
    const auto mark = [this](int32_t npcID, uint32_t state) {
        int32_t& shown = npcState[npcID];
        // A later task overwrites an earlier mark unless that one is STATE_FINISHABLE. STATE_NONE
        // changes nothing, though the NPC gets an entry of 0.
        if (state != TaskInfo::STATE_NONE && shown != TaskInfo::STATE_FINISHABLE) shown = state;
    };
    // Has to come before the acceptable tasks: an NPC that ends a task under way and starts a new
    // one gets STATE_ACCEPT here and STATE_ACCEPTABLE below. In the reverse order the task under
    // way would win.
    for (const auto& [taskID, task] : myTasks) {
        const int32_t npcID = MyJson::GetInt(TaskUtils::GetTaskData(taskID), "finishnpc");
        mark(npcID, task->isUnderWay() ? task->state : TaskInfo::STATE_NONE);
    }
    for (const auto& [taskID, row] : acceptableTasks) {
        // Main tasks are listed ahead of their level, but the NPC shows no mark until the hero has
        // reached it.
        if (MyJson::GetInt(row, "minlev") > GameMain::playerInfo->level()) continue;
        mark(MyJson::GetInt(row, "startnpc"), TaskInfo::STATE_ACCEPTABLE);
    }
    // npcState is complete by now, so markOf can answer even when there is no map to put marks on.
    if (!MapLogic::instance) return;
    for (const Ref<RoleNPC>& npc : actorsOf(MapLogic::instance->roleNPCs)) {
        if (npc->isReady()) npc->SetState(markOf(npc->typeID));
    }
}

int32_t TaskLogic::markOf(uint32_t npcID) const {
    const auto mark = npcState.find(npcID);
    // Tasks that go without an NPC leave entries under NPCID_FARAWAY, which belong over nobody's
    // head; they are filtered out here, on reading.
    return mark == npcState.end() || npcID == 0 || npcID == SystemConst::NPCID_FARAWAY ? 0 : mark->second;
}

// Gathering

Ref<Row> TaskLogic::GetGatherTaskDataByMonsterType(uint32_t monsterType) const {
    for (const auto& [taskID, task] : gatherTasks_) {
        const Ref<Row> row = TaskUtils::GetTaskData(taskID);
        for (int counter = 1; counter <= TaskInfo::COUNTERS; ++counter) {
            // Counters are numbered from 1 to COUNTERS inclusive. If several tasks want the same
            // type, the one with the lowest id is returned.
            if (TaskUtils::monsterOf(row, counter) == monsterType) return row;
        }
    }
    return nullptr;
}

/// For those that came into view before their task was known, or outlast it.
void TaskLogic::bindGatherObjects() const {
    if (!MapLogic::instance) return;
    for (const Ref<MapGatherItem>& object : actorsOf(MapLogic::instance->mapGatherItems)) {
        object->setGatherTask(GetGatherTaskDataByMonsterType(object->typeID));
    }
}

void TaskLogic::GatherByMonsterType(uint32_t monsterType) {
    const Ref<MapGatherItem> object = MapLogic::instance->GetMapGatherItemByMonsterType(monsterType);
    if (!object) return D::L("没找到采集怪");
    // A missing task is only logged; the object is gathered all the same.
    if (!object->GatherTask()) D::L("采集怪没有相关任务");
    Gather(object);
}

void TaskLogic::Gather(const Ref<MapGatherItem>& object) {
    if (!object) return D::L("采集对象为空");
    RolePlayer& hero = *GameMain::player;
    if (Point2DUtils::IsInRangeNode(hero.nodeX, hero.nodeY, object->nodeX, object->nodeY, GATHER_RANGE)) {
        return gatherNow(object);
    }
    // The trigger is in place before the run begins, so that the arrival cannot precede it. The
    // closure keeps its own Ref to the object for the length of the walk.
    hero.rangeTrigger({this, [this, object] { gatherNow(object); }}, GATHER_ARRIVAL_RANGE, object->nodeX,
                      object->nodeY);
    WalkLogic::instance->runPlayerTo(object->nodeX, object->nodeY);
}

void TaskLogic::gatherNow(const Ref<MapGatherItem>& object) const {
    // Must come before openCircle: a hero still walking would send PLAYER_MOVING, and that closes
    // the circle.
    GameMain::player->stopMoving(true, true);
    dismount();
    // Tested here and not in Gather, because the hero may have been killed or stunned on the way
    // to the object.
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_DIE) || StatusLogic::heroHas(StatusCellInfo::STATUS_DIZZINESS)) {
        return MessageLogic::ShowErrorMessage(TaskStrings::STRING_NOT_GATHRE);
    }
    reportGathering(PLAYER_ACTION_POINT__START_GATHER);
    openCircle(GatherItemPanel::CIRCLE_PANEL_TYPE, object);
}

void TaskLogic::GatherItem(const Ref<MapGatherItem>& object) const {
    reportGathering(PLAYER_ACTION_POINT__GATHER_OVER_NOTIFY_SERVER);
    MsgAction::PickItem(object->id);
}

void TaskLogic::reportGathering(const char* actionPoint) const {
    // Steps are reported only while this task is tracked, so gathering for other tasks at other
    // times sends nothing.
    if (!trackTasks.contains(FIRST_GATHER_TASK_ID)) return;
    ReportPlayerActionPoint(actionPoint, describeForReport(FIRST_GATHER_TASK_ID));
}

// Using an item

void TaskLogic::UseItem(const Ref<ItemInfo>& item) {
    // Comes before the status test, so the hero is on foot even if the item is then refused.
    dismount();
    if (StatusLogic::HasCantShowTimerBarStatus(GameMain::heroId())) return;
    openCircle(GatherItemPanel::CIRCLE_PANEL_TYPE2, item);
}

void TaskLogic::UseingItem(const Ref<ItemInfo>& item) {
    MsgItem::useItem(item->id, GameMain::heroId(), item->equipposition());
}

// The circle

bool TaskLogic::isShowGather() {
    // True for either kind of circle. AutoFindTaskToDo relies on it to leave a run alone while the
    // hero gathers or uses something.
    return UIMgr::GetOpenedUI(GameFunID::TASK_GATHER_OR_ITEM) != nullptr;
}

void TaskLogic::closeGatherPanel() {
    // Does nothing when no circle is open, so it can be called on every step of the hero.
    if (const auto panel = UIMgr::GetOpenedUI<GatherItemPanel>(GameFunID::TASK_GATHER_OR_ITEM)) panel->ClosePanel();
}

void TaskLogic::closeGatherPanelOf(const Ref<Row>& task) {
    const uint32_t type = TaskUtils::typeOf(task);
    // Only the task's type is looked at: a task of another type leaves an open circle running.
    if (type == TaskInfo::TYPE_GATHER || type == TaskInfo::TYPE_USE_ITEM) closeGatherPanel();
}

}  // namespace jade
