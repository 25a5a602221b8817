#pragma once

#include "core/value.h"
#include "widgets/fields.h"
#include "widgets/label.h"

namespace jade {

class SpriteAnimation;

/// An attribute's name, value and gain, with a highlight: the theme's component "property". The gain and its arrow may
/// be left out of a layout.
class PropertyRender final : public Fields {
public:
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtBaseValue{this, "txtBaseValue"};
    OptionalField<Label> txtAddValue{this, "txtAddValue"};
    OptionalField<Node> imgAddTag{this, "imgAddTag"};
    /// The owner's, to remember what the row stands for.
    Ref<Row> data;

    /// Also hides the highlight.
    void SetAttrName(std::string_view value);
    void SetAttrValue(std::string_view value) { txtBaseValue->setText(value); }
    /// Also shows the gain.
    void SetAddAttrValue(std::string_view value);
    /// `format` holds a "{0}".
    void SetAddAttrValue(uint32_t value, std::string_view format);
    void ShowAddAttr();
    void HideAddAttr(bool isHideAddTag);
    /// Shows the highlight.
    void ShowEffect();

private:
    Ref<SpriteAnimation> effect_;
};
JADE_FIELDS(PropertyRender, "SharedControls", "property");

}  // namespace jade
