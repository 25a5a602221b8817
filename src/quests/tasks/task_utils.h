#pragma once

#include "assets/data/db_helper.h"

namespace jade {

class TaskInfo;

/// What the tracker shows of a task.
struct TaskLines {
    std::string icon;  ///< The sprite of its sort.
    std::string state;
    std::string content;
};

/// The tables of the tasks. A lookup gives null when there is no such row.
namespace TaskUtils {

Ref<Row> GetTaskData(uint64_t taskID);
/// The tasks that a hero of this level may come to need, and any that were read for a higher one; by "minlev".
const RowList& GetAllTaskDatas(int level);

/// By the number of the loop. The review edition has none.
Ref<Row> GetLoopRootTask(int id);
Ref<Row> GetLoopGangTask(int id);

/// Its "accept" says what a chapter task opens: "text|function id|parameter".
Ref<Row> GetChapterOpenData(uint64_t taskID);
Ref<Row> GetChapterShowData(int chapterID);
/// The chapter that a chapter task belongs to.
uint64_t getChapterType(uint64_t taskID);

// Columns of a task's row. See TaskInfo for the sorts, the types and the counters.
uint64_t idOf(const Ref<Row>& task);
uint32_t sortOf(const Ref<Row>& task);
uint32_t typeOf(const Ref<Row>& task);
uint32_t monsterOf(const Ref<Row>& task, int counter);
int32_t amountOf(const Ref<Row>& task, int counter);
bool isMain(const Ref<Row>& task);

/// `info` is null for a task that the hero does not hold. `onState` is told its state, unless the hero's level is too
/// low for it. Without `isNeedTitle` only the content is filled in.
TaskLines GetTaskString(const Callback<void(uint32_t state)>& onState, const Ref<Row>& task, const Ref<TaskInfo>& info,
                        bool isNeedTitle = true);

}  // namespace TaskUtils

}  // namespace jade
