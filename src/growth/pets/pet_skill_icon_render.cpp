#include "growth/pets/pet_skill_icon_render.h"

#include "assets/textures/texture_slot.h"
#include "combat/ui/skill_display.h"
#include "core/d.h"
#include "core/text/text.h"
#include "growth/pets/pet_tips.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

void PetSkillIconRender::onBound() {
    PointerListener::of(node())->onClick.connect(this, &PetSkillIconRender::onIconClick);
}

void PetSkillIconRender::Update() {
    // A cell emptied for one pet shows again for the next that has a skill in its slot.
    node()->setActive(magicType != 0);
    if (magicType == 0) return;
    SkillDisplay::showIcon(*icon, magicType);
    icon->setGray(!isActive);
    txtLevel->node()->setActive(isActive);
    if (isActive) txtLevel->setText(curLevel == 0 ? std::string() : toText(curLevel));
}

void PetSkillIconRender::Reset() {
    clearTexture(*icon);
}

void PetSkillIconRender::onIconClick() {
    if (magicType == 0) return logError("Error:没有初始化打开弹窗的技能类型");
    PetSkillTip::Instance()->Open(Value(static_cast<const Object*>(this)));
}

}  // namespace jade
