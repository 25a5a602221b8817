/*
 * Reads task rows from the game database, keeps them in memory, and words the tracker's lines from
 * them. GetAllTaskDatas loads rows in bands of levels into a list and an index by id; GetTaskData
 * looks in that index first and queries a single row only when it is not there. Both work on the
 * one store behind loadedTasks, which starts afresh when the database's generation changes.
 * GetTaskString chooses the lines by the hero's level, then by the state of the task, and last by
 * its type.
 */
#include "quests/tasks/task_utils.h"

#include <algorithm>

#include "assets/data/game_db.h"
#include "assets/data/table_cache.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "items/model/item_utils.h"
#include "quests/guides/guide_logic.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_strings.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_info.h"

namespace jade::TaskUtils {
namespace {

using namespace TaskStrings;

// Both bounds are inclusive, so the next band has to start one above the last level read, or its
// first rows would come twice.
constexpr auto SQL_QUERY_ALLTASK =
    "select * from client_zr_base_task where minlev >= ? and minlev <= ? order by minlev";
constexpr auto SQL_QUERY_TASK = "select * from client_zr_base_task where id = ?";
constexpr auto SQL_QUERY_MAIN_TASK = "select * from client_zr_base_task where sort = 1";

// Divides a chapter task's "takeitem" into its chapter: 3012 / 1000 gives chapter 3.
constexpr uint64_t ITEMS_PER_CHAPTER = 1000;

/// A hero from `fromLevel` on has the tasks up to `lastMinlev` in memory.
struct Band {
    int fromLevel;
    int lastMinlev;
};
// Both numbers rise from band to band, which the search from the end relies on. The bands overlap
// so that rows are in memory before the hero reaches their level: from level 7 on, the tasks up to
// 20 are there.
constexpr std::array<Band, 7> BANDS{{{0, 10}, {7, 20}, {10, 30}, {19, 40}, {29, 50}, {39, 60}, {49, 120}}};

// The list holds the rows of the bulk queries, while byID also holds rows that GetTaskData fetched
// one by one. lastMinlev is the highest level queried so far, 0 before the first query.
struct LoadedTasks {
    uint32_t generation = 0;
    int lastMinlev = 0;
    RowList list;
    std::unordered_map<uint64_t, Ref<Row>> byID;
};

LoadedTasks& loadedTasks() {
    static LoadedTasks tasks;
    // The one static object is overwritten in place, so a reference to its list that a caller
    // still holds then shows an empty list until the next load.
    if (tasks.generation != GameDB::generation()) tasks = {.generation = GameDB::generation()};
    return tasks;
}

TableCache rootLoops{"select * from client_looproot where id = ?"};
TableCache gangLoops{"select * from client_loopgang where id = ?"};
TableCache chapterOpenings{"select * from client_specialtask where id = ?", TableCache::Misses::AskAgain};
TableCache chapterShows{"select * from client_chapter where id = ?", TableCache::Misses::AskAgain};

Ref<Row> loopRow(TableCache& table, int id) {
    return WebParam::isAppleReviewVersion || id == 0 ? nullptr : table.row(id);
}

std::string nameOf(const Ref<Row>& row) {
    return MyJson::GetString(row, "name");
}

// The column names the cell with the NPC's id, such as "startnpc" or "finishnpc".
std::string withNPC(const char* pattern, const Ref<Row>& task, std::string_view column) {
    return formatText(pattern, nameOf(MonsterUtils::getNPCData(MyJson::GetULong(task, column))));
}

std::string withItem(const char* pattern, const Ref<Row>& task) {
    return formatText(pattern, nameOf(ItemUtils::GetItemData(MyJson::GetInt(task, "item1"))));
}

// The count is added only if the row asks for an amount and chapterInfos knows the chapter;
// otherwise the bare goal is shown. With param1 at 2 and 5 needed, the text ends in "(2/5)".
std::string chapterGoal(const Ref<Row>& task) {
    const std::string goal = MyJson::GetString(task, "desc");
    const int needed = MyJson::GetInt(task, "takeitemneed");
    const auto& chapters = TaskLogic::instance->chapterInfos;
    const auto chapter = chapters.find(getChapterType(idOf(task)));
    if (needed == 0 || chapter == chapters.end()) return goal;
    return formatText(TASK_CONTENT_ACCEPT_STRINGS_10, goal, chapter->second.param1, needed);
}

// Says what the hero has to do, by the task's type. The count uses the first counter only, and a
// task that is not held counts from 0: with an "amount1" of 10 it reads "(0/10)".
std::string objective(const Ref<Row>& task, const Ref<TaskInfo>& info) {
    const std::string count = formatText(TASK_CONTENT_ADD_STRINGS, info ? info->progress1() : 0, amountOf(task, 1));
    const bool isFinishable = info && info->state == TaskInfo::STATE_FINISHABLE;
    switch (typeOf(task)) {
        case TaskInfo::TYPE_TALK:
        case TaskInfo::TYPE_ITEM: return withNPC(TASK_CONTENT_ACCEPT_STRINGS_0, task, "finishnpc");
        case TaskInfo::TYPE_KILL:
        case TaskInfo::TYPE_CLIENT: {
            const Ref<Row> monster = MonsterUtils::getMonsterData(monsterOf(task, 1));
            const std::string text = formatText(TASK_CONTENT_ACCEPT_STRINGS_1, nameOf(monster));
            // A boss is named without a count.
            return MonsterUtils::IsBoss(monster) ? text : text + count;
        }
        case TaskInfo::TYPE_KILL_AND_COLL:
        case TaskInfo::TYPE_COLL: return withItem(TASK_CONTENT_ACCEPT_STRINGS_2, task) + count;
        case TaskInfo::TYPE_GATHER: return withItem(TASK_CONTENT_ACCEPT_STRINGS_3, task) + count;
        case TaskInfo::TYPE_ESCORT: return withNPC(TASK_CONTENT_ACCEPT_STRINGS_4, task, "startnpc");
        case TaskInfo::TYPE_FOLLOW: return withNPC(TASK_CONTENT_ACCEPT_STRINGS_5, task, "startnpc");
        case TaskInfo::TYPE_USE_ITEM: return withItem(TASK_CONTENT_ACCEPT_STRINGS_6, task);
        case TaskInfo::TYPE_MAKEOVER:
            return formatText(TASK_CONTENT_ACCEPT_STRINGS_7,
                              nameOf(MonsterUtils::getMonsterData(MyJson::GetUInt(task, "takeitem"))));
        // By way of contentOf, a finishable task gets here only if its finishing NPC is
        // NPCID_FARAWAY. With no one to visit, the line offers the reward itself.
        case TaskInfo::TYPE_CHAPTER: return isFinishable ? TASK_SPECIAL_1 : chapterGoal(task);
        case TaskInfo::TYPE_CAMP_CHOICE: return isFinishable ? TASK_SPECIAL_1 : TASK_CONTENT_ACCEPT_STRINGS_8;
        // A type without a case gives an empty text.
        default: return {};
    }
}

// Before a task is taken, and again when it is finishable, the line sends the hero to the NPC who
// gives or ends it. NPCID_FARAWAY is nobody to walk to, so the objective is shown then, as it is
// while the task is under way.
std::string contentOf(const Ref<Row>& task, const Ref<TaskInfo>& info, uint32_t state) {
    const bool isToAccept = state == TaskInfo::STATE_NONE || state == TaskInfo::STATE_ACCEPTABLE;
    if (isToAccept || state == TaskInfo::STATE_FINISHABLE) {
        const char* npc = isToAccept ? "startnpc" : "finishnpc";
        if (MyJson::GetULong(task, npc) != SystemConst::NPCID_FARAWAY) {
            return withNPC(TASK_CONTENT_ACCEPT_STRINGS_0, task, npc);
        }
    }
    return objective(task, info);
}

// The adventure sort is tested first; of the rest, whatever is not main gets the side icon.
const char* iconOf(const Ref<Row>& task) {
    if (sortOf(task) == TaskInfo::SORT_ADVENTURE_TASK) return TASK_ICON_NAMES[3];
    return TASK_ICON_NAMES[isMain(task) ? 0 : 1];
}

const char* textOfState(uint32_t state) {
    switch (state) {
        case TaskInfo::STATE_NONE: return TASK_TITLE_SECOND_STRING_0;
        case TaskInfo::STATE_ACCEPT: return TASK_TITLE_SECOND_STRING_1;
        case TaskInfo::STATE_FINISHABLE: return TASK_TITLE_SECOND_STRING_2;
        default: return "";
    }
}

}  // namespace

Ref<Row> GetTaskData(uint64_t taskID) {
    if (taskID == 0) return nullptr;
    auto& byID = loadedTasks().byID;
    // An empty index means that nothing has been read in this generation yet, so the hero's whole
    // band is loaded at once instead of one row per lookup. Before there is a hero, the single
    // query below still answers.
    if (byID.empty() && GameMain::playerInfo) GetAllTaskDatas(GameMain::playerInfo->level());
    if (const auto known = byID.find(taskID); known != byID.end()) return known->second;

    const RowList rows = GameDB::db->ExecuteQuery(SQL_QUERY_TASK, {taskID});
    // The row goes into the index but not into the list, which would lose its order by level. A
    // miss is not stored, so an unknown id is queried again each time.
    return rows.empty() ? nullptr : byID[taskID] = rows.front();
}

// Reads only what earlier calls have not. A hero of level 12 falls in the band from 10, so levels
// 1 to 30 are read; at level 19 only 31 to 40 are added. The result is the live list, which a
// later call may extend, so don't call this while iterating over it.
const RowList& GetAllTaskDatas(int level) {
    LoadedTasks& tasks = loadedTasks();
    // Looks from the highest band down. The search stops short of the first band, so a level below
    // every fromLevel still ends on a valid entry.
    const auto band = std::find_if(BANDS.rbegin(), BANDS.rend() - 1, [&](Band b) { return level >= b.fromLevel; });
    RowList rows;
    if (WebParam::isAppleReviewVersion) {
        // The review edition reads the main tasks once, whatever the level.
        if (tasks.list.empty()) rows = GameDB::db->ExecuteQuery(SQL_QUERY_MAIN_TASK);
    } else if (tasks.lastMinlev < band->lastMinlev) {
        rows = GameDB::db->ExecuteQuery(SQL_QUERY_ALLTASK, {tasks.lastMinlev + 1, band->lastMinlev});
        tasks.lastMinlev = band->lastMinlev;
    }
    // If GetTaskData has fetched the row before, that object is kept and put in the list, so that
    // both ways of asking give the same row. Since the bands are read upwards, appending keeps the
    // order by "minlev".
    for (const Ref<Row>& row : rows) tasks.list.push_back(tasks.byID.try_emplace(idOf(row), row).first->second);
    return tasks.list;
}

Ref<Row> GetLoopRootTask(int id) {
    return loopRow(rootLoops, id);
}

Ref<Row> GetLoopGangTask(int id) {
    return loopRow(gangLoops, id);
}

Ref<Row> GetChapterOpenData(uint64_t taskID) {
    return chapterOpenings.row(taskID);
}

Ref<Row> GetChapterShowData(int chapterID) {
    return chapterShows.row(chapterID);
}

uint64_t getChapterType(uint64_t taskID) {
    return MyJson::GetULong(GetTaskData(taskID), "takeitem") / ITEMS_PER_CHAPTER;
}

uint64_t idOf(const Ref<Row>& task) {
    return MyJson::GetULong(task, "id");
}

uint32_t sortOf(const Ref<Row>& task) {
    return MyJson::GetUInt(task, "sort");
}

uint32_t typeOf(const Ref<Row>& task) {
    return MyJson::GetUInt(task, "type");
}

// The counter becomes the end of the column's name: 1 reads "monster1".
uint32_t monsterOf(const Ref<Row>& task, int counter) {
    return MyJson::GetUInt(task, "monster" + toText(counter));
}

int32_t amountOf(const Ref<Row>& task, int counter) {
    return MyJson::GetInt(task, "amount" + toText(counter));
}

bool isMain(const Ref<Row>& task) {
    return sortOf(task) == TaskInfo::SORT_MAIN;
}

TaskLines GetTaskString(const Callback<void(uint32_t)>& onState, const Ref<Row>& task, const Ref<TaskInfo>& info,
                        bool isNeedTitle) {
    const int minlev = MyJson::GetInt(task, "minlev");
    // Tasks of these two types are worded in full even for a hero below their level.
    const bool ignoresLevel = typeOf(task) == TaskInfo::TYPE_CHAPTER || typeOf(task) == TaskInfo::TYPE_CAMP_CHOICE;
    if (GameMain::playerInfo->level() < minlev && !ignoresLevel) {
        return {.icon = iconOf(task), .content = formatText(TASK_SPECIAL_LEVEL_NOT_MATCH, minlev)};
    }

    const uint32_t state = info ? info->state : TaskInfo::STATE_NONE;
    onState(state);
    // Building the lines has a side effect: for a hero of level 1 who does not hold the task, the
    // guides are checked, unless one is already running.
    if (state == TaskInfo::STATE_NONE && GameMain::playerInfo->level() == 1 && !GuideLogic::curGuide()) {
        GuideLogic::CheckAllGuide();
    }
    if (!isNeedTitle) return {.content = contentOf(task, info, state)};
    return {.icon = iconOf(task), .state = textOfState(state), .content = contentOf(task, info, state)};
}

}  // namespace jade::TaskUtils
