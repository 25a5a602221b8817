#pragma once

#include "core/events/event.h"
#include "core/value.h"
#include "quests/tasks/task_info.h"

namespace jade {

namespace TaskEvents {

// From the server
inline constexpr Event<TaskActionInfo> TASK_ACTION{"task_action"};
inline constexpr Event<TaskNPCActionInfo> TASK_NPC{"task_npc"};
inline constexpr Event<TaskNPCActionInfo> TASK_NPC_DIALOG_OPENWINDOW{"task_npc_dialog_openwindow"};

// These come before the refresh of the task logic's lists: only `myTasks` is up to date.

/// A new task is under way, or a finished one is again.
inline constexpr Event<Ref<TaskInfo>> TASK_ACCEPT{"task_accept"};
inline constexpr Event<Ref<TaskInfo>> TASK_COMPLETE{"task_complete"};
/// A counter, or the number of completions, has changed.
inline constexpr Event<Ref<TaskInfo>> TASK_DATA_CHANGE{"task_data_change"};

/// The row of the tracker's line that was tapped.
inline constexpr Event<Ref<Row>> TASK_PANEL_CLICK{"task_panel_click"};
/// A loop task may have come within the hero's reach.
inline constexpr Event<> TASK_GANG_ADD{"task_gang_add"};

// Only scripts raise these.
inline constexpr Event<Ref<TaskInfo>> TASK_FINISHABLE{"task_finishable"};
inline constexpr Event<> TASK_CHAPTER_REFRESH{"task_chapter_refresh"};
inline constexpr Event<> TASK_QUERY_OVER{"task_query_over"};

}  // namespace TaskEvents

namespace ChapterEvent {
inline constexpr Event<ChapterInfo> MSG_CHAPTER_INFO{"msg_chapter_info"};
}

}  // namespace jade
