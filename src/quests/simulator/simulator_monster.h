#pragma once

#include "world/actors/role.h"

namespace jade {

class ISimulatorAI;
class NamePanel;

/// A monster of a fight that the client plays by itself. Its `typeID` is its row of the monster types.
class SimulatorMonster final : public Role {
public:
    static Ref<SimulatorMonster> Request();
    static void Release(const Ref<SimulatorMonster>& monster);
    static std::string EffectCount();

    SimulatorMonster();
    ~SimulatorMonster() override;

    // Set these before `doLoad`.
    int simulatorID = 0;  ///< The row of its group.
    Ref<ISimulatorAI> simulatorAI;
    bool isEffectMonster = false;  ///< Its `resourceID` is an effect, and it does nothing.
    bool isPropsMonster = false;   ///< It has no name and no life bar.
    bool isShowNameAwalys = false;
    bool isNeedPlayAppear = true;
    bool isCanHurtFly = false;  ///< Hits may knock it back.

    bool isPlayingAppear() const { return isPlayingAppear_; }
    void SetRoleName(const std::string& name);

    void AttackedShow() override;
    void Reset() override;
    void Dispose() override;

private:
    void load() override;
    void unLoad() override;
    void ready() override;
    Ref<Row> getEffectData() const override;
    void onAnimationPlayEnd(const std::string& ended) override;
    void releaseAll();

    bool isPlayingAppear_ = false;
    Ref<NamePanel> namePanel_;
};

}  // namespace jade
