#pragma once

#include <map>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "meta/achievements/fight_power_watch.h"

namespace jade {

class ItemInfo;
class MagicInfo;
class WingAttribute;
class WingInfo;
class WingLevelAttribute;
class WingPelletAttribute;
class WingSkinInfo;

/// The hero's wing, as the server reports it through command 1119: its level, wish, pills, skins and skills. It
/// puts the shown skin on the hero, keeps the wing's attribute tree and works out its red points.
class WingLogic final : public LogicBase {
public:
    using Skins = std::map<int32_t, Ref<WingSkinInfo>>;

    static inline Handle<WingLogic> Instance;
    static constexpr int HAS_WISH_LEVEL = 4;

    /// What the open wing tab is told, after the state has changed.
    struct Views {
        Signal<> queryWingInfo;
        /// (isLevelUp, wish)
        Signal<bool, int> levelUp;
        Signal<> upLevelStar;
        /// The skin now shown.
        Signal<int> unreal;
        /// A skin's star has risen: its type.
        Signal<int> upStar;
        /// A refined result, not yet confirmed: (the skin, the refine type).
        Signal<Ref<WingSkinInfo>, int> succinct;
        /// The skin type whose refined values now hold.
        Signal<int> succinctConfirm;
        /// A skin has come to be owned: its type.
        Signal<int> skinAdded;
        Signal<> refreshPellets;
        Signal<Ref<MagicInfo>> magicInfo;
        /// (multiplier, isDirect)
        Signal<int, bool> upStarMulti;
        Signal<> redPointsChecked;
        /// The up-stage material in the bag may have changed.
        Signal<> upLevelItemCount;
        /// A new login: the tab forgets its settings.
        Signal<> reset;
    } views;

    Ref<WingInfo> currentWing;
    int32_t currentLevel = 0;
    int32_t currentWishValue = 0;
    int64_t currentWishTime = 0;
    int32_t unrealType = 0;
    std::map<int32_t, int32_t> pellets{{1, 0}, {2, 0}};
    Skins wingSkinsHas;
    std::map<int32_t, Ref<MagicInfo>> wingSkillHasLearned;
    Ref<WingAttribute> wingAttribute;
    Ref<WingLevelAttribute> wingLevAttribute;
    Ref<WingPelletAttribute> wingPelletAttribute;
    int64_t oldFightPower() const { return fightPowerWatch_->reported(); }
    bool isNotify = false;
    bool isNotifyUpStar = false;
    bool isNotifyUnreal = false;
    bool isNotifySuccinct = false;

    int32_t wingState() const { return wingState_; }
    int32_t pellet(int32_t kind) const;
    /// Whether the tab shows; it is none of the wing logic's to know it, but the panels that forward need it.
    bool wingPanelOpen() const;

    // Levels

    int currentOrder() const;
    int currentStar() const;
    static int GetTragetOrder(int value);
    static int GetTargetStar(int value);
    bool IsUpLevel(int checkLevel) const;
    bool IsUpStar(int checkLevel) const;
    bool isSpecialUnrealType() const { return unrealType > 100; }
    Ref<WingSkinInfo> GetSkin(int32_t type) const;

    // Gates

    static bool CheckWingIsView();
    bool CheckWingIsOpen() const;
    static bool CheckWingSuccinctIsView();
    static bool CheckWingSuccinctIsOpen();

    // Requests

    void queryWingInfo();
    void QueryWingBless();
    void queryWingSkin();
    void WingUpLevel(bool isAutoBuy);
    void WingUnreal(int32_t type);
    void WingSkinUpStar(int32_t type);
    void WingSuccinct(int32_t skinType, int32_t type);
    void UpSkill(int32_t index, int32_t level);
    void WingSuccinctConfirm(int32_t skinType, int32_t type);
    void SendWingHide(int32_t state);

    // Appearance

    void changeWing(int32_t wingTypeId);

    // Red points and checks (wing_logic_checks.cpp)

    void CheckNeedShow(const Ref<ItemInfo>& itemInfo = nullptr);
    bool checkUpStarPart(const Ref<ItemInfo>& itemInfo);
    bool checkUnrealPart();
    bool checkSuccinctPart();
    bool checkSkillUpNotify();
    bool CheckCanUsePill(int pillItemType);
    bool checkPillCanUse();
    bool CheckSkinUpStar(int32_t typeID);
    bool CheckWingSpecialUnrealMaxStar(int32_t typeID) const;
    static void openWingDialog();

    // Replies, as WingCommand decodes them

    void OnQueryWingInfo(const Ref<WingInfo>& info);
    void OnWingUpLev(bool isLevelUp, int32_t wishProgress, int64_t wishtime);
    void OnLevel(int32_t level);
    void OnQueryWingSkin(const Ref<WingSkinInfo>& skin);
    void OnPellet(int32_t pellet1, int32_t pellet2);
    void OnQueryWingSkill(const std::array<int32_t, 6>& levels);
    void OnWingUnreal(int32_t typeId);
    void OnWingSkinUpStar();
    void OnWingSuccinct(const Ref<WingSkinInfo>& skinInfo, int type);
    void OnSkillLearn(int32_t magicType, int32_t magicLevel);
    void OnWingSuccinctConfirm(int type);
    void OnWingHide(int32_t state);
    void OnWingMulti(int32_t multi);

private:
    void init() override;
    void initLogin() override { queryAll(); }
    void initReConnect() override { queryAll(); }
    void MidNight() override { queryAll(); }
    void LoginOK() override;
    void onRelogin() override;

    void queryAll();
    void send(int action, int32_t target = 0, int32_t params1 = 0);
    void OnUpLevelStar();
    void onHideWing();
    Ref<MagicInfo> heldSkill(int32_t type);
    void delayCheckNeedShow(const Ref<ItemInfo>& itemInfo);
    void onItemChanged(const Ref<ItemInfo>& item);
    void onOpenTag(int funID);
    void onWingAttriChange();

    int32_t wingState_ = 0;
    /// The skin whose star was last asked to rise: the reply does not say.
    int32_t upStarType_ = 0;
    static constexpr int ACHIEVE_TYPE = 10408;
    Ref<FightPowerWatch> fightPowerWatch_ = make<FightPowerWatch>(ACHIEVE_TYPE);
    Timer delayCheckNeedShow_;
    bool listensToOpenTag_ = false;
};

}  // namespace jade
