#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"

namespace jade {

class DailyTaskListPanel;
class DailyTaskPanel;
class Tabbar;

struct TaskDialogFields : Fields {
    Field<Toggle> tabDailyTask{this, "tabDailyTask"};
    Field<Node> panelContainer{this, "panelContainer"};
    Field<Node> dialogHeaderViewData{this, "header"};
};
JADE_FIELDS(TaskDialogFields, "taskDialog");

/// The daily task board: the list of the loop tasks, and the chosen one beside it. A loop task goes by its function id,
/// and the dialog starts with the one that it is opened by.
class TaskDialog final : public DialogOf<TaskDialogFields> {
public:
    /// Refreshes the board if it shows this loop task.
    void updateTask(int taskType);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void onSelectTask(int taskType);

    Ref<Tabbar> tabLeft_;
    Handle<DailyTaskListPanel> dailyTaskListPanel_;
    Handle<DailyTaskPanel> dailyTaskPanel_;
};

}  // namespace jade
