#include "combat/ui/skill_dialog.h"

#include <algorithm>

#include "combat/skills/skill_const.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_tips.h"
#include "core/constants/game_fun_id.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {

void SkillDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    originalFunID = GameFunID::SKILL_BASE;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void SkillDialog::onOpened() {
    fields->togPersonSkill->setValue(true);
    DialogUtils::OpenPanel(GameFunID::SKILL_PERSON, fields->frontPanel, this);
    CheckSkillNotice();
    // TODO(guides): when the current guide's "type" is 7, finish its step "skill_main_icon".
}

void SkillDialog::CheckSkillNotice() {
    const auto& types = SkillConst::SKILL_TYPES.at(static_cast<int32_t>(GameMain::playerInfo->profession));
    fields->skillNotice->setActive(std::ranges::any_of(types, &SkillUtils::CheckCanLevUp));
}

void SkillDialog::onClosed() {
    // TODO(guides): when the current guide's "type" is 7, finish its step "skill_dlg_close_button".
    if (const auto tip = SkillTips::opened()) tip->Close();
    if (const auto tip = SkillNormalTips::opened()) tip->Close();
    if (const Ref<CoreUI> panel = UIMgr::GetPanel(GameFunID::SKILL_PERSON)) panel->CloseAndDispose();
}

}  // namespace jade
