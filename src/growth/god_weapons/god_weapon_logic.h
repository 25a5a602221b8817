#pragma once

#include <map>
#include <vector>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "core/value.h"
#include "meta/achievements/fight_power_watch.h"

namespace jade {

class GodWeaponAction;
class GodWeaponData;
class GodWeaponPelletAttribute;
class GodWeaponProperty;
class GodWeaponWakeProperty;
class GodWeaponWakeStarProperty;
class HintMiniInfo;
class MagicInfo;
class TalentData;
struct ActionInfo;

/// The hero's god weapons as the server reports them: the owned weapons, the equipped one, the awakening and the
/// shared talents. It sends every request of command 1092, keeps the attribute tree and the red points.
class GodWeaponLogic final : public LogicBase {
public:
    static inline Handle<GodWeaponLogic> instance;

    // Activation condition types
    static constexpr int rideLevel = 1, wingLevel = 2, addLevel = 3, loginDay = 4, strengthLevel = 5, blessLevel = 6,
                         petInborn = 7, petManStar = 8, petTotalForce = 9, playerCombat = 10, godTravelLevel = 11,
                         vipLevel = 12, gemLevel = 13, fumoNum = 14, godweaponStarLevel = 15, hallowLevel = 16;
    static constexpr int AWAKE_MAX = 14;
    static constexpr int AWAKE_OPENCONDITION = 4;
    static constexpr int GODWEAPON_WAKEMAXLEVEL = 100;
    static constexpr int BREACH_MAX_BLESS = 100;
    static constexpr int TTALENT_OPEN_LEVEL = 41;
    static constexpr int GODWEAPON_TALENT_NUM = 15;

    /// What the open panels are told, after the state has changed.
    struct Views {
        Signal<uint32_t> skillUpgrade;
        Signal<uint32_t> activated;
        /// (weapon, star, old star, multiple, added progress).
        Signal<uint32_t, uint32_t, uint32_t, uint32_t, int64_t> upstar;
        Signal<uint32_t> equipped;
        /// (old level, old star, old breach value).
        Signal<int, int, int> awake;
        /// (talent type, is new, level changed).
        Signal<int, bool, bool> talent;
        Signal<> pellet;
        Signal<uint32_t> feedPellet;
        Signal<bool> notify;
        Signal<> reset;
    } views;

    /// Owned weapons, in the order they arrived.
    std::vector<std::pair<uint32_t, Ref<GodWeaponData>>> godWeapons;
    uint32_t equipedWeaponId = 0;
    int selectWeaponId = 0;
    int awakenLevel = 0;
    int awakenStar = 0;
    int awakenBreak = 0;
    int pellet = 0;
    /// By talent type, in the order they arrived.
    std::vector<std::pair<int, Ref<TalentData>>> godWeaponTalents;
    /// Each type's rows, by level.
    std::map<int, RowList> godWeaponTalentByType;
    bool hasTalent = false;
    int equipStrengthLevel = 0;
    bool isNotify = false;

    Ref<GodWeaponProperty> godWeaponProperty;
    Ref<GodWeaponWakeProperty> godWeaponWakeProperty;
    Ref<GodWeaponWakeStarProperty> godWeaponStarProperty;
    Ref<GodWeaponPelletAttribute> godWeaponMedcineProperty;

    // Requests

    void godWeaponQuery();
    void GodWeaponActive(uint32_t weaponId);
    void GodWeaponUpstar(uint32_t weaponId, uint32_t targetStar);
    void GodWeaponEquip(uint32_t weaponId);
    void SendChangeUpgradeStarStone(uint32_t weaponId, uint32_t count);
    void queryTalent();
    void upTalentLevel(int type);
    void breakTalent(int type);
    void queryAwaken();
    void SendAwaken(int kind, bool isAutoBuy);
    void queryAwakenPellet();
    /// The god weapon pill tip's use: feeds the selected weapon, or says why not.
    void FeedPellet();
    void godEquipStrength();

    /// The story's showcase: an equipped first weapon with this skill, taken back afterwards.
    void lend(const Ref<MagicInfo>& skill);
    void takeBackLoan();

    // Queries

    Ref<GodWeaponData> weapon(uint32_t weaponId) const;
    Ref<TalentData> talent(int type) const;
    Ref<GodWeaponData> equipedWeapon() const { return weapon(equipedWeaponId); }
    int GetActiveCount() const;
    uint32_t getWeaponLevel(uint32_t weaponId) const;
    bool skillIsLearned(uint32_t skillId) const;
    static int64_t GenGodWeaponStarId(int64_t weaponId, int64_t star) { return weaponId * 100 + star; }
    static int64_t GetGodWeaponId(int64_t id) { return id <= 1000000 ? id / 100 : id / 10000; }
    static int64_t GetGodWeaponStar(int64_t id) { return id <= 1000000 ? id % 100 : (id % 10000) / 100; }
    static int64_t GetGodWeaponPellet(int64_t id) { return id % 100; }
    /// Level 0 and star 0 stand for the current step.
    int GenAwakenId(int level, int star) const;

    // Checks (god_weapon_logic_checks.cpp)

    uint32_t checkValidCanActiveGodweapon() const;
    bool checkValidCanUpgradeGodweapon() const;
    bool checkCanFeedFellet() const;
    bool CheckCanUpgradeSkillByAll() const;
    bool CheckWakeWarning() const;
    bool CheckTrainWarning() const;
    bool CheckCanUpgradeGodweapon(uint32_t weaponId) const;
    bool CheckCanFeedFelletBy(uint32_t weaponId) const;
    bool CheckCanUpgradeSkill(uint32_t weaponId) const;
    bool CanActivity(uint32_t weaponId) const;
    bool canUseItemActivity(uint32_t weaponId) const;
    bool canUseActionActivity(uint32_t weaponId) const;
    int64_t getTypeLevel(int type, int64_t value) const;
    static std::vector<uint32_t> GetAllSkillIdList(uint32_t weaponId);
    void checkNotify();
    /// The reminder's button: the dialog, at the weapon it named.
    void goToActive(const ValueList& params);

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void initReady() override;
    void LoginOK() override;
    void onRelogin() override;

    void makeLayers();
    void send(int act, uint32_t data0 = 0, uint32_t data1 = 0);
    void onAction(const Ref<GodWeaponAction>& action);
    void onStrength(const ActionInfo& info);
    void OnGodWeaponQuery(const GodWeaponAction& action);
    void OnGodWeaponActive(const GodWeaponAction& action);
    void OnGodWeaponUpstar(const GodWeaponAction& action);
    void OnGodWeaponEquip(const GodWeaponAction& action);
    void updateTalent(int type, int level, int bless, int blessStatus);
    void OnGodWeaponAwakeQuery(const GodWeaponAction& action);
    void OnPellet(int count);
    void OnFeedPellet(uint32_t weaponId, uint32_t pills);
    void putOnSkillBar(const GodWeaponData& weapon);
    void onOpenTag(int funID);
    void onDelayCheckNotify();
    void onGodWeaponAttriChange();

    int _lastSetMagicType = 0;
    int _lastSetMagicLevel = 0;
    static constexpr int ACHIEVE_TYPE = 10502;
    Ref<FightPowerWatch> fightPowerWatch_ = make<FightPowerWatch>(ACHIEVE_TYPE);
    Timer _delatCheck;
    Ref<HintMiniInfo> hintInfo;
    bool listensToOpenTag_ = false;
};

}  // namespace jade
