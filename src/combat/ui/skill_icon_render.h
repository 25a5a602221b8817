#pragma once

#include "engine/base/callback.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite_animation.h"
#include "widgets/texture_widget.h"

namespace jade {

/// One skill in the skill panel's column.
class SkillIconRender final : public Fields {
public:
    Field<Node> clickArea{this, "bg"};
    Field<Node> selectedImg{this, "IconSelected"};

    int32_t skillType() const { return skillType_; }
    void SetSkillIcon(int32_t skillType);
    /// Redraws the level, and the marker of a skill that can be raised.
    void refresh();
    void PlaySkillEffect();

private:
    Field<TextureWidget> skillIcon_{this, "skillIcon"};
    Field<Label> txtName_{this, "txtName"};
    Field<Label> txtSkillLevel_{this, "txtLevel"};
    Field<Node> upNotice_{this, "upNotice"};
    Field<SpriteAnimation> effect_{this, "effect"};

    int32_t skillType_ = 0;
};

/// The large icon of the selected skill. A tap opens the skill's tip.
class SkillClickIconRender final : public Fields {
public:
    void SetSkillIcon(int32_t skillType);

private:
    void onBound() override;
    void openTip() const;

    Field<TextureWidget> skillIcon_{this, ""};
    int32_t skillType_ = 0;
};

}  // namespace jade
