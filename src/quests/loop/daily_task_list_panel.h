#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class Tabbar;

/// One loop task of the list.
struct DailyTaskIconRender : Fields {
    Field<Toggle> toggle{this, ""};
    Field<TextureWidget> texIcon{this, "icon"};
    Field<Label> txtName{this, "txtName"};
    int id = 0;

    void setData(int taskType);
};

struct DailyTaskListPanelFields : Fields {
    Field<ScrollView> scrollview{this, "scrollview"};
    /// Its first child is the model of all cells.
    Field<Table> taskList{this, "taskList"};
};
JADE_FIELDS(DailyTaskListPanelFields, "dailyTaskListPanel");
JADE_FIELDS(DailyTaskIconRender, "dailyTaskListPanel", "cell");

/// The loop tasks that are open to the hero. It is opened with the function id of the one to select.
class DailyTaskListPanel final : public PanelOf<DailyTaskListPanelFields> {
public:
    Callback<void(int taskType)> onSelectTaskHandler;

    /// Shows the loop tasks that are open to the hero now; one that goes while it is selected gives its place to the
    /// first that is left.
    void Update();

private:
    void init() override { disposesOnClose = true; }
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    Ref<Node> cellNode(size_t index);

    std::vector<Ref<DailyTaskIconRender>> taskRenderList_;
    Ref<Tabbar> taskListTabbar_;
};

}  // namespace jade
