#pragma once

#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/sprite_animation.h"
#include "widgets/texture_widget.h"

namespace jade {

/// The widgets of the theme's component "item-slot". A slot without one of the optional marks does without it.
struct ItemRenderFields : Fields {
    Field<Sprite> imgBackground{this, ""};
    Field<TextureWidget> icon{this, "icon"};
    Field<Label> txtAmount{this, "txtAmount"};
    Field<Node> iconBind{this, "iconBind"};
    Field<Node> iconLock{this, "iconLock"};
    Field<Node> iconUp{this, "iconUp"};
    Field<Node> iconDown{this, "iconDown"};
    Field<Sprite> iconTimeLimit{this, "iconTimeLimit"};
    OptionalField<Node> iconOpenLock{this, "iconOpenLock"};
    OptionalField<Sprite> mask{this, "mask"};
    OptionalField<Sprite> iconEquipPlaceMark{this, "iconEquipPlaceMark"};
    OptionalField<Sprite> iconEquipColorTag{this, "iconEquipColorTag"};
    OptionalField<SpriteAnimation> effect{this, "effect"};
    OptionalField<Node> banUseObject{this, "banUseObject"};
    OptionalField<Label> phase{this, "phase"};
    OptionalField<Sprite> imgArrowhead{this, "imgArrowhead"};
    OptionalField<Node> imgSelectedArrowhead{this, "imgSelectedArrowhead"};
    /// Every redraw hides it; owners show it.
    OptionalField<Node> imgSelected{this, "imgSelected"};
};
JADE_FIELDS(ItemRenderFields, "PoolsUI", "goItemRender");

}  // namespace jade
