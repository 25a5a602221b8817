#include "combat/ui/god_weapon_skill_use_render.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_use_panel.h"
#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"
#include "ui/controls/skills/extra_skill_panel.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

void PetSkillUseRender::onBound() {
    mExtraSkillPanel_ = make<ExtraSkillPanel>(
        goExtraSkillPanel_.get(), SimpleSkillRender::ClickHandler{this, &PetSkillUseRender::onExtraSkillClick});
    mExtraSkillPanel_->SetActive(false);
    const Ref<PointerListener> listener = PointerListener::of(node());
    listener->onClick.connect(this, &PetSkillUseRender::onSkillUseClick);
    listener->onPress.connect(this, &PetSkillUseRender::onSkillUsePress);
    PointerListener::of(goClickHandler_)->onClick.connect(this, &PetSkillUseRender::onGoClickHandler);
    goClickHandler_->setActive(false);
}

bool PetSkillUseRender::isOffering() const {
    return goClickHandler_->activeSelf();
}

void PetSkillUseRender::onSkillUseClick() {
    if (magicType() == 0 || refusesForCooldown()) return;
    if (const Ref<PetBattleLogic> battle = PetBattleLogic::instance.lock()) battle->UseBigMagic(true);
}

void PetSkillUseRender::onSkillUsePress(bool isPressed) {
    pressTimer_.clear();
    if (isPressed) pressTimer_.setTimeout({this, &PetSkillUseRender::onPressHandler}, SkillUsePanel::LONG_PRESS_MS);
}

void PetSkillUseRender::onPressHandler() {
    if (!GameMain::playerInfo) return;
    std::vector<int32_t> offered;
    for (const Ref<PetInfo>& pet : GameMain::playerInfo->pets) {
        if (pet->position == PetConst::POSITION_FIGHT) continue;
        for (int slot = 1; slot <= PetConst::MAX_PET_SKILL; ++slot) {
            const Ref<MagicInfo> skill = pet->GetMagicInfo(slot);
            if (!skill) continue;
            const Ref<Row> effect = SkillUtils::GetSkillEffectData(skill->type);
            if (!effect || MyJson::GetInt(effect, "usetype") != 0) continue;
            offered.push_back(skill->type);
            _DictShowSkillCache.try_emplace(skill->type, pet->type);
        }
    }
    if (offered.empty()) return;
    mExtraSkillPanel_->Update(offered);
    goClickHandler_->setActive(true);
}

void PetSkillUseRender::onExtraSkillClick(int32_t type) {
    hideStrip();
    const auto found = _DictShowSkillCache.find(type);
    const int32_t petType = found == _DictShowSkillCache.end() ? 0 : found->second;
    const Ref<PetLogic> logic = PetLogic::instance.lock();
    if (petType != 0 && logic) logic->FightOrPackPet(petType);
}

void PetSkillUseRender::onGoClickHandler() {
    hideStrip();
}

void PetSkillUseRender::hideStrip() {
    mExtraSkillPanel_->SetActive(false);
    goClickHandler_->setActive(false);
}

void PetSkillUseRender::Reset() {
    SkillButton::Reset();
    pressTimer_.clear();
    mExtraSkillPanel_->Reset();
    hideStrip();
    SetActive(false);
}

void PetSkillUseRender::Dispose() {
    pressTimer_.clear();
    mExtraSkillPanel_->Dispose();
    _DictShowSkillCache.clear();
}

}  // namespace jade
