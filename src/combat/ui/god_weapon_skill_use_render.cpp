#include "combat/ui/god_weapon_skill_use_render.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_use_panel.h"
#include "growth/god_weapons/god_weapon_battle_logic.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "ui/controls/skills/extra_skill_panel.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

void GodWeaponSkillUseRender::onBound() {
    mExtraSkillPanel_ = make<ExtraSkillPanel>(
        goExtraSkillPanel_.get(), SimpleSkillRender::ClickHandler{this, &GodWeaponSkillUseRender::onExtraSkillClick});
    mExtraSkillPanel_->SetActive(false);
    const Ref<PointerListener> listener = PointerListener::of(node());
    listener->onClick.connect(this, &GodWeaponSkillUseRender::onSkillUseClick);
    listener->onPress.connect(this, &GodWeaponSkillUseRender::onSkillUsePress);
    PointerListener::of(goClickHandler_)->onClick.connect(this, &GodWeaponSkillUseRender::onGoClickHandler);
    goClickHandler_->setActive(false);
}

bool GodWeaponSkillUseRender::isOffering() const {
    return goClickHandler_->activeSelf();
}

void GodWeaponSkillUseRender::onSkillUseClick() {
    if (magicType() == 0 || refusesForCooldown()) return;
    if (const Ref<GodWeaponBattleLogic> battle = GodWeaponBattleLogic::instance.lock()) battle->UseMagic(true);
}

void GodWeaponSkillUseRender::onSkillUsePress(bool isPressed) {
    pressTimer_.clear();
    if (isPressed)
        pressTimer_.setTimeout({this, &GodWeaponSkillUseRender::onPressHandler}, SkillUsePanel::LONG_PRESS_MS);
}

void GodWeaponSkillUseRender::onPressHandler() {
    const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock();
    if (!logic) return;
    std::vector<int32_t> offered;
    for (const auto& [id, weapon] : logic->godWeapons) {
        if (id == logic->equipedWeaponId) continue;
        for (int slot = 1; slot <= static_cast<int>(weapon->magicList.size()); ++slot) {
            const Ref<MagicInfo> skill = weapon->GetMagicBy(slot);
            if (!skill) continue;
            const Ref<Row> effect = SkillUtils::GetSkillEffectData(skill->type);
            if (!effect || MyJson::GetInt(effect, "usetype") != 0) continue;
            offered.push_back(skill->type);
            _DictShowSkillCache.try_emplace(skill->type, id);
        }
    }
    if (offered.empty()) return;
    mExtraSkillPanel_->Update(offered);
    goClickHandler_->setActive(true);
}

void GodWeaponSkillUseRender::onExtraSkillClick(int32_t type) {
    hideStrip();
    const auto found = _DictShowSkillCache.find(type);
    const uint32_t weaponId = found == _DictShowSkillCache.end() ? 0 : found->second;
    const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock();
    if (weaponId != 0 && logic) logic->GodWeaponEquip(weaponId);
}

void GodWeaponSkillUseRender::onGoClickHandler() {
    hideStrip();
}

void GodWeaponSkillUseRender::hideStrip() {
    mExtraSkillPanel_->SetActive(false);
    goClickHandler_->setActive(false);
}

void GodWeaponSkillUseRender::Reset() {
    SkillButton::Reset();
    pressTimer_.clear();
    mExtraSkillPanel_->Reset();
    hideStrip();
    SetActive(false);
}

void GodWeaponSkillUseRender::Dispose() {
    pressTimer_.clear();
    mExtraSkillPanel_->Dispose();
    _DictShowSkillCache.clear();
}

}  // namespace jade
