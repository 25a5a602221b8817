/*
 * Fills the labels of an attribute row and switches its gain and highlight on and off. Setting a
 * gain also makes it visible, while setting a name hides the highlight until it is asked for
 * again. Showing and hiding tolerate a layout without the gain or its arrow.
 */
#include "ui/controls/property_render.h"

#include "assets/ui_resource.h"
#include "core/text/text.h"
#include "scene/effects/effect_2d_utils.h"
#include "widgets/atlas.h"
#include "widgets/sprite_animation.h"

namespace jade {
namespace {

constexpr auto HIGHLIGHT = "task";
constexpr glm::ivec2 HIGHLIGHT_SIZE{600, 40};
/// From the top-left corner of the name.
constexpr Vec2 HIGHLIGHT_CENTER{275, -13};

}  // namespace

void PropertyRender::SetAttrName(std::string_view value) {
    txtName->setText(value);
    if (effect_) effect_->node()->setActive(false);
}

void PropertyRender::SetAddAttrValue(std::string_view value) {
    txtAddValue->setText(value);
    ShowAddAttr();
}

void PropertyRender::SetAddAttrValue(uint32_t value, std::string_view format) {
    SetAddAttrValue(formatText(format, value));
}

void PropertyRender::ShowAddAttr() {
    if (txtAddValue) txtAddValue->node()->setActive(true);
}

void PropertyRender::HideAddAttr(bool isHideAddTag) {
    if (txtAddValue) txtAddValue->node()->setActive(false);
    if (isHideAddTag && imgAddTag) imgAddTag->setActive(false);
}

void PropertyRender::ShowEffect() {
    // Made on the first call and kept, so later calls only switch the same effect on again; a row
    // that is never highlighted makes none.
    if (!effect_) {
        effect_ =
            Effect2DUtils::CreateUIEffect(txtName->node(), UIResource::frameAnimation(), HIGHLIGHT, HIGHLIGHT_SIZE.x,
                                          HIGHLIGHT_SIZE.y, HIGHLIGHT_CENTER.x, HIGHLIGHT_CENTER.y);
    }
    if (effect_) effect_->node()->setActive(true);
}

}  // namespace jade
