#pragma once

#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

/// One skill of a pet: its icon, and its level while it is active; grey while it is not. A tap opens the pet skill
/// tip. The owner sets the public members, and then calls `Update`; it calls `Reset` when it closes.
class PetSkillIconRender final : public Fields {
public:
    /// 0 for an empty cell, which `Update` hides.
    int32_t magicType = 0;
    bool isActive = false;
    /// 0 shows no number.
    int32_t curLevel = 0;
    int32_t maxLevel = 0;
    /// The talent that raises the skill of this slot.
    int32_t talentType = 0;

    void Update();
    /// Gives the icon's picture back.
    void Reset();

private:
    void onBound() override;
    void onIconClick();

    Field<TextureWidget> icon{this, "icon"};
    Field<Label> txtLevel{this, "txtLevel"};
};
JADE_FIELDS(PetSkillIconRender, "SharedControls", "skillCell");

}  // namespace jade
