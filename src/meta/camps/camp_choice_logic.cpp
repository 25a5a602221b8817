/*
 * Lets a player whose country is still 0 choose a camp. An accepted task or a tap on its line
 * leads to onTaskChange, which opens the dialog; ChoiceCamp sends the choice, and UpdateCamp
 * applies the server's answer to the player's data and the actor on the map. The init call must
 * come first, as it sets the instance and connects these steps.
 */
#include "meta/camps/camp_choice_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "meta/camps/camp_choice_strings.h"
#include "meta/camps/camp_choice_tips.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_info.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_utils.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

void CampChoiceLogic::init() {
    instance = this;
    DialogUtils::Register<CampChoiceTips>(GameFunID::CAMP_CHOICE_DIALOG);
    MsgAction::route(MsgAction::ACTION_CAMP_CHOICE, {this, &CampChoiceLogic::UpdateCamp});
    evtMgr->listen(TaskEvents::TASK_ACCEPT, this, &CampChoiceLogic::onTaskChange);
    evtMgr->listen(TaskEvents::TASK_PANEL_CLICK, this, &CampChoiceLogic::onTaskLineClick);
}

// Both events end here, so the dialog opens under the same conditions: no country yet, a task of
// the camp type, and the accepted state.
void CampChoiceLogic::onTaskChange(const Ref<TaskInfo>& task) {
    if (!task || !GameMain::playerInfo || GameMain::playerInfo->country != 0) return;
    const Ref<Row> row = TaskUtils::GetTaskData(task->id);
    if (!row) return;
    if (MyJson::GetInt(row, "type") == CAMP_TASK_TYPE && task->state == TaskInfo::STATE_ACCEPT) {
        DialogUtils::OpenDialog(GameFunID::CAMP_CHOICE_DIALOG);
    }
}

void CampChoiceLogic::onTaskLineClick(const Ref<Row>& task) {
    if (!TaskLogic::instance) return;
    // The event brings a table row without state, so the task itself is looked up; a null result
    // is handled by onTaskChange.
    onTaskChange(TaskLogic::instance->GetTaskInfoFromAll(TaskUtils::idOf(task)));
}

// The country is not changed here but when the answer arrives, so a refused request leaves the
// player free to choose again.
void CampChoiceLogic::ChoiceCamp(int campId) {
    if (GameMain::playerInfo && GameMain::playerInfo->country == 0) MsgAction::ChoiceCamp(campId);
}

void CampChoiceLogic::UpdateCamp(const ActionInfo& info) {
    // Read as signed so that 4294967295 becomes -1 and fails the range check that guards the index
    // into the camp names.
    const auto camp = static_cast<int32_t>(info.param1);
    if (GameMain::playerInfo) GameMain::playerInfo->country = static_cast<uint32_t>(camp);
    // A camp the texts do not know is kept as the server says, without a greeting.
    if (camp < 0 || camp >= static_cast<int32_t>(CampChoiceStrings::SYS_CAMP_STRING.size())) {
        logWarning("camp choice: the server answered camp {}", camp);
        return;
    }
    MessageLogic::ShowErrorMessage(
        formatText(CampChoiceStrings::CAMP_CHOICE_STRING, CampChoiceStrings::SYS_CAMP_STRING[camp]));
    // The player's data already holds the camp, so without a hero or map just the actor's update
    // is left out.
    if (!GameMain::hero() || !MapLogic::instance) return;
    if (const Ref<RolePlayer> actor = MapLogic::instance->getActor<RolePlayer>(GameMain::hero()->id)) {
        actor->SetCountry(static_cast<uint32_t>(camp));
    }
}

}  // namespace jade
