#pragma once

#include <array>
#include <map>

#include "combat/skills/magic_events.h"
#include "combat/skills/magic_info.h"
#include "core/logic/logic_base.h"

namespace jade {

class HintMiniInfo;

/// The skill book: every skill that the hero, the hero's pets and god weapons have learned, and their upgrades.
class SkillLogic final : public LogicBase {
public:
    /// By type.
    using Skills = std::map<int32_t, Ref<MagicInfo>>;

    /// By profession - 1: the skills that can be raised. The first is the normal attack, the last the blink.
    static constexpr std::array<std::array<int32_t, 6>, 4> PROF_NORMAL_MAIGC{{{101, 104, 105, 106, 107, 108},
                                                                              {201, 204, 205, 206, 207, 208},
                                                                              {301, 304, 305, 306, 307, 308},
                                                                              {401, 404, 405, 406, 407, 408}}};
    /// Those of the opening scene. All but the first and the last are lent on the first map.
    static constexpr std::array<std::array<int32_t, 5>, 4> SIMULATOR_PROF_NORMAL_MAIGC{
        {{101, 104, 105, 106, 108}, {201, 204, 205, 206, 208}, {301, 304, 305, 306, 308}, {401, 404, 405, 406, 408}}};

    static inline Handle<SkillLogic> instance;

    /// A skill belongs on the bar: its type, its key, and whether it is announced as new.
    static inline Signal<int32_t, int32_t, bool> placedOnBar;
    /// A cooldown is to be shown: the skill's id, the seconds, and the `cdPublic` of `CoolingDown`.
    static inline Signal<uint64_t, int32_t, int32_t> coolingShown;
    /// The first map has taken its lent skills back.
    static inline Signal<> loanEnded;
    /// The server has reported a higher level of this type.
    static inline Signal<int32_t> upgraded;

    // Kinds of skill, by type
    static bool isPlayerSkill(int32_t type);
    static bool isRideSkill(int32_t type);
    static bool isPetSkill(int32_t type);
    static bool isXianmengSkill(int32_t type);
    static bool isGongSkill(int32_t type) { return isXianmengSkill(type); }
    static bool isWingSkill(int32_t type);
    static bool isGodWeaponSkill(int32_t type);
    static bool isHallowSkill(int32_t type) { return type == MagicInfo::MAGICTYPE_HALLOWS; }
    /// A dash or a blink.
    static bool isFlashSkill(int32_t type);
    /// A blink.
    static bool isShunyiSkill(int32_t type);
    /// The hero may walk while casting it.
    static bool isMovingSkill(int32_t type);
    /// It goes where the hero faces.
    static bool isMouseDirection(int32_t type);
    /// It hits again and again, but shows its effect only once.
    static bool isOngoingDamage(int32_t type);

    static const std::array<int32_t, 6>& getMyProfessionSkillTypes();

    /// All but those of pets and god weapons.
    Skills skillLearned;
    /// The profession skills among them.
    Skills playerSkills;
    Skills petSkills;
    /// Kept by the god weapons and the opening scene.
    Skills godWeaponSkills;
    /// The eight types of the hero's profession, for scripts.
    std::vector<int32_t> skillsProf;

    /// The hero's, else a pet's, else a god weapon's; null when none has it.
    Ref<MagicInfo> GetSkill(int32_t type) const;
    /// False, and no change, when the type is there already.
    bool AddSkill(int32_t type, const Ref<MagicInfo>& info) { return skillLearned.try_emplace(type, info).second; }
    void OnDropMagicInfo(int32_t type) { skillLearned.erase(type); }
    /// The types of the profession skills: the highest "releaseorder" first, then by rising type.
    const std::vector<int32_t>& GetPlayerSkills() const { return playerSkillTypeRelease_; }
    /// Those of a pet type's skills that are learned.
    std::vector<Ref<MagicInfo>> GetPetSkill(int32_t petType) const;
    /// Takes back the pet skills that a scripted scene has lent.
    void ClearPetSimulatorMagic();
    void initSkillData();

    /// Shows a learned skill's full cooldown on the bar, or `cdPublic` seconds if that is more.
    void CoolingDown(int32_t magicType, int32_t cdPublic) const;

    /// Asks the server to learn or raise a skill, unchecked. `id` is a pet's, or 0.
    static void LearnSkill(uint16_t type, uint64_t id);
    /// Asks for the next level if the hero can afford it, and otherwise may say why not.
    bool checkCanUpLevByType(int32_t type, bool isNeedTips) const;
    /// Says that copper is short, and asks for the guide to its sources.
    static void reportNoCopper();
    /// Raises the lowest skills that can be raised, or says why the very lowest cannot.
    void AutoUpSkill() const;

    /// Counts the skills that can be raised, for the red point and the hint.
    void checkCanSkillUp();
    void setNotify();
    /// One of the hero's numbers (IDEAL_ITEM_TYPE) has changed.
    void onSelfAttributeChange(int32_t key);
    /// The server has sent all of this role's skills.
    void OnQueryMagicSet(uint64_t roleID);
    static void queryMagicSet();

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void LoginOK() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    void onMagicInfo(const Ref<MagicInfo>& info);
    void onMagicAction(const MagicActionInfo& action);
    void onPetSkill(const Ref<MagicInfo>& info);
    void onRideSkill(const Ref<MagicInfo>& info);
    void onHeroSkill(const Ref<MagicInfo>& info);
    void onProfessionSkill(const Ref<MagicInfo>& info, bool isHeld, bool isUpgraded);
    void lendSkills();
    void takeSkillsBack();

    std::vector<int32_t> playerSkillTypeRelease_;
    /// How many skills could be raised at the last count, and how many of those ten times over.
    int canLevelUpNum_ = 0;
    int needHint_ = 0;
    Ref<HintMiniInfo> hintInfo_;
    Timer upSkillTimer_;
    /// The server has answered this login's query.
    bool query_ = false;
    bool isOnFirstMap_ = false;
};

}  // namespace jade
