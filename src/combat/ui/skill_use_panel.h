#pragma once

#include <map>

#include "combat/skills/skill_const.h"
#include "combat/ui/god_weapon_skill_use_render.h"
#include "combat/ui/jump_skill_use_render.h"
#include "combat/ui/pet_skill_use_render.h"
#include "combat/ui/skill_distribution_panel.h"
#include "combat/ui/skill_use_render.h"
#include "hud/panels/hud_panel.h"

namespace jade {

struct SkillUsePanelFields : Fields {
    Field<JumpSkillUseRender> jumpSkill{this, "jumpSkill"};
    Field<Sprite> btnNormalAtk{this, "btnNormalAtk"};
    FieldList<SkillUseRender> skills{this, "skill{}", 2, 5};
    Field<PetSkillUseRender> petSkill{this, "petSkill"};
    Field<GodWeaponSkillUseRender> godWeaponSkill{this, "godWeaponSkill"};
    Field<Sprite> imgChangeTarget{this, "imgChangeTarget"};
    Field<SkillDistributionPanel> goSkillDistribution{this, "goSkillDistribution"};
};
JADE_FIELDS(SkillUsePanelFields, "SkillUsePanel");

/// The skill bar. It decides nothing: the skill book fills it through `WorldLogic`, and a tap goes to `BattleLogic`.
/// A skill's key is 1 for the normal attack, 2 to 5 for the profession's skills, and 6 for the blink.
class SkillUsePanel final : public HudPanel<SkillUsePanelFields> {
public:
    /// How long a button is held before that counts as a long press.
    static constexpr int LONG_PRESS_MS = 1000;

    /// The buttons of the keys 2 to 5; empty until the layout has loaded.
    std::map<int32_t, Ref<SkillUseRender>> DictSkillRenders;
    /// The type last placed on each key. It is kept while the bar is closed, and through `Reset`.
    std::map<int32_t, int32_t> DictMagicTypeCache;

    // These three may be called before the bar has opened. The type 0 empties a key, and hides the other two buttons.
    void SetSkillUseMagicType(int32_t magicType, int32_t key, bool isNew);
    void SetPetSkillUseMagicType(int32_t magicType);
    void SetGodWeaponUseMagicType(int32_t magicType);

    // The rest needs the layout.
    Ref<SkillButton> PetSkill() const { return fields->petSkill; }
    Ref<SkillButton> GodWeaponSkill() const { return fields->godWeaponSkill; }

    /// `id` is that of a skill's level.
    void OnCoolingDown(uint64_t id, int32_t timeInSecs);
    void OnSelfVitAttributeChange() { fields->jumpSkill->RefreshJumpTiLi(); }
    void RefreshVitCD(int32_t leftTime) { fields->jumpSkill->RefreshVitCD(leftTime); }
    /// Empties every button.
    void Reset();
    /// Forgets what was placed on the keys and on the pet's and the god weapon's buttons, for another login.
    void forgetMagicTypes();

    /// Down, the bar is out of view and leaves its place to the module icons.
    bool isDown() const { return isDown_; }
    void setDown(bool isDown);

    /// Uses a skill, if it is learned.
    static void onBtnPlayerSkillClick(int32_t magicType);
    /// Clears the view of the bar, and then runs `present`, unless `timer` is about to already.
    static void announceNewSkill(Timer& timer, TimerHandler present);
    /// Presents a new skill, and flies its icon to `button`.
    static void OpenSkillDistributionPanel(int32_t magicType, Action onShowComplete, const Widget& button);
    /// Whether a new skill is presented, or flies to its button.
    static bool PresentsNewSkill() { return mSkillDistributionPanel && mSkillDistributionPanel->isShowing(); }

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override { Reset(); }

    int32_t typeOn(int32_t key) const;
    void showOpenLevels();
    void onLoanEnded();
    void onNormalAtkHandler() { onBtnPlayerSkillClick(typeOn(SkillConst::NORMAL_ATK_SKILL_INDEX)); }
    void onNormalAtkPress(bool isPressed);
    void connectTargetSwitch();

    static inline Handle<SkillDistributionPanel> mSkillDistributionPanel;

    int32_t petMagicType_ = 0;
    int32_t godWeaponMagicType_ = 0;
    /// Waits for the long press, and then repeats the attack.
    Timer normalAtkTimer_;
    bool isDown_ = false;
};

}  // namespace jade
