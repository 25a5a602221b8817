#pragma once

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"
#include "world/walk/auto_transfer_button.h"

namespace jade {

class LoopTaskLogic;

struct DailyTaskPanelFields : Fields {
    Field<Label> txtTaskName{this, "txtTaskName"};
    Field<Label> txtResetTaskTips{this, "txtResetTaskTips"};
    Field<Label> txtFinishCount{this, "txtFinishCount"};

    // The extra reward. One of the four buttons shows.
    FieldList<ItemRenderObject> awardList{this, "awardList"};
    Field<Node> btnFinish{this, "btnFinish"};
    Field<Node> btnClaimAward{this, "btnClaimAward"};
    Field<Node> btnClaimAwardDisable{this, "btnClaimAwardDisable"};
    Field<Node> btnAwardHasGain{this, "btnAwardHasGain"};
    Field<Label> txtFinishTaskTips{this, "txtFinishTaskTips"};

    // The loop in progress
    Field<Label> txtTaskProgress{this, "txtTaskProgress"};
    Field<Label> txtCurrentTask{this, "txtCurrentTask"};
    Field<AutoTransferButton> btnFly{this, "btnFly"};
    FieldList<ItemRenderObject> currentAwardList{this, "currentAwardList"};
    Field<Node> txtPrivilege{this, "taskAward/txtPrivilege"};
    Field<Node> btnGoToFinishTask{this, "btnGoToFinishTask"};
    Field<Node> btnFinishTask{this, "btnFinishTask"};
    Field<Node> TaskFinishTag{this, "TaskFinishTag"};
};
JADE_FIELDS(DailyTaskPanelFields, "dailyTaskPanel");

/// One loop task on the board: its extra reward, the loop in progress, and what the player can do about either. It is
/// opened with the task's function id.
class DailyTaskPanel final : public PanelOf<DailyTaskPanelFields> {
public:
    int currentTaskTypeID() const { return currentTaskTypeID_; }
    void SetTaskData(int taskType);
    void UpdateInfo() { SetTaskData(currentTaskTypeID_); }

private:
    void init() override { disposesOnClose = true; }
    void onUIReady() override;
    void onOpened() override { SetTaskData(data.as<int>()); }
    void delaySetPosition() override { setPosition(0, 0); }

    void showExtraReward(const LoopTaskLogic& chain) const;
    void showCurrentLoop(const LoopTaskLogic& chain) const;

    void onGoToFinishTask() const;
    void onClaimAward() const;
    void onClaimAwardDisable() const;

    int currentTaskTypeID_ = 0;
};

}  // namespace jade
