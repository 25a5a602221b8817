#pragma once

#include "world/actors/role_base.h"

namespace jade {

class NamePanel;

/// A character to talk to, or a prop. Its `typeID` is its row of the NPC table.
class RoleNPC final : public RoleBase {
public:
    // The states of a task that put a mark over its head
    static constexpr int STATE_FINISHABLE = 2;
    static constexpr int STATE_ACCEPTABLE = 4;

    static Ref<RoleNPC> Request();
    static void Release(const Ref<RoleNPC>& npc);
    static std::string EffectCount();

    RoleNPC() : RoleBase(RoleType::NPC) {}

    void SetRoleName(const std::string& name);
    /// Made at its first use.
    const Ref<NamePanel>& namePanel();

    int state() const { return state_; }
    /// Shows the mark of this state of a task, now or when the model is ready.
    void SetState(int state);

    /// The yaw from here towards `other`; 0 unless both are ready.
    double DirectionBy(const Ref<Entity>& other) const;

    void Reset() override;
    void Dispose() override;

private:
    void ready() override;
    Ref<Row> getEffectData() const override;

    void showMark();
    void releaseAll();

    int state_ = 0;
    Handle<Effect> curEffect_;
    Ref<NamePanel> namePanel_;
};

}  // namespace jade
