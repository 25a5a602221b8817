#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "growth/hallows/hallows_const.h"
#include "items/attributes/base_attribute.h"
#include "meta/achievements/fight_power_watch.h"

namespace jade {

class HallowsLogic;
class ItemInfo;

/// One hallows skill as the logic keeps it.
class HallowsData final : public Object {
public:
    /// The skill record of level 1: type × 1000 + 1. The next level's record is `id` + `level`.
    int32_t id = 0;
    /// The hallows level at the last skill check.
    int32_t item = 0;
    int32_t param1 = -1;
    /// The hallows level that learning or raising it needs.
    int32_t param0 = -1;
    bool canLevUp = false;
    /// 0 while not learned.
    int32_t level = 0;
    int32_t type = 0;
    /// The last skill reply raised it by exactly one level.
    bool effect = false;

    /// The record of the level after `level`.
    int32_t nextRecordID() const { return level == 0 ? id : id + level; }
};

/// The hallows' node under the hero's: the level row, the pills and the skills' fight power.
class HallowsAttribute final : public BaseAttribute {
public:
    explicit HallowsAttribute(HallowsLogic& logic) : BaseAttribute(true), logic(&logic) {}

    HallowsLogic* logic;

private:
    void calcAttribute() override;
};

/// The hero's hallows, as the server reports them through command 1045: level, bless, pills, skills and soul. It
/// runs the automatic up-star, keeps the hallows' attribute node and works out their red points.
class HallowsLogic final : public LogicBase {
public:
    static inline Handle<HallowsLogic> instance;

    /// What the open tab and tips are told, after the state has changed.
    struct Views {
        /// The tab redraws its info, its data and its fight power.
        Signal<> update;
        /// Bless, pills and cost only.
        Signal<> updateInfo;
        /// The bag's count of the up-star stone changed: the skills spend it too.
        Signal<> cost;
        /// Whether the automatic up-star runs.
        Signal<bool> autoRunning;
        /// A star was gained.
        Signal<> upStar;
        Signal<int> upStarMulti;
        Signal<> skills;
        Signal<> pillNotice;
        /// The red points were worked out: the tab and the growth dialog redraw theirs.
        Signal<> redPointsChecked;
        /// A new login: the tab forgets its settings.
        Signal<> reset;
    } views;

    int32_t isAutoBuy = 0;
    bool isAuto = false;
    int32_t hallowsLevel = 1;
    int32_t hallowsBlessValue = 0;
    int32_t lastBless = -1;
    int32_t usedGods = -1;
    int32_t usedDemons = -1;
    /// "yyyyMMddHHmmss" as digits.
    int64_t hallowsBlessTime = 0;
    bool isStaring = false;
    int64_t oldFightPower() const { return fightPowerWatch_->reported(); }
    int32_t curSoul = -1;
    /// Set by the scripts only.
    int32_t luaAddFightPower = 0;
    std::vector<Ref<HallowsData>> hallowsSkillsData;
    std::array<int32_t, 6> hallowsSkillType{7500, 7501, 7502, 7503, 7504, 7505};
    std::map<int32_t, int32_t> GodAttributes{{11, 200}, {13, 120}, {15, 2000}};
    bool notifyOne = false;
    bool notifyTwo = false;
    bool notifyThree = false;
    bool upLevNotify = false;
    bool isShowNotify = false;
    bool hasGodPillNotice = false;
    bool hasDemonPillNotice = false;
    /// Set by the scripts only.
    bool luaAddNotify = false;
    bool isLevelChange = false;
    Ref<HallowsAttribute> hallowAttribute;

    // Levels

    int32_t currentLevel() const { return hallowsLevel; }
    int32_t UsedGods() const { return std::max(usedGods, 0); }
    int32_t UsedDemons() const { return std::max(usedDemons, 0); }
    int hallowsOrder() const { return currentOrder(); }
    int currentOrder() const;
    int currentStar() const;
    static int GetTargetOrder(int level);
    static int GetTargetStar(int level);
    bool isUpLevel(int level) const;
    bool isUpStar(int level) const;
    /// Null for an index outside the six.
    Ref<HallowsData> skillData(int index) const;

    // Gates

    static bool CheckHallowsIsView();
    bool CheckHallowsIsOpen() const;
    bool isCanActivity() const { return CheckHallowsIsOpen(); }
    /// Milliseconds until the bless value falls; below 0 once that moment has passed.
    int64_t BlessTime() const;

    // Requests

    void queryHallows(int action, int64_t param1 = 0, int64_t param2 = 0);
    void QueryUpstar();
    void QueryAutoUpstar();
    void checkAutoUpstar();
    void OnAutoQuery();
    void UpMagic(int index);

    // Replies, as MsgHallows decodes them

    void OnBaseAction(int32_t level, int32_t bless, int32_t gods, int32_t demons, int32_t soul, int64_t blessTime);
    void OnSkillAction(const std::array<int32_t, 6>& levels);
    void OnWingMulti(int32_t multi);

    // Red points (hallows_logic_checks.cpp)

    void checkNotify();
    void checkSkill();
    void checkPillNotify();
    void checkNotified();
    void checkSkillState();

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override { query(); }
    void MidNight() override { query(); }
    void LoginOK() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    void query();
    void buildSkills();
    void delayAutoQuery();
    void stopAuto(bool clearAutoBuy);
    void onGodsUpdate(int32_t gods);
    void onDemonsUpdate(int32_t demons);
    void onItemChanged(const Ref<ItemInfo>& item);
    void onOpenTag(int funID);
    void onDistributeLoginOk();
    void onPlayerLevelChange();
    void onHallowAttriChange();
    int64_t skillItemNeed(int32_t recordID, int32_t* itemType) const;

    Timer autoTimer_;
    Ref<FightPowerWatch> fightPowerWatch_ = make<FightPowerWatch>(HallowsConst::ACHIEVE_TYPE);
    Timer delayChangeShow_;
    bool listensToOpenTag_ = false;
};

}  // namespace jade
