#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "meta/achievements/fight_power_watch.h"

namespace jade {

class HintMiniInfo;
class ItemInfo;
class MagicInfo;
class RideAttribute;
class RideEquipedAttribute;
class RideInfo;
class RideLevelAttribute;
class RidePelletAttribute;
class RideSkinInfo;

/// The hero's mount, as the server reports it: stars, growth, pills, skins and skills. It mounts and dismounts the
/// hero, shows every player on the mount of their riding status, and keeps the mount's attribute tree and red points.
class RideLogic final : public LogicBase {
public:
    using Skins = std::map<int32_t, Ref<RideSkinInfo>>;

    static inline Handle<RideLogic> instance;

    /// What the open panels are told, after the state has changed.
    struct Views {
        /// A star reply: (isLevelUp, isStarUp, star within the level, progress, isDirect).
        Signal<bool, bool, int, int, bool> upStar;
        Signal<int> upStarMulti;
        Signal<> pelletChanged;
        /// A mount skill was learned or raised.
        Signal<Ref<MagicInfo>> magicChanged;
        /// The skin now shown.
        Signal<int> unrealTypeChanged;
        /// A skin was activated, starred up or deactivated.
        Signal<int> unrealChanged;
        /// The red points have been worked out again.
        Signal<> redPointsChecked;
        /// The growth material in the bag may have changed.
        Signal<> costChanged;
        /// A skill can be raised: (type, the learned skill or null).
        Signal<int, Ref<MagicInfo>> skillAffordable;
        /// A new login: the panels forget their settings.
        Signal<> reset;
    } views;

    // The tree: root over {gear, pills over levels}. Skins and skills have no parent here; the root adds them.
    Ref<RideAttribute> rideAttribute;
    Ref<RideEquipedAttribute> rideEquipedAttribute;
    Ref<RideLevelAttribute> rideLevelAttribute;
    Ref<RidePelletAttribute> ridePelletAttribute;

    /// Pills used, by RideConst::PELLET_GOD and PELLET_DEMON.
    std::map<int32_t, int32_t> pellets{{1, 0}, {2, 0}};
    /// One entry per mount type, once the hero's data is there.
    std::optional<Skins> mountSkins;
    bool hasMount = false;
    /// As the last state reply said; riding itself is the status STATUS_RIDE.
    bool isRiding = false;
    int32_t mountProgress = 0;
    /// The skin shown.
    int32_t unrealType = 1;
    bool isNotify = false;
    bool isNotifyUpLevel = false;
    bool isNotifyUnreal = false;
    /// The hero's mount change that waits for its skill to end.
    bool isCacheRideData = false;
    int32_t cacheMountTypeID = 0;
    int32_t cacheAddSpeed = 0;

    // Levels and stars

    int32_t mountAllStar() const { return mountAllStar_; }
    int mountLevel() const { return GetTargetMountLevel(mountAllStar_); }
    int mountStar() const { return GetTargetStar(mountAllStar_); }
    int nextMountLevel() const { return mountLevel() + 1; }
    int GetLevelID() const { return mountAllStar_; }
    int GetNextLevelID() const { return mountAllStar_ + 1; }
    static int GetTargetMountLevel(int starCount);
    static int GetTargetStar(int starCount);
    int32_t pellet(int32_t kind) const;

    // Requests

    void QueryUpStarInfo();
    void UpStar(bool isAutoBuy);
    void Unreal(int32_t id);
    void UpSkinStar(int32_t id);
    void UpSkill(int32_t index, int32_t level);

    // Riding

    /// Whether it was sent.
    bool SendRideAction(int rideAction, bool needTips);
    void DoMount();
    void UpMount(bool needTips);
    void DownMount(bool needTips);
    /// Dismounts, as a side effect, on a map where the mount may not go.
    bool checkCanRiding();
    bool isInSpecialSceneDoMount() const;
    /// Whether a request to mount would be refused now, by the map or by what the hero is doing; nothing is said.
    bool refusesRiding();
    void ClearCacheRideData();
    /// The hero's waiting mount change, now that its skill has ended.
    void applyCachedRide();

    // Queries

    std::string GetRideName(int32_t rideid) const;
    Ref<RideSkinInfo> GetRideSkinInfo(int32_t typeID) const;
    int GetUnrealType(int32_t typeID) const;
    int GetCurUnrealType() const { return GetUnrealType(unrealType); }
    static void openRideDialog();

    // Red points (ride_logic_checks.cpp)

    void CheckNeedShow(const Ref<ItemInfo>& itemInfo = nullptr);
    bool checkUpStarPart(const Ref<ItemInfo>& itemInfo);
    bool checkUnrealPart();
    bool checkCanUpStar(int itemTypeID);
    bool checkSkillCanUpLev();
    bool checkHasGodPillOrDemoPill();
    bool CheckCanUsePill(int pillItemType);
    bool checkSkinCanUpStar();
    bool CheckSkinUpStar(int32_t typeID);
    bool CheckUnrealMaxStar(int32_t typeID) const;

    /// A learned skill of the mount's range has arrived.
    void onRideMagicInfo(const Ref<MagicInfo>& info);

private:
    void init() override;
    void initLogin() override { QueryUpStarInfo(); }
    void initReConnect() override { QueryUpStarInfo(); }
    void initReady() override;
    void LoginOK() override;
    void onRelogin() override;
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    void buildSkins();
    /// The level layer, and the full-star skins that take a share of it.
    void levelChanged();

    void onRidingAction(const Ref<RideInfo>& info);
    void onUpStar(const RideInfo& info);
    void onQueryMount(const RideInfo& info);
    void onUnreal(const RideInfo& info);
    void onPellet(const RideInfo& info);
    void onUnrealType(const RideInfo& info);
    void onMagicInfo(const RideInfo& info);
    void onDisactive(const RideInfo& info);
    void onItemEquip(const Ref<ItemInfo>& item);
    void onOpenTag(int funID);
    void onRideAttriChange();
    void onItemChanged(const Ref<ItemInfo>& item);
    void delayCheckNeedShow();
    void sendAction(int rideAction, int32_t data1 = 0, int32_t data2 = 0);

    int32_t mountAllStar_ = 1;
    static constexpr int ACHIEVE_TYPE = 10309;
    Ref<FightPowerWatch> fightPowerWatch_ = make<FightPowerWatch>(ACHIEVE_TYPE);
    Timer delayCheckNeedShow_;
    Ref<HintMiniInfo> hintInfo_;
    bool listensToOpenTag_ = false;
};

}  // namespace jade
