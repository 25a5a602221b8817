/*
 * Draws one skill's icon and reports its clicks. Update stores the type, looks up the picture's id
 * in a data table and shows that texture; a click hands the stored type to the handler.
 */
#include "ui/controls/skills/simple_skill_render.h"

#include "assets/data/table_cache.h"
#include "assets/textures/texture_slot.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

TableCache skillIcons{"select rid from client_zr_base_magictypeeffect where type = ?"};

}  // namespace

SimpleSkillRender::SimpleSkillRender(const Ref<Node>& goSimpleSkillRender, ClickHandler onSimpleSkillClickHandler)
    : icon_(goSimpleSkillRender->at<TextureWidget>("")),
      onSimpleSkillClickHandler_(std::move(onSimpleSkillClickHandler)) {
    // The type is read when the click comes, so an icon reused for another skill reports the new
    // one, and an empty icon reports 0.
    PointerListener::of(goSimpleSkillRender)->onClick.connect(this, [this] { onSimpleSkillClickHandler_(magicType_); });
}

int SimpleSkillRender::width() const {
    return icon_->width();
}

Vec3 SimpleSkillRender::localPosition() const {
    return icon_->node()->localPosition();
}

void SimpleSkillRender::setLocalPosition(Vec3 position) {
    icon_->node()->setLocalPosition(position);
}

void SimpleSkillRender::Update(int32_t magicType) {
    magicType_ = magicType;
    const Ref<Row> row = magicType != 0 ? skillIcons.row(magicType) : nullptr;
    // Cleared before the lookup's result is tested, so a type without a row leaves a blank icon
    // and not the previous skill's picture.
    clearTexture(*icon_);
    if (!row) return;
    // Makes the icon square, whatever height the layout gave it.
    icon_->setHeight(icon_->width());
    showTexture(*icon_, row->get("rid").toString(), TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
}

void SimpleSkillRender::SetActive(bool active) {
    icon_->node()->setActive(active);
}

Ref<SimpleSkillRender> SimpleSkillRender::Clone() const {
    return make<SimpleSkillRender>(icon_->node()->clone(icon_->node()->parent()), onSimpleSkillClickHandler_);
}

void SimpleSkillRender::Reset() {
    magicType_ = 0;
    clearTexture(*icon_);
}

}  // namespace jade
