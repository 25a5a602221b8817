#pragma once

#include <map>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "core/time/timer_mgr.h"
#include "core/value.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "meta/achievements/fight_power_watch.h"
#include "meta/profile/other_records.h"

namespace jade {

class HintMiniInfo;
class ItemInfo;
class PetProperty;
class TalentData;

/// The hero's pets as the server reports them: it asks for them at login, sends every request of command 1064 after
/// checking it, puts the fighting pet on the map, keeps the pets' attribute root, the shared talents, the red points
/// and the activation reminders.
class PetLogic final : public LogicBase {
public:
    static inline Handle<PetLogic> instance;

    static constexpr int PET_TALENT_OPEN_LEVEL = 53;
    static constexpr int PET_TALENT_NUM = 29;
    /// Talent types below this raise the pets' skill in the slot of the same number.
    static constexpr int BIG_TALENT_END = 4;

    PetLogic();
    ~PetLogic() override;

    Ref<PetProperty> petProperty;
    /// Learnt talents, by type.
    std::map<int, Ref<TalentData>> petTalents;
    /// The items that activate each pet type, by pet type.
    std::map<int, PetActiveItemInfo> petActiveItems;
    bool hasTalent = false;
    bool isShowResetTalentMB = true;
    bool isShowResetTalentEmony = true;
    bool isNotify = false;
    bool isNotifyUpStar = false;
    bool isNotifyAwake = false;
    bool isNotifyTalent = false;
    /// The pet type of the last activation reminder; 0 when the last check found none.
    int32_t toActivePetType = 0;
    /// The type of the last pet skill whose level rose.
    int32_t uplevSkillType = 0;

    int32_t fightPetTypeID();
    bool isSpecPetType();
    int32_t allPetStar() const;
    int32_t allTalentLevel() const { return GetAllTalentLevel(); }

    // Requests, each refused with a message when it cannot be met

    void AwardPet(int32_t petType);
    void FightOrPackPet(int32_t petType);
    bool UpStar(int32_t petType);
    bool CheckCanUpStar(int32_t petType, bool needNotify);
    void FeelPet(int32_t petType);
    bool CheckCanUsePill(int32_t petType, bool isShowMsg);
    void QueryAwake(uint64_t petID, bool isAutoBuy);
    /// Raises a pet skill through the skill book, for the scripts.
    void UpSkillPet(int64_t skillId, int32_t petType);
    void QueryBreach(uint64_t petID, bool isAutoBuy);

    // The fighting pet on the map

    void ShowPet(int32_t type);
    void PackPet(int32_t type);
    /// A pet of a type that the hero need not own, for a scripted scene.
    void ShowSimulatorPet(int32_t type);
    void PackSimulatorPet(int32_t type);

    /// The pet equipment's attributes, from the scripts; zeros without them.
    OtherAttributeInfo GetLuaAttribute(bool value);
    /// All pets' attributes and fight power with the pet equipment's, as the overviews show them.
    OtherAttributeInfo GetAllAttribute();

    // Replies of command 1064; one for a pet that the hero lacks does nothing

    void OnToFight(uint64_t petID, int64_t data2, const std::string& text);
    void OnToPack(uint64_t petID, int64_t data2, const std::string& text);
    void OnUpStar(uint64_t petID, int32_t star, int64_t skillID, int32_t starFragment);
    void OnAwake(uint64_t petID, int32_t awakeLevel, int32_t awakeStar, bool isSuccess);
    void OnBreach(uint64_t petID, int32_t awakeLevel, int32_t bless, int32_t awakeStar);
    void OnFeelPet(int32_t petType, int32_t pills);
    /// A pet skill was learnt or raised, by the skill book or by a big talent.
    void onPetMagicInfo(int32_t skillType, int32_t skillLevel, uint64_t petID);

    // Talents (pet_logic_talents.cpp)

    void UpTalentLevel(int type);
    void ResetTalent();
    void OnQueryTalent(int type, int level, int bless, int blessStatus);
    void OnUpTalentLevel(int type, int level, int bless, int blessStatus);
    bool CheckCanUpTalent(int type, bool isNeedTip) const;
    int GetAllTalentLevel() const;
    static bool IsBigTalent(int type) { return type < BIG_TALENT_END; }
    std::string GetTalentDescByID(int64_t talentID) const;
    std::string GetTalentDescByType(int type) const;
    std::string GetNextTalentDescByType(int type) const;
    bool IsMaxTalentLevelByType(int type) const;

    // Red points and activation (pet_logic_talents.cpp)

    void CheckNeedShow();
    bool isMeetActiveCondition(int32_t typeID) const;
    bool checkCanActive();
    /// The hint that offers that pet looks for the next one, or goes.
    void onPetActivated(int32_t typeID);
    void openPetDialog(const ValueList& params);

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void initReady() override;
    void LoginOK() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    Ref<PetInfo> petOf(int32_t type) const;
    Ref<PetInfo> petByID(uint64_t id) const;
    void dispatchPetAppear(uint64_t id, int32_t type);
    void onPetAttriChange();

    void queryTalent();
    void updateTalent(int type, int level, int bless, int blessStatus);
    void updateAllPetSkills(int type, int level);
    void delayCheckNeedShow();
    bool checkUpStarPart();
    bool checkAwakePart();
    bool checkTalentPart();
    void initPetActiveItems();
    void onItemChanged(const Ref<ItemInfo>& item);
    void checkActiveItem(const Ref<ItemInfo>& item);

    LuaHook luaGetPetEquipeAttribute{"petequiplogic.GetAllAttributeValue"};
    int32_t mFightPetTypeID = 0;
    Ref<FightPowerWatch> fightPowerWatch_ = make<FightPowerWatch>(PetConst::PET_ACHIEVE_TYPE);
    Timer _delayCheckNeedShow;
    Timer _delayActiveTimer;
    Ref<HintMiniInfo> _hintInfo;
};

/// Takes the pet records of command 1063 into the hero's pets.
class PetInfoLogic final : public LogicBase {
public:
    static inline Handle<PetInfoLogic> instance;

private:
    void init() override;
    void onPetInfo(const Ref<PetInfoAction>& action);
};

}  // namespace jade
