#pragma once

#include "core/value.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

/// One line of the task tracker. A tap sets the hero to work on its task.
class MainQuickTaskLine final : public Fields {
public:
    /// A row of the task table, or a loop task's line.
    Ref<Row> taskData;

    void SetData(const Ref<Row>& row);
    void setSelected(bool isSelected);
    Ref<MainQuickTaskLine> Clone() const;

    /// Shows or hides the mark that asks for a tap. A running guide keeps it from showing.
    void refreshTaskGuide(bool isShow);
    void onMainQuickColl(bool isColl);
    void onTaskLineClick();

private:
    void onBound() override;
    void updateShow();
    void updateTaskEffect(uint32_t state);
    bool checkShowTaskGuide(uint32_t state) const;
    void startTask();

    Field<Sprite> imgTaskBg_{this, ""};
    Field<Sprite> taskIcon_{this, "taskIcon"};
    Field<Label> txtTaskFirst_{this, "txtTaskFirst"};
    Field<Label> txtTaskSecond_{this, "txtTaskSecond"};
    Field<Node> objEffect_{this, "task"};
    OptionalField<Node> imgSelect_{this, "imgSelect"};
    OptionalField<Node> goTaskGuide_{this, "taskGuide"};
    bool isShowTaskGuide_ = false;
};

}  // namespace jade
