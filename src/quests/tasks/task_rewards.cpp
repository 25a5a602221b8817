/*
 * Builds the list of what a task pays from the prize columns of its row, and turns a reward into
 * something a slot can draw. ofTask reads the hero's profession, so GameMain::playerInfo must be
 * set before it is called.
 */
#include "quests/tasks/task_rewards.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "items/slot/item_render.h"
#include "world/hero/player_info.h"

namespace jade {

RenderData TaskReward::preview() const {
    return ItemRender::awardOf(id, amount);
}

std::vector<TaskReward> TaskRewards::ofTask(const Ref<Row>& task) {
    // The number ends the column names: profession 2 reads "prizeitem2" and "prizeitemnum2".
    const std::string profession = toText(GameMain::playerInfo->profession);
    std::vector<TaskReward> rewards{
        {EXP_ITEM_ID, MyJson::GetInt(task, "prizeexp")},
        {EMONEY_ITEM_ID, MyJson::GetInt(task, "prizemoney")},
        {EMONEY2_ITEM_ID, MyJson::GetInt(task, "prizeemoney2")},
        {MyJson::GetInt(task, "prizeitem" + profession), MyJson::GetInt(task, "prizeitemnum" + profession)},
    };
    // A reward needs both an id and an amount, so a prize column of 0 leaves no empty slot behind.
    std::erase_if(rewards, [](const TaskReward& reward) { return reward.id == 0 || reward.amount == 0; });
    return rewards;
}

}  // namespace jade
