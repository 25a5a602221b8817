/*
 * Converts task, dialog and chapter records between the wire and their structs, and merges a newer
 * task record into the one held. The formats carry no field names, so the order and width of the
 * reads are the protocol itself. Counters are stored raw and capped when read.
 */
#include "quests/tasks/task_info.h"

#include <algorithm>

#include "net/byte_array.h"
#include "quests/tasks/task_utils.h"

namespace jade {

Ref<TaskInfo> TaskInfo::fromBytes(ByteArray& data) {
    const Ref<TaskInfo> task = make<TaskInfo>();
    task->id = data.readUint64();
    task->state = data.readByte();
    for (int32_t& counter : task->progress_) counter = data.readUShort();
    task->times = data.readUShort();
    task->remianTime = data.readUShort();
    return task;
}

int32_t TaskInfo::progress(int counter) const {
    // With 7 stored and an amount of 5 this gives 5. A counter outside 1 to COUNTERS makes at()
    // throw.
    return std::min(progress_.at(counter - 1), TaskUtils::amountOf(TaskUtils::GetTaskData(id), counter));
}

bool TaskInfo::update(const TaskInfo& newer) {
    bool changed = times != newer.times;
    for (int counter = 1; counter <= COUNTERS; ++counter) {
        // Both sides are compared capped, so a count that rises beyond the amount is no change.
        const int32_t count = newer.progress(counter);
        changed |= progress(counter) != count;
        setProgress(counter, count);
    }
    // A new state does not count as a change in the result; TaskLogic::updateTask compares the
    // states itself, before this call.
    state = newer.state;
    times = newer.times;
    remianTime = newer.remianTime;
    tracked = newer.tracked;
    return changed;
}

TaskActionInfo TaskActionInfo::fromBytes(ByteArray& data) {
    // Braces guarantee evaluation from left to right, so the reads follow the wire order. `num`
    // must be known before the list is read.
    TaskActionInfo info{
        .id = data.readByte(), .data = data.readUint64(), .target = data.readUint64(), .num = data.readByte()};
    info.tasks = data.readList(info.num, &TaskInfo::fromBytes);
    return info;
}

ByteArray& TaskActionInfo::toBytes(ByteArray& bytes) const {
    return bytes.writeByte(id).writeUInt64(data).writeUInt64(target).writeByte(num);
}

TaskNPCActionInfo TaskNPCActionInfo::fromBytes(ByteArray& data) {
    const uint8_t action = data.readByte();
    // The same four bytes that MsgTask::TalkToNPC fills with 0.
    data.skip(sizeof(uint32_t));
    return {.id = action,
            .npc = data.readUint64(),
            .option = data.readInt(),
            .task = data.readUint64(),
            .text = data.readRestString()};
}

ChapterInfo ChapterInfo::fromBytes(ByteArray& data) {
    return {.id = data.readUint64(),
            .finishable = data.readUInt(),
            .finished = data.readUInt(),
            .isFinish = data.readByte(),
            .param1 = data.readInt(),
            .param2 = data.readInt(),
            .param3 = data.readInt(),
            .param4 = data.readInt(),
            .param5 = data.readInt()};
}

}  // namespace jade
