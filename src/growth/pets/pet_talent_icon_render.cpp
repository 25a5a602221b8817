/*
 * Draws one talent of the tree from public state that its owner fills in, and hands taps back to
 * that owner. Changing a field shows nothing by itself: the owner sets level, flags and selection
 * first and then calls Update, which copies them to the child nodes. UpdateSelected is the short
 * way when only the selection mark changes.
 */
#include "growth/pets/pet_talent_panel.h"

#include "assets/textures/texture_slot.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "ui/boxes/message_box.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tweener.h"
#include "world/hero/player_info.h"

namespace jade {

// One icon

PetTalentIconRender::PetTalentIconRender(const Ref<Node>& node, int32_t type)
    : displayObject(node),
      talentType(type),
      objMask_(node->at("imgMask")),
      objLevelBg_(node->at("imgLevelBg")),
      objUpSkill_(node->at("btnUpSkill")),
      txtLevel_(node->at<Label>("txtLevel")),
      icon_(node->get<TextureWidget>()),
      goSelected_(node->at("imgSelected")) {
    _upSkillTweenAlpha = objUpSkill_->get<AlphaTween>();
    PointerListener::of(node)->onClick.connect(this, &PetTalentIconRender::onClick);
    PointerListener::of(objUpSkill_)->onClick.connect(this, &PetTalentIconRender::onClick);
}

void PetTalentIconRender::onClick() {
    // Type 0 is refused because PetTalentPanel uses 0 for "no talent".
    if (!CallBackIconClick || talentType == 0) return logError("Log：天赋点击异常,未注册回调或则type = 0！");
    CallBackIconClick(talentType);
}

void PetTalentIconRender::UpdateSelected(bool selected) {
    isSelected = selected;
    goSelected_->setActive(selected);
}

void PetTalentIconRender::Update() {
    goSelected_->setActive(isSelected);
    if (icon_) showTexture(*icon_, formatText(ICON, talentType));
    objMask_->setActive(!isActive);
    objUpSkill_->setActive(isCanUpLevel);
    objLevelBg_->setActive(isActive);
    txtLevel_->node()->setActive(isActive);
    // The label is rewritten only for a learnt talent; otherwise its old text stays, hidden by the
    // line above.
    if (isActive) txtLevel_->setText(formatText("{0}/{1}", talentLevel, maxLevel));
}

void PetTalentIconRender::ResetAlphaToBeginning() {
    if (const Ref<AlphaTween> tween = _upSkillTweenAlpha.lock()) tween->restart();
}

void PetTalentIconRender::Reset() {
    if (icon_) clearTexture(*icon_);
}

}  // namespace jade
