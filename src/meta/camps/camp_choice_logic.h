#pragma once

#include "core/logic/logic_base.h"

namespace jade {

struct ActionInfo;
class Row;
class TaskInfo;

/// The hero's camp: chosen once, when a hero without one accepts the camp quest. The camp lives in the hero's record;
/// the choice goes to the server as action 80, and its answer sets the camp.
class CampChoiceLogic final : public LogicBase {
public:
    static inline Handle<CampChoiceLogic> instance;
    /// The quest type whose acceptance asks for the camp.
    static constexpr int CAMP_TASK_TYPE = 101;
    /// The choices: 0 leaves it to the server.
    static constexpr int CAMP_ANY = 0, CAMP_XIAN = 1, CAMP_YAO = 2;

    /// Sends nothing once the hero has a camp.
    void ChoiceCamp(int campId);

private:
    void init() override;

    /// Every answer of action 80, whether or not the window is open.
    void UpdateCamp(const ActionInfo& info);
    void onTaskChange(const Ref<TaskInfo>& task);
    /// The window may have gone before the choice, closed by another: the quest's line opens it again.
    void onTaskLineClick(const Ref<Row>& task);
};

}  // namespace jade
