#pragma once

#include "assets/textures/texture_slot.h"
#include "world/actors/role.h"

namespace jade {

class NamePanel;

/// A monster, on the map or in a panel. Its `typeID` is its row of the monster types.
class RoleMonster final : public Role {
public:
    static Ref<RoleMonster> Request();
    static void Release(const Ref<RoleMonster>& monster);
    static std::string EffectCount();

    RoleMonster() : Role(RoleType::MONSTER) {}

    // Set these before `doLoad`.
    bool isEffectMonster = false;  ///< Its `resourceID` is an effect; it has no actions and no name.
    bool isShowNameAwalys = false;
    bool isNeedPlayAppear = false;
    bool isCanHurtFly = false;  ///< Hits may knock it back.
    uint64_t playerID = 0;      ///< For scripts.

    bool canAttack() const { return true; }
    bool isPlayingAppear() const { return isPlayingAppear_; }

    /// Only a boss shows its name. One that was given none shows that of its row.
    void ShowName(bool isShow);
    void SetRoleName(std::string name);
    const std::string& monsterName() const { return monsterName_; }
    /// Made at its first use.
    const Ref<NamePanel>& namePanel();

    void AttackedShow() override;
    void Die(const Ref<Entity>& sponsor, bool rightNow) override;
    void Reset() override;
    void Dispose() override;

private:
    void load() override;
    void unLoad() override;
    void ready() override;
    Ref<Row> getEffectData() const override;
    void onAnimationPlayEnd(const std::string& ended) override;
    void dieAction(const Ref<Entity>& sponsor, bool rightNow) override;

    void appear(const Ref<Row>& data);
    void flyAwayFrom(const Entity& killer);
    void onFlyComplete();
    void toResetTexture();
    void releaseNamePanel();
    void releaseAll();

    std::string monsterName_;
    Ref<NamePanel> namePanel_;
    bool isPlayingAppear_ = false;
    Handle<Effect> appearEffect_;
    Handle<Tween> deathFlight_;
    TextureSlot deadTexture_;
};

}  // namespace jade
