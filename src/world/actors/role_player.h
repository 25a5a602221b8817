#pragma once

#include "world/actors/role.h"

namespace jade {

class GodWeapon;
class Mount;
class PlayerNamePanel;
class RoleNPC;
class RolePet;
class Weapon;
class Wing;

/// A player, on the map or in a panel: a body by profession and suit, with weapons, wings, a mount, what floats beside
/// it, and a name plate. Its gear may be chosen at any time, and is put on when the body is ready.
///
///     const Ref<RolePlayer> model = RolePlayer::Request();
///     model->isUI = true;
///     model->profession = 3;
///     model->suit = "0";
///     model->ChangeWeapon(weaponTypeID);
///     model->doLoad();
class RolePlayer final : public Role {
public:
    static Ref<RolePlayer> Request();
    static void Release(const Ref<RolePlayer>& player);
    static std::string EffectCount();

    RolePlayer() : Role(RoleType::ROLE) {}

    // These choose the body at the next load.
    uint32_t profession = 0;
    uint32_t sex = 0;
    std::string suit = "0";
    /// In decimal; its row names the effects that the body wears.
    std::string fashionDressTypeID;

    uint32_t pkMode = 0;
    uint32_t pkValue = 0;
    /// The pet keeps this current.
    Handle<RolePet> rolePet;
    /// For scripts to set: hidden while the player rides, and released with it.
    Handle<Effect> haloEffect;
    int haloType = 0;

    // The name plate

    const std::string& Name() const { return name_; }
    void SetRoleName(std::string name);
    /// 0 is white, 1 orange and 100 red.
    int nameColorState() const { return nameColorState_; }
    void SetRoleNameColor(int state);
    const std::string& gangName() const { return gangName_; }
    void SetGangName(std::string gangName);
    void SetCountry(uint32_t camp);
    /// The level in the rank of gods.
    int quvardenbangLevel() const { return quvardenbangLevel_; }
    void SetQuvardenBangName(int level);
    int Level() const { return level_; }
    void SetRoleLevel(int level) { level_ = level; }
    int titleID() const { return titleID_; }
    void SetTitle(int titleID);
    /// Null until it is ready.
    const Ref<PlayerNamePanel>& namePanel() const { return namePanel_; }
    /// Where in the world the plate is anchored; zero without one.
    Vec3 GetNamePanelPosition() const;

    // Gear

    /// 0 is none. Happens only if the scripts' "maplogicluaIsChangeWeapon", which is handed `record`, allows it.
    void ChangeWeapon(uint32_t weaponTypeID, const Value& record = {});
    uint32_t weaponTypeID() const { return weaponTypeID_; }
    /// In the right hand and in the left.
    const Ref<Weapon>& weapon() const { return weapon_; }
    const Ref<Weapon>& weapon2() const { return weapon2_; }

    /// A row of the wing skins; 0 changes nothing.
    void ChangeWing(uint32_t wingTypeID);
    uint32_t wingTypeID() const { return wingTypeID_; }
    const Ref<Wing>& roleWing() const { return wing_; }
    void HideWing(bool hide);

    /// An empty resource id removes it.
    void ChangeGodWeapon(const std::string& resourceID, uint32_t godWeaponTypeID);
    const Ref<GodWeapon>& godWeapon() const { return godWeapon_; }
    bool HasGodWeapon() const;
    /// A further model that floats beside the player, one of each kind. `row` gives its scale and its effects.
    void ChangeOtherModel(const std::string& resourceID, uint32_t modelTypeID, const Ref<Row>& row, RoleType kind);

    /// Loads the body of this suit.
    void ChangeClothes(std::string suitID);

    /// 0 dismounts. The player gets on once the mount has loaded, provided that it then has the riding status.
    void ChangeMount(int rideTypeID, int addSpeedPercent);
    const Ref<Mount>& mount() const { return mount_; }
    bool isMountNull() const { return !mount_; }
    int mountTypeID() const { return mountTypeID_; }

    // Effects and acts

    /// At a spot; under the mount when the player rides.
    void PlayEffectByRid(const std::string& effectID, std::string_view spotName);
    void RemoveEffectByRid(const std::string& effectID);
    void PlayUpLevelEffect();
    /// Stops, and the two face each other.
    void TalkTo(const Ref<RoleNPC>& npc);

    /// The mount's root while the player rides.
    Ref<Node> GetMesh() const override;
    void setHide(bool hide) override;
    void setOverLapping(bool overlapping) override;
    void locateRole() override;
    void RemoveFrom(const Entity* entity) override;
    void SwitchAction(const std::string& action, float direction = 0) override;
    int runSpeed() const override;
    void FlashTo(uint16_t column, uint16_t row) override;
    void stopMoving(bool stopMoveToServer, bool isChangeAction) override;
    void Alive() override;
    void Reset() override;
    void Dispose() override;

private:
    void chooseResource() override;
    void ready() override;
    void dropModel() override;
    void setTransform() override;
    uint32_t getProfession() const override { return profession; }
    Ref<Row> getEffectData() const override;
    int getFlowLightID(const Ref<Row>& effectData) const override;
    std::string getEffectID(const Ref<Row>& effectData) const override;
    std::string getEffectSpot(const Ref<Row>& effectData) const override;
    std::string actionFilter(const std::string& action) const override;
    std::string selectionEffect() const override;
    void showSelection(const std::string& effectID, bool shown) override;
    void onMoving(uint16_t column, uint16_t row) override;
    void playJumpEffect() override;
    void afterJump() override;

    void updateRoleName();
    void wear(RoleBase& gear, const Ref<Node>& spot, uint32_t gearTypeID, std::string model);
    void takeInHand(Ref<Weapon>& hand, const char* spotName);
    void releaseWornGear();
    void releaseJumpEffects();
    void moveFollowers(bool rightNow);
    void releaseAll();

    bool isCarried() const;
    void mountOn(int rideTypeID);
    void dismount();
    void releaseMount();
    void onMountReady();
    void restoreSelection();

    Ref<PlayerNamePanel> namePanel_;
    std::string name_;
    std::string gangName_;
    int nameColorState_ = 0;
    int quvardenbangLevel_ = 0;
    int level_ = 0;
    int titleID_ = 0;

    uint32_t weaponTypeID_ = 0;
    Ref<Weapon> weapon_;
    Ref<Weapon> weapon2_;
    uint32_t wingTypeID_ = 0;
    Ref<Wing> wing_;
    Ref<GodWeapon> godWeapon_;
    std::map<RoleType, Ref<GodWeapon>> otherModels_;
    std::vector<Handle<Effect>> jumpEffects_;

    Ref<Mount> mount_;
    int mountTypeID_ = 0;
    int mountAddSpeed_ = 0;
    /// The ring moves between the player and the mount, so it is off while the mount changes.
    uint32_t keptSelection_ = UNSELECTED;
};

}  // namespace jade
