#pragma once

#include <optional>
#include <vector>

#include "growth/god_weapons/god_weapon_train_panel.h"
#include "meta/profile/other_records.h"
#include "meta/profile/profile_pellet_tips.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

class PetSkillIconRender;

/// The pills that each pet of a player has taken, and what they add: another player's from their record, or the
/// hero's own. It shares the god weapons' pill tip layout.
class PetAllPelletTip final : public PanelOf<RankGodWeaponPelletTipsFields>, public SingleUI<PetAllPelletTip> {
public:
    /// Each pill adds this much, in percent, to its pet.
    static constexpr int EACH_PERCENT = 5;

    bool isOtherPlayer = true;

    void Open(bool isOther, std::optional<OtherPet> otherPetInfo);

private:
    using CoreUI::Open;
    void init() override { coversModels = true; }
    std::string getUIResource() override;
    void onUIReady() override;
    void delaySetPosition() override { setPosition(POSITION.x, POSITION.y); }
    void onOpened() override;

    static constexpr Vec2 POSITION{-180, 400};

    void refreshData(const std::optional<OtherPet>& other);
    void refreshSelfData();
    void addRow(int32_t id, std::string name, int32_t pills);

    PelletRows rows_;
    std::optional<OtherPet> otherPetInfo_;
};

struct PetSkillTipFields : Fields {
    Field<Node> btnClose{this, "btnClose"};
    Field<Label> txtSkillName{this, "txtSkillName"};
    Field<Label> txtSkillLevel{this, "txtSkillLevel"};
    Field<Label> txtSkillCD{this, "txtSkillCD"};
    Field<Label> txtSkillDis{this, "txtSkillDis"};
    Field<Label> txtSkillDesc{this, "txtSkillDesc"};
    Field<Label> txtNextSkillLevel{this, "txtNextSkillLevel"};
    Field<Label> txtNextSkillDesc{this, "txtNextSkillDesc"};
    Field<Label> txtUpTitle{this, "txtUpTitle"};
    Field<Label> txtUpCondition{this, "txtUpCondition"};
    OptionalField<Node> goCloseHandler{this, "goCloseHandler"};
};
JADE_FIELDS(PetSkillTipFields, "PetSkillTip");

/// One pet skill, opened on its cell: name, level, cooldown, range and effect, and for a skill that can still rise,
/// the next level's effect and the talent level that it needs.
class PetSkillTip final : public PanelOf<PetSkillTipFields>, public SingleUI<PetSkillTip> {
public:
    void refreshSkillEffect(const PetSkillIconRender& cell);
    void refreshNextSkillEffect(const PetSkillIconRender& cell);
    void refreshUpCondition(const PetSkillIconRender& cell);

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(0, 150); }
    void onOpened() override;
};

}  // namespace jade
