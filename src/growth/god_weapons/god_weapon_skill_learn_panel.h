#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

/// A god weapon skill is named by its type; a shared talent by its id, type × 1000 + level.
enum class GodWeaponSkillLearnPanel_SkillType { WakeSkill = 0, TrainSkill = 1 };

struct GodWeaponSkillLearnPanelField : Fields {
    Field<Node> goPanel{this, "panel"};
    Field<Label> txtSkilltName{this, "txtSkilltName"};
    Field<Label> txtSkillLevel{this, "txtSkillLevel"};
    Field<Label> txtSkillGain{this, "txtSkillGain"};
    OptionalField<Label> txtCostName{this, "txtCostName"};
    OptionalField<Node> btnUpLevel{this, "btnUpLevel"};
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> learnPanel{this, "learnPanel"};
    Field<Node> nextSkillLevelPanel{this, "nextSkillLevelPanel"};
    Field<Label> txtNextLevel{this, "txtNextLevel"};
    Field<Label> txtNextLevelDesc{this, "txtNextLevelDesc"};
    Field<Node> goCloseHandler{this, "goCloseHandler"};
    OptionalField<Node> lockScene{this, "lockScene"};
    OptionalField<Node> goActivePart{this, "panel/activePart"};
    OptionalField<Label> txtActiveCount{this, "activePart/txtActiveCount"};
    OptionalField<Label> txtAwakeLevel{this, "activePart/txtAwakeLevel"};
};
JADE_FIELDS(GodWeaponSkillLearnPanelField, "godWeaponSkillLearnPanel");

/// One window for both kinds of god weapon skill: a weapon's skill, learned with a book on the hero, and a shared
/// talent of the awakening, raised level by level.
class GodWeaponSkillLearnPanel final : public PanelOf<GodWeaponSkillLearnPanelField>,
                                       public SingleUI<GodWeaponSkillLearnPanel> {
public:
    int skillType = 0;
    bool isLearnType = false;
    GodWeaponSkillLearnPanel_SkillType type = GodWeaponSkillLearnPanel_SkillType::TrainSkill;
    bool isMove = false;
    uint32_t itemTypeId = 0;

    void Open(int skillType, GodWeaponSkillLearnPanel_SkillType type, bool isLearnType);
    /// Closed while aside for a book's sources, as when its dialog makes way for another, it takes them along.
    void Close() override;
    /// -1 keeps the skill shown.
    void UpdatePanelData(int magicType);

private:
    using CoreUI::Open;
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;

    void onUpSkillLevel();
    void slideToGuide();
    void onCloseSKillItemGuideTips();
    void onClosePanel();

    Vec3 startPos_{};
};

struct GodWeaponSkillTipField : Fields {
    Field<Label> txtSkilltName{this, "txtSkilltName"};
    Field<Label> txtSkillGain{this, "txtSkillGain"};
    Field<Node> learnPanel{this, "learnPanel"};
    Field<Label> txtNextLevel{this, "txtNextLevel"};
    Field<Label> txtNextLevelDesc{this, "txtNextLevelDesc"};
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> goCloseHandler{this, "goCloseHandler"};
};
JADE_FIELDS(GodWeaponSkillTipField, "GodWeaponSkillTip");

/// A god weapon skill of a ranked or profiled player, opened on its skill cell.
class GodWeaponSkillTip final : public PanelOf<GodWeaponSkillTipField>, public SingleUI<GodWeaponSkillTip> {
public:
    void updateSkillTip(bool isActive, int magicType, int magicLevel);

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onOpened() override;
};

}  // namespace jade
